// The backend over real HTTP on loopback: what it refuses changes nothing, the user
// update is absolute and repeatable but leaves the server's own fields alone and never
// raises a balance or adds a card or a duplicate, fees
// cannot overdraw, an acknowledged write survives the process being killed, and a
// damaged database gives way to its copy.
#include "loopback_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string_view>
#include <thread>

namespace fs = std::filesystem;
using nlohmann::json;

// The spawned server gets the environment of the test process through this.
extern char** environ;

namespace {

// The fixture's clock starts here and moves when a test changes now, so expected times can be
// compared exactly.
constexpr std::int64_t kNow = 1'798'400'000;

/// A loopback port that was free a moment ago.
int freePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 from the braces, which lets the kernel choose an unused one at bind;
    // getsockname then reads back which it was. The socket is closed before the return so that the
    // server can bind the port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // In and out: the room available on the way in, the size of the address written on the way
    // out.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The kernel keeps the port in network byte order.
    return ntohs(address.sin_port);
}

/// A raw connection to the backend, for requests that no well-behaved client sends.
struct RawConnection {
    // Owned by this object and closed in its destructor. A copy would close the same descriptor
    // twice, so connections are built in place or kept behind a unique_ptr.
    int fd = -1;
    explicit RawConnection(int port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Five seconds for each send and receive. When the server stops reading, a send fails
        // after this time instead of blocking the test for good.
        timeval limit{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    ~RawConnection() { ::close(fd); }
    // True when all the bytes were taken. The kernel may accept a part of them, so the loop drops
    // what went out and sends the rest.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise
            // SIGPIPE and end the whole test program.
            const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
    /// Sends `head` and then up to `total` bytes of body in chunks (or as they are, when
    /// not chunked) until the server stops taking them; the bytes of body it took.
    std::size_t stream(const std::string& head, std::size_t total, bool chunked) {
        if (!send(head)) return 0;
        // 64 << 10 is 65,536 bytes, 10000 in hexadecimal, which is the size line of the chunk
        // below. The two must change together.
        const std::string block(64 << 10, ' ');
        const std::string chunk = "10000\r\n" + block + "\r\n";
        // Counts bytes of body and not the framing of the chunks. A block that fails part of the
        // way is not counted, and no closing chunk is sent, so the request stays unfinished.
        std::size_t sent = 0;
        while (sent < total && send(chunked ? chunk : block)) sent += block.size();
        return sent;
    }
};

/// Ends a spawned server however the test ends.
struct Spawned {
    // 0 means that no server is running.
    pid_t pid = 0;
    ~Spawned() { end(); }
    // SIGKILL leaves the server no chance to write anything more. The wait reaps it, so the
    // process is gone before a test touches its files.
    void end() {
        // To kill(), a pid of 0 means the caller's whole process group and -1 every process it may
        // signal, so neither may get through.
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // Lets the destructor run after an explicit end() without signalling a pid that may belong
        // to another process by then.
        pid = 0;
    }
};

/// Overwrites the file, keeping its size, with bytes that no reader can make sense of.
void fillWithNoise(const fs::path& file) {
    // Read before the stream below opens, which cuts the file to nothing.
    const auto size = fs::file_size(file);
    // Seeded by the size, so a file of the same length gets the same noise in every run.
    std::mt19937 noise(static_cast<unsigned>(size));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (std::uintmax_t i = 0; i < size; ++i) out.put(static_cast<char>(noise()));
}

using loopback::Account;

// The fixture of the tests below: the in-process backend on its own data folder, a client
// connected to it, and the clock and random source that the tests steer.
struct Backend : loopback::LoopbackBackend {
    Backend() : LoopbackBackend("backend", kNow, 11) {}

    // Reads the record by logging in, and drops the token that the login issues. That token still
    // counts towards the newest five, so a test that reads often with this loses the one in its
    // account; record(a) keeps the new token instead. A failed login gives a null value.
    json user(const Account& account) {
        auto res = client->Put("/user/login", json({{"id", account.id}, {"password", "pass-word-1"}}).dump(),
                               "application/json");
        return res && res->status == 200 ? json::parse(res->body) : json();
    }
    // -1 stands for no reply, so a test can compare statuses without looking at the result first.
    int post(const std::string& path, const json& body, const std::string& token) {
        auto res = client->Post(path, auth(token), body.dump(), "application/json");
        return res ? res->status : -1;
    }
    /// Sets the account's duplicate cards straight in the database, as the packs that dealt them would have.
    void storeDuplicates(const Account& account, const json& cards) {
        // A second connection to the database file while the backend has it open. It goes round
        // the update's rule that a card can't be gained, which would drop these duplicates.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(server::Backend::databaseIn(folder).c_str(), &db), SQLITE_OK);
        // Waits up to five seconds for the backend's lock instead of failing at once with a busy
        // error.
        sqlite3_busy_timeout(db, 5000);
        // json_set replaces this one member and leaves the rest of the record as it is. The inner
        // json() makes the text an array; without it the member would be stored as a string.
        const std::string sql = "UPDATE users SET record = json_set(record, '$.duplicatecardinventory', json('" +
                                cards.dump() + "')) WHERE id = '" + account.id + "';";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    int users() {
        // Counted through the look-up of the games-service ids that the tests use.
        int found = 0;
        // A user is found only under these names, so a test that counts users has to sign up with
        // one of them.
        for (const char* gid : {"g-1", "g-2", "g-new"})
            if (auto res = client->Get(std::string("/user/gplay/") + gid); res && res->status == 200) ++found;
        return found;
    }
};

} // namespace

TEST_F(Backend, SignUpGivesALegalSquadAndTheLookUpOnlyIdsAndName) {
    Account a = signUp("g-1");
    json record = user(a);
    // Later tests count from these sign-up balances: 2000 coins, 25 cash and 10 superbats.
    EXPECT_EQ(record["coins"], 2000);
    EXPECT_EQ(record["cash"], 25);
    EXPECT_EQ(record["superbat"], 10);
    EXPECT_EQ(record["tournamentiap"], json::array({"VAZ_2020"}));
    EXPECT_TRUE(record["iscardvaluesupgraded"].get<bool>());
    EXPECT_FALSE(record.contains("password"));
    EXPECT_EQ(record["stadiumsiap"], json::array()) << "lists are empty, never absent";
    ASSERT_EQ(record["deck"].size(), 11u);
    // Other tests swap, sell or damage the first reserve card, so the reserve must not be empty.
    EXPECT_GE(record["inventory"].size(), 3u);

    auto found = client->Get("/user/gplay/g-1");
    ASSERT_TRUE(found && found->status == 200);
    json looked = json::parse(found->body);
    // The full list of keys is compared, so a balance, a token or any other member added to this
    // public look-up would fail the test.
    std::vector<std::string> keys;
    for (auto& [key, value] : looked.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"gid", "id", "username"})) << "sorted by the reader";

    auto again =
        client->Post("/user/Signup", json({{"gid", "g-1"}, {"password", "other-pass"}}).dump(), "application/json");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 409) << "a second sign-up cannot take the account";
    // The refused sign-up must not have replaced the password either: its password opens nothing.
    EXPECT_EQ(
        client->Put("/user/login", json({{"id", a.id}, {"password", "other-pass"}}).dump(), "application/json")->status,
        401);
}

TEST_F(Backend, UserUpdateIsAbsoluteRepeatableAndKeepsWhatTheServerOwns) {
    Account a = signUp("g-1");
    // Two duplicates are stored first, because the update may shorten this list but not add to it.
    storeDuplicates(a, {"SA01", "SA02"});
    json sent = user(a);
    // Below the 2000 of the sign-up, since a higher figure would be ignored.
    sent["coins"] = 1234;
    sent["username"] = "Renamed";
    sent["fbid"] = "fb-7";
    sent["squadpoints"] = 512.5;
    sent["duplicatecardinventory"] = json::array({"SA01"});
    // Server-owned: all of these must stay as stored.
    sent["wins"] = 99;
    sent["energy"] = 0;
    sent["leagueid"] = "league-x";
    sent["gid"] = "someone-else";
    sent["tournamentiap"] = json::array({"WC_2019", "PSL_2020"});
    sent["isdeckupgraded"] = false;
    sent["password"] = "not-kept";

    auto first = client->Post("/user/update", auth(a.token), sent.dump(), "application/json");
    // The same body again, with the clock unmoved: nothing may be added, counted or appended a
    // second time, so the two replies must match byte for byte.
    auto second = client->Post("/user/update", auth(a.token), sent.dump(), "application/json");
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->status, 200);
    EXPECT_EQ(first->body, second->body) << "repeating the update changes nothing more";

    json stored = user(a);
    EXPECT_EQ(stored["coins"], 1234);
    EXPECT_EQ(stored["username"], "Renamed");
    EXPECT_EQ(stored["fbid"], "fb-7");
    EXPECT_EQ(stored["squadpoints"], 512.5);
    EXPECT_EQ(stored["duplicatecardinventory"], json::array({"SA01"}));
    EXPECT_EQ(stored["wins"], 0);
    EXPECT_EQ(stored["energy"], 5);
    // The account had no league, and the one sent does not appear: the member stays absent instead
    // of being created.
    EXPECT_FALSE(stored.contains("leagueid"));
    EXPECT_EQ(stored["gid"], "g-1");
    EXPECT_EQ(stored["tournamentiap"], json::array({"VAZ_2020"}));
    EXPECT_TRUE(stored["isdeckupgraded"].get<bool>());
    EXPECT_FALSE(stored.contains("password"));
}

TEST_F(Backend, AUserUpdateWithABrokenSquadIsRefusedAndChangesNothing) {
    // The sign-up eleven is five batsmen, the keeper at position 5, then five who bowl.
    constexpr int kKeeper = 5;
    std::ifstream file(fs::path(MQ_CONTENT_DIR) / "tables/Cards.json");
    const json catalogue = json::parse(file);
    Account a = signUp("g-1");
    // Each look at the record is a login, whose token the next post uses (a user keeps only his newest).
    auto current = [&] { return record(a); };
    // From here on the name record means this snapshot and hides the fixture's method, which is
    // why current is defined before it.
    const json record = current();
    // Cards already in the eleven or the reserve. The batsman chosen below must not be among them,
    // or the cases that use him would break the rule on repeated cards as well as the one they are
    // meant for.
    std::set<std::string> owned;
    for (const char* list : {"deck", "inventory"})
        for (const auto& entry : record[list]) owned.insert(entry["cid"].get<std::string>());
    std::string batsman;
    // The loop does not stop at a match, so the last batsman not owned is taken.
    for (const auto& card : catalogue.is_array() ? catalogue : catalogue["cards"])
        if (card["cardtype"] == 0 && !owned.count(card["id"].get<std::string>())) batsman = card["id"];
    ASSERT_FALSE(batsman.empty());

    // Each case makes one edit to a freshly read record and names the status it must get.
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        int status;
    };
    // Positions 6 to 10 hold the five who bowl, so a batsman at kKeeper + 1 leaves four. The two
    // cases that bring in a card not owned must still get 400 for the squad they make, and not the
    // 200 with the old lists kept that a gained card gets in a legal squad. The one accepted case
    // comes last, since it changes what is stored.
    const Case cases[] = {
        {"a card twice in the eleven", [](json& u) { u["deck"][1]["cid"] = u["deck"][0]["cid"]; }, 400},
        {"a card in the eleven and the reserve", [](json& u) { u["inventory"][0]["cid"] = u["deck"][0]["cid"]; }, 400},
        {"ten cards", [](json& u) { u["deck"].erase(0); }, 400},
        {"twelve cards", [](json& u) { u["deck"].push_back(u["inventory"][0]), u["inventory"].erase(0); }, 400},
        {"no keeper", [&](json& u) { u["deck"][kKeeper]["cid"] = batsman; }, 400},
        {"four who bowl", [&](json& u) { u["deck"][kKeeper + 1]["cid"] = batsman; }, 400},
        {"level 0", [](json& u) { u["inventory"][0]["level"] = 0; }, 400},
        {"a level above the card's maximum", [](json& u) { u["deck"][0]["level"] = 99; }, 400},
        {"an unknown card", [](json& u) { u["inventory"][0]["cid"] = "NO-SUCH-CARD"; }, 400},
        {"a batsman swapped with a reserve", [](json& u) { std::swap(u["deck"][0], u["inventory"][0]); }, 200},
    };
    for (const Case& c : cases) {
        // Read anew for each case: the edit starts from the stored record, and a.token becomes the
        // newest one before the post uses it.
        json sent = current();
        c.change(sent);
        EXPECT_EQ(post("/user/update", sent, a.token), c.status) << c.what;
        if (c.status != 200) { EXPECT_EQ(current()["deck"], record["deck"]) << c.what << " changed the squad"; }
    }
    // Compared with the first snapshot: the swap has moved its first reserve to the top of the
    // eleven, level and all.
    EXPECT_EQ(current()["deck"][0], record["inventory"][0]) << "the legal swap is stored";

    storeDuplicates(a, {"SA01", "SA02"});
    json sent = current();
    // An empty list is a value and differs from a member left out, which would keep the two stored
    // duplicates.
    sent["duplicatecardinventory"] = json::array();
    ASSERT_EQ(post("/user/update", sent, a.token), 200);
    EXPECT_EQ(current()["duplicatecardinventory"], json::array()) << "a sold-out list is stored empty";
}

TEST_F(Backend, AnUpdateMaySpendAndRearrangeButNeverRaiseABalanceOrGainACard) {
    std::ifstream file(fs::path(MQ_CONTENT_DIR) / "tables/Cards.json");
    const json catalogue = json::parse(file);
    Account a = signUp("g-1");
    // Each look at the record is a login, whose token the next post uses.
    auto current = [&] { return record(a); };
    const json start = current();
    std::set<std::string> owned;
    for (const char* list : {"deck", "inventory"})
        for (const auto& entry : start[list]) owned.insert(entry["cid"].get<std::string>());
    // Any card outside both lists will do here, whatever its type, since it stands for a card
    // gained without being dealt.
    std::string stranger;
    for (const auto& card : catalogue.is_array() ? catalogue : catalogue["cards"])
        if (!owned.count(card["id"].get<std::string>())) stranger = card["id"];
    ASSERT_FALSE(stranger.empty());

    // A raise of each balance keeps the stored value; the rest of the update is stored.
    json sent = current();
    // 2000 becomes 102,000 in the body. The update answers 200 all the same: a raise is passed
    // over and not refused.
    sent["coins"] = start["coins"].get<int>() + 100000;
    sent["cash"] = start["cash"].get<int>() + 500;
    sent["superbat"] = start["superbat"].get<int>() + 50;
    sent["username"] = "Raiser";
    ASSERT_EQ(post("/user/update", sent, a.token), 200);
    json stored = current();
    EXPECT_EQ(stored["coins"], start["coins"]);
    EXPECT_EQ(stored["cash"], start["cash"]);
    EXPECT_EQ(stored["superbat"], start["superbat"]);
    EXPECT_EQ(stored["username"], "Raiser") << "a raise does not lose the rest of the update";

    // A spend made on the device is kept.
    sent = current();
    // A fall in each balance: 2000 coins to 1700, 25 cash to 20 and 10 superbats to 9.
    sent["coins"] = start["coins"].get<int>() - 300;
    sent["cash"] = start["cash"].get<int>() - 5;
    sent["superbat"] = start["superbat"].get<int>() - 1;
    ASSERT_EQ(post("/user/update", sent, a.token), 200);
    stored = current();
    EXPECT_EQ(stored["coins"], start["coins"].get<int>() - 300);
    EXPECT_EQ(stored["cash"], start["cash"].get<int>() - 5);
    EXPECT_EQ(stored["superbat"], start["superbat"].get<int>() - 1);

    // A reserve moved into the eleven and the batsman it replaced moved out: kept.
    sent = current();
    // Whole entries change places, so the two lists together hold the same cards as before and
    // nothing is gained.
    std::swap(sent["deck"][0], sent["inventory"][0]);
    ASSERT_EQ(post("/user/update", sent, a.token), 200);
    stored = current();
    EXPECT_EQ(stored["deck"][0], start["inventory"][0]);
    EXPECT_EQ(stored["inventory"][0], start["deck"][0]);
    // The baseline for the loop below. It is taken after the swap, so lists put back to the
    // sign-up order would fail as well.
    const json arranged = stored;

    // A card the user never owned, added to the reserve or put in place of one: both lists
    // keep their stored cards, and the rest of the update is stored.
    for (bool replace : {false, true}) {
        // The two forms differ in what a check could miss: an added card makes the reserve longer,
        // a swapped one leaves its length alone and changes only which cards are there.
        sent = current();
        if (replace)
            sent["inventory"][0]["cid"] = stranger;
        else
            sent["inventory"].push_back({{"cid", stranger}, {"level", 1}, {"tier", 0}});
        sent["username"] = replace ? "Swapper" : "Adder";
        ASSERT_EQ(post("/user/update", sent, a.token), 200);
        stored = current();
        EXPECT_EQ(stored["deck"], arranged["deck"]);
        EXPECT_EQ(stored["inventory"], arranged["inventory"]) << "a card gained by " << (replace ? "a swap" : "an add");
        // The count is that of the stored list and not of the longer list that was sent.
        EXPECT_EQ(stored["inventorycount"], arranged["inventory"].size());
        EXPECT_EQ(stored["username"], replace ? "Swapper" : "Adder");
    }

    // A duplicate the user was never dealt is not kept: the backend would pay for its sale.
    sent = current();
    sent["duplicatecardinventory"] = json::array({stranger});
    ASSERT_EQ(post("/user/update", sent, a.token), 200);
    EXPECT_EQ(current()["duplicatecardinventory"], json::array());
}

TEST_F(Backend, AnUpdateKeepsWhatItLeavesOutAndRefusesAMemberOfTheWrongType) {
    Account a = signUp("g-1");
    const json before = user(a);
    auto update = [&](const json& body) {
        auto res = client->Post("/user/update", auth(a.token), body.dump(), "application/json");
        return res ? res->status : -1;
    };

    // Just the id and one member. All the others are absent from the body, which must not be read
    // as empty or zero.
    ASSERT_EQ(update({{"id", a.id}, {"nickname", "x"}}), 200);
    json after = user(a);
    EXPECT_EQ(after["nickname"], "x");
    // Undoes the one change that was asked for and drops the time stamp, so the rest of the record
    // can be compared as a whole.
    after["nickname"] = before["nickname"];
    after.erase("updatedAt");
    json expected = before;
    expected.erase("updatedAt");
    EXPECT_EQ(after, expected) << "every member the body left out keeps its stored value";

    // One wrong member a line. 2.5 is no whole number, and 1e12 is beyond the 2,147,483,647 of a
    // 32-bit integer. A list may be wrong inside too: a card id that is a number, or a tournament
    // that is one. A balance may not be null, unlike the fbid further down.
    const char* mistyped[] = {
        R"({"coins":{"a":1}})",
        R"({"coins":"5000"})",
        R"({"coins":2.5})",
        R"({"coins":1e12})",
        R"({"cash":true})",
        R"({"level":[]})",
        R"({"nickname":5})",
        R"({"deck":{"cid":"x"}})",
        R"({"deck":[{"cid":7}]})",
        R"({"isftuecompleted":"yes"})",
        R"({"squadpoints":"1"})",
        R"({"tournaments":[1]})",
        R"({"duplicatecardinventory":3})",
        R"({"superbat":null})",
    };
    for (const char* text : mistyped) {
        json body = json::parse(text);
        // The body gets a valid id and a valid new username, so the mistyped member is the one
        // thing to refuse, and a half-applied update would show in the name.
        body["id"] = a.id;
        body["username"] = "changed";
        EXPECT_EQ(update(body), 400) << text;
    }
    EXPECT_EQ(user(a)["username"], before["username"]) << "a refused update changes nothing";
    EXPECT_EQ(user(a)["coins"], before["coins"]);

    // What the model holds in its own terms is taken: whole numbers written as decimals,
    // 0 and 1 for a flag, null for a member that may be absent.
    ASSERT_EQ(update({{"id", a.id}, {"coins", 1500.0}, {"isftuecompleted", 1}, {"fbid", nullptr}}), 200);
    EXPECT_EQ(user(a)["coins"], 1500);
    EXPECT_TRUE(user(a)["isftuecompleted"].get<bool>());
}

TEST_F(Backend, TextMembersHaveLengthLimits) {
    Account a = signUp("g-1");
    // Characters, not bytes: 32 Devanagari letters are a name of three bytes each.
    std::string devanagari;
    // Makes 96 bytes of UTF-8. A limit of 32 bytes would refuse this name, while one of 32
    // characters takes it.
    for (int i = 0; i < 32; ++i) devanagari += "\u0915";
    // Most limits are tried on both sides: 32 and 33 characters for a name, 64 and 65 for an id. A
    // password of 100 is refused in an update too, although an update does not store one.
    struct Case {
        const char* member;
        std::string value;
        int status;
    } cases[] = {
        {"nickname", std::string(32, 'n'), 200}, {"nickname", std::string(33, 'n'), 400},
        {"nickname", devanagari, 200},           {"username", devanagari + "k", 400},
        {"fbid", std::string(64, 'f'), 200},     {"fbid", std::string(65, 'f'), 400},
        {"gcid", std::string(65, 'g'), 400},     {"password", std::string(100, 'p'), 400},
    };
    // The rows run in order on one account. The Devanagari nickname is the last one accepted, and
    // the check after the card id expects it to be still there.
    for (const auto& c : cases) {
        json body = {{"id", a.id}, {c.member, c.value}};
        EXPECT_EQ(post("/user/update", body, a.token), c.status) << c.member << " of " << c.value.size() << " bytes";
    }
    // The length limit has to reach the texts inside a list's entries, not just the members at the
    // top.
    json deck = user(a)["deck"];
    deck[0]["cid"] = std::string(65, 'c');
    EXPECT_EQ(post("/user/update", {{"id", a.id}, {"deck", deck}}, a.token), 400) << "a card id in a list";
    EXPECT_EQ(user(a)["nickname"], devanagari);

    // Signs up with chosen texts and a fixed short username, so the status depends on the three
    // arguments alone.
    auto signUpWith = [&](const std::string& gid, const std::string& hashid, const std::string& password) {
        json body = {{"gid", gid}, {"username", "P"}, {"hashid", hashid}, {"password", password}};
        return client->Post("/user/Signup", body.dump(), "application/json")->status;
    };
    // 99 characters are taken for both texts, and the next two calls each make one of them 100.
    EXPECT_EQ(signUpWith("g-2", std::string(99, 'h'), std::string(99, 'p')), 200) << "the longest identity texts";
    EXPECT_EQ(signUpWith("g-new", std::string(100, 'h'), "pass-word-1"), 400);
    EXPECT_EQ(signUpWith("g-new", "h", std::string(100, 'p')), 400);
    EXPECT_EQ(signUpWith(std::string(65, 'g'), "h", "pass-word-1"), 400);
    // g-1 and g-2. The name g-new was tried twice and refused twice, so it must lead to no user.
    EXPECT_EQ(users(), 2);
}

TEST_F(Backend, ACallForAUserNeedsThatUsersToken) {
    Account a = signUp("g-1");
    Account b = signUp("g-2");
    // The record is valid and complete, and it belongs to b: the refusals below can come only from
    // the token.
    json record = user(b);
    record["coins"] = 999999;
    EXPECT_EQ(post("/user/update", record, a.token), 401) << "a foreign token";
    EXPECT_EQ(post("/user/update", record, ""), 401) << "no token";
    EXPECT_EQ(client->Get("/getad/" + b.id, auth(a.token))->status, 401);
    // The sign-up balance, so neither refused post wrote the 999,999.
    EXPECT_EQ(user(b)["coins"], 2000);
    EXPECT_EQ(client->Get("/getad/" + b.id, auth(b.token))->status, 200);
}

TEST_F(Backend, FeesAreRefusedWhenNegativeOrAboveTheBalance) {
    Account a = signUp("g-1");
    // The match's and the stadium's fees are charged together. 1500 and 501 coins could each be
    // paid from 2000, but their sum of 2001 can't; 20 and 6 cash make 26 against 25. A negative
    // part gets 400 as a malformed request, a sum too high gets 409.
    struct Case {
        int coins, cash, stadiumCoins, stadiumCash, status;
    } cases[] = {
        {-5, 0, 0, 0, 400},     {0, 0, -1, 0, 400}, {2001, 0, 0, 0, 409},
        {1500, 0, 501, 0, 409}, {0, 26, 0, 0, 409}, {0, 20, 0, 6, 409},
    };
    for (const auto& c : cases) {
        json fee = {{"userid", a.id},
                    {"ingameBetAmount", c.coins},
                    {"premiumBetAmount", c.cash},
                    {"stadiumNormalCost", c.stadiumCoins},
                    {"stadiumPremiumCost", c.stadiumCash}};
        EXPECT_EQ(post("/user/deductcurrency", fee, a.token), c.status) << fee.dump();
    }
    json stored = user(a);
    EXPECT_EQ(stored["coins"], 2000) << "a refused fee takes nothing";
    EXPECT_EQ(stored["cash"], 25);

    // Takes the balances exactly to zero: 1500 + 500 coins and 25 cash. The stadium's cash cost is
    // left out and counts as nothing.
    json fee = {{"userid", a.id}, {"ingameBetAmount", 1500}, {"stadiumNormalCost", 500}, {"premiumBetAmount", 25}};
    EXPECT_EQ(post("/user/deductcurrency", fee, a.token), 200);
    EXPECT_EQ(user(a)["coins"], 0);
    // A fee carries no id of its own, so sending it again is a second charge, and there is nothing
    // left to pay it.
    EXPECT_EQ(post("/user/deductcurrency", fee, a.token), 409);
}

TEST_F(Backend, AResultThatNamesItselfIsCreditedOnceHoweverOftenItIsSent) {
    Account a = signUp("g-1");
    Account b = signUp("g-2");
    const json result = {
        {"userId", a.id},    {"totalRuns", 20},        {"currentFours", 2}, {"currentSixes", 1},
        {"wicketsTaken", 1}, {"numOfBallsBowled", 12}, {"isWin", true},     {"resultId", "5f0c2a9e41b7d3a8"}};
    // 40 + 8 + 6 + 25 + 250 = 329 coins: two a run, four a four, six a six, 25 a wicket and 250
    // for the win.
    const int reward = 20 * 2 + 2 * 4 + 1 * 6 + 25 + 250;
    // Posts a result that must be accepted and returns its reply, or null after a failure, which
    // the expectation inside has reported by then.
    auto send = [&](const json& body, const std::string& token) {
        auto res = client->Post("/exhibitionresult", auth(token), body.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no reply");
        return res && res->status == 200 ? json::parse(res->body) : json();
    };

    const json first = send(result, a.token);
    // The default is the wrong answer on purpose: a reply without the flag reads as true here and
    // as false for the repeat, and fails either way.
    EXPECT_FALSE(first.value("repeated", true));
    const json again = send(result, a.token);
    EXPECT_TRUE(again.value("repeated", false)) << "the repeat says it credits nothing";
    for (const char* key : {"battingPerformanceReward", "bowlingPerformanceReward", "winBonus", "experience"})
        EXPECT_EQ(again[key], first[key]) << key << ": the repeat answers with the first post's rewards";
    // 2000 + 329 makes 2329, with the win and the fours counted once as well.
    json stored = user(a);
    EXPECT_EQ(stored["coins"], 2000 + reward) << "credited once";
    EXPECT_EQ(stored["wins"], 1);
    EXPECT_EQ(stored["fours"], 2);

    // Another user's result with the same id is his own; a result without an id is credited
    // every time it is sent, as it always was.
    json theirs = result;
    // The resultId stays the same and the user changes, so ids have to be kept for each user and
    // not for all together.
    theirs["userId"] = b.id;
    EXPECT_FALSE(send(theirs, b.token).value("repeated", true));
    EXPECT_EQ(user(b)["coins"], 2000 + reward);
    json unnamed = result;
    unnamed.erase("resultId");
    send(unnamed, a.token);
    send(unnamed, a.token);
    // One named and two unnamed results have been credited by now: 2000 + 3 * 329 = 2987.
    EXPECT_EQ(user(a)["coins"], 2000 + 3 * reward);
    EXPECT_EQ(user(a)["wins"], 3);

    // A repeat is told apart after a restart too: the ids are kept with the accounts.
    start();
    a = logIn(a.id);
    EXPECT_TRUE(send(result, a.token).value("repeated", false));
    EXPECT_EQ(user(a)["coins"], 2000 + 3 * reward);
    // One character past the 64 that an id may have.
    EXPECT_EQ(post("/exhibitionresult", {{"userId", a.id}, {"resultId", std::string(65, 'f')}}, a.token), 400);
}

// A result's figures must fit its own deliveries; ten made-up results pay nothing.
TEST_F(Backend, AResultIsPaidOnlyForWhatItsDeliveriesAllow) {
    Account a = signUp("g-1");
    // The limits are tried from both sides where a row allows it. 12 balls give at most 72 runs in
    // sixes, and 300 balls are taken where 301 are not. With 12 balls and two wides, 11 wickets
    // fit the 14 deliveries but not an innings of ten. The last row's three counts add up to
    // 6,000,000,000, which a 32-bit sum could not hold.
    struct Case {
        int balls, wides, noBalls, runs, fours, sixes, wickets, status;
    } cases[] = {
        {12, 0, 0, 72, 0, 12, 2, 200},     // a six off every ball of two overs
        {12, 1, 1, 20, 3, 1, 3, 200},      // wickets may fall to the extras
        {300, 0, 0, 250, 20, 10, 10, 200}, // fifty overs
        {0, 0, 0, 0, 0, 0, 0, 200},        // an innings that never began
        {0, 0, 0, 0, 1, 0, 0, 400},        // a four off no ball
        {12, 0, 0, 40, 8, 5, 0, 400},      // more boundaries than balls
        {12, 2, 0, 20, 0, 0, 11, 400},     // all out past the tenth wicket
        {4, 0, 0, 10, 0, 0, 5, 400},       // more wickets than deliveries
        {12, 0, 0, 1800, 0, 0, 0, 400},    // more runs than the balls and the rain rule give
        {301, 0, 0, 10, 0, 0, 0, 400},     // longer than any match offered
        {12, -1, 0, 10, 0, 0, 0, 400},     // a negative count
        {2000000000, 2000000000, 2000000000, 1800, 300, 0, 10, 400},
    };
    int paid = 0;
    for (const auto& c : cases) {
        json result = {{"userId", a.id},
                       {"numOfBallsBowled", c.balls},
                       {"numOfWidesBowled", c.wides},
                       {"numOfNoBallsBowled", c.noBalls},
                       {"totalRuns", c.runs},
                       {"currentFours", c.fours},
                       {"currentSixes", c.sixes},
                       {"wicketsTaken", c.wickets},
                       {"isWin", false}};
        const int status = post("/exhibitionresult", result, a.token);
        EXPECT_EQ(status, c.status) << result.dump();
        // Adds up what each accepted row should pay, without a win bonus, since no row is a win.
        // The four give 266, 133, 890 and 0, in all 1289 coins.
        if (status == 200) paid += c.runs * 2 + c.fours * 4 + c.sixes * 6 + c.wickets * 25;
    }
    EXPECT_EQ(user(a)["coins"], 2000 + paid) << "a refused result pays nothing";
    // Each accepted row counts as a lost match, the innings that never began included; the refused
    // ones count as no match.
    EXPECT_EQ(user(a)["loses"], 4);
}

TEST_F(Backend, MalformedOversizedAndUnknownRequestsChangeNothing) {
    Account a = signUp("g-1");
    // One byte past the limit, so the limit itself is what gets tested.
    const std::string huge(server::Backend::kMaxBodyBytes + 1, 'x');
    // Paths must match exactly: a small s in signup or a slash after new_config gives 404. The two
    // results with impossible runs are valid JSON and are refused for their figures.
    struct Case {
        const char* method;
        std::string path, body;
        int status;
    } cases[] = {
        {"POST", "/user/Signup", "{\"gid\":\"g-new\",", 400},
        {"POST", "/user/Signup", "[1,2]", 400},
        {"POST", "/user/Signup", huge, 413},
        {"POST", "/user/signup", json({{"gid", "g-new"}, {"password", "pass-word-1"}}).dump(), 404},
        {"GET", "/new_config/", "", 404},
        {"GET", "/no/such/path", "", 404},
        {"POST", "/user/update", "not json", 400},
        {"POST", "/exhibitionresult", json({{"userId", a.id}, {"totalRuns", -3}}).dump(), 400},
        {"POST", "/exhibitionresult", json({{"userId", a.id}, {"totalRuns", 2000000000}}).dump(), 400},
    };
    for (const auto& c : cases) {
        // Built by hand because the table mixes methods and paths that the client's own helpers
        // would split over several calls.
        httplib::Request request;
        request.method = c.method;
        request.path = c.path;
        request.body = c.body;
        // A valid token goes with every row, so a refusal has to come from the path or the body.
        request.headers = auth(a.token);
        request.set_header("Content-Type", "application/json");
        auto res = client->send(request);
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.method << " " << c.path;
    }
    // The count covers g-new, the name in the refused sign-ups, and finds just g-1.
    EXPECT_EQ(users(), 1);
    EXPECT_EQ(user(a)["coins"], 2000);
    EXPECT_EQ(user(a)["wins"], 0);
}

TEST_F(Backend, EveryBodyIsLimitedHoweverItIsSent) {
    Account a = signUp("g-1");
    // Sends the body through a content provider without a length, which makes the client use
    // chunked encoding, so no Content-Length tells the server beforehand how much will come.
    auto chunkedUpdate = [&](const std::string& body) {
        auto res = client->Post(
            "/user/update", auth(a.token),
            [&](std::size_t offset, httplib::DataSink& sink) {
                // Pieces of at most 1000 bytes; the last is what remains. A body of 2500 bytes
                // goes out as 1000, 1000 and 500, and done() follows the piece that reaches the
                // end.
                const std::size_t size = std::min<std::size_t>(body.size() - offset, 1000);
                if (size) sink.write(body.data() + offset, size);
                if (offset + size == body.size()) sink.done();
                // True asks the client to go on; false would cancel the request.
                return true;
            },
            "application/json");
        return res ? res->status : -1;
    };
    // Padding keeps the JSON valid at any length: only the limit can refuse it.
    const std::string update = json({{"id", a.id}, {"nickname", "chunked"}}).dump();
    EXPECT_EQ(chunkedUpdate(update + std::string(server::Backend::kMaxBodyBytes + 1, ' ')), 413);
    // The nickname of the sign-up. The JSON at the front of the body was complete and valid, so
    // this shows that it was not applied before the limit was reached.
    EXPECT_EQ(user(a)["nickname"], "Player g-1") << "a body past the limit stores nothing";
    EXPECT_EQ(chunkedUpdate(update + std::string(1000, ' ')), 200) << "a chunked body within the limit is served";
    EXPECT_EQ(user(a)["nickname"], "chunked");

    // A body far past the limit is not read to its end, with or without a token, by a length
    // or in chunks, to a path that is served or to one that is not.
    constexpr std::size_t kHuge = std::size_t{64} << 20;
    const std::string token = "X-Auth-Token: " + a.token + "\r\n";
    // The heads are written out in full because stream() sends a body that is never finished,
    // which an ordinary client would not do. The last case announces its whole length first and
    // sends plain blocks.
    struct Case {
        const char* what;
        std::string head;
        bool chunked;
    } cases[] = {
        {"chunked with a token",
         "POST /user/update HTTP/1.1\r\nHost: h\r\n" + token + "Transfer-Encoding: chunked\r\n\r\n", true},
        {"chunked without a token", "POST /user/update HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n",
         true},
        {"chunked to no path", "PUT /no/such/path HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n", true},
        {"by its length",
         "PUT /user/login HTTP/1.1\r\nHost: h\r\nContent-Length: " + std::to_string(kHuge) + "\r\n\r\n", false},
    };
    for (const auto& c : cases) {
        // A connection of its own for each case, since the one before is left in the middle of a
        // body.
        RawConnection raw(backend->port());
        // A quarter is 16 MiB. The count is of what the kernel accepted, and its socket buffers
        // take in more than the server reads, so the bound leaves room for them.
        EXPECT_LT(raw.stream(c.head, kHuge, c.chunked), kHuge / 4) << c.what;
    }
    EXPECT_EQ(user(a)["nickname"], "chunked");
}

TEST_F(Backend, IdleAndHalfSentConnectionsStarveNoOtherRequest) {
    Account a = signUp("g-1");
    // Kept in a list so that the connections stay open while the ordinary request is timed;
    // dropping one would close it and free what it holds.
    std::vector<std::unique_ptr<RawConnection>> stalled;
    // 48 connections, 16 of each kind: silent, cut off within the request line, and with one byte
    // sent of a body announced as 90.
    for (int i = 0; i < 48; ++i) {
        stalled.push_back(std::make_unique<RawConnection>(backend->port()));
        if (i % 3 == 0) continue; // connected, silent
        stalled.back()->send(i % 3 == 1 ? "GET /new_con" : "POST /user/update HTTP/1.1\r\nContent-Length: 90\r\n\r\n{");
    }
    // Gives the server time to take the connections in before the measured request arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    auto res = client->Post("/user/update", auth(a.token), json({{"id", a.id}, {"nickname", "served"}}).dump(),
                            "application/json");
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_LT(waited, std::chrono::seconds(1)) << "an ordinary request is served beside the stalled ones";

    // A stalled connection is closed soon after it falls silent.
    char byte;
    const auto since = std::chrono::steady_clock::now();
    // Reads away any reply until the server closes. The receive limit of five seconds in
    // RawConnection also ends the loop, and the check below then fails, so a connection left open
    // can't hang the test.
    while (::recv(stalled.back()->fd, &byte, 1, 0) > 0) {}
    EXPECT_LT(std::chrono::steady_clock::now() - since, std::chrono::seconds(5));
    stalled.clear();
}

TEST_F(Backend, FailedLoginsLockTheAccountForAWhile) {
    Account a = signUp("g-1");
    Account b = signUp("g-2");
    // Gives the bare status, so the steps below read as a sequence of tries on one clock.
    auto login = [&](const std::string& id, const std::string& password) {
        return client->Put("/user/login", json({{"id", id}, {"password", password}}).dump(), "application/json")
            ->status;
    };
    // Five wrong passwords, each still answered as a plain failure. The lock shows from the next
    // try on.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(login(a.id, "wrong-" + std::to_string(i)), 401);
    EXPECT_EQ(login(a.id, "pass-word-1"), 429) << "locked, even for the right password";
    EXPECT_EQ(login(b.id, "pass-word-1"), 200) << "another account is not";
    EXPECT_EQ(client->Get("/getad/" + a.id, auth(a.token))->status, 200) << "a token already held still serves";
    // One second short of the 300 that the lock lasts.
    now += 299;
    EXPECT_EQ(login(a.id, "pass-word-1"), 429);
    // Now 301 seconds after the lock began. The refused try at 299 did not start it again, or this
    // login would still get 429.
    now += 2;
    EXPECT_EQ(login(a.id, "wrong-5"), 401) << "once the lock is over, one more try";
    EXPECT_EQ(login(a.id, "pass-word-1"), 429) << "which failed, and locks again";
    now += 301;
    EXPECT_EQ(login(a.id, "pass-word-1"), 200);
    // Four failures stay below the limit of five. After the success in between, the fifth wrong
    // password is again answered with 401 and locks nothing.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(login(a.id, "wrong"), 401);
    EXPECT_EQ(login(a.id, "pass-word-1"), 200) << "a success starts the count afresh";
    EXPECT_EQ(login(a.id, "wrong"), 401);

    // Logins sent at once try no more passwords than the limit.
    std::vector<std::thread> racing;
    // tried counts the attempts that were let through to the password.
    std::atomic<int> refused{0}, tried{0};
    for (int i = 0; i < 12; ++i)
        racing.emplace_back([&, port = backend->port()] {
            // A client for each thread, so that the logins go out over separate connections at the
            // same time instead of queueing on the shared one.
            httplib::Client own("127.0.0.1", port);
            auto res = own.Put("/user/login", json({{"id", b.id}, {"password", "wrong"}}).dump(), "application/json");
            // The conditional picks which counter to raise. Anything but a 429 counts as tried, a
            // lost reply included, so an error can't pass for a lockout.
            ++(res && res->status == 429 ? refused : tried);
        });
    for (auto& thread : racing) thread.join();
    // At most five of the twelve may reach the password check, which leaves at least seven to be
    // refused.
    EXPECT_LE(tried.load(), 5);
    EXPECT_GE(refused.load(), 7);
}

TEST_F(Backend, ALoginRevokesTheTokensBeyondTheNewestFive) {
    Account a = signUp("g-1");
    // The sign-up's token is number 0 and the six logins add 1 to 6. Of these seven the newest
    // five stay, so 0 and 1 must be gone.
    std::vector<std::string> tokens{a.token};
    for (int i = 0; i < 6; ++i) {
        // A second between logins gives each token its own time of issue.
        now += 1;
        tokens.push_back(logIn(a.id).token);
    }
    for (std::size_t i = 0; i < tokens.size(); ++i)
        EXPECT_EQ(client->Get("/getad/" + a.id, auth(tokens[i]))->status, i < 2 ? 401 : 200) << "token " << i;
    // Within one second too: the order of issue decides.
    for (int i = 0; i < 5; ++i) tokens.push_back(logIn(a.id).token);
    EXPECT_EQ(client->Get("/getad/" + a.id, auth(tokens[6]))->status, 401);
    EXPECT_EQ(client->Get("/getad/" + a.id, auth(tokens[7]))->status, 200);
}

TEST_F(Backend, PasswordHashesHoldUpNoOtherRequest) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under the address sanitiser the work under the lock costs as much as a hash";
#endif
    Account a = signUp("g-1");
    // The logins all go to b. They would otherwise push a's token out of the newest five, and the
    // timed requests would fail.
    Account b = signUp("g-2");
    // Returns the milliseconds that the call took, by the steady clock, which does not jump when
    // the system time is set.
    auto timed = [](auto&& request) {
        const auto start = std::chrono::steady_clock::now();
        request();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> alone;
    for (int i = 0; i < 5; ++i) alone.push_back(timed([&] { logIn(b.id); }));
    std::sort(alone.begin(), alone.end());
    // The median of five, so one slow login does not set the measure. The bound is relative to it
    // and so follows the speed of the machine.
    const double oneLogin = alone[alone.size() / 2];

    // Logins keep the hashes busy while another user's plain request is timed.
    std::atomic<bool> done{false};
    std::vector<std::thread> logins;
    // Six threads log in without a pause until done is set, each over a client of its own.
    for (int i = 0; i < 6; ++i)
        logins.emplace_back([&, port = backend->port()] {
            httplib::Client own("127.0.0.1", port);
            const std::string body = json({{"id", b.id}, {"password", "pass-word-1"}}).dump();
            while (!done) own.Put("/user/login", body, "application/json");
        });
    // Lets the logins get under way, so that the first samples are taken under load as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<double> waits;
    for (int i = 0; i < 30; ++i)
        waits.push_back(timed([&] { EXPECT_EQ(client->Get("/getad/" + a.id, auth(a.token))->status, 200); }));
    // Has to come before the joins, since the threads loop until they see it.
    done = true;
    for (auto& thread : logins) thread.join();
    // Sorted for the median of the 30 waits; a few slow ones do not fail the test.
    std::sort(waits.begin(), waits.end());
    // Behind hashes taken under the lock, a plain request would wait for several of them;
    // beside them it waits at most for the logins' short transactions.
    EXPECT_LT(waits[waits.size() / 2], 2 * oneLogin) << "one login takes " << oneLogin << " ms";
}

// Requests that arrive together share a commit; one that fails undoes its own work alone.
TEST_F(Backend, RequestsCommittedTogetherStandOrFallAlone) {
    Account a = signUp("g-1");
    // other takes every status but 200 and 409, a lost reply included. Exactly ten are expected
    // there, so a lost request would show up.
    std::atomic<int> paid{0}, refused{0}, other{0};
    std::vector<std::thread> racing;
    // Forty requests at once on one account. Ten, those with i = 0, 4, 8 and so on, carry the
    // negative fee; the other thirty compete for coins that pay for twenty.
    for (int i = 0; i < 40; ++i)
        racing.emplace_back([&, i, port = backend->port()] {
            httplib::Client own("127.0.0.1", port);
            // Every fourth asks for a negative fee as well, which is refused whole.
            json fee = {{"userid", a.id}, {"ingameBetAmount", 100}, {"stadiumNormalCost", i % 4 == 0 ? -1 : 0}};
            auto res = own.Post("/user/deductcurrency", auth(a.token), fee.dump(), "application/json");
            const int status = res ? res->status : -1;
            ++(status == 200 ? paid : status == 409 ? refused : other);
        });
    for (auto& thread : racing) thread.join();
    EXPECT_EQ(paid.load(), 20) << "2000 coins pay twenty fees of 100";
    // Thirty valid fees less the twenty paid.
    EXPECT_EQ(refused.load(), 10);
    EXPECT_EQ(other.load(), 10) << "the negative ones";
    // Twenty fees of 100 and no part of any other: the 100 coins asked for beside a negative
    // stadium fee must not have been taken.
    EXPECT_EQ(user(a)["coins"], 0);
}

TEST_F(Backend, ConfigWindowsContainNowAndTokensOutliveARestart) {
    auto res = client->Get("/new_config");
    ASSERT_TRUE(res && res->status == 200);
    json config = json::parse(res->body);
    // Both ends are checked against the fixture's clock, so a window worked out from the machine's
    // own time would be found out.
    for (const char* window : {"leagueDuration", "scoreDuration"}) {
        EXPECT_LE(config[window]["starttime"].get<std::int64_t>(), kNow) << window;
        EXPECT_GE(config[window]["endtime"].get<std::int64_t>(), kNow) << window;
    }
    const json& toggle = config["adServer"]["AdServerToggle"];
    EXPECT_TRUE(toggle["MainAdSwitch"].get<bool>() && toggle["ShopOnBack"].get<bool>())
        << "a forced advert on leaving a store tab";
    EXPECT_FALSE(toggle["ExhibitionAds"]["Main"].get<bool>()) << "never in a match";
    EXPECT_EQ(config["appConfig"]["currenttime"], kNow);
    for (const char* record :
         {"appConfig", "leagueDetail", "leagueDuration", "scoreDuration", "scoreDetail", "adServer"})
        EXPECT_TRUE(config.contains(record)) << record;
    for (const auto& block : config["leagueDetail"]["blockrewards"])
        EXPECT_TRUE(block["cards"].is_array()) << "lists are empty, never absent";
    // The ticker speaks only of what can be played: the league and the score chase are locked.
    ASSERT_FALSE(config["appConfig"]["news"].empty());
    for (const auto& item : config["appConfig"]["news"])
        for (const char* locked : {"league", "weekly", "score chase", "tournament"})
            EXPECT_EQ(item.get<std::string>().find(locked), std::string::npos) << item;

    Account a = signUp("g-1");
    // Same data folder, new backend: the token from before has to be found in what was stored.
    start();
    EXPECT_EQ(client->Get("/getad/" + a.id, auth(a.token))->status, 200);
    // 31 days further on the clock, without a login in between to renew anything.
    now += 31 * 86400;
    EXPECT_EQ(client->Get("/getad/" + a.id, auth(a.token))->status, 401) << "a month later the token has lapsed";
    // The account itself has not lapsed, just its token, so a new login works at once.
    EXPECT_EQ(client->Get("/getad/" + a.id, auth(logIn(a.id).token))->status, 200);
}

// Headless runs seed the backend's source: two launches on the same data folder and seed draw
// the same token, and the second must still log in.
TEST_F(Backend, ALoginThatDrawsATokenAlreadyIssuedDrawsAgain) {
    Account a = signUp("g-1");
    // Sets the source that the backend draws from to a known state. Doing it again with the same
    // seed before the second start makes that launch draw the same numbers.
    random.seed(5);
    start();
    const Account first = logIn(a.id);
    random.seed(5);
    start();
    const Account second = logIn(a.id);
    // Checked first, because a failed login with an empty token would also differ from the first
    // one.
    ASSERT_FALSE(second.token.empty());
    EXPECT_NE(first.token, second.token);
    EXPECT_EQ(client->Get("/getad/" + a.id, auth(second.token))->status, 200);
}

// A database file that is noise, has a damaged page, is cut to half or is missing is kept aside and the copy taken at
// the last stop restored, tokens and all; with the copy damaged too, the accounts start afresh, and the backend says
// which of the two it did.
TEST_F(Backend, ADamagedDatabaseIsKeptAsideAndItsCopyRestored) {
    using Kind = server::Recovery::Kind;
    Account a = signUp("g-1");
    // Leaves 1300 coins, a balance that a fresh account does not have, so the checks can tell a
    // restored record from a new one.
    ASSERT_EQ(post("/user/deductcurrency", {{"userid", a.id}, {"ingameBetAmount", 700}}, a.token), 200);
    EXPECT_EQ(backend->recovery().kind, Kind::None);
    const fs::path file = server::Backend::databaseIn(folder);
    const fs::path copy = server::Backend::copyOf(file);
    // The rounds follow one another on the same folder: each stop copies the database that the
    // round before restored, so a restored database must itself be good for a copy.
    for (const char* damage : {"noise", "a page of noise in the middle", "cut to half", "missing"}) {
        SCOPED_TRACE(damage);
        // The backend has to be stopped before its files are changed. The stop is also what takes
        // the copy that the round relies on.
        client.reset();
        backend.reset();
        // A minute passes between the stop and the next start, which sets the time of the last
        // write apart from the time of the recovery.
        now += 60;
        if (std::string(damage) == "noise") {
            fillWithNoise(file);
        } else if (std::string(damage) == "a page of noise in the middle") {
            // Opened for reading and writing so that the file is not cut; the bytes around the
            // noise stay as they were.
            std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
            // 4096 bytes from the middle on. The start of the file stays good, so this damage does
            // not show in the header.
            for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(random()));
        } else if (std::string(damage) == "cut to half") {
            fs::resize_file(file, fs::file_size(file) / 2);
        } else {
            fs::remove(file);
        }
        start();
        EXPECT_EQ(backend->recovery().kind, Kind::Restored);
        // The login that read the balance of the round before was the last write.
        EXPECT_EQ(backend->recovery().restoredAt, now - 60) << "the time of the last write that the copy holds";
        // A file that was removed leaves nothing to keep aside.
        if (std::string(damage) != "missing") { EXPECT_TRUE(fs::exists(fs::path(file.string() + ".damaged"))); }
        EXPECT_EQ(client->Get("/getad/" + a.id, auth(a.token))->status, 200) << "the token was restored";
        EXPECT_EQ(user(a)["coins"], 1300);
    }

    client.reset();
    backend.reset();
    // Both files this time, with the backend stopped, so there is nothing to restore from.
    fillWithNoise(file);
    fillWithNoise(copy);
    start();
    EXPECT_EQ(backend->recovery().kind, Kind::Lost);
    EXPECT_EQ(users(), 0) << "the accounts start afresh";
    // The name g-1 was taken before the loss. That it can sign up again shows that the old account
    // is truly gone.
    EXPECT_FALSE(signUp("g-1").token.empty());
    // This stop and start finds a sound database, so the loss is reported once and not at each
    // later launch.
    start();
    EXPECT_EQ(backend->recovery().kind, Kind::None) << "the new database was copied in its turn";
    EXPECT_EQ(users(), 1);
}

// Headless runs seed the backend's source: a sign-up that draws an id already taken draws again.
TEST_F(Backend, ASignUpThatDrawsATakenIdDrawsAgain) {
    // No restart is needed here: both sign-ups draw from the same source, and seeding it again
    // before the second makes it draw the first one's id.
    random.seed(5);
    Account a = signUp("g-1");
    random.seed(5);
    Account b = signUp("g-2");
    // An empty id would differ from the first as well, so it is ruled out before the comparison.
    ASSERT_FALSE(b.id.empty());
    EXPECT_NE(a.id, b.id);
    // Both accounts still open their own record, so the second sign-up wrote nothing over the
    // first.
    EXPECT_EQ(user(a)["gid"], "g-1");
    EXPECT_EQ(user(b)["gid"], "g-2");
}

// The database holds the password and token hashes: it, its journals, its copy and its folder
// are the owner's alone, also when an older version left them open to everyone.
TEST_F(Backend, TheDatabaseAndItsCopyAreTheOwnersAlone) {
    Account a = signUp("g-1");
    const fs::path file = server::Backend::databaseIn(folder);
    // Stopping the backend takes the copy, whose permissions are checked further down.
    client.reset();
    backend.reset();
    const fs::path copy = server::Backend::copyOf(file);
    ASSERT_TRUE(fs::exists(copy));
    // Opens the file and its folder to everyone while the backend is stopped, so the next start
    // has to close them again and can't rely on how they were created.
    fs::permissions(file, fs::perms::all);
    fs::permissions(file.parent_path(), fs::perms::all);
    start();
    // A write after the start, so that the -wal journal exists when its permissions are read.
    ASSERT_EQ(post("/user/deductcurrency", {{"userid", a.id}, {"ingameBetAmount", 5}}, a.token), 200);
    // Keeps just the nine bits for owner, group and others.
    auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    using P = fs::perms;
    // The folder keeps the owner's right to execute, which is needed to enter it; the files below
    // get read and write alone.
    EXPECT_EQ(mode(file.parent_path()), P::owner_all);
    for (const fs::path& path : {file, fs::path(file.string() + "-wal"), copy})
        EXPECT_EQ(mode(path), P::owner_read | P::owner_write) << path;
}

TEST_F(Backend, WhatWasAcknowledgedSurvivesKill) {
    // The spawned server uses the same data folder, so the one inside the test process has to let
    // go of it first.
    backend.reset();
    const int port = freePort();
    // Starts the real server program on the test's folder and port, points the client at it and
    // returns its pid. Each call expects that no server is running on the port.
    auto spawnServer = [&] {
        // Named strings, because argv holds pointers into them and they must live until the spawn.
        std::string data = folder.string(), portText = std::to_string(port);
        const char* argv[] = {MQ_SERVER_BIN, "--data", data.c_str(), "--port", portText.c_str(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, MQ_SERVER_BIN, nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        connect(port);
        // Asks for the time until the server answers, up to 500 times with 10 ms between, so about
        // five seconds when connections are refused at once.
        for (int i = 0; i < 500 && !client->Get("/current_timestamp"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return pid;
    };
    // From here on the server is killed at the end of the test, also when an assertion leaves it
    // early.
    Spawned server{spawnServer()};
    Account a = signUp("g-1");
    json fee = {{"userid", a.id}, {"ingameBetAmount", 700}};
    ASSERT_EQ(post("/user/deductcurrency", fee, a.token), 200);
    // Killed right after the fee's reply: whatever the server had not yet written to disk is lost.
    server.end();

    // end() has set the pid to 0, so the same holder can take the new process.
    server.pid = spawnServer();
    EXPECT_EQ(user(a)["coins"], 1300);
    EXPECT_EQ(client->Get("/getad/" + a.id, auth(a.token))->status, 200) << "the token was kept";

    // A killed backend leaves its last writes in the journal. Noise there loses them from the
    // database, which then holds fewer writes than the copy taken a moment after them.
    ASSERT_EQ(post("/user/deductcurrency", fee, a.token), 200);
    const fs::path file = server::Backend::databaseIn(folder);
    const fs::path copy = server::Backend::copyOf(file);
    // Taken once the fee is acknowledged, and from the clock of file times, so that it compares
    // with last_write_time. A copy newer than this is one made after the fee.
    const auto written = fs::file_time_type::clock::now();
    // Waits up to 100 times 100 ms, ten seconds, for the running server to make that copy.
    for (int i = 0; i < 100 && !(fs::exists(copy) && fs::last_write_time(copy) > written); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.end();
    const fs::path journal = file.string() + "-wal";
    // A killed server does not fold its journal back into the database, so the file must still be
    // there to be damaged.
    ASSERT_TRUE(fs::exists(journal));
    fillWithNoise(journal);
    server.pid = spawnServer();
    // 600 includes the second fee, which the journal can no longer supply, so it can only come
    // from the copy.
    EXPECT_EQ(user(a)["coins"], 600);
    EXPECT_TRUE(fs::exists(fs::path(file.string() + ".damaged")));
}

TEST_F(Backend, RewardsAndTeamSheets) {
    Account a = signUp("g-1");
    auto counted = client->Post("/specialrewardadcount", auth(a.token), json({{"userid", a.id}, {"adcount", 3}}).dump(),
                                "application/json");
    ASSERT_TRUE(counted && counted->status == 200);
    json reward = json::parse(counted->body);
    EXPECT_EQ(reward["adscount"], 3);
    EXPECT_EQ(reward["specialrewards"].size(), 4u);
    EXPECT_EQ(reward["starttime"], 0) << "no window until one is asked for";

    auto notice = client->Get("/admin/notification");
    ASSERT_TRUE(notice && notice->status == 200);
    EXPECT_FALSE(json::parse(notice->body)["ismessageset"].get<bool>());

    // Hides the fixture's folder: here it is a path on the server and not the data folder on disk.
    const std::string folder = "/wp-content/uploads/KWB/ExhibitionTeamData/";
    auto version = client->Get(folder + "Version.txt");
    ASSERT_TRUE(version && version->status == 200);
    // The version comes as plain text, not as JSON, and has to begin with a number.
    EXPECT_GE(std::stoi(version->body), 1);
    auto sheet = client->Get(folder + "SouthAfrica_TeamData.txt");
    ASSERT_TRUE(sheet && sheet->status == 200);
    EXPECT_EQ(json::parse(sheet->body)["cardid"].size(), 11u);
    // %2F is an escaped slash, so the name would lead to the folder above. It gets the same 404 as
    // a team that does not exist.
    EXPECT_EQ(client->Get(folder + "..%2FCards.txt")->status, 404);
    EXPECT_EQ(client->Get(folder + "Nowhere_TeamData.txt")->status, 404);
}

TEST_F(Backend, CustomAppearanceStoresWornAndBoughtItemsAsSentAndRefusesUnknownItems) {
    Account a = signUp("g-1");
    Account b = signUp("g-2");
    json sent = user(a);
    sent["bat_pattern"] = 0;
    sent["bat_pattern_type"] = 1;
    // Lowered from 25: the spend and the items bought with it travel in one post.
    sent["cash"] = 10;
    // Premium bat 0 twice (a kit bag bought over an item already owned), a standard banner by position.
    sent["boughtbatpattern"] = json::array({{{"type", 1}, {"value", 0}}, {{"type", 1}, {"value", 0}}});
    // json::array keeps the outer list an array. The inner pairs of a name and a value turn into
    // one object.
    sent["boughtsloganpattern"] = json::array({{{"type", 0}, {"value", 2}}});

    EXPECT_EQ(post("/custom_appearance", sent, b.token), 401) << "another user's token";
    auto res = client->Post("/custom_appearance", auth(a.token), sent.dump(), "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    json reply = json::parse(res->body);
    json stored = user(a);
    EXPECT_EQ(reply["boughtbatpattern"], stored["boughtbatpattern"]) << "the reply is the stored user";
    EXPECT_EQ(stored["boughtbatpattern"].size(), 2u) << "repeats are kept";
    EXPECT_EQ(stored["boughtsloganpattern"], sent["boughtsloganpattern"]);
    EXPECT_EQ(stored["bat_pattern_type"], 1);
    EXPECT_EQ(stored["cash"], 10);

    struct Unknown {
        const char* list;
        int type, value;
    };
    // Each row adds one entry that names nothing: a value past the end of its list, or a type that
    // the list does not have, such as 2 or -1.
    for (Unknown u : {Unknown{"boughtbatpattern", 1, 99}, Unknown{"boughtballpattern", 2, 0},
                      Unknown{"boughtsloganpattern", 0, 3}, Unknown{"boughtjerseypattern", -1, 0}}) {
        json bad = stored;
        // A lower balance would be accepted by itself, so it shows whether a refused post was
        // applied in part.
        bad["coins"] = 1;
        bad[u.list].push_back({{"type", u.type}, {"value", u.value}});
        EXPECT_EQ(post("/custom_appearance", bad, a.token), 400) << u.list << " " << u.type << " " << u.value;
    }
    // The full record is compared, so neither the coins nor any list may have changed.
    EXPECT_EQ(user(a), stored) << "a refused post changes nothing";
}

namespace {

/// A grant's request as the store sends it: the user's token and the purchase's own id.
struct Grant {
    // Refers to the fixture's client and does not own it. start() and connect() may replace that
    // client, so a Grant is not to be used across them.
    httplib::Client& client;
    // A copy: a later login that renews the account's token does not reach it.
    std::string token;
    httplib::Result post(const std::string& path, const json& body, const std::string& purchase) {
        httplib::Headers headers{{"X-Auth-Token", token}};
        // An empty id sends no header at all, which is how the tests ask for a grant without a
        // purchase id.
        if (!purchase.empty()) headers.emplace("X-Purchase-Id", purchase);
        return client.Post(path, headers, body.dump(), "application/json");
    }
    httplib::Result get(const std::string& path, const std::string& purchase) {
        httplib::Headers headers{{"X-Auth-Token", token}};
        if (!purchase.empty()) headers.emplace("X-Purchase-Id", purchase);
        return client.Get(path, headers);
    }
};

int statusOf(const httplib::Result& res) { return res ? res->status : -1; }

} // namespace

TEST_F(Backend, AGrantIsMadeOncePerPurchaseIdAndOnlyForWhatIsOnSale) {
    Account a = signUp("g-1");
    Account b = signUp("g-2");
    Grant grant{*client, a.token};
    // Offer 1 adds 60 cash to the 25 of the sign-up, which makes 85.
    auto first = grant.post("/buycash", {{"userid", a.id}, {"id", 1}}, "order-1");
    ASSERT_EQ(statusOf(first), 200);
    EXPECT_EQ(json::parse(first->body)["cash"], 25 + 60);
    auto replay = grant.post("/buycash", {{"userid", a.id}, {"id", 1}}, "order-1");
    ASSERT_EQ(statusOf(replay), 200);
    // The bodies are compared as bytes: the reply is given again as it was and not worked out
    // anew.
    EXPECT_EQ(replay->body, first->body) << "a known id gets its first reply";

    // One thing is wrong in each row: no id, an offer out of range, an id of 65 characters,
    // another user, or a name that is not on sale. None of them may charge or grant anything, as
    // the cash and the lists show afterwards.
    struct Case {
        std::string path;
        json body;
        std::string purchase;
        int status;
    } refused[] = {
        {"/buycash", {{"userid", a.id}, {"id", 2}}, "", 400},
        {"/buycash", {{"userid", a.id}, {"id", 4}}, "order-2", 400},
        {"/buycash", {{"userid", a.id}, {"id", -1}}, "order-2", 400},
        {"/buycash", {{"userid", a.id}, {"id", 0}}, std::string(65, 'x'), 400},
        {"/buycash", {{"userid", b.id}, {"id", 0}}, "order-2", 401},
        {"/buystadium", {{"userid", a.id}, {"stadium", "LORDS"}}, "order-2", 400},
        {"/buystadium", {{"userid", a.id}, {"stadium", "NOWHERE"}}, "order-2", 400},
        {"/buyclassicteam", {{"userid", a.id}, {"classicteam", "India"}}, "order-2", 400},
        {"/buytournament", {{"userid", a.id}, {"tournament", "WC_2019"}}, "order-2", 400},
        {"/buycardpack", {{"userId", a.id}, {"packType", 9}}, "order-2", 400},
    };
    for (const auto& c : refused) EXPECT_EQ(statusOf(grant.post(c.path, c.body, c.purchase)), c.status) << c.path;
    EXPECT_EQ(statusOf(grant.get("/specialstarter/" + b.id, "order-2")), 401) << "another's token";
    EXPECT_EQ(statusOf(grant.get("/removead/" + a.id, "")), 400) << "no purchase id";

    // Two orders with ids of their own for the same stadium: both are answered with 200, yet the
    // list below holds it once.
    ASSERT_EQ(statusOf(grant.post("/buystadium", {{"userid", a.id}, {"stadium", "EDEN_GARDEN"}}, "order-3")), 200);
    ASSERT_EQ(statusOf(grant.post("/buystadium", {{"userid", a.id}, {"stadium", "EDEN_GARDEN"}}, "order-4")), 200);
    ASSERT_EQ(statusOf(grant.post("/buyclassicteam", {{"userid", a.id}, {"classicteam", "Dovra_11"}}, "c-1")), 200);
    ASSERT_EQ(statusOf(grant.post("/buytournament", {{"userid", a.id}, {"tournament", "PSL_2020"}}, "order-5")), 200);
    json stored = user(a);
    EXPECT_EQ(stored["cash"], 25 + 60) << "refusals and a classic team charge nothing";
    EXPECT_EQ(stored["stadiumsiap"], json::array({"EDEN_GARDEN"})) << "a name is owned once";
    EXPECT_EQ(stored["classicteamiap"], json::array({"Dovra_11"}));
    // The bought tournament joins the one that every account starts with.
    EXPECT_EQ(stored["tournamentiap"], json::array({"VAZ_2020", "PSL_2020"}));
    EXPECT_EQ(user(b)["cash"], 25);
}

TEST_F(Backend, ACardPackIsPaidOnceAndDealsItsCards) {
    Account a = signUp("g-1");
    Grant grant{*client, a.token};
    // Refused for lack of cash. The same id is used again for the cheaper pack and is accepted, so
    // a refusal does not tie the id to the first request.
    EXPECT_EQ(statusOf(grant.post("/buycardpack", {{"userId", a.id}, {"packType", 3}}, "pack-1")), 409)
        << "120 cash with 25";
    json before = user(a);
    auto bought = grant.post("/buycardpack", {{"userId", a.id}, {"packType", 0}}, "pack-1");
    ASSERT_EQ(statusOf(bought), 200);
    json reply = json::parse(bought->body);
    // Pack 0 costs 15 of the 25 cash.
    EXPECT_EQ(reply["user"]["cash"], 10);
    EXPECT_FALSE(reply["user"].contains("password"));
    ASSERT_EQ(reply["cardjsonobject"].size(), 3u);
    // Sums the growth of both lists, because which cards are drawn decides how many are new. Two
    // new cards and one already owned also make three.
    const std::size_t gained = reply["user"]["inventory"].size() - before["inventory"].size() +
                               reply["user"]["duplicatecardinventory"].size() - before["duplicatecardinventory"].size();
    EXPECT_EQ(gained, 3u) << "each card goes to the reserves or, when owned, to the duplicates";
    for (const auto& entry : reply["user"]["inventory"])
        if (entry["cid"] == reply["cardjsonobject"][0]) { EXPECT_EQ(entry["level"], 1); }

    auto retried = grant.post("/buycardpack", {{"userId", a.id}, {"packType", 0}}, "pack-1");
    ASSERT_EQ(statusOf(retried), 200);
    EXPECT_EQ(retried->body, bought->body) << "a retry after a lost reply is paid once";
    // Still 10: the retry was not charged.
    EXPECT_EQ(user(a)["cash"], 10);
    // A new id is a new purchase, and 10 cash do not pay for a pack of 15.
    EXPECT_EQ(statusOf(grant.post("/buycardpack", {{"userId", a.id}, {"packType", 0}}, "pack-2")), 409);
}

TEST_F(Backend, SpecialOffersAndAdvertRemoval) {
    Account a = signUp("g-1");
    Grant grant{*client, a.token};
    // Counts the reserves and the duplicates together, since a dealt card that is already owned
    // goes to the duplicates.
    const std::size_t cards = user(a)["inventory"].size() + user(a)["duplicatecardinventory"].size();
    auto offer = grant.get("/specialstarter/" + a.id, "order-1");
    ASSERT_EQ(statusOf(offer), 200);
    json after = json::parse(offer->body);
    // The offer pays 5000 coins, 10 cash and three cards, all in one reply.
    EXPECT_EQ(after["coins"], 2000 + 5000);
    EXPECT_EQ(after["cash"], 25 + 10);
    EXPECT_EQ(after["inventory"].size() + after["duplicatecardinventory"].size(), cards + 3);
    // This grant is a GET, and the purchase id in its header makes the repeat harmless all the
    // same.
    EXPECT_EQ(grant.get("/specialstarter/" + a.id, "order-1")->body, offer->body);

    // Read before the removal, so that the switches turning off below is a change and not how they
    // began.
    json adverts = json::parse(client->Get("/getad/" + a.id, auth(a.token))->body);
    EXPECT_TRUE(adverts["AdServerToggle"]["MainAdSwitch"].get<bool>());
    EXPECT_TRUE(adverts["AdServerToggle"]["ShopOnBack"].get<bool>());
    EXPECT_FALSE(adverts["AdServerToggle"]["ExhibitionAds"]["Main"].get<bool>()) << "no forced advert in a match";
    auto removed = grant.get("/removead/" + a.id, "order-2");
    ASSERT_EQ(statusOf(removed), 200);
    EXPECT_TRUE(json::parse(removed->body)["isPurchased"].get<bool>());
    // Fetched again instead of taken from the reply, so it shows what later sessions will get.
    json stored = json::parse(client->Get("/getad/" + a.id, auth(a.token))->body);
    EXPECT_TRUE(stored["isPurchased"].get<bool>()) << "the advert record agrees";
    EXPECT_FALSE(stored["AdServerToggle"]["MainAdSwitch"].get<bool>());
}

TEST_F(Backend, AnAdvertOfferCardIsGrantedOnceItsAdvertsAreWatched) {
    std::ifstream file(fs::path(MQ_CONTENT_DIR) / "tables/Cards.json");
    const json catalogue = json::parse(file);
    Account a = signUp("g-1");
    Account b = signUp("g-2");
    // An owned card would not be a gain, so the offer is tried with cards from outside both lists.
    std::set<std::string> owned;
    const json record = user(a);
    for (const char* list : {"deck", "inventory"})
        for (const auto& entry : record[list]) owned.insert(entry["cid"].get<std::string>());
    // The first card of tier 2 and of tier 3 that the account does not own.
    std::string rare, epic;
    for (const auto& card : catalogue) {
        const std::string id = card["id"];
        if (owned.count(id)) continue;
        if (card["tier"] == 2 && rare.empty()) rare = id;
        if (card["tier"] == 3 && epic.empty()) epic = id;
    }
    ASSERT_FALSE(rare.empty());
    ASSERT_FALSE(epic.empty());
    // A fresh token, taken before Grant copies it.
    a = logIn(a.id);
    Grant grant{*client, a.token};
    // The offer's start stays at 1000 in each claim, so they all belong to one offer. The purchase
    // id is what tells a retry from a second claim.
    auto claim = [&](const std::string& card, int tier, int adverts, const std::string& purchase) {
        return grant.post(
            "/advertofferclaim",
            {{"userid", a.id}, {"cardid", card}, {"tier", tier}, {"adcount", adverts}, {"offerstart", "1000"}},
            purchase);
    };
    // The first and last rows are one advert short, 9 of 10 and 39 of 40. The middle rows have
    // enough adverts, so they can be refused only for the card or its tier.
    struct Case {
        std::string card;
        int tier, adverts, status;
        const char* why;
    } refused[] = {
        {rare, 2, 9, 409, "10 adverts unlock the rare card"},
        {rare, 3, 40, 400, "the card is not of the tier claimed"},
        {rare, 1, 40, 400, "no card of that tier is offered"},
        {"NOPE", 2, 10, 400, "no such card"},
        {epic, 3, 39, 409, "40 adverts unlock the epic card"},
    };
    for (const auto& c : refused) EXPECT_EQ(statusOf(claim(c.card, c.tier, c.adverts, "ad-x")), c.status) << c.why;
    Grant other{*client, a.token};
    EXPECT_EQ(statusOf(other.post(
                  "/advertofferclaim",
                  {{"userid", b.id}, {"cardid", rare}, {"tier", 2}, {"adcount", 10}, {"offerstart", "1"}}, "ad-y")),
              401)
        << "another's token";

    // 12 adverts against the 10 needed: more than enough is accepted too.
    auto granted = claim(rare, 2, 12, "ad-1000-rare");
    ASSERT_EQ(statusOf(granted), 200);
    const json reply = json::parse(granted->body);
    // Refers into reply, which therefore has to outlive it.
    const auto& inventory = reply["inventory"];
    EXPECT_EQ(std::count_if(inventory.begin(), inventory.end(), [&](const json& e) { return e["cid"] == rare; }), 1);
    auto replayed = claim(rare, 2, 12, "ad-1000-rare");
    ASSERT_EQ(statusOf(replayed), 200);
    EXPECT_EQ(replayed->body, granted->body) << "a retry after a lost reply is granted once";
    EXPECT_EQ(statusOf(claim(rare, 2, 12, "ad-other")), 409) << "one rare card an offer";
    // The card is stored as well as answered, and the refused second claim has added nothing.
    EXPECT_EQ(user(a)["inventory"], reply["inventory"]);
}

TEST_F(Backend, AReserveCardIsSoldOnceAtTheCataloguePrice) {
    Account a = signUp("g-1");
    Account b = signUp("g-2");
    a = logIn(a.id);
    const json before = user(a);
    ASSERT_FALSE(before["inventory"].empty());
    ASSERT_FALSE(before["deck"].empty());
    // One card from each list: the reserve may be sold, the eleven may not, or the squad would be
    // left with ten.
    const std::string reserve = before["inventory"][0]["cid"];
    const std::string eleven = before["deck"][0]["cid"];
    Grant grant{*client, a.token};
    // The owner is an argument so that a sale for b can be tried with a's token.
    auto sell = [&](const std::string& owner, const std::string& card, const std::string& purchase) {
        return grant.post("/sellcard", {{"userid", owner}, {"cardid", card}}, purchase);
    };
    EXPECT_EQ(statusOf(sell(a.id, eleven, "sale-x")), 409) << "a card of the eleven is not for sale";
    EXPECT_EQ(statusOf(sell(a.id, "NOPE", "sale-x")), 400) << "no such card";
    EXPECT_EQ(statusOf(sell(b.id, reserve, "sale-x")), 401) << "another's token";
    EXPECT_EQ(statusOf(sell(a.id, reserve, "")), 400) << "a sale names itself";
    EXPECT_EQ(user(a)["coins"], before["coins"]) << "nothing refused is paid";

    auto sold = sell(a.id, reserve, "sale-1");
    ASSERT_EQ(statusOf(sold), 200);
    const json reply = json::parse(sold->body);
    // Checks that the coins rise and not by how much, so the test does not depend on which card
    // was dealt.
    EXPECT_GT(reply["coins"].get<int>(), before["coins"].get<int>()) << "the sale is paid";
    const auto& inventory = reply["inventory"];
    EXPECT_EQ(std::count_if(inventory.begin(), inventory.end(), [&](const json& e) { return e["cid"] == reserve; }), 0);
    auto replayed = sell(a.id, reserve, "sale-1");
    ASSERT_EQ(statusOf(replayed), 200);
    EXPECT_EQ(replayed->body, sold->body) << "a retry after a lost reply is paid once";
    // The new id asks for a real second sale, and the card is no longer in the reserve.
    EXPECT_EQ(statusOf(sell(a.id, reserve, "sale-2")), 409) << "a sold card is sold once";
    // The balance is still that of the first sale after the replay and the refusal.
    EXPECT_EQ(user(a)["coins"], reply["coins"]);
}

TEST_F(Backend, TheDuplicatesAreSoldOnceAtTheCataloguePrice) {
    std::ifstream file(fs::path(MQ_CONTENT_DIR) / "tables/Cards.json");
    const json catalogue = json::parse(file);
    Account a = signUp("g-1");
    a = logIn(a.id);
    const std::string card = catalogue[0]["id"];
    // The same card twice: the list of duplicates may hold repeats, and the sale has to clear
    // both.
    storeDuplicates(a, {card, card});
    const int coins = user(a)["coins"];
    Grant grant{*client, a.token};
    // The request names no cards. The backend sells what it has stored, so the sale can't be for
    // more than that.
    auto sold = grant.post("/sellduplicates", {{"userid", a.id}}, "dup-1");
    ASSERT_EQ(statusOf(sold), 200);
    const json reply = json::parse(sold->body);
    EXPECT_GT(reply["coins"].get<int>(), coins) << "the sale is paid";
    EXPECT_EQ(reply["duplicatecardinventory"], json::array());
    EXPECT_EQ(grant.post("/sellduplicates", {{"userid", a.id}}, "dup-1")->body, sold->body) << "a retry is paid once";
    // With the list empty, a new id finds nothing to sell, while the known one above still gets
    // its first reply.
    EXPECT_EQ(statusOf(grant.post("/sellduplicates", {{"userid", a.id}}, "dup-2")), 409) << "nothing left to sell";
    EXPECT_EQ(user(a)["coins"], reply["coins"]);
}

TEST_F(Backend, TheSpecialRewardTrackClaimsEachRewardOnceItsCountIsReached) {
    Account a = signUp("g-1");
    Account b = signUp("g-2");
    auto getReward = [&] { return client->Get("/specialreward/" + a.id, auth(a.token)); };
    ASSERT_EQ(statusOf(getReward()), 200);
    // These times would make a window long past. The reply must ignore them.
    json window = {{"userid", a.id}, {"starttime", "0"}, {"endtime", "1"}};
    auto opened = client->Post("/specialrewardtimer", auth(a.token), window.dump(), "application/json");
    ASSERT_EQ(statusOf(opened), 200) << "the first window";
    EXPECT_EQ(json::parse(opened->body)["starttime"], now.load()) << "the server's clock, not the times sent";
    EXPECT_EQ(statusOf(client->Get("/specialreward/" + a.id, auth(b.token))), 401);
    // Gives the status alone. The path picks the reward, and the token is an argument so that b's
    // can be tried on a's track.
    auto claim = [&](const char* path, int count, const std::string& token) {
        return post(path, {{"userid", a.id}, {"adcount", count}}, token);
    };
    EXPECT_EQ(claim("/claim/firstspecialreward/", 4, a.token), 409) << "5 adverts unlock the first";
    EXPECT_EQ(claim("/claim/firstspecialreward/", 5, b.token), 401);
    EXPECT_EQ(claim("/claim/firstspecialreward/", -1, a.token), 400);
    // Counted before the claim and over both lists, as a dealt card may be a duplicate.
    const std::size_t cards = user(a)["inventory"].size() + user(a)["duplicatecardinventory"].size();
    // Sent directly because the reply is needed, with 6 adverts where 5 are enough.
    auto claimed = client->Post("/claim/firstspecialreward/", auth(a.token),
                                json({{"userid", a.id}, {"adcount", 6}}).dump(), "application/json");
    ASSERT_EQ(statusOf(claimed), 200);
    json reply = json::parse(claimed->body);
    EXPECT_EQ(reply["cardjsonobject"].size(), 2u);
    EXPECT_TRUE(reply["specialreward"]["specialrewards"][0]["isclaimed"].get<bool>());
    // The claim itself brings the new count; no separate call has reported the 6.
    EXPECT_EQ(reply["specialreward"]["adscount"], 6);
    json after = user(a);
    EXPECT_EQ(after["inventory"].size() + after["duplicatecardinventory"].size(), cards + 2);
    EXPECT_EQ(claim("/claim/firstspecialreward/", 6, a.token), 409) << "a second claim";
    EXPECT_EQ(claim("/claim/secondspecialreward/", 3, a.token), 409) << "a lower count lowers nothing";

    EXPECT_EQ(post("/specialrewardtimer", window, a.token), 409) << "the window is live with rewards left";
    // Eight days on, the window of seven has run out. With one reward claimed and a count of 6
    // nothing is waiting, so a new window may open.
    now += 8 * 86400;
    auto reset = client->Post("/specialrewardtimer", auth(a.token), window.dump(), "application/json");
    ASSERT_EQ(statusOf(reset), 200);
    json fresh = json::parse(reset->body);
    EXPECT_EQ(fresh["starttime"], now.load());
    EXPECT_EQ(fresh["endtime"], now + 7 * 86400);
    // A new window begins at zero, with the claimed reward open again.
    EXPECT_EQ(fresh["adscount"], 0);
    EXPECT_FALSE(fresh["specialrewards"][0]["isclaimed"].get<bool>());

    // 12 adverts in the new window, and no claim made for them.
    EXPECT_EQ(post("/specialrewardadcount", {{"userid", a.id}, {"adcount", 12}}, a.token), 200);
    // The window runs out again, but this time earned rewards are left in it, and opening a new
    // one would wipe them.
    now += 8 * 86400;
    EXPECT_EQ(post("/specialrewardtimer", window, a.token), 409) << "two rewards wait to be claimed";
}

TEST_F(Backend, GiftsAreHandedOutOldestFirstAndOnce) {
    Account a = signUp("g-1");
    Account b = signUp("g-2");
    // No gift is waiting yet, so the ones found below come from the rows inserted next.
    EXPECT_EQ(client->Get("/gift", auth(a.token))->status, 404);
    {
        // Written straight into the table over a second connection, beside the running backend.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(server::Backend::databaseIn(folder).c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        // Two gifts for a and one for b. The order of the rows is the order in which a's must come
        // out.
        const std::string rows = "INSERT INTO gifts (user_id, coins, cash, message) VALUES ('" + a.id +
                                 "', 100, 2, 'first'), ('" + a.id + "', 0, 5, 'second'), ('" + b.id +
                                 "', 1, 1, 'other');";
        EXPECT_EQ(sqlite3_exec(db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // The path names no user: the token alone says whose gift is meant, so without one the call is
    // refused.
    EXPECT_EQ(client->Get("/gift")->status, 401);
    auto first = client->Get("/gift", auth(a.token));
    ASSERT_EQ(statusOf(first), 200);
    EXPECT_EQ(json::parse(first->body), json({{"cash", 2}, {"coins", 100}, {"message", "first"}}));
    // The same request again gets the next gift, since handing one out uses it up. After the
    // second there is none left, although b's is still in the table.
    EXPECT_EQ(json::parse(client->Get("/gift", auth(a.token))->body)["message"], "second");
    EXPECT_EQ(client->Get("/gift", auth(a.token))->status, 404);
    const json paid = user(a);
    EXPECT_EQ(paid["coins"], 2000 + 100) << "the backend pays each gift as it hands it out";
    // Both gifts count: 25 + 2 + 5 = 32 cash, while the coins come from the first one alone.
    EXPECT_EQ(paid["cash"], 25 + 2 + 5);
    // b's gift was not touched by a's three calls.
    EXPECT_EQ(json::parse(client->Get("/gift", auth(b.token))->body)["message"], "other");
}

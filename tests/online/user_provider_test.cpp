// The backend client against the game's own backend over real HTTP on loopback: the
// first start signs up and the next logs in to the same account with its balances;
// a wrong password, a foreign token, an error status, a garbled reply and a closed
// port each end in FAILURE with the data holder left alone; the password is in no save,
// preference or log line; and the results kept from an earlier stop are sent, dropped when
// refused for good and kept for the next start after any other failure; and the board posts
// that a stop left unsent go after the next login and count once.
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "modes/online/model/league_models.h"
#include "online/http/rest_api_manager.h"
#include "online/model/account_models.h"
#include "online/model/leaderboard_models.h"
#include "online/model/pending_results.h"
#include "online/model/pending_versus.h"
#include "online/model/result_models.h"
#include "online/provider/pending_result_sender.h"
#include "online/provider/user_provider.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/net/http_client.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/secrets.h"
#include "server/backend.h"
#include "teams/model/pending_appearance.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using provider::APIRESPONSE;
using provider::UserProvider;

namespace {

// The backend's clock stands still at this moment, even across restarts, so nothing that depends
// on the day or the week can change between two logins of a test.
constexpr std::int64_t kNow = 1'798'400'000;
constexpr float kFrameSeconds = 0.02f;
// Bounds the wait at 2000 frames of 0.02 s, 40 s of world time, so that a call which never answers
// fails a test instead of hanging it.
constexpr int kFrameLimit = 2000;
constexpr double kSettleLimit = 10;

/// A server that answers every path one fixed way.
class BrokenServer {
public:
    BrokenServer(int status, std::string body) {
        // Status and body are captured by value, because the handler runs on the server's thread
        // after the constructor's arguments are gone.
        auto answer = [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        };
        server_.Get(".*", answer);
        server_.Post(".*", answer);
        server_.Put(".*", answer);
        // The port is bound before the thread starts, so the address is known as soon as the
        // constructor returns. The wait below holds the constructor back until the server is
        // running, so that neither a request nor the destructor's stop can come before that.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BrokenServer() {
        // The thread sits in the listening loop until stop ends it; joining first would wait
        // forever.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

struct Online : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("mq_online_" + std::to_string(::getpid()));
    // The seed is fixed, so each run draws the same bytes. The generator belongs to the fixture
    // and not to a backend, so a restarted backend goes on in the sequence instead of repeating
    // the values the first one drew.
    std::mt19937 random{5};
    std::unique_ptr<server::Backend> backend;
    std::unique_ptr<mq::World> world;
    std::unique_ptr<mq::HttpClient> http;
    mq::Ref<model::Container> container;

    // The backend comes first, because the game's start reads its address.
    void SetUp() override {
        mq::resetProcessState();
        fs::remove_all(folder);
        startBackend();
        startGame();
    }
    // The game stops before the backend it talks to, and the backend lets go of its database
    // before the folder is removed.
    void TearDown() override {
        stopGame();
        backend.reset();
        fs::remove_all(folder);
        mq::resetProcessState();
    }

    void startBackend() {
        // The old backend has to be gone before the new one opens the same database; assigning
        // alone would build the new one while the old one still lived. The database stays on the
        // disk, so the accounts outlive a restart.
        backend.reset();
        backend = std::make_unique<server::Backend>(
            server::BackendOptions{server::Backend::databaseIn(folder / "game"), MQ_CONTENT_DIR, 0, [] { return kNow; },
                                   [this](unsigned char* bytes, std::size_t size) {
                                       for (std::size_t i = 0; i < size; ++i)
                                           bytes[i] = static_cast<unsigned char>(random());
                                   }});
        std::string error;
        ASSERT_TRUE(backend->start(error)) << error;
    }
    /// A start of the game: a fresh process state over the same data folder.
    void startGame(const std::string& base = {}) {
        // After the reset only what lies on the disk carries over, such as the stored password and
        // the kept results, and that is what the tests of a second start rely on. The data folder
        // and the base address are set again after it.
        stopGame();
        mq::resetProcessState();
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder / "game", error)) << error;
        // The backend's address is read at each start, since a restarted backend may have another
        // one; a test passes the address of a broken server instead.
        Config::setApiBaseUrl(base.empty() ? backend->baseUrl() : base);
        world = std::make_unique<mq::World>();
        http = std::make_unique<mq::HttpClient>();
        world->addSystem(*http);
        auto& holder = world->create("Data");
        container = &holder.addComponent<model::Container>();
        container->installCatalogue(model::Container::loadCatalogue(MQ_CONTENT_DIR));
        holder.addComponent<http::RestApiManager>();
        // Each start is the same player, so the backend finds the same account. A test that needs
        // someone else changes the id before it signs in.
        container->googleid = "player-1";
        container->username = "Asha Rao";
    }
    void stopGame() {
        // The first start has nothing to stop. Otherwise the client is taken out of the world
        // before either is destroyed, and it outlives the world, whose components may still use it
        // while they go.
        if (!world) return;
        world->removeSystem(*http);
        world.reset();
        http.reset();
    }

    // Shared ownership lets a request hold on to its provider after the caller has let go of it.
    std::shared_ptr<UserProvider> provider() {
        return std::make_shared<UserProvider>(container->apiManager, container);
    }
    /// Steps frames (each 20 ms of real time) until the condition holds.
    void pump(const std::function<bool()>& done) {
        for (int i = 0; i < kFrameLimit && !done(); ++i) {
            // Waits in real time for the replies under way, so that the next frame has something
            // to deliver instead of thousands of frames racing past a slow reply. Running out of
            // frames reports nothing here; the caller's own check has to notice it.
            if (http->inFlight() > 0) http->settle(kSettleLimit);
            world->frame(kFrameSeconds, false);
        }
    }
    /// Runs one call and returns the codes it reported.
    std::vector<APIRESPONSE> run(const std::function<void(UserProvider&)>& call) {
        auto client = provider();
        std::vector<APIRESPONSE> codes;
        client->_onApicallResponseEvent = [&](APIRESPONSE code) { codes.push_back(code); };
        call(*client);
        pump([&] { return !codes.empty(); });
        // The extra frames give a second report of the same call time to arrive; it would lengthen
        // the list and fail the comparison with a single code.
        for (int i = 0; i < 5; ++i) world->frame(kFrameSeconds, false);
        return codes;
    }
    std::vector<APIRESPONSE> signIn() {
        // This one call starts the whole chain of configuration, look-up and sign-up or login,
        // which reports a single code at its end.
        return run([](UserProvider& p) { p.GetConfig(); });
    }

    std::string everythingIn(const fs::path& where) {
        std::string all;
        for (const auto& entry : fs::recursive_directory_iterator(where))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                all += std::string(std::istreambuf_iterator<char>(in), {});
            }
        return all;
    }
};

// Lists of one element, so that a comparison checks the number of reports as well as the code.
const std::vector<APIRESPONSE> kSuccess{APIRESPONSE::SUCCESS};
const std::vector<APIRESPONSE> kFailure{APIRESPONSE::FAILURE};

} // namespace

TEST_F(Online, TheFirstStartSignsUpAndTheNextLogsInToTheSameAccount) {
    // The capture covers the sign-up and the second login, and is read only at the end of the
    // test.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();

    ASSERT_EQ(signIn(), kSuccess);
    EXPECT_EQ(Constants::NO_OF_API_CALLS, 2);
    EXPECT_EQ(PlayerPrefsPlus::GetInt(Constants::EXISTING_USER_FIRSTTIME_SQUAD_CALCULATION, 0), 1);
    const std::string password = mq::Secrets::get(UserProvider::kPasswordKey).value_or("");
    EXPECT_GE(password.size(), 5u) << "the sign-up password was kept";
    // ASSERT, because the lines below follow the pointer.
    ASSERT_TRUE(container->user);
    const std::string id = textOr(container->user->id);
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(container->user->coins, 2000);
    EXPECT_EQ(container->user->userDeck.size(), 11u) << "the live cards were rebuilt";
    EXPECT_FALSE(container->user->userIapInventory.empty());
    ASSERT_TRUE(container->adServer);

    model::DeductCurrencyRequest fee{id, 150, 5, 0, 0};
    EXPECT_EQ(run([&](UserProvider& p) { p.deductCurrency(fee); }), kSuccess);
    // 2000 - 150 = 1850: the reply's balance has reached the user held by the game.
    EXPECT_EQ(container->user->coins, 1850);
    // The reply to a payment must neither empty the deck nor add its cards a second time.
    EXPECT_EQ(container->user->userDeck.size(), 11u);

    model::ExhibitionResultRequest result;
    result.userId = id;
    result.totalRuns = 46;
    result.currentFours = 4;
    result.currentSixes = 2;
    result.wicketsTaken = 3;
    result.numOfBallsBowled = 12;
    result.isWin = true;
    result.username = "Āsha Rāo";
    EXPECT_EQ(run([&](UserProvider& p) { p.postExhibitionResult(result); }),
              std::vector<APIRESPONSE>{APIRESPONSE::EXHIBITIONRESULTSUCCESS});
    // Remembered as the client worked them out, to be compared after the restart with what the
    // backend stored.
    const int coinsAfterMatch = container->user->coins;
    const int experienceAfterMatch = container->user->experience;
    EXPECT_GT(coinsAfterMatch, 1850);

    container->user->username = "Āsha Rāo";
    std::vector<APIRESPONSE> posted;
    auto poster = provider();
    // This call reports through its own callback and not through the response event, so the run
    // helper cannot collect its code.
    poster->postUserData(*container->user, [&](APIRESPONSE code) { posted.push_back(code); });
    pump([&] { return !posted.empty(); });
    EXPECT_EQ(posted, kSuccess);

    // Both sides restart, so the figures below can come only from what the backend wrote to its
    // database.
    startBackend();
    startGame();
    ASSERT_EQ(signIn(), kSuccess);
    EXPECT_EQ(Constants::NO_OF_API_CALLS, 3);
    ASSERT_TRUE(container->user);
    EXPECT_EQ(textOr(container->user->id), id);
    EXPECT_EQ(container->user->coins, coinsAfterMatch) << "the server credited what the client added";
    EXPECT_EQ(container->user->experience, experienceAfterMatch);
    EXPECT_EQ(container->user->cash, 20);
    EXPECT_EQ(container->user->wins, 1);
    EXPECT_EQ(textOr(container->user->username), "Āsha Rāo") << "a name outside ASCII survives the trip";
    EXPECT_EQ(mq::Secrets::get(UserProvider::kPasswordKey), password) << "the password is never replaced";

    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find(password), std::string::npos) << "no log line holds the password";
    // The backend's database lies below the same folder, so the search covers both sides.
    EXPECT_EQ(everythingIn(folder).find(password), std::string::npos)
        << "no save, preference or database holds the password";
}

TEST_F(Online, AWrongPasswordFailsAndChangesNothing) {
    ASSERT_EQ(signIn(), kSuccess);
    const std::string password = *mq::Secrets::get(UserProvider::kPasswordKey);

    startGame();
    // The stored password is replaced only after the new start has opened the data folder, and
    // before the login reads it.
    ASSERT_TRUE(mq::Secrets::put(UserProvider::kPasswordKey, "a-different-password"));
    EXPECT_EQ(signIn(), kFailure);
    EXPECT_FALSE(container->user) << "the looked-up record does not become the user";
    EXPECT_EQ(mq::Secrets::get(UserProvider::kPasswordKey), "a-different-password");

    // A third start with the right password shows that the failed login left the account and its
    // balance as they were.
    startGame();
    ASSERT_TRUE(mq::Secrets::put(UserProvider::kPasswordKey, password));
    EXPECT_EQ(signIn(), kSuccess);
    EXPECT_EQ(container->user->coins, 2000);
}

TEST_F(Online, ALostPasswordIsToldAndNeverReplaced) {
    ASSERT_EQ(signIn(), kSuccess);
    const std::string password = *mq::Secrets::get(UserProvider::kPasswordKey);

    // The protected store was damaged: the account is there, its password is not.
    startGame();
    ASSERT_TRUE(mq::Secrets::remove(UserProvider::kPasswordKey));
    std::vector<UserProvider::Unreachable> told;
    // The handler writes to the list above; the subscription is declared after the list and so
    // ends before the list is destroyed.
    auto sub = UserProvider::OnAccountUnreachableEvent().subscribe([&](auto why) { told.push_back(why); });
    EXPECT_EQ(signIn(), kFailure) << "the chain ends, so that nothing waits for it";
    EXPECT_EQ(told, std::vector{UserProvider::Unreachable::PasswordLost});
    EXPECT_EQ(UserProvider::UnreachableMessage(told.at(0)), "@account_key_lost");
    EXPECT_FALSE(container->user);
    // A password made up here would hide the loss and then fail at each later login, so the store
    // has to stay empty.
    EXPECT_FALSE(mq::Secrets::get(UserProvider::kPasswordKey)) << "no new password that the account would refuse";

    // With the old password put back the account opens again, so telling the player of the loss
    // has damaged nothing.
    startGame();
    ASSERT_TRUE(mq::Secrets::put(UserProvider::kPasswordKey, password));
    EXPECT_EQ(signIn(), kSuccess);
}

// An account that signed up here and that the backend no longer has (its database lost with no
// copy) is told, not silently replaced; the fresh start then signs up a new one.
TEST_F(Online, AnAccountTheBackendLostIsToldAndAFreshStartSignsUpAgain) {
    ASSERT_EQ(signIn(), kSuccess);
    const std::string first = textOr(container->user->id);

    // The backend is stopped before its files are deleted, and the next one starts with an empty
    // database. The game's own files stay, and with them the password from the sign-up.
    backend.reset();
    fs::remove_all(folder / "game" / "server");
    startBackend();
    startGame();
    std::vector<UserProvider::Unreachable> told;
    auto sub = UserProvider::OnAccountUnreachableEvent().subscribe([&](auto why) { told.push_back(why); });
    EXPECT_EQ(signIn(), kFailure);
    // Password and account together decide the outcome: both present log in, both absent sign up,
    // an account without its password is PasswordLost, and a password without its account, as
    // here, is NotFound.
    EXPECT_EQ(told, std::vector{UserProvider::Unreachable::NotFound});
    EXPECT_FALSE(container->user);

    // Takes the reason that was told. After it the sign-in in the same run of the game makes a new
    // account for the same player, and no further event is raised.
    ASSERT_TRUE(UserProvider::StartAfresh(told.at(0)));
    EXPECT_EQ(signIn(), kSuccess);
    ASSERT_TRUE(container->user);
    EXPECT_NE(textOr(container->user->id), first);
    EXPECT_EQ(textOr(container->user->gid), "player-1");
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(Online, ACallWithAnotherUsersIdIsRefused) {
    ASSERT_EQ(signIn(), kSuccess);
    // A copy and not a reference, since the next start destroys the container that holds the user.
    const model::User mine = *container->user;
    const std::string myPassword = *mq::Secrets::get(UserProvider::kPasswordKey);

    // Another installation, with an account and a token of its own.
    startGame();
    container->googleid = "player-2";
    // A new player id with no stored password makes the sign-in below a sign-up; with the first
    // player's password left in place it would look like a lost account.
    ASSERT_TRUE(mq::Secrets::remove(UserProvider::kPasswordKey));
    ASSERT_EQ(signIn(), kSuccess);
    // The record keeps the first player's id while the request carries the second player's token.
    model::User forged = mine;
    forged.coins = 999999;
    std::vector<APIRESPONSE> codes;
    std::vector<std::string> messages;
    auto sub = UserProvider::OnConnectionErrorEvent().subscribe([&](std::string m) { messages.push_back(m); });
    auto client = provider();
    client->postUserData(forged, [&](APIRESPONSE code) { codes.push_back(code); });
    pump([&] { return !codes.empty(); });
    EXPECT_EQ(codes, kFailure) << "this installation's token is not the other user's";
    EXPECT_EQ(messages, std::vector<std::string>{Constants::serverConnectionError});

    // Back to the first player, whose id the start sets again, to read from the backend what the
    // refused update left.
    startGame();
    ASSERT_TRUE(mq::Secrets::put(UserProvider::kPasswordKey, myPassword));
    ASSERT_EQ(signIn(), kSuccess);
    EXPECT_EQ(textOr(container->user->id), textOr(mine.id));
    EXPECT_EQ(container->user->coins, 2000) << "the forged update changed nothing";
}

TEST_F(Online, BrokenRepliesAndAClosedPortEndInFailureWithNothingChanged) {
    BrokenServer error(500, "<html><body>Internal error</body></html>");
    // The length is given because the text holds a zero byte; without it the string would end
    // after its first byte.
    BrokenServer garbled(200, std::string("\x89\x00{\"appConfig\":tr", 16));
    std::string closed;
    {
        // The server lives only for this block: its port was free a moment ago, and once it is
        // gone nobody answers there.
        BrokenServer gone(200, "{}");
        closed = gone.url();
    }
    for (const std::string& base : {error.url(), garbled.url(), closed}) {
        startGame(base);
        const double started = world->clock().realTime();
        EXPECT_EQ(signIn(), kFailure) << base;
        EXPECT_FALSE(container->appConfig) << base;
        EXPECT_FALSE(container->user) << base;
        // Only the closed port is timed. Three attempts have two pauses between them, so at least
        // twice the pause must have passed on the world's clock.
        if (base == closed) {
            EXPECT_GE(world->clock().realTime() - started, 2 * http::RestApiManager::kRetryPauseSeconds)
                << "three attempts with two pauses";
        }
    }
}

TEST_F(Online, HandlersMayComeLateReplaceTheProviderOrLoseTheirOwner) {
    std::vector<APIRESPONSE> codes;
    auto held = provider();
    // No frame runs between sending and setting the handler, and the reply is delivered in a
    // frame, so the handler is in place in time.
    held->getNotification();
    held->_onApicallResponseEvent = [&](APIRESPONSE code) {
        codes.push_back(code);
        // This drops the test's last hold on the provider whose handler is running, so something
        // else has to keep that provider alive until the handler returns.
        held = provider();
    };
    pump([&] { return !codes.empty(); });
    EXPECT_EQ(codes, std::vector<APIRESPONSE>{APIRESPONSE::NOTIFICATION_GET_SUCCESS})
        << "a handler set after sending is called, and may replace its provider";
    EXPECT_TRUE(container->notficationResponse);

    bool called = false;
    auto& screen = world->create("Screen");
    auto orphan = provider();
    orphan->setOwner(screen);
    orphan->_onApicallResponseEvent = [&](APIRESPONSE) { called = true; };
    orphan->getNotification();
    orphan.reset();
    screen.destroy();
    // Carries out the destruction at once, without a frame in which the reply could still reach a
    // living owner.
    world->flushDestroyed();
    // Nothing is expected to happen, so there is no condition to wait for; a fixed number of
    // frames gives the reply its chance to arrive.
    for (int i = 0; i < 20; ++i) {
        if (http->inFlight() > 0) http->settle(kSettleLimit);
        world->frame(kFrameSeconds, false);
    }
    EXPECT_FALSE(called) << "the owner is gone; the request kept its provider but drops the outcome";
}

TEST(UserProviderPaths, ArgumentsArePercentEncoded) {
    EXPECT_EQ(UserProvider::percentEncode("a b/c?d"), "a%20b%2Fc%3Fd");
    // Each byte of a character outside ASCII is encoded by itself, so the two bytes of one letter
    // become %C3%AB, while letters, digits and the signs - _ ~ . pass unchanged.
    EXPECT_EQ(UserProvider::percentEncode("Zo\xC3\xAB-1_~."), "Zo%C3%AB-1_~.");
    // The value is drawn at random, so the test checks the limits over many draws: 5 to 99
    // characters, the first from a to y.
    for (int i = 0; i < 200; ++i) {
        const std::string id = UserProvider::CreateHashUser();
        EXPECT_GE(id.size(), 5u);
        EXPECT_LE(id.size(), 99u);
        EXPECT_TRUE(id[0] >= 'a' && id[0] <= 'y') << id;
    }
}

// Kept results after a login: the one the backend credits and the one it refuses for good (it
// names another user) both go, in their order; a refusal for good drops what it refuses and
// lets the rest be sent, any other failure keeps them all for the next start.
TEST_F(Online, KeptResultsAreSentAndOnlyARefusalForGoodDropsOne) {
    namespace pending = model::pending_results;
    auto kept = [](const std::string& id, const std::string& userId) {
        model::PendingResult r;
        r.request.resultId = id;
        r.request.userId = userId;
        r.request.totalRuns = 30;
        r.request.isWin = true;
        return r;
    };
    // Runs one sender to its end. The sender is local and has to outlive its work, so the wait
    // comes before the return, and the extra frames would show a second call of the callback.
    auto sendKept = [&] {
        auto& owner = world->create("Screen");
        provider::PendingResultSender sender;
        int done = 0;
        sender.send(container->apiManager, container, owner, [&] { ++done; });
        pump([&] { return done > 0; });
        for (int i = 0; i < 5; ++i) world->frame(kFrameSeconds, false);
        EXPECT_EQ(done, 1);
        owner.destroy();
    };

    ASSERT_EQ(signIn(), kSuccess);
    const std::string id = textOr(container->user->id);
    const int coins = container->user->coins;
    // The result that will be refused is kept first, so the credit below proves that it does not
    // hold up the one behind it.
    ASSERT_TRUE(pending::keep(kept("someone-elses", "no-such-user")));
    ASSERT_TRUE(pending::keep(kept("mine", id)));
    sendKept();
    EXPECT_TRUE(pending::all().empty()) << "the refused result and the credited one are both struck off";
    // Each of the 30 runs brings 2 coins and the win 250, so the balance rises by 310, once; the
    // refused result adds nothing.
    EXPECT_EQ(container->user->coins, coins + 30 * 2 + 250);
    // A new login reads the account from the backend, which must have counted the one win there
    // and not only in the game.
    startGame();
    ASSERT_EQ(signIn(), kSuccess);
    EXPECT_EQ(container->user->wins, 1);

    BrokenServer down(500, "<html><body>Internal error</body></html>");
    BrokenServer busy(503, "{}");
    BrokenServer slow(408, "{}");
    BrokenServer tooMany(429, "{}");
    BrokenServer garbled(200, std::string("\x89\x00{\"winBonus\":tr", 16));
    BrokenServer bad(400, R"({"error":"the body is not a JSON object"})");
    BrokenServer stranger(401, R"({"error":"the token is not this user's"})");
    BrokenServer unknown(404, R"({"error":"no such user"})");
    std::string closed;
    {
        BrokenServer gone(200, "{}");
        closed = gone.url();
    }
    // Pairs a way to fail with the number of results left of two: 2 where a later try may succeed,
    // 0 where the backend has refused for good. Statuses 408 and 429 belong to the first kind
    // although they lie in the 400s.
    struct Case {
        std::string base;
        std::size_t keptAfter;
    };
    for (const Case& c :
         {Case{down.url(), 2}, Case{busy.url(), 2}, Case{slow.url(), 2}, Case{tooMany.url(), 2}, Case{garbled.url(), 2},
          Case{closed, 2}, Case{bad.url(), 0}, Case{stranger.url(), 0}, Case{unknown.url(), 0}}) {
        SCOPED_TRACE(c.base);
        // Clears what the round before left over, since a passing failure leaves both of its
        // results kept.
        for (const auto& r : pending::all()) pending::settle(r.request.resultId.value_or(""));
        ASSERT_TRUE(pending::keep(kept("first", id)));
        ASSERT_TRUE(pending::keep(kept("second", id)));
        // The results are kept before this start, so they also have to survive the reset and be
        // read back from the disk.
        startGame(c.base);
        sendKept();
        EXPECT_EQ(pending::all().size(), c.keptAfter);
    }
}

TEST_F(Online, ItemsBoughtBeforeGoingOfflineAreSentAfterTheNextLoginOnce) {
    ASSERT_EQ(signIn(), kSuccess);
    auto sendKept = [&] {
        auto& owner = world->create("Screen");
        provider::PendingResultSender sender;
        int done = 0;
        sender.send(container->apiManager, container, owner, [&] { ++done; });
        pump([&] { return done > 0; });
        for (int i = 0; i < 5; ++i) world->frame(kFrameSeconds, false);
        EXPECT_EQ(done, 1);
        owner.destroy();
    };
    auto bats = [&] {
        // A user who never bought a pattern has no list at all; an empty one stands in, so that
        // the size can be checked either way.
        return container->user->boughtbatpattern.value_or(std::vector<model::CustomAppearancePattern>{});
    };
    // Paid for and saved, but the appearance post failed: the premium bat 0.
    model::keepPendingAppearance({{CustomizationType::BAT, {1, 0}}});

    // A start with the backend unreachable keeps the item for the next one.
    std::string closed;
    {
        BrokenServer gone(200, "{}");
        closed = gone.url();
    }
    startGame(closed);
    // No login is possible here, so a bare user takes the place of the one a login would have
    // brought.
    container->user = std::make_shared<model::User>();
    sendKept();
    EXPECT_TRUE(model::pendingAppearance()) << "no reply: the item waits";

    startGame();
    ASSERT_EQ(signIn(), kSuccess);
    EXPECT_TRUE(bats().empty()) << "the login's user lacks the item";
    sendKept();
    EXPECT_FALSE(model::pendingAppearance()) << "stored: struck off";
    // The sender has put the item into the user held by the game as well, without waiting for
    // another login.
    ASSERT_EQ(bats().size(), 1u);
    startGame();
    ASSERT_EQ(signIn(), kSuccess);
    ASSERT_EQ(bats().size(), 1u) << "the backend lists it after the next login";
    EXPECT_EQ(bats()[0].type, 1);

    // An item the backend refuses for good (no such bat) is dropped.
    model::keepPendingAppearance({{CustomizationType::BAT, {1, 99}}});
    // Keeping an item that can never be accepted would send it again after each login, so a
    // refusal for good strikes it off just as a success does.
    sendKept();
    EXPECT_FALSE(model::pendingAppearance());
}

TEST_F(Online, BoardsThatAStopLeftUnsentAreSentAfterTheNextLoginAndCountOnce) {
    namespace boards = model::pending_boards;
    auto sendKept = [&] {
        auto& owner = world->create("Screen");
        provider::PendingResultSender sender;
        int done = 0;
        sender.send(container->apiManager, container, owner, [&] { ++done; });
        pump([&] { return done > 0; });
        for (int i = 0; i < 5; ++i) world->frame(kFrameSeconds, false);
        EXPECT_EQ(done, 1);
        owner.destroy();
    };
    // The backend's weekly board is fetched anew at each call. A result of -1 means that the user
    // has no row, which differs from a row with a score of 0.
    auto scoreWeek = [&] {
        EXPECT_EQ(run([](UserProvider& p) { p.getScoreLeaderboardWeeklyData(); }),
                  std::vector{APIRESPONSE::SCOREWEEKLYRESPONSELEADERBOARDSUCCESS});
        for (const auto& row : container->scoreWeeklyLeaderboardDataResponse)
            if (row->userid == container->user->id) return row->score;
        return -1;
    };
    auto leagueWeek = [&] {
        EXPECT_EQ(run([](UserProvider& p) { p.getLeagueLeaderboardWeeklyData(); }),
                  std::vector{APIRESPONSE::LEAGUEWEEKLYRESPONSELEADERBOARDSUCCESS});
        for (const auto& row : container->leagueWeeklyLeaderboardDataResponse)
            if (row->userid == container->user->id) return row->leaguepoints;
        return -1;
    };

    ASSERT_EQ(signIn(), kSuccess);
    const std::string id = textOr(container->user->id);
    const std::string leagueId = textOr(container->appConfig->leagueDetail->leagueid);
    const std::string scoreId = textOr(container->appConfig->scoreDetail->scoreid);
    model::DeductCurrencyRequest free;
    free.userid = id;
    model::ScorePost score;
    score.userid = id;
    score.scoreid = scoreId;
    // Registering puts the user on the board, so the checks before the posts find a row with 0 and
    // not -1.
    ASSERT_EQ(run([&](UserProvider& p) { p.scoreRegisterUser(score); }), kSuccess);
    model::LeaguePost league;
    league.userid = id;
    league.leagueid = leagueId;
    ASSERT_EQ(run([&](UserProvider& p) { p.leagueRegisterUser(league); }), kSuccess);

    // A score innings of 42, credited; the game stops before its board posts.
    ASSERT_EQ(run([&](UserProvider& p) { p.deductCurrency(free); }), kSuccess);
    model::ScoreModeResultRequest innings;
    innings.userId = id;
    innings.totalRuns = 42;
    innings.resultId = "innings-1";
    ASSERT_EQ(run([&](UserProvider& p) { p.postScoreModeResult(innings); }),
              std::vector{APIRESPONSE::SCOREMODERESULTSUCCESS});
    // Notes the debt on the disk in place of the post itself, as a game would leave it that
    // stopped between the two.
    boards::oweScore();
    // A league match won and credited; the game stops before its board posts.
    ASSERT_EQ(run([&](UserProvider& p) { p.deductCurrency(free); }), kSuccess);
    ASSERT_EQ(run([&](UserProvider& p) { p.leagueNextMatchUserPost(id); }),
              std::vector{APIRESPONSE::LEAGUENEXTMATCHSUCCESS});
    model::LeagueResult won;
    won.userid = id;
    won.winstatus = true;
    ASSERT_EQ(run([&](UserProvider& p) { p.postLeagueData(won); }), kSuccess);
    model::ChallengeModeResultRequest chase;
    chase.userId = id;
    chase.totalRuns = 30;
    chase.isWin = true;
    chase.resultId = "chase-1";
    ASSERT_EQ(run([&](UserProvider& p) { p.postChallengeModeResult(chase); }),
              std::vector{APIRESPONSE::CHALLENGEMODERESULTSUCCESS});
    boards::oweLeague(true);
    // The results are credited already, yet both boards still stand at 0: only the board posts
    // move them.
    EXPECT_EQ(scoreWeek(), 0);
    EXPECT_EQ(leagueWeek(), 0);

    // A start that cannot reach the backend keeps them owed.
    std::string closed;
    {
        BrokenServer gone(200, "{}");
        closed = gone.url();
    }
    startGame(closed);
    container->user = std::make_shared<model::User>();
    // The id is set by hand, since without a login no user comes from the backend.
    container->user->id = id;
    sendKept();
    EXPECT_TRUE(boards::owed().score && boards::owed().league);

    // The next login sends them: the weeks count the innings and the win, once.
    startGame();
    ASSERT_EQ(signIn(), kSuccess);
    sendKept();
    EXPECT_FALSE(boards::owed().score || boards::owed().league);
    // Sending the owed league win also sets the preference for the animation.
    EXPECT_EQ(PlayerPrefsPlus::GetInt("LEAGUE_WON_ANIMATION_PREF_KEY", 0), 1);
    // The score board takes the 42 runs of the innings, and the league board gives 5 points for
    // the one win.
    EXPECT_EQ(scoreWeek(), 42);
    EXPECT_EQ(leagueWeek(), 5);
    // The same two debts are noted again, as if the game had stopped after the posts but before
    // striking them off; counted twice they would show 84 and 10.
    boards::oweScore();
    boards::oweLeague(true);
    sendKept();
    EXPECT_EQ(scoreWeek(), 42) << "a post sent again counts nothing twice";
    EXPECT_EQ(leagueWeek(), 5);
}

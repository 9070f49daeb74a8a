/*
 * Answers social calls from one process-wide state and one save file, with no network involved.
 * state() takes up a kept signed-in session the first time it is asked, and logIn() loads or makes
 * the identity before it writes the session back. The token and the graph replies are built from
 * that same state. Login, query and request results are worked out during the call, then handed to
 * nextFrame() with the caller's owner, so a callback does not run inside the call that asked for
 * it.
 */
#include "platform/device/social_login.h"

#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/core/reset.h"
#include "platform/device/games_service.h"
#include "platform/device/later.h"
#include "platform/storage/save_files.h"

#include <sodium.h>

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace mq {

namespace device_detail {
/// The desktop's social identity as kept in the data folder.
struct SocialIdentity {
    std::string id;
    std::string name;
    /// Signed in when the game last stopped: the session outlives a restart until a log-out.
    bool signedIn = false;
    std::vector<std::string> permissions;
    MQ_RECORD(SocialIdentity, id, name, signedIn, permissions)
};
} // namespace device_detail
} // namespace mq

MQ_RECORD_IMPL(mq::device_detail::SocialIdentity)

namespace mq {

namespace {
using device_detail::SocialIdentity;

constexpr std::size_t kIdBytes = 16;
constexpr std::string_view kFallbackName = "Player";

struct State {
    bool initialized = false, loggedIn = false, sessionRead = false;
    SocialIdentity identity;
    // The permissions of the live session; keepSession() copies them into the identity, which is
    // what gets written to the file.
    std::vector<std::string> permissions;
    std::filesystem::path friendsTable;
    SocialLogin::Script script;
};
State& rawState() {
    static State s;
    return s;
}
// Resets through rawState(), so the reset itself reads no file; sessionRead is false again, and
// the next state() call takes up the kept session as a restart would.
[[maybe_unused]] const bool gReset = onProcessReset([] { rawState() = State(); });

/// The state, with the session that the last run left signed in taken up on first use.
State& state() {
    State& s = rawState();
    if (s.sessionRead) return s;
    // Set before the read, so a missing or signed-out file is looked at once here and not on every
    // call. A signed-out identity is left for loadIdentity(), which reuses its id.
    s.sessionRead = true;
    SocialIdentity kept;
    if (SaveFiles::readRecordKept(SocialLogin::kSaveName, kept) && !kept.id.empty() && kept.signedIn) {
        s.identity = kept;
        s.permissions = kept.permissions;
        s.loggedIn = true;
    }
    return s;
}

/// Keeps the identity with whether it is signed in; false when it cannot be kept.
bool keepSession() {
    // Needs a loaded identity, which both callers ensure. Signing out clears the kept permissions
    // but not the id, so the next login has the same user id.
    auto& s = state();
    s.identity.signedIn = s.loggedIn;
    s.identity.permissions = s.loggedIn ? s.permissions : std::vector<std::string>{};
    return SaveFiles::writeRecordKept(SocialLogin::kSaveName, s.identity);
}

// Sixteen random bytes become 32 hex digits, and the buffer has a 33rd place for the terminator.
// An empty result means libsodium did not start, which loadIdentity() treats as a failure.
std::string newId() {
    unsigned char bytes[kIdBytes];
    if (sodium_init() < 0) return {};
    randombytes_buf(bytes, sizeof bytes);
    char hex[kIdBytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

/// The games service's name when signed in, else the desktop user's.
std::string playerName() {
    if (!GamesService::playerName().empty()) return GamesService::playerName();
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return std::string(kFallbackName);
}

/// The kept identity, made and kept on first use; false when it cannot be kept.
bool loadIdentity() {
    // The state takes the identity only after it was read or written successfully. After a failure
    // the id stays empty, so the next login tries again.
    auto& s = state();
    if (!s.identity.id.empty()) return true;
    SocialIdentity identity;
    if (!SaveFiles::readRecordKept(SocialLogin::kSaveName, identity) || identity.id.empty()) {
        // The name is chosen only here and then kept, so a later change of the player's name does
        // not reach an existing identity. signedIn stays false until keepSession() writes it.
        identity = SocialIdentity{newId(), playerName()};
        if (identity.id.empty() || !SaveFiles::writeRecordKept(SocialLogin::kSaveName, identity)) {
            log::error("social network: the local identity could not be kept");
            return false;
        }
    }
    s.identity = std::move(identity);
    return true;
}

std::string profileReply() {
    const auto& id = state().identity;
    return Json{{"name", id.name}, {"id", id.id}}.dump();
}

std::optional<std::string> friendsReply() {
    Json list = Json::array();
    if (std::ifstream in(state().friendsTable); in) {
        // Parsing without exceptions gives a discarded value for malformed text; is_object() is
        // false for it, so the list stays empty, as with a file that cannot be opened.
        const Json table = Json::parse(in, nullptr, false);
        if (table.is_object() && table.contains("friends") && table["friends"].is_array())
            for (const auto& row : table["friends"])
                if (row.is_object() && row.contains("id") && row.contains("name"))
                    list.push_back({{"id", row["id"]}, {"name", row["name"]}});
    }
    // Counted before the list is moved into the reply. Of three rows with one lacking a name, two
    // are listed and total_count is 2.
    const auto count = list.size();
    return Json{{"data", std::move(list)}, {"summary", {{"total_count", count}}}}.dump();
}
} // namespace

void SocialLogin::initialize(std::function<void()> done) {
    state().initialized = true;
    if (done) device_detail::nextFrame(std::move(done));
}

bool SocialLogin::isInitialized() { return state().initialized; }

void SocialLogin::activateApp() { log::debug("social network: app activated"); }

bool SocialLogin::isLoggedIn() { return state().loggedIn; }

void SocialLogin::logIn(std::vector<std::string> readPermissions, std::function<void(bool)> answer,
                        const Lifetime* owner) {
    auto& s = state();
    // A scripted refusal stops before loadIdentity(), so it neither makes nor writes an identity.
    s.loggedIn = !s.script.refuses && loadIdentity();
    if (s.loggedIn) {
        s.permissions = std::move(readPermissions);
        // A failed write does not undo the login; it holds for this run.
        if (!keepSession()) log::warn("social network: the session could not be kept");
        log::info("social network: logged in as {}", s.identity.name);
    }
    // Copied for the callback, so it reports this login's result even if logOut() runs before the
    // next frame.
    bool ok = s.loggedIn;
    device_detail::nextFrame([answer = std::move(answer), ok] { answer(ok); }, owner);
}

void SocialLogin::logOut() {
    auto& s = state();
    // Without a session there may be no identity loaded, and writing then would put an empty id in
    // the file.
    if (!s.loggedIn) return;
    s.loggedIn = false;
    if (!keepSession()) log::warn("social network: the log-out could not be kept");
}

std::optional<SocialToken> SocialLogin::accessToken() {
    if (!state().loggedIn) return std::nullopt;
    return SocialToken{state().identity.id, state().permissions};
}

void SocialLogin::graphQuery(std::string_view path, std::function<void(std::optional<std::string>)> answer,
                             const Lifetime* owner) {
    // Scripted replies come before the built-in ones, and paths must match exactly. Signed out, or
    // with an unknown path, the answer is nothing.
    auto& s = state();
    std::optional<std::string> reply;
    if (s.loggedIn) {
        if (auto it = s.script.graph.find(path); it != s.script.graph.end())
            reply = it->second;
        else if (path == kProfilePath)
            reply = profileReply();
        else if (path == kFriendsPath)
            reply = friendsReply();
    }
    device_detail::nextFrame([answer = std::move(answer), reply] { answer(reply); }, owner);
}

void SocialLogin::appRequest(std::string_view message, std::function<void(bool)> answer, const Lifetime* owner) {
    bool sent = state().loggedIn;
    if (sent) log::info("social network: app request sent: {}", message);
    device_detail::nextFrame([answer = std::move(answer), sent] { answer(sent); }, owner);
}

// The path is only stored; friendsReply() opens the file anew for each query, so edits to it show
// in the next one.
void SocialLogin::setFriendsTable(std::filesystem::path file) { state().friendsTable = std::move(file); }

SocialLogin::Script& SocialLogin::script() { return state().script; }

} // namespace mq

/*
 * Plays the part of a games service with one local player record, held in State and written to a
 * save file. Signing in loads that record or creates it, and until then reports are refused. The
 * three report methods hand a small change to report(), which applies it, saves the whole record
 * and queues the answer for a later frame. The getters read the record in memory and never touch
 * the file.
 */
#include "platform/device/games_service.h"

#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/core/reset.h"
#include "platform/device/later.h"
#include "platform/storage/save_files.h"

#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <pwd.h>
#include <unistd.h>

namespace mq {

namespace device_detail {
/// The local player as kept in the data folder.
struct LocalPlayer {
    std::string id;
    std::string name;
    std::map<std::string, std::int64_t> bestScores;
    std::map<std::string, double> achievementPercents;
    std::map<std::string, int> achievementSteps;
    MQ_RECORD(LocalPlayer, id, name, bestScores, achievementPercents, achievementSteps)
};
} // namespace device_detail
} // namespace mq

MQ_RECORD_IMPL(mq::device_detail::LocalPlayer)

namespace mq {

namespace {
using device_detail::LocalPlayer;

// Each byte becomes two hex digits, so an id is the prefix followed by 16 digits.
constexpr std::size_t kIdBytes = 8;
constexpr std::string_view kIdPrefix = "local-";
constexpr std::string_view kFallbackName = "Player";
constexpr double kFullPercent = 100;

struct State {
    bool signedIn = false;
    LocalPlayer player;
    GamesService::Script script;
};
State& state() {
    static State s;
    return s;
}
// A reset signs out and forgets the record in memory; the save file stays, so the next sign-in
// finds the same player.
[[maybe_unused]] const bool gReset = onProcessReset([] { state() = State(); });

std::string newId() {
    unsigned char bytes[kIdBytes];
    // An empty id signals that the random source could not be started; both callers test for it
    // before they store a player.
    if (sodium_init() < 0) return {};
    randombytes_buf(bytes, sizeof bytes);
    std::string id(kIdPrefix);
    static constexpr char kHex[] = "0123456789abcdef";
    for (unsigned char b : bytes) {
        // The high four bits come first: 0xAF is written as "af".
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

/// The desktop user's name is the friendliest name the machine knows.
std::string userName() {
    // The account entry may be missing or have an empty name, so the USER variable and then a
    // fixed name follow as fallbacks.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return std::string(kFallbackName);
}

bool save() { return SaveFiles::writeRecordKept(GamesService::kSaveName, state().player); }

void answerLater(GamesService::Answer answer, bool ok, const Lifetime* owner) {
    // Callers may pass no answer, and calling an empty std::function would throw, so nothing is
    // queued then.
    if (answer) device_detail::nextFrame([answer = std::move(answer), ok] { answer(ok); }, owner);
}

/// Applies a change to the local record and answers whether it was kept.
template <class F>
void report(F&& change, GamesService::Answer answer, const Lifetime* owner) {
    auto& s = state();
    bool ok = s.signedIn && !s.script.reportsFail;
    if (ok) {
        // The change goes into the state first because save() writes state().player. It runs
        // before this function returns, which is why the callers' lambdas can capture their
        // arguments by reference.
        change(s.player);
        ok = save();
    }
    answerLater(std::move(answer), ok, owner);
}
} // namespace

bool GamesService::isSignedIn() { return state().signedIn; }

void GamesService::signIn(Answer answer, const Lifetime* owner) {
    auto& s = state();
    // When already signed in this block is skipped and the answer is true, even if the script
    // makes sign-ins fail.
    if (!s.signedIn && !s.script.signInFails) {
        LocalPlayer player;
        // A record without an id counts as no record, so it is replaced by a new player just as an
        // unreadable one is.
        if (!SaveFiles::readRecordKept(kSaveName, player) || player.id.empty()) {
            player = LocalPlayer{newId(), userName(), {}, {}, {}};
            // The new player is written before it enters the state, so a failed write leaves the
            // service signed out and no id is handed out that a later run could not find.
            if (player.id.empty() || !SaveFiles::writeRecordKept(kSaveName, player)) {
                log::error("games service: the local player could not be kept");
                answerLater(std::move(answer), false, owner);
                return;
            }
        }
        s.player = std::move(player);
        s.signedIn = true;
        log::info("games service: signed in as {}", s.player.name);
    }
    answerLater(std::move(answer), s.signedIn, owner);
}

bool GamesService::replacePlayer() {
    auto& s = state();
    if (!s.signedIn) return false;
    LocalPlayer player{newId(), s.player.name, {}, {}, {}};
    // The state is changed only after the write succeeds; on failure the old player stays signed
    // in.
    if (player.id.empty() || !SaveFiles::writeRecordKept(kSaveName, player)) {
        log::error("games service: the new local player could not be kept");
        return false;
    }
    s.player = std::move(player);
    log::info("games service: a new local player in place of the last");
    return true;
}

const std::string& GamesService::playerId() {
    // The result is a reference, so the signed-out case needs a string that outlives the call.
    static const std::string none;
    return state().signedIn ? state().player.id : none;
}

const std::string& GamesService::playerName() {
    static const std::string none;
    return state().signedIn ? state().player.name : none;
}

void GamesService::reportScore(std::string_view leaderboard, std::int64_t score, Answer answer, const Lifetime* owner) {
    report(
        [&](LocalPlayer& p) {
            // The first score is stored as it is, so a negative one is kept: -5 stays -5, where an
            // entry starting from 0 would have hidden it. After that the larger score wins.
            auto [it, added] = p.bestScores.try_emplace(std::string(leaderboard), score);
            if (!added) it->second = std::max(it->second, score);
        },
        std::move(answer), owner);
}

void GamesService::reportAchievement(std::string_view achievement, double percent, Answer answer,
                                     const Lifetime* owner) {
    report(
        [&](LocalPlayer& p) {
            // A new entry starts at 0. With 40 kept, a report of 30 leaves 40 and one of 130 gives
            // 100; a first report of -5 gives 0.
            double& kept = p.achievementPercents[std::string(achievement)];
            kept = std::clamp(std::max(kept, percent), 0.0, kFullPercent);
        },
        std::move(answer), owner);
}

void GamesService::incrementAchievement(std::string_view achievement, int steps, Answer answer, const Lifetime* owner) {
    // Negative steps count as 0, so the total is never lowered by a report.
    report([&](LocalPlayer& p) { p.achievementSteps[std::string(achievement)] += std::max(steps, 0); },
           std::move(answer), owner);
}

std::optional<std::int64_t> GamesService::bestScore(std::string_view leaderboard) {
    // There is no sign-in check because the record is empty until sign-in, which gives nullopt
    // here and 0 in the two getters below.
    const auto& scores = state().player.bestScores;
    auto it = scores.find(std::string(leaderboard));
    if (it == scores.end()) return std::nullopt;
    return it->second;
}

double GamesService::achievementPercent(std::string_view achievement) {
    const auto& kept = state().player.achievementPercents;
    auto it = kept.find(std::string(achievement));
    return it == kept.end() ? 0 : it->second;
}

int GamesService::achievementSteps(std::string_view achievement) {
    const auto& kept = state().player.achievementSteps;
    auto it = kept.find(std::string(achievement));
    return it == kept.end() ? 0 : it->second;
}

GamesService::Script& GamesService::script() { return state().script; }

} // namespace mq

// `playtest monkey`: seeded random taps, drags, back keys and suspends, in spells between
// spells of the bot, so that the random touches land deep inside matches as well as in
// the menus.

#include "playtest/bot_verbs.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <random>

namespace playtest {

namespace {

/// Seconds of game time of one spell of random touches, and of one spell of the bot.
constexpr double kMonkeySpell[] = {4, 15};
constexpr double kBotSpell[] = {20, 90};
/// Shares of the random actions: a tap on a target, a tap anywhere, a drag, a back key
/// and a suspend; the rest waits.
constexpr double kTapTarget = 0.4, kTapAnywhere = 0.25, kDrag = 0.15, kBack = 0.06, kSuspend = 0.02;
/// The separate stream of the random touches, so the bot's own choices stay the same.
constexpr std::uint64_t kMonkeyStream = 0x6d6f6e6b6579;

class Monkey {
public:
    Monkey(Bot& bot, Driver& driver) : bot_(bot), driver_(driver), random_(driver.options().seed ^ kMonkeyStream) {}

    void spell(double seconds) {
        const double end = driver_.gameSeconds() + seconds;
        while (driver_.gameSeconds() < end && !bot_.stalled()) step();
    }

private:
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    mq::Vec2 anywhere() {
        return {float(uniform(0, driver_.options().width)), float(uniform(0, driver_.options().height))};
    }

    void step() {
        const double r = uniform(0, 1);
        const auto& targets = bot_.lastLook().targets;
        if (r < kTapTarget && !targets.empty()) {
            const auto& t = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
            bot_.tap({t.x, t.y}, t.name);
        } else if (r < kTapTarget + kTapAnywhere) {
            bot_.tap(anywhere(), "anywhere");
        } else if (r < kTapTarget + kTapAnywhere + kDrag) {
            bot_.drag(anywhere(), anywhere(), std::uniform_int_distribution<int>(2, 20)(random_));
        } else if (r < kTapTarget + kTapAnywhere + kDrag + kBack) {
            bot_.back();
        } else if (r < kTapTarget + kTapAnywhere + kDrag + kBack + kSuspend) {
            bot_.suspendAndResume();
        }
        bot_.wait(uniform(0.05, 1));
    }

    Bot& bot_;
    Driver& driver_;
    std::mt19937_64 random_;
};

} // namespace

int runMonkey(Driver& driver, double minutes, std::ostream& out) {
    Bot bot(driver, Skill::Average, driver.options().seed);
    reportCrashesOf(bot);
    Monkey monkey(bot, driver);
    std::mt19937_64 spells(driver.options().seed);
    auto length = [&](const double(&range)[2]) {
        return std::uniform_real_distribution<double>(range[0], range[1])(spells);
    };
    const double end = driver.gameSeconds() + minutes * 60;
    const auto fail = [&](const std::string& reason) { return reportFailure(bot, reason, out); };
    try {
        while (driver.gameSeconds() < end) {
            monkey.spell(std::min(length(kMonkeySpell), end - driver.gameSeconds()));
            if (bot.stalled()) return fail("stall");
            if (!bot.play(std::min(length(kBotSpell), end - driver.gameSeconds()))) return fail("stall");
        }
    } catch (const std::exception& e) { return fail(std::string("exception: ") + e.what()); }
    nlohmann::ordered_json j;
    j["type"] = "monkey";
    j["touches"] = bot.touches();
    j["balls"] = bot.balls();
    j["screens"] = std::vector<std::string>(bot.screensSeen().begin(), bot.screensSeen().end());
    j["popups"] = std::vector<std::string>(bot.popupsSeen().begin(), bot.popupsSeen().end());
    out << j.dump() << '\n' << std::flush;
    return 0;
}

} // namespace playtest

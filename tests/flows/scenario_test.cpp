// The scenario events played by touch: an event the player cannot afford says why and asks
// nothing of the backend; a free one registers and opens its stage map; a challenge is played
// from its scorecard to the result, its stars show and stay over a restart; a cleared stage's
// reward is claimed once; the energy meter runs down to empty and refills on its clock; and a
// result sent while the backend is gone is paid once, after the retry.

#include "foundation/container.h"
#include "foundation/user.h"
#include "online/model/progression_models.h"
#include "platform/core/world.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "scratch_backend.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The one seed feeds the game and the backend, through the fixture's constructor, and the bot in
// playToResult. No test here asks for a win: resultShown accepts a cleared or a failed challenge,
// and the rewards are compared with what the result itself reports.
constexpr std::uint64_t kSeed = 3;
/// Game time a short chase may take the bot, in seconds.
constexpr double kMatchPatience = 900;

// Finds `part` inside a single text, case and spelling included; a phrase that the screen splits
// over two texts is not found.
bool showsSome(const playtest::Look& look, const std::string& part) {
    return std::any_of(look.texts.begin(), look.texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

/// What the screen shows, for a failure's message.
std::string seen(const playtest::Look& look) {
    // For example "SCENARIO_MAIN_STAGE | [PopupScoreBoard] STAGE 1;": popups stand in brackets,
    // each text ends in a semicolon, and "?" stands for a look without a screen name.
    std::string out = look.screen.value_or("?") + " |";
    for (const auto& p : look.popups) out += " [" + p + "]";
    for (const auto& t : look.texts) out += " " + t + ";";
    return out;
}

class Scenarios : public flow::HomeOnBackend {
protected:
    // Set in the constructor because SetUp builds the driver from `options`; restart() builds the
    // next one from the same options, so the setting holds there too.
    Scenarios() : HomeOnBackend(kSeed) { options.pictures = false; }

    /// On the screen, once its entrance has given input back.
    void arrive(const std::string& screen) {
        // A failed ASSERT leaves only this helper, not the test that called it. A caller that must
        // stop there wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(flow::onScreen(*driver, screen));
        driver->wait(1);
    }
    // Read from the running game's container, so the game must be up. The id comes back as a copy
    // and stays good over a restart; it is empty when there is no user or the user has no id.
    std::string userId() const { return data().user ? data().user->id.value_or("") : ""; }
    /// The player's energy meter empty since the game's start, as the backend keeps it, and the
    /// game started again on it.
    void emptyTheEnergyMeter() {
        // The id is needed before the edit, while the game still runs and can name its user. The
        // edit touches the database alone, so the game has to start again to take the empty meter
        // up.
        const std::string id = userId();
        const auto start = static_cast<std::int64_t>(options.now);
        flow::editStored(backend.database(), "SELECT record FROM users WHERE id = '" + id + "'",
                         "UPDATE users SET record = ? WHERE id = '" + id + "'", [start](json& user) {
                             user["energy"] = 0;
                             // The same time that SetUp gave the backend's clock: until a test
                             // moves that clock, no second has passed since the meter was emptied.
                             user["energytimestamp"] = start;
                         });
        restart();
    }
    // `k` counts the events from the left, from 0: the tests use 0 for the free event and 1 for
    // the one that asks team rating and coins.
    void tapEvent(std::size_t k) {
        ASSERT_TRUE(flow::waitForTarget(*driver, "Event"));
        driver->wait(1); // the screen's entrance takes input back first
        std::vector<playtest::Target> events;
        for (const auto& t : driver->look().targets)
            if (t.name == "Event") events.push_back(t);
        // All the events share one target name, so only their place tells them apart. Targets at x
        // 900 and 300 sort to 300 and 900, and k = 1 then taps the one at 900.
        std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        // Guards the index below: k = 1 needs at least two events on the screen.
        ASSERT_GT(events.size(), k);
        driver->tap({events[k].x, events[k].y});
    }
    /// From home into the first challenge of the free event.
    void openFirstChallenge() {
        // Starts on the home screen and ends on the challenge's own screen, from which the callers
        // tap Play, Back or Advert.
        flow::tapWhenReady(*driver, "Scenarios");
        arrive("SCENARIO_MAIN_EVENTSCREEN");
        tapEvent(0);
        arrive("SCENARIO_MAIN_STAGE");
        flow::tapWhenReady(*driver, "Shield1");
        arrive("SCENARIO_MAIN_CHALLENEG");
        driver->wait(1);
    }
    // Returns as soon as the result screen is up, which does not mean that the result has been
    // sent: callers go on to wait for resultShown or, with the backend stopped, for the connection
    // popup.
    void playToResult() {
        ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
        playtest::Bot bot(*driver, playtest::Skill::Expert, kSeed);
        ASSERT_TRUE(bot.play(kMatchPatience, [&] { return bot.lastLook().screen == "PROGRESSION_RESULT"; }))
            << bot.stallReport("stall");
    }
    // Returns a bool rather than asserting, so that the caller's ASSERT_TRUE ends the test itself
    // before it reads a reward that has not arrived.
    bool resultShown() {
        return flow::waitFor(*driver, [](const playtest::Look& l) {
            return flow::shows(l, "CHALLENGE CLEARED") || flow::shows(l, "CHALLENGE FAILED");
        });
    }
    // The reference points into the running game's data, and at() throws if the stage or challenge
    // is not there. Copy what must outlive a restart, as `stars` is copied below.
    const model::UserProgressionChallenge& firstSlot() const {
        return data().userProgressionStageResponse->stages->at(0).challenges->at(0);
    }
};

} // namespace

TEST_F(Scenarios, AChallengeIsPlayedFromTheListToItsStarsAndTheyStayOverARestart) {
    flow::tapWhenReady(*driver, "Scenarios");
    arrive("SCENARIO_MAIN_EVENTSCREEN");
    // The second event asks more team rating than a new player has: it says so and asks nothing.
    tapEvent(1);
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "enought TR points"); }));
    flow::tapWhenReady(*driver, "Button1");
    EXPECT_TRUE(data().progressionEventsBaseResponse->EventStatus->empty()) << "no registration was sent";

    tapEvent(0);
    arrive("SCENARIO_MAIN_STAGE");
    // The count goes from none to one: the refused tap on the other event added nothing.
    EXPECT_EQ(data().progressionEventsBaseResponse->EventStatus->size(), 1u) << "the free event is registered";
    EXPECT_TRUE(flow::shows(driver->look(), "STAGE 1"));
    EXPECT_TRUE(flow::hasTarget(driver->look(), "Shield1"));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Shield2")) << "a locked challenge takes no tap";
    flow::tapWhenReady(*driver, "Shield1");
    arrive("SCENARIO_MAIN_CHALLENEG");
    flow::tapWhenReady(*driver, "Scorecard");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupScoreBoard"); }))
        << seen(driver->look());
    flow::tapWhenReady(*driver, "Close");
    // The scorecard has to be gone before Play is tapped on the screen beneath it.
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));

    // Taken before the match, as the base for the payment checked after it.
    const int coins = data().user->coins;
    EXPECT_EQ(data().user->energy, 5);
    flow::tapWhenReady(*driver, "Play");
    playToResult();
    EXPECT_EQ(data().user->energy, 4) << "one point spent";
    ASSERT_TRUE(resultShown());
    const auto& reward = *data().progressionResultResponse;
    // Holds for a cleared and a failed challenge alike, as both sums come from the reply: 1000
    // coins with a reward of 200 and a bonus of 50 must make 1250.
    EXPECT_EQ(data().user->coins, coins + reward.performanceReward + reward.bonus);
    const int stars = firstSlot().star;
    EXPECT_EQ(data().userProgressionStageResponse->stages->at(0).challenges->at(0).star, stars);
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));

    restart();
    flow::tapWhenReady(*driver, "Scenarios");
    arrive("SCENARIO_MAIN_EVENTSCREEN");
    driver->wait(1);
    // With two stars won, the text looked for is "2/36".
    EXPECT_TRUE(flow::shows(driver->look(), std::to_string(stars) + "/36")) << "the stars are kept";
    EXPECT_EQ(data().user->energy, 4);
}

TEST_F(Scenarios, AnEventDearerThanThePurseSaysSoAndAsksNothing) {
    // The team rating that the coin-priced event asks is reached; its price is not.
    const std::string id = userId();
    flow::editStored(backend.database(), "SELECT record FROM users WHERE id = '" + id + "'",
                     "UPDATE users SET record = ? WHERE id = '" + id + "'", [](json& user) {
                         // Both values are needed: the experience gets past the rating check that
                         // refuses a new player, so that the price is what stops this one.
                         user["experience"] = 60;
                         user["coins"] = 1000;
                     });
    restart();
    flow::tapWhenReady(*driver, "Scenarios");
    arrive("SCENARIO_MAIN_EVENTSCREEN");
    const playtest::Look list = driver->look();
    // Counts whole texts equal to the heading; a longer text that merely contains the word does
    // not count.
    EXPECT_EQ(std::count(list.texts.begin(), list.texts.end(), "SCENARIOS"), 1)
        << "the list is named once, by its heading: " << seen(list);
    tapEvent(1);
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "enough coins"); }))
        << seen(driver->look());
    flow::tapWhenReady(*driver, "Button1");
    EXPECT_TRUE(data().progressionEventsBaseResponse->EventStatus->empty()) << "no registration was sent";
    EXPECT_EQ(data().user->coins, 1000);
}

TEST_F(Scenarios, AClearedStagePaysItsRewardOnce) {
    openFirstChallenge();
    flow::tapWhenReady(*driver, "Back");
    arrive("SCENARIO_MAIN_STAGE");
    flow::tapWhenReady(*driver, "Reward");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "Clear every challenge"); }));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Claim")) << "nothing to claim yet";
    driver->back();

    // The three primary objectives of the first stage cleared, as three won matches would leave them.
    const std::string id = userId();
    // The record must exist by now, since editStored fails when it finds none; the visit to the
    // stage above comes first for that reason.
    flow::editStored(backend.database(), "SELECT record FROM progression_stages WHERE user_id = '" + id + "'",
                     "UPDATE progression_stages SET record = ? WHERE user_id = '" + id + "'", [](json& progress) {
                         // These keys must match the stored record: operator[] adds a missing key
                         // as null, and the loop would then run over nothing without an error.
                         for (auto& slot : progress["stages"][0]["challenges"]) {
                             slot["isprimaryobjectivecleared"] = true;
                             slot["star"] = 1;
                         }
                     });
    restart();
    flow::tapWhenReady(*driver, "Scenarios");
    arrive("SCENARIO_MAIN_EVENTSCREEN");
    tapEvent(0);
    arrive("SCENARIO_MAIN_STAGE");
    // Read after the restart and before the claim, so that the difference is the stage reward
    // alone.
    const int coins = data().user->coins, cash = data().user->cash;
    flow::tapWhenReady(*driver, "Reward");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "Stage 1 cleared"); }))
        << seen(driver->look());
    flow::tapWhenReady(*driver, "Claim");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "stage 1 is yours"); }));
    EXPECT_EQ(data().user->coins, coins + 300);
    EXPECT_EQ(data().user->cash, cash + 1);
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Claim")) << "claimed once";
    driver->back();
    flow::tapWhenReady(*driver, "Reward");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "stage 1 is yours"); }));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Claim"));
    // Opening the reward a second time leaves the gain at 300 coins, not 600.
    EXPECT_EQ(data().user->coins, coins + 300);
}

TEST_F(Scenarios, TheEnergyMeterRunsDownAndRefillsOnItsClock) {
    ASSERT_NO_FATAL_FAILURE(emptyTheEnergyMeter());
    openFirstChallenge();
    EXPECT_EQ(data().user->energy, 0);
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "PopupScenarioEnergy");
    })) << "an empty meter asks for time or an advert, not the backend";
    EXPECT_EQ(flow::popupOpen(driver->look(), "PopupScenarioEnergy"), true);
    driver->wait(62);
    // The game's time and the backend's clock move separately, so both are advanced by the same 62
    // seconds: one full minute, worth one point, and two seconds over.
    backend.now += 62;
    EXPECT_EQ(data().user->energy, 1) << "a point a minute";
    driver->back();
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    // Out to the stage map and back in: the seconds already paid for are not paid again.
    flow::tapWhenReady(*driver, "Back");
    arrive("SCENARIO_MAIN_STAGE");
    flow::tapWhenReady(*driver, "Shield1");
    arrive("SCENARIO_MAIN_CHALLENEG");
    EXPECT_EQ(data().user->energy, 1) << "reopening pays no point twice";
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    EXPECT_EQ(data().user->energy, 0) << "the point refilled was spent";
}

TEST_F(Scenarios, AResultSentWhileTheBackendIsGoneIsPaidOnceAfterTheRetry) {
    openFirstChallenge();
    const int coins = data().user->coins;
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    // Stopped only once the match is on, so that Play still reaches the backend and the result is
    // what fails to go.
    backend.stop();
    playToResult();
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    EXPECT_EQ(data().user->coins, coins) << "nothing paid while the backend is gone";
    // Comes back on the same port and database, so the address that the running game holds is
    // still right.
    backend.start();
    flow::tapWhenReady(*driver, "Button1");
    ASSERT_TRUE(resultShown());
    const auto& reward = *data().progressionResultResponse;
    // Measured from before the match, so a result paid twice would show here as double the reward.
    EXPECT_EQ(data().user->coins, coins + reward.performanceReward + reward.bonus);
}

TEST_F(Scenarios, AnAdvertClosedEarlyGivesItsButtonBackAndOneWatchedToTheEndAddsAPoint) {
    ASSERT_NO_FATAL_FAILURE(emptyTheEnergyMeter());
    openFirstChallenge();
    flow::tapWhenReady(*driver, "Advert");
    driver->wait(1);
    flow::tapWhenReady(*driver, "Close"); // the advert's card, before its countdown ends
    driver->wait(1);
    EXPECT_EQ(data().user->energy, 0) << "an advert closed early earns nothing";
    ASSERT_TRUE(flow::waitForTarget(*driver, "Advert")) << "and gives its button back";

    flow::tapWhenReady(*driver, "Advert");
    // Far less than the minute that a refilled point takes, so the point comes from the advert and
    // not from the clock.
    driver->wait(8); // the card's countdown runs out
    EXPECT_EQ(data().user->energy, 1) << "a watched advert adds a point through the backend";
}

TEST_F(Scenarios, LeavingAResultThatCannotBeSentPutsThePlayersOwnElevenBack) {
    std::vector<std::string> own;
    // Ids are copied out because the match puts another eleven in userDeck.
    for (const auto& card : data().user->userDeck) own.push_back(card->id.value_or(""));
    openFirstChallenge();
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    EXPECT_NE(data().user->userDeck.front()->id, own.front()) << "the match plays the challenge's eleven";
    backend.stop();
    playToResult();
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    flow::tapWhenReady(*driver, "Button2"); // play offline
    ASSERT_TRUE(flow::onScreen(*driver, "OFFLINE_MAIN_MENU"));
    std::vector<std::string> now;
    for (const auto& card : data().user->userDeck) now.push_back(card->id.value_or(""));
    // Compares the order of the cards as well as the cards.
    EXPECT_EQ(now, own);
}

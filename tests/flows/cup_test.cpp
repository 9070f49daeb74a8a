// The daily cup played through the game by touch: the live events' NEW mark and the way home,
// a side chosen and its first chase won through the ground and the wager result, the progress
// and the balance kept over a restart, a won match's reward claimed once, and a new day that
// resets the cup without locking today's match behind yesterday's claim.

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/cup/screens/cup_result_screen.h"
#include "modes/events/cup/screens/cup_screen.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "online/model/account_models.h"
#include "online/model/result_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/world.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "scratch_backend.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/ui_screen_hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using C = Constants;

namespace {

// One seed goes to both the backend fixture and the bot, so a chase is played from the same
// starting point on each run.
constexpr std::uint64_t kSeed = 7;
/// Game time a chase may take, in seconds.
constexpr double kChaseSeconds = 900;
// In seconds. It is a double because the game's clock is one; restart() casts the product to whole
// seconds for the backend's clock.
constexpr double kDay = 86400;
/// Past the start of the launch day, so that the event window is open.
constexpr double kMorning = 1767225600 + 9 * 3600;

// Fixture that drives the game by touch through the driver while reading the handler, the stored
// preferences and the user's balance directly in the same process. The tests therefore compare
// three views of one fact: what the screen shows, what the device stores and what the backend
// holds. The helpers expect a running game, and those that read the schedule expect the cup to
// have been opened in the current run.
class Cup : public flow::HomeOnBackend {
protected:
    Cup() : HomeOnBackend(kSeed) {
        options.pictures = false;
        // Nine hours (32400 seconds) into the day, so a step of whole days in restart() lands at
        // the same hour of a later day.
        options.now = kMorning;
    }

    /// A new run of the game on the same data folder, `days` later.
    void restart(double days = 0) {
        // Both clocks move by the same amount before the new run starts: restart(1) adds 86400 to
        // each, restart() leaves both alone. Moving one alone would make the device and the
        // backend disagree about which cup day it is.
        options.now += days * kDay;
        backend.now += static_cast<std::int64_t>(days * kDay);
        // The wait that follows is a condition, not an assertion: on a restart within the same day
        // no login reward opens, the wait gives up, and the test goes on.
        HomeOnBackend::restart();
        // A later day brings its own login reward.
        if (flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupDailyReward"); }))
            flow::claimTheDailyReward(*driver);
    }
    // Looked up anew on each call, so that after a restart it comes from the world that is current
    // then. The handler must exist, since the result is dereferenced as it comes.
    model::VAZMatchHandler& cup() const { return *mq::World::current().findComponent<model::VAZMatchHandler>(true); }
    /// Taps the first target of that name whose text reads `text`.
    void tapText(const std::string& name, const std::string& text) {
        // Waits for the name and the text together, because one button changes its caption:
        // "Start" reads START MATCH, then PLAY, or CONTINUE once a side is kept.
        ASSERT_TRUE(flow::waitFor(*driver, [&](const playtest::Look& l) { return target(l, name, text) != nullptr; }))
            << "no " << name << " reading " << text;
        // The look needs a name of its own: target() returns a pointer into its list, which would
        // dangle if the look were a temporary.
        const playtest::Look look = driver->look();
        const auto* t = target(look, name, text);
        ASSERT_NE(t, nullptr);
        // Tapped by position rather than by name, so the tap goes to the very target whose text
        // matched.
        driver->tap({t->x, t->y});
        driver->wait(flow::kStep);
    }
    // Both name and text must match exactly, and the first match wins. The pointer is null when
    // nothing matches and is valid only as long as the look passed in.
    static const playtest::Target* target(const playtest::Look& l, const std::string& name, const std::string& text) {
        auto it = std::find_if(l.targets.begin(), l.targets.end(),
                               [&](const playtest::Target& t) { return t.name == name && t.text == text; });
        return it == l.targets.end() ? nullptr : &*it;
    }
    /// LIVE EVENTS (from home), the cup; the introduction dismissed the first time.
    void openCup() {
        // Callers may already stand on the live events, as the NEW mark test does; then there is
        // no Friends-style home button to tap and the step is skipped. A look without a screen
        // counts as being elsewhere.
        if (driver->look(false).screen.value_or("") != "LIVE_EVENT_SELECTION")
            flow::tapWhenReady(*driver, "LiveEvents");
        ASSERT_TRUE(flow::onScreen(*driver, "LIVE_EVENT_SELECTION"));
        flow::tapWhenReady(*driver, "Cup");
        ASSERT_TRUE(flow::onScreen(*driver, "VAZ_MODE"));
        // Either sign will do, because the introduction opens the first time only. Waiting for the
        // popup alone would time out on later visits, and waiting for the side button alone could
        // miss the popup.
        ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
            return flow::popupOpen(l, "PopupVAZIntro") || flow::hasTarget(l, "SideA");
        }));
        if (flow::popupOpen(driver->look(), "PopupVAZIntro")) flow::tapWhenReady(*driver, "Ok");
        ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
        // Asked for again, since the wait above may have ended on the introduction and not on the
        // match panel.
        ASSERT_TRUE(flow::waitForTarget(*driver, "SideA"));
        // The screen's entrance ends before the back key is taken.
        driver->wait(1);
    }
    /// Every chase of side `side` of today's first match won, as the backend sees a chase: its
    /// fee opened and its result sent by the game's own requests.
    void winTheFirstMatchOnTheBackend(int side) {
        // Needs a loaded schedule and a valid day index, so openCup() has to run first in the
        // current run.
        const auto& day = cup().t20DataContainer[cup().t20MatchDayIndex];
        const auto& match = (*day.match)[0];
        // Side 0 is the match's first team and side 1 its second. The same number goes into the
        // result below, so the chases sent belong to the side named.
        const auto& chases = side == 0 ? match.team1challenges : match.team2challenges;
        ASSERT_TRUE(chases);
        for (int i = 0; i < static_cast<int>(chases->size()); ++i) {
            // The fee goes first for each chase, and its answer is awaited before the result is
            // sent, which keeps the order of a chase really played.
            model::DeductCurrencyRequest fee;
            fee.userid = data().user->id;
            ASSERT_TRUE(sendAndWait([&](provider::UserProvider& p) { p.deductCurrency(fee); }));
            model::ChallengeModeResultRequest result;
            result.userId = data().user->id;
            result.isWin = true;
            // One run past the target: a chase set at 40 is reported as 41.
            result.totalRuns = (*chases)[static_cast<std::size_t>(i)].runs + 1;
            // Distinct for each side and chase, as in "cup-test-1-0", so no two results of a run
            // share an id.
            result.resultId = "cup-test-" + std::to_string(side) + "-" + std::to_string(i);
            // Names the chase by the day's event, match 0, the side and the chase's place in that
            // side's list.
            result.cup = model::CupChallengePlayed{day.eventid, 0, side, i};
            ASSERT_TRUE(sendAndWait([&](provider::UserProvider& p) { p.postChallengeModeResult(result); }));
        }
    }
    // Sends one request through a provider of its own and turns the asynchronous answer into a yes
    // or no. False means either a FAILURE code or no answer in time; any other code counts as
    // success.
    bool sendAndWait(const std::function<void(provider::UserProvider&)>& call) {
        auto p = std::make_shared<provider::UserProvider>(data().apiManager, mq::Ref<model::Container>(&data()));
        std::optional<provider::APIRESPONSE> code;
        p->_onApicallResponseEvent = [&](provider::APIRESPONSE c) { code = c; };
        call(*p);
        // The game has to keep running for the answer to be delivered, so the loop advances it one
        // step at a time, at most 600 steps, and stops as soon as a code is there.
        for (int i = 0; i < 600 && !code; ++i) driver->wait(flow::kStep);
        return code && *code != provider::APIRESPONSE::FAILURE;
    }
    /// Waits for the match-day panel and says whether today's first match can be started.
    bool firstMatchOpen() {
        // The outcome of the wait is not checked here: if the panel never appears, the captions
        // below are missing too and the answer is false.
        flow::waitForTarget(*driver, "SideA");
        const auto l = driver->look();
        // Both captions mean the match is playable: START MATCH with no side kept, CONTINUE with
        // one. A completed match shows neither.
        return target(l, "Start", "START MATCH") || target(l, "Start", "CONTINUE");
    }
};

} // namespace

// Checks the choice of day on its own, without a game or a backend.
TEST(CupDays, TodayIsTheFirstDayWhoseWindowHoldsNowBothEndsIncluded) {
    std::vector<model::IPLT20DataContainer> days(3);
    // The first two windows overlap from 150 to 199, so 199 must still give day 0 and 200 is the
    // first moment of day 1.
    days[0].starttime = 100, days[0].endtime = 199;
    days[1].starttime = 150, days[1].endtime = 300;
    // Leaves a gap between 300 and 400, so that a time between two days can be tested as well as
    // one before the first.
    days[2].starttime = 400, days[2].endtime = 500;
    struct Case {
        double now;
        int day;
    };
    // Covers both ends of the windows, then 99, before them all, and 350, in the gap, which belong
    // to no day.
    for (const Case c : {Case{100, 0}, Case{199, 0}, Case{200, 1}, Case{300, 1}, Case{400, 2}, Case{500, 2},
                         Case{99, UiVAZMatchSelection::kNoDay}, Case{350, UiVAZMatchSelection::kNoDay}})
        EXPECT_EQ(UiVAZMatchSelection::FindDay(days, c.now), c.day) << c.now;
    EXPECT_EQ(UiVAZMatchSelection::FindDay({}, 100), UiVAZMatchSelection::kNoDay);
}

// Follows the mark across a single visit, then checks that the back key unwinds one screen at a
// time.
TEST_F(Cup, LiveEventsMarkTheCupNewUntilOpenedAndBackGoesHome) {
    flow::tapWhenReady(*driver, "LiveEvents");
    ASSERT_TRUE(flow::onScreen(*driver, "LIVE_EVENT_SELECTION"));
    EXPECT_TRUE(flow::shows(driver->look(), "NEW"));
    openCup();
    driver->back();
    ASSERT_TRUE(flow::onScreen(*driver, "LIVE_EVENT_SELECTION"));
    // The visit alone clears the mark; no match was started.
    EXPECT_FALSE(flow::shows(driver->look(), "NEW"));
    // Back from here goes home, not into the cup again.
    driver->wait(1);
    driver->back();
    ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
}

// Plays one real chase from the side's choice to the wager result, then checks the kept progress
// twice: in the same run and after a restart.
TEST_F(Cup, AChallengeWonThroughTheGroundAdvancesTheSideAndPaysItsReward) {
    openCup();
    // Today's first match: Pakistan, the second side, plays its chases in order.
    tapText("SideB", "Pakistan");
    // The first press fixes the side and brings up the chase; the second, now reading PLAY, leaves
    // for the ground.
    tapText("Start", "START MATCH");
    ASSERT_TRUE(cup().challenge);
    // A copy, because the handler's current challenge moves on after the win, while the checks
    // below still need the reward and index of the one played.
    const model::VAZChallenge first = *cup().challenge;
    ASSERT_EQ(cup().selectedTeam, 1);
    tapText("Start", "PLAY");
    ASSERT_TRUE(flow::onScreen(*driver, "STADIUM_SELECTION"));
    EXPECT_EQ(C::CURR_GAME_MODE, GameMode::ASIA_CUP_2018);
    EXPECT_EQ(C::SELECTED_VAZ_HOME_TEAM, VAZTeams::Pakistan);
    EXPECT_EQ(C::SELECTED_VAZ_RIVAL_TAEM, VAZTeams::India);
    ASSERT_TRUE(data().opponentResponse && data().opponentResponse->challenge);
    // The chase reaches the match as an opponent's response, so its target and wickets must be the
    // ones the cup offered.
    EXPECT_EQ(data().opponentResponse->challenge->runs, first.runs);
    EXPECT_EQ(data().opponentResponse->challenge->wickets, first.wicketsleft);
    ASSERT_TRUE(data()._VazDataContainer);
    EXPECT_EQ(data()._VazDataContainer->_BatsmanCard.size(), 11u);
    EXPECT_EQ(data()._VazDataContainer->_BowlerCard.size(), 4u);
    // The default of -1 tells a missing key apart from side 0, which is a valid choice.
    EXPECT_EQ(PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, -1), 1);

    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupConfirmBet"); }));
    flow::tapWhenReady(*driver, "Confirm");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    // Read once the match is on screen, so the comparison after the chase starts from the balance
    // the player takes into it.
    const int coinsBefore = data().user->coins;
    playtest::Bot bot(*driver, playtest::Skill::Expert, kSeed);
    // The bot plays until the wager result appears or its game time runs out; in the latter case
    // the stall report goes into the failure message.
    ASSERT_TRUE(bot.play(kChaseSeconds, [&] { return bot.lastLook().screen == "WAGER_RESULT"; }))
        << bot.stallReport("stall");
    ASSERT_TRUE(C::WAGER_MATCH_WON) << "the bot chases the first target down";
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "VAZ_MODE"));
    EXPECT_EQ(PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_INDEX, 0), 1);
    const int coins = data().user->coins;
    // A lower bound, since the match may bring coins besides the challenge's reward. Only reward
    // type 0 is paid in coins: for another type the balance merely must not have dropped.
    EXPECT_GE(coins, coinsBefore + (first.rewardtype == 0 ? first.rewardamount : 0));

    // The side stays: the other side's button still plays Pakistan, and the next chase is current.
    tapText("SideA", "India");
    tapText("Start", "CONTINUE");
    // Still 1 although side A was tapped just before: once a chase has been played, the kept side
    // outranks the button.
    EXPECT_EQ(cup().selectedTeam, 1);
    ASSERT_TRUE(cup().challenge);
    EXPECT_EQ(cup().challenge->challengeindex, first.challengeindex + 1);

    // No days are added, so it is still the same cup day and the progress must survive.
    restart();
    EXPECT_EQ(data().user->coins, coins) << "the balance as the backend kept it";
    openCup();
    tapText("Start", "CONTINUE");
    ASSERT_TRUE(cup().challenge);
    EXPECT_EQ(cup().challenge->challengeindex, first.challengeindex + 1) << "the progress as it was left";
}

// Sets up a finished match in two halves: the chases won on the backend by requests, and the
// device's preferences written by hand as the last win would leave them. Then it claims the reward
// and looks for a second payment.
TEST_F(Cup, AWonMatchsRewardIsClaimedOnceAndKeptOverARestart) {
    openCup();
    // Taken while the schedule is loaded; stored below as the current event so that the cup treats
    // the preferences as today's.
    const std::string today = textOr(cup().t20DataContainer[cup().t20MatchDayIndex].eventid);
    driver->back();
    // The last chase of today's first match was won: the result stored the final reward.
    winTheFirstMatchOnTheBackend(1);
    const auto& match = (*cup().t20DataContainer[cup().t20MatchDayIndex].match)[0];
    const int finalCoins = match.finalrewardcoinamount, finalCash = match.finalrewardcashamount;
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, today);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, 1);
    // The flag has three states in these tests: 0 for a match not yet won, 1 for won with the
    // reward waiting, 2 for claimed.
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 1);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_COIN_REWARD_CLAIM, finalCoins);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_CASH_REWARD_CLAIM, finalCash);
    // Read after the chases were sent, so that the difference checked below is the final reward
    // alone and not the chases' own.
    const int coins = data().user->coins, cash = data().user->cash;
    flow::tapWhenReady(*driver, "Cup");
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupAsiaCupReward"); }));
    EXPECT_TRUE(flow::shows(driver->look(), std::to_string(finalCoins)));
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    EXPECT_EQ(data().user->coins, coins + finalCoins) << "the backend's own final reward";
    EXPECT_EQ(data().user->cash, cash + finalCash);
    EXPECT_EQ(PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 0), 2);
    // The waiting amount is removed, not set to zero, and together with the flag at 2 this keeps
    // the reward from being offered again.
    EXPECT_FALSE(PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_MATCH_1_COIN_REWARD_CLAIM));
    EXPECT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::shows(l, "MATCH COMPLETED"); }));

    // Opened again, and after a restart: nothing more is paid.
    driver->wait(1);
    driver->back();
    flow::tapWhenReady(*driver, "Cup");
    ASSERT_TRUE(flow::waitForTarget(*driver, "SideA"));
    EXPECT_FALSE(flow::popupOpen(driver->look(), "PopupAsiaCupReward"));
    restart();
    // A fresh run takes its balance from the backend, so this also shows that the claim was
    // recorded there and not just added on the device.
    EXPECT_EQ(data().user->coins, coins + finalCoins);
    EXPECT_EQ(data().user->cash, cash + finalCash);
    openCup();
    EXPECT_FALSE(flow::popupOpen(driver->look(), "PopupAsiaCupReward"));
}

// Checks that a claim is settled on the backend's answer, not on the tap: the flag stays at 1
// through the failure and turns to 2 after the retry.
TEST_F(Cup, AClaimSentWhileTheBackendIsGoneIsPaidOnceAfterTheRetry) {
    openCup();
    const std::string today = textOr(cup().t20DataContainer[cup().t20MatchDayIndex].eventid);
    winTheFirstMatchOnTheBackend(0);
    const int finalCoins = (*cup().t20DataContainer[cup().t20MatchDayIndex].match)[0].finalrewardcoinamount;
    driver->back();
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, today);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, 0);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 1);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_COIN_REWARD_CLAIM, finalCoins);
    const int coins = data().user->coins;
    flow::tapWhenReady(*driver, "Cup");
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupAsiaCupReward"); }));
    // Stopped with the reward popup already open, so that the claim itself is the request that
    // fails.
    backend.stop();
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    EXPECT_EQ(data().user->coins, coins) << "nothing paid while the backend is gone";
    EXPECT_EQ(PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 0), 1) << "the claim still waits";
    // The backend must be back before the connection popup's button is pressed, since that button
    // sends the claim again.
    backend.start();
    flow::tapWhenReady(*driver, "Button1");
    // Waits on the stored flag and not on the screen, because the flag marks the moment the claim
    // is settled; the balance is compared after that.
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look&) {
        return PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 0) == 2;
    }));
    EXPECT_EQ(data().user->coins, coins + finalCoins) << "paid once, after the retry";
}

// The counterpart of the lost connection: here the backend answers but refuses, so the claim must
// end without payment and without an offer to retry.
TEST_F(Cup, AClaimTheBackendHoldsNoWonMatchForPaysNothingAndIsSettled) {
    openCup();
    const std::string today = textOr(cup().t20DataContainer[cup().t20MatchDayIndex].eventid);
    driver->back();
    // The device says the match was won; the backend has no won chase of it.
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, today);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 1);
    // An amount found on the device alone. The unchanged balance below shows that the backend's
    // record decides, not this number.
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_COIN_REWARD_CLAIM, 750);
    const int coins = data().user->coins;
    flow::tapWhenReady(*driver, "Cup");
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupAsiaCupReward"); }));
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    driver->wait(1);
    EXPECT_TRUE(driver->look().popups.empty()) << "no connection popup for a refusal";
    EXPECT_EQ(data().user->coins, coins);
    // Settled even though nothing was paid; left at 1, the same reward would be offered at the
    // next visit.
    EXPECT_EQ(PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 0), 2);
    EXPECT_FALSE(PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_MATCH_1_COIN_REWARD_CLAIM));
}

// Yesterday's claim and today's first match share the same preference keys, so the order matters:
// the day's reset arrives while the claim is still open, and settling the claim must not write
// over the reset state.
TEST_F(Cup, ANewDayResetsTheCupAndYesterdaysClaimLeavesTodaysMatchPlayable) {
    openCup();
    const std::string yesterday = textOr(cup().t20DataContainer[cup().t20MatchDayIndex].eventid);
    winTheFirstMatchOnTheBackend(1);
    const int finalCoins = (*cup().t20DataContainer[cup().t20MatchDayIndex].match)[0].finalrewardcoinamount;
    // Two steps back, from the cup to the live events and from there home, where the next run is
    // left to start afresh.
    driver->back();
    driver->back();
    // Yesterday's first match was won and its reward waits; a side and a chase were kept.
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, yesterday);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, 1);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 1);
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_1_COIN_REWARD_CLAIM, finalCoins);
    // Progress in another match than the claimed one, to show that the reset covers more than the
    // first.
    PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_MATCH_2_INDEX, 2);

    restart(1);
    // Read after the restart, which has already collected the new day's login reward; otherwise
    // that reward would be counted with the claim.
    const int coins = data().user->coins;
    flow::tapWhenReady(*driver, "LiveEvents");
    flow::tapWhenReady(*driver, "Cup");
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupAsiaCupReward"); }));
    // Today's schedule arrives while the claim is open, and resets the cup.
    driver->wait(1);
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    EXPECT_EQ(data().user->coins, coins + finalCoins) << "yesterday's reward is paid";
    EXPECT_NE(PlayerPrefsPlus::GetString(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, ""), yesterday);
    // Must be 0 and not 2: the claim paid was yesterday's, and a 2 here would show today's match
    // as completed.
    EXPECT_EQ(PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 0), 0) << "today's match is not locked";
    EXPECT_FALSE(PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM));
    EXPECT_EQ(PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_2_INDEX, 0), 0);
    EXPECT_TRUE(firstMatchOpen());
    // Stricter than the line before, which also accepts CONTINUE: no side may be left over from
    // yesterday.
    EXPECT_TRUE(target(driver->look(), "Start", "START MATCH"));
}

// Follows the carousel's choice into the exhibition set-up, and checks that the set-up is written
// anew over an older fixture.
TEST_F(Cup, TheQuickMatchPlaysTheCarouselsSideForFiveOversAgainstAnother) {
    // A tournament's fixture left in the set-up must not carry into the quick match.
    data().exhibitionData = std::make_shared<model::ExhibitionChallengeData>();
    data().exhibitionData->_ExhibitionType = ExhibitionType::TOURNAMENT;
    openCup();
    flow::tapWhenReady(*driver, "QuickMatch");
    flow::tapWhenReady(*driver, "Next");
    driver->wait(1);
    EXPECT_TRUE(flow::shows(driver->look(), "Afghanistan"));
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::onScreen(*driver, "STADIUM_SELECTION"));
    const auto& setup = *data().exhibitionData;
    EXPECT_EQ(setup.ourCountryType, ExhibitionCountry::Afghanistan);
    // The test does not fix the rival; it just has to be another side than the player's.
    EXPECT_NE(setup.oppCountryType, ExhibitionCountry::Afghanistan);
    EXPECT_EQ(setup.totalOvers, 5);
    EXPECT_EQ(setup._ExhibitionType, ExhibitionType::NORMAL);
    EXPECT_EQ(setup.myDeck.size(), 11u);
    EXPECT_EQ(setup.oppDeck.size(), 11u);
    // The match runs in the exhibition mode, and this flag together with the sub mode marks it as
    // the cup's, where the back key must lead.
    EXPECT_TRUE(C::IS_ASIA_2018_EVENT);
    EXPECT_EQ(C::CURR_GAME_MODE, GameMode::EXHIBITION_MATCH);
    EXPECT_EQ(C::CURR_VAZ_SUB_MODE, VazSubGameMode::QUICK_MATCH);
    // Back from the ground returns to the cup.
    driver->wait(1);
    driver->back();
    ASSERT_TRUE(flow::onScreen(*driver, "VAZ_MODE"));
}

// Checks that wickets lost before the chase begins are respected in three places: the list of
// batsmen, the pair at the crease and the score strip.
TEST_F(Cup, AChaseWithWicketsDownOpensWithOnePickAndTheNextBatsmanWhoMayBat) {
    openCup();
    // India's first chase starts two wickets down.
    tapText("SideA", "India");
    tapText("Start", "START MATCH");
    ASSERT_TRUE(cup().challenge);
    const int down = cup().challenge->wicketstart;
    // The rows and batsman numbers below are written for two wickets, so a changed schedule should
    // stop the test here.
    ASSERT_EQ(down, 2);
    tapText("Start", "PLAY");
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupConfirmBet"); }));
    flow::tapWhenReady(*driver, "Confirm");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    // Through the sides' sheets and the match's details to the choice of batsman.
    for (int i = 0; i < 240 && !flow::popupOpen(driver->look(false), "PopupSelectPlayer"); ++i) {
        // The number of sheets is not assumed: each half second the loop presses Next or Play if
        // shown and otherwise taps the screen to move on, for at most 120 seconds of game time.
        const auto l = driver->look(false);
        std::string error;
        if (flow::hasTarget(l, "Next"))
            driver->tap("Next", error);
        else if (flow::hasTarget(l, "Play"))
            driver->tap("Play", error);
        else
            driver->tap({640, 360});
        driver->wait(0.5);
    }
    ASSERT_TRUE(flow::popupOpen(driver->look(), "PopupSelectPlayer"));
    EXPECT_TRUE(flow::shows(driver->look(), "SELECT NEXT BATSMAN"));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "R0")) << "the wickets already down cannot bat";
    EXPECT_FALSE(flow::hasTarget(driver->look(), "R1"));
    // Picks the fourth batsman and skips the third, so the two ends can be told apart: the pick
    // becomes the striker, 3, and the next man free to bat, 2, stands at the other end.
    flow::tapWhenReady(*driver, "R3");
    flow::tapWhenReady(*driver, "Continue");
    driver->wait(1);
    const auto* controller = mq::World::current().findComponent<StateController>(true);
    ASSERT_TRUE(controller && controller->_GameData);
    EXPECT_EQ(controller->_GameData->strikerBatsmanIndex, 3);
    EXPECT_EQ(controller->_GameData->nonStrikerBatsmanIndex, down) << "two distinct batsmen, none below the start";
    // Past the batsman's card to the strip.
    const std::string strip = "0/" + std::to_string(down);
    // Stops on "0/0" as well, the strip with the wickets ignored, so that a wrong count ends the
    // loop at once and fails in the check below.
    for (int i = 0; i < 40 && !flow::shows(driver->look(false), strip) && !flow::shows(driver->look(false), "0/0");
         ++i) {
        driver->tap({640, 360});
        driver->wait(0.5);
    }
    EXPECT_TRUE(flow::shows(driver->look(), strip)) << "the strip counts the wickets already down";
}

// Compares the device's balance with the backend's record before the screen opens, while it is
// shown and after it is left, so a second payment would show at either end.
TEST_F(Cup, TheChaseResultScreenPaysAWonChallengeOnceAndAdvancesTheSide) {
    // No flow of the game opens this screen: the test opens it over a chase being played.
    openCup();
    tapText("SideB", "Pakistan");
    tapText("Start", "START MATCH");
    ASSERT_TRUE(cup().challenge);
    // Copied before the win, as the handler's challenge may change once the side advances.
    const model::VAZChallenge first = *cup().challenge;
    tapText("Start", "PLAY");
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupConfirmBet"); }));
    flow::tapWhenReady(*driver, "Confirm");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    // The first match's help goes first.
    for (int i = 0; i < 40 && !driver->look(false).popups.empty(); ++i) {
        driver->tap({640, 360});
        driver->wait(0.5);
    }
    auto* hud = mq::World::current().findComponent<UIScreenHUD>(true);
    ASSERT_NE(hud, nullptr);

    const std::string id = data().user->id.value_or("");
    // Reads the record from the database at each call, so every comparison sees what the backend
    // holds at that moment.
    const auto stored = [&] {
        return flow::storedRecord(backend.database(), "SELECT record FROM users WHERE id = '" + id + "'");
    };
    const int coins = data().user->coins, cash = data().user->cash;
    // Both sides must start equal, or the later comparisons would say nothing about the reward.
    ASSERT_EQ(stored()["coins"].get<int>(), coins);
    // Set before the change of screen, so that the result opens for a won chase.
    hud->isWinScreen = true;
    hud->ChangeScreenWitoutLoading(UIScreenState::RESULT_VAZ_MODE);
    ASSERT_TRUE(flow::onScreen(*driver, "RESULT_VAZ_MODE"));
    driver->wait(1);
    EXPECT_TRUE(flow::shows(driver->look(), "CHALLENGE COMPLETED"));
    EXPECT_TRUE(flow::shows(driver->look(), first.challengedescription.value_or("")));
    // Coins have one caption, superbats two: an amount of 1 gives "1 Superbat" and 2 gives "2
    // Superbats". The leading space joins the unit to the number.
    const char* unit = first.rewardtype == 0 ? " Coins" : first.rewardamount == 1 ? " Superbat" : " Superbats";
    EXPECT_TRUE(flow::shows(driver->look(), std::to_string(first.rewardamount) + unit));
    EXPECT_EQ(PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_INDEX, 0), 1);
    // The backend paid the reward with the chase's result, and the device holds what it paid.
    EXPECT_EQ(stored()["cash"].get<int>(), cash + (first.rewardtype == 1 ? first.rewardamount : 0));
    // At least the reward in coins, as the match may add some of its own, whereas the cash above
    // must fit exactly.
    EXPECT_GE(stored()["coins"].get<int>(), coins + (first.rewardtype == 0 ? first.rewardamount : 0));
    EXPECT_EQ(data().user->coins, stored()["coins"].get<int>());
    EXPECT_EQ(data().user->cash, stored()["cash"].get<int>());
    // The match's flag waits for the side's last chase; a single win moves the index alone.
    EXPECT_EQ(PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 0), 0) << "not the side's last chase";
    EXPECT_EQ(flow::storedRecord(backend.database(),
                                 "SELECT won FROM cup_progress WHERE user_id = '" + id + "' AND match_index = 0"),
              1)
        << "the backend holds the chase won, for the match's claim";
    // Its continue leads back to the cup; the match's input was taken away mid-delivery, so the
    // test presses it as the button would.
    auto* result = mq::World::current().findComponent<UIIPLResultScreen>(true);
    ASSERT_NE(result, nullptr);
    result->CbOnMainMenuClicked();
    ASSERT_TRUE(flow::onScreen(*driver, "VAZ_MODE"));
    // Leaving the screen must not pay again, so the device's balance is held against a fresh read
    // of the record.
    EXPECT_EQ(data().user->coins, stored()["coins"].get<int>()) << "paid once";
    EXPECT_EQ(data().user->cash, stored()["cash"].get<int>());
}

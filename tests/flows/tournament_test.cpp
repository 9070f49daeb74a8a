// Tournaments played through the game by touch: the premier league unlocked for nothing, a
// tournament created, the hub with its notices, the eleven reordered in the squad editor and
// kept over a restart, a paid simulation charged once though its first post failed, and the
// world championship's price asked before it opens, and a paid type's pack taken from its lock.

#include "tournament_steps.h"

#include "modes/tournaments/screens/tournament_pack_lock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {
using Tournaments = flow::TournamentFlow;
} // namespace

TEST_F(Tournaments, ThePremierLeagueIsFreeAndItsTournamentAndElevenSurviveARestart) {
    const int coins = data().user->coins;
    openPremierLeague();
    // Unlocked for nothing: one record of the type, with no trophies, on the backend too.
    ASSERT_TRUE(data().user->tournaments);
    ASSERT_EQ(data().user->tournaments->size(), 1u);
    EXPECT_EQ(data().user->tournaments->front().tournamentid.value_or(""), "VAZ_Round_Robin");
    EXPECT_EQ(data().user->coins, coins);

    flow::tapWhenReady(*driver, "Create");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    // The first side, Delhi, plays the opening fixture: nothing is played yet.
    EXPECT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::shows(l, "PREMIER LEAGUE STARTED"); }));
    EXPECT_TRUE(flow::shows(driver->look(), "PLAY MATCH"));
    flow::tapWhenReady(*driver, "Stats");
    ASSERT_TRUE(notice("Stats Not Availble!"));
    flow::tapWhenReady(*driver, "Ok");

    // Two players of the eleven change places; the batting order is kept for the slot.
    ASSERT_EQ(hub().mPlaying11Cards.size(), 11u);
    const std::string first = hub().mPlaying11Cards[0]->id.value_or("");
    const std::string second = hub().mPlaying11Cards[1]->id.value_or("");
    flow::tapWhenReady(*driver, "Edit");
    ASSERT_TRUE(flow::waitForTarget(*driver, "Slot"));
    driver->wait(1);
    tapPlace(0, true);
    tapPlace(1, true);
    driver->wait(1.5);
    EXPECT_EQ(hub().mPlaying11Cards[0]->id.value_or(""), second);
    // The wicket-keeper cannot go for a batsman of the bench: the rule's message, and nothing changes.
    const auto& eleven = hub().mPlaying11Cards;
    const auto keeper = std::find_if(eleven.begin(), eleven.end(), [](const auto& c) { return c->cardtype == 3; });
    ASSERT_NE(keeper, eleven.end());
    const auto& bench = hub().mBenchCards;
    const auto batsman = std::find_if(bench.begin(), bench.end(), [](const auto& c) { return c->cardtype == 0; });
    ASSERT_NE(batsman, bench.end());
    tapPlace(static_cast<std::size_t>(keeper - eleven.begin()), true);
    tapPlace(static_cast<std::size_t>(batsman - bench.begin()), false);
    ASSERT_TRUE(notice("You must have at least 5 bowlers OR all rounders and\n 1 wicket keeper in your squad."));
    flow::tapWhenReady(*driver, "Ok");
    EXPECT_EQ(hub().mPlaying11Cards[0]->id.value_or(""), second);

    restart();
    openPremierLeague();
    EXPECT_TRUE(flow::shows(driver->look(), "NEXT MATCH"));
    flow::tapWhenReady(*driver, "Open");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    EXPECT_EQ(hub().mPlaying11Cards[0]->id.value_or(""), second);
    EXPECT_EQ(hub().mPlaying11Cards[1]->id.value_or(""), first);
}

TEST_F(Tournaments, APaidSimulationWhosePostFailsIsChargedOnceOnRetry) {
    openPremierLeague();
    flow::tapWhenReady(*driver, "Create");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_MAIN"));
    const int coins = data().user->coins;
    ASSERT_GE(coins, 1000);

    backend.stop();
    flow::tapWhenReady(*driver, "Simulate");
    flow::tapWhenReady(*driver, "PayCoins");
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    EXPECT_EQ(data().user->coins, coins - 1000);
    backend.start();
    flow::tapWhenReady(*driver, "Button1");
    // The result of the simulated fixture, then the hub at the user's next fixture.
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "PopupSimulateMatch") &&
               std::any_of(l.texts.begin(), l.texts.end(),
                           [](const std::string& t) { return t.find(" the match & ") != std::string::npos; });
    }));
    EXPECT_EQ(data().user->coins, coins - 1000) << "charged once";
    ASSERT_TRUE(data()._Curr_TornamentData_IPLTOURNAMENT);
    const auto& fixtures = *data()._Curr_TornamentData_IPLTOURNAMENT->_MatchDataList;
    EXPECT_EQ(fixtures[0]._CurrPlayStatus, model::MatchData_IPLTOURNAMENT::PlayStatus::PLAYED);
    EXPECT_GT(data()._Curr_TornamentData_IPLTOURNAMENT->GetCurrentActiveMatchIndex(), 0);

    restart();
    EXPECT_EQ(data().user->coins, coins - 1000) << "the backend kept the one charge";
}

// A lock stands only where something is asked: not on the free round robin, nor on the premier
// league whose pack a new account owns; the world championship shows its price, the other packs their note.
TEST_F(Tournaments, TheListLocksOnlyTheTournamentsThatAskForSomething) {
    flow::tapWhenReady(*driver, "Tournaments");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_SELECT"));
    driver->wait(1);
    std::map<TournamentType, bool> lockShown;
    for (auto* tab : holder()
                         ->screen(UIScreenState::TOURNAMENT_SELECT)
                         ->object()
                         .getComponentsInChildren<TournamentPackSelectionHandler>(true))
        if (const mq::Object* lock = tab->object().find("Lock")) lockShown[tab->tournamentType] = lock->activeSelf();
    const std::map<TournamentType, bool> expected{{TournamentType::VAZ_Round_Robin, false},
                                                  {TournamentType::WC_2019, true},
                                                  {TournamentType::ASIA_CUP_2020, true},
                                                  {TournamentType::PSL_2020, true},
                                                  {TournamentType::VAZ_2020, false}};
    EXPECT_EQ(lockShown, expected);
    const auto texts = driver->look().texts;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Comes with its pack from the store"), 2);
}

TEST_F(Tournaments, TheWorldChampionshipAsksForTeamRatingFirst) {
    flow::tapWhenReady(*driver, "Tournaments");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_SELECT"));
    tapTab("World Championship");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "PopupWagerRequirement") && flow::shows(l, " You don't have enought TR points. ");
    }));
    EXPECT_FALSE(data().user->tournaments && !data().user->tournaments->empty());
    flow::tapWhenReady(*driver, "Button1");
}

TEST_F(Tournaments, APaidTypesLockTakesItsPackOnceAndOpensItsTournament) {
    flow::tapWhenReady(*driver, "Tournaments");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_SELECT"));
    // The lock shows what the pack brings; closing it takes nothing.
    tapTab("Continental Cup");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupAsiaCupPurchase2020"); }));
    flow::tapWhenReady(*driver, "Close");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return l.popups.empty(); }));
    auto owned = [&] {
        const auto& packs = data().user->tournamentiap;
        return packs ? std::count(packs->begin(), packs->end(), "ASIA_CUP_2020") : 0;
    };
    EXPECT_EQ(owned(), 0);

    // Taken: granted once, its record made at no trophies, and its creation screen open.
    tapTab("Continental Cup");
    flow::tapWhenReady(*driver, "Take");
    flow::tapWhenReady(*driver, "SheetBuy");
    ASSERT_TRUE(flow::waitFor(*driver, [](const auto& l) { return flow::popupOpen(l, "PopupReward"); }));
    flow::tapWhenReady(*driver, "Collect");
    ASSERT_TRUE(flow::onScreen(*driver, "TOURNAMENT_CREATE"));
    EXPECT_EQ(owned(), 1);
    EXPECT_EQ(data()._CurrTournamentType, TournamentType::ASIA_CUP_2020);
    ASSERT_TRUE(data().user->tournaments);
    EXPECT_EQ(std::count_if(data().user->tournaments->begin(), data().user->tournaments->end(),
                            [](const auto& t) { return t.tournamentid.value_or("") == "ASIA_CUP_2020"; }),
              1);

    restart();
    EXPECT_EQ(owned(), 1) << "the backend kept the one pack";
    flow::tapWhenReady(*driver, "Tournaments");
    tapTab("Continental Cup");
    EXPECT_TRUE(flow::onScreen(*driver, "TOURNAMENT_CREATE")) << "the pack's tournament opens at once";
}

/*
 * Checks that a saved match comes back as it was. The tests play or prepare a match in the
 * fixture's scene, write the save through the handler, then build a Reload, a second scene that
 * loads the save in its constructor. The two scenes share the save files and the globals in
 * Constants, but not their Gamedata, so the old record can be compared with the loaded one. The
 * remaining tests cover the change of innings, the save names and a damaged save.
 */
#include "match_fixture.h"

#include <fstream>

using E = GameEvents;

namespace {
/// A second load of the match scene, as the game makes it to resume or to start the chase.
struct Reload {
    // The scene and its components are made by the world; these pointers refer to them and Reload
    // deletes nothing.
    mq::Object* scene;
    model::Container* container;
    StateController* controller;
    EventsHandler* events;
    ExhibitionMatchHandler* handler;
    DLSScript* rain;

    // The load comes last, after the container, handler, rain script and an empty Gamedata are in
    // place. Whatever the record holds afterwards was put there by the load, not left over from
    // the first scene.
    Reload(mq::World& world, std::shared_ptr<model::ExhibitionChallengeData> setup) {
        scene = &world.create("match again");
        container = &scene->addComponent<model::Container>();
        container->exhibitionData = std::move(setup);
        controller = &scene->addComponent<StateController>();
        controller->container = mq::Ref<model::Container>(container);
        events = &scene->addComponent<EventsHandler>();
        controller->_EventsHandler = mq::Ref<EventsHandler>(events);
        handler = &scene->addComponent<ExhibitionMatchHandler>();
        controller->exhibitionMatchHandler = mq::Ref<ExhibitionMatchHandler>(handler);
        rain = &scene->addComponent<DLSScript>();
        controller->_DLSScript = mq::Ref<DLSScript>(rain);
        controller->_GameData = std::make_shared<Gamedata>();
        events->LoadExhibitionMatchData();
    }
    Gamedata& g() { return *controller->_GameData; }
};
} // namespace

using Resume = MatchFixture;

// A match saved after any ball resumes with the same scorecard, batsmen, bowler,
// extras and free hit, and carries on where it stopped.
TEST_F(Resume, AMatchSavedAfterABallResumesAsItWas) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    Constants::STADIUM_TIME = StadiumTime::RAINY;
    Gamedata& g = newInnings(60, 0);
    container->exhibitionData = g.exhibitionChallengeData;
    // The run-out has one run completed and strikerRunOut false, so it is the non-striker who
    // goes. This makes the two ends and their indices worth comparing after the load.
    play({{E::FOUR}, {E::ONE}, {E::OUT_RUNOUT, Extra::None, true, 1, false}, {E::SIX}, {E::DOT}, {E::TWO}});
    // The save falls in the middle of an over, after two extras. The no-ball leaves a free hit
    // pending, which would be lost if just the scores were stored.
    play({{E::WIDE, Extra::Wide, false}, {E::ONE, Extra::NoBall}});
    ASSERT_TRUE(g.IsFreeHit);
    // With false the innings in play is stored as it stands; true, used at the innings change,
    // also prepares the next one.
    handler->UpdateCurrentState(*controller, false);

    Reload again(world, container->exhibitionData);
    Gamedata& r = again.g();
    EXPECT_TRUE(Constants::IS_EXHIBITION_RESUME_MATCH);
    EXPECT_EQ(r.TeamRuns, g.TeamRuns);
    EXPECT_EQ(r.TeamWickets, 1u);
    EXPECT_EQ(r.RemainingBalls, g.RemainingBalls);
    EXPECT_EQ(r._ExtraRun, g._ExtraRun);
    EXPECT_TRUE(r.IsFreeHit);
    EXPECT_EQ(r.strikerBatsmanIndex, g.strikerBatsmanIndex);
    EXPECT_EQ(r.nonStrikerBatsmanIndex, g.nonStrikerBatsmanIndex);
    EXPECT_EQ(r.oppBowlerIndex, g.oppBowlerIndex);
    EXPECT_EQ(r.onFieldBowlerList, g.onFieldBowlerList);
    EXPECT_EQ(r.isOverFirstBall, g.isOverFirstBall);
    EXPECT_EQ(r._OverDataContainerList.size(), g._OverDataContainerList.size());
    // The cards are compared one by one for the whole side, so runs or a dismissal restored to the
    // wrong player are caught even when the team total is right.
    for (int i = 0; i < kPlayersInSide; ++i) {
        EXPECT_EQ(r.batsmanContainerList[i].run, g.batsmanContainerList[i].run) << i;
        EXPECT_EQ(r.batsmanContainerList[i].isout, g.batsmanContainerList[i].isout) << i;
        EXPECT_EQ(r.bowlerContainerList[i].runs, g.bowlerContainerList[i].runs) << i;
    }
    // 60 balls are 10 overs.
    EXPECT_EQ(r.OVER_ID, 10);
    EXPECT_EQ(r.TOTAL_OVERS, 10);
    ASSERT_TRUE(r.exhibitionChallengeData);
    EXPECT_TRUE(r.exhibitionChallengeData->isRunningGameFound) << "no second toss, no new openers";
    EXPECT_EQ(textOr(r.userDeckList[3]->name), "User3");
    EXPECT_TRUE(again.handler->exhibitionMatchData()->_iSDLSAlraedyApply) << "a resumed match draws no rain";
}

// The innings change saves the first innings as it ended and starts the chase.
TEST_F(Resume, TheInningsChangeStartsTheChase) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    Gamedata& g = newInnings(12, 0);
    container->exhibitionData = g.exhibitionChallengeData;
    // 4 + 6 + 1 + 0 + 0 + 2 = 13 runs for one wicket. Six balls remain, which does not matter
    // here, as the change of innings is made by hand.
    play({{E::FOUR}, {E::SIX}, {E::ONE}, {E::DOT}, {E::OUT_BOWLED}, {E::TWO}});
    // The order matters: the first innings is stored while the innings index and the bowling mode
    // are still its own. Then the match is switched, the sides change roles, and the second call
    // writes the new innings.
    handler->UpdateCurrentState(*controller, false);
    Gamedata::SwitchMatch();
    Constants::IS_BOWLING_MODE = !Constants::IS_BOWLING_MODE;
    handler->UpdateCurrentState(*controller, true);
    EXPECT_TRUE(container->_IsMatchSwitched);

    Reload chase(world, container->exhibitionData);
    Gamedata& r = chase.g();
    EXPECT_EQ(Constants::INNING_INDEX, 1);
    // The chase stores the total of 13 itself, not 14, in line with an exhibition being won by
    // passing this figure.
    EXPECT_EQ(r.TotalChallengeRuns, 13) << "the first innings' total";
    EXPECT_EQ(r.TeamRuns, 0);
    EXPECT_EQ(r.RemainingBalls, 12);
    // -1 means nobody has been chosen yet: the chase must bring in its own openers and bowler, not
    // take over the indices of the first innings.
    EXPECT_EQ(r.strikerBatsmanIndex, -1);
    EXPECT_EQ(r.oppBowlerIndex, -1);
    EXPECT_EQ(r._CurrUserDRSCount, 1);
    ASSERT_EQ(r.batsmanContainerList.size(), 11u);
    EXPECT_FALSE(r.batsmanContainerList[0].isout);
    EXPECT_FALSE(r.isGameOver);
    // The finished innings stays readable beside the new one, with its runs and its wicket.
    EXPECT_EQ(chase.handler->GetFirstInningData().TeamRuns, 13);
    EXPECT_EQ(chase.handler->GetFirstInningData().TeamWickets, 1u);
}

// Saving, loading and deleting agree on the save's name, so no match deletes another's save.
TEST_F(Resume, OneNameRuleForSavingLoadingAndDeleting) {
    model::ExhibitionChallengeData tournament;
    tournament._ExhibitionType = ExhibitionType::TOURNAMENT;
    tournament._TournamentType = TournamentType::WC_2019;
    tournament._CurrTournamnetSaveIndex = 2;
    struct Case {
        bool cup, offline, computer;
        const model::ExhibitionChallengeData* setup;
        std::string name;
    };
    // The cases run in order of precedence below the tournament: the cup flag beats offline play,
    // and offline play beats the choice of opponent. The last case sets all three flags, yet the
    // tournament setup decides the name, which ends in the type and the save index: WC_2019 and 2
    // give WC_20192.
    for (const Case& c : {Case{true, true, true, nullptr, "ASIA_2018_FILE"},
                          Case{false, true, false, nullptr, "EXHIBITION_OFFLINE_FILE"},
                          Case{false, false, true, nullptr, "KWB_EXHIBITION_MATCH_FILE"},
                          Case{false, false, false, nullptr, "KWB_EXHIBITION_MATCH_FILE_PvP"},
                          Case{true, true, true, &tournament, "TOURNAMENT_MATCH_FILE_PATHWC_20192"}}) {
        Constants::IS_ASIA_2018_EVENT = c.cup;
        Constants::IS_OFFLINE_MODE_ACTIVATED = c.offline;
        Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = c.computer;
        EXPECT_EQ(ExhibitionMatchHandler::SaveName(c.setup), c.name);
    }

    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    newInnings(30, 0);
    // An ordinary save is put down first, so that the deletion below has a second file it could
    // wrongly remove.
    ASSERT_TRUE(SaveGameSystem::SaveGame(model::ExhibitionMatchData{}, Constants::EXHIBITION_MATCH_DATA_FILE));
    // From here the name rule gives the cup's file. Saving and deleting both have to follow it.
    Constants::IS_ASIA_2018_EVENT = true;
    handler->UpdateCurrentState(*controller, false);
    ASSERT_TRUE(SaveGameSystem::DoesSaveGameExist(Constants::ASIA_2018_FILE));
    handler->DeleteSavedfile(*controller);
    EXPECT_FALSE(SaveGameSystem::DoesSaveGameExist(Constants::ASIA_2018_FILE));
    EXPECT_TRUE(SaveGameSystem::DoesSaveGameExist(Constants::EXHIBITION_MATCH_DATA_FILE))
        << "the cup match leaves the player's other saved match alone";
}

TEST_F(Resume, AnUnreadableSaveIsNoSave) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    container->exhibitionData = std::make_shared<model::ExhibitionChallengeData>();
    container->exhibitionData->totalOvers = 5;
    container->exhibitionData->myDeck = side("User");
    container->exhibitionData->oppDeck = side("Opp");
    {
        // The block closes the stream, so the text is on disk before Reload opens the file.
        std::ofstream damaged(SaveGameSystem::GetSavePath(Constants::EXHIBITION_MATCH_DATA_FILE), std::ios::binary);
        damaged << "not a match";
    }
    Reload fresh(world, container->exhibitionData);
    // The load falls back to a new match built from the setup: 5 overs give 30 balls, the first
    // innings and one review for the user.
    EXPECT_FALSE(Constants::IS_EXHIBITION_RESUME_MATCH);
    EXPECT_EQ(fresh.g().RemainingBalls, 30);
    EXPECT_EQ(fresh.g().OVER_ID, 5);
    EXPECT_EQ(fresh.g()._CurrUserDRSCount, 1);
    EXPECT_EQ(Constants::INNING_INDEX, 0);
}

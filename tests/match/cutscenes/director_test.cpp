// The cut-scene director in a headless match: requests, callbacks, skips, the markers
// of the players' entry, and the whole pre-match chain of a new exhibition up to its
// first ball with no match screen to answer the panels.

#include "../engine/match_fixture.h"

#include "match/cutscenes/cutscene_catalogue.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/cutscenes/cutscene_object.h"
#include "match/engine/match_actions.h"
#include "match/presentation/players/clip_library.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/scene/assets.h"

#include <string>
#include <vector>

namespace {

class Director : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
        mq::registerAnimationModule();
        mq::players::registerPlayerClips();
        registerCutsceneCatalogueKind();
        animation = std::make_unique<mq::AnimationSystem>(world);
        director = &world.create("Cutscenes").addComponent<CutsceneManager>();
        world.frame(1 / 30.f);
        played_ = ActionGameDecision::OnCutscenePlay().subscribe([this](CutsceneType t) { started.push_back(t); });
        marks_ = CutsceneObject::OnCutsceneObjCallback().subscribe([this](std::string_view text) {
            markers.push_back({std::string(text), frame});
        });
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            ++frame;
            world.frame(1 / 30.f);
        }
    }

    std::unique_ptr<mq::AnimationSystem> animation;
    CutsceneManager* director = nullptr;
    std::vector<CutsceneType> started;
    std::vector<std::pair<std::string, int>> markers;
    int frame = 0;

private:
    mq::Subscription played_, marks_;
};

} // namespace

TEST_F(Director, AnEventCutsceneEndsInItsCallbackOnce) {
    int calls = 0;
    // By the callback the holder is forgotten: the review waits for it to be empty.
    director->PlayEventCutscene(CutsceneType::HIT_4, [&](StateController&) {
        ++calls;
        EXPECT_EQ(director->_CurrCutSceneType(), CutsceneType::NONE);
    });
    EXPECT_EQ(Constants::CURR_CUTSCENE_TYPE, CutsceneType::HIT_4);
    run(1);
    EXPECT_EQ(calls, 0);
    run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Constants::CURR_CUTSCENE_TYPE, CutsceneType::FINISHED);
    run(3);
    EXPECT_EQ(calls, 1);
}

// A request while another plays stops the old one: it neither moves on nor calls back.
TEST_F(Director, ARequestWhileAnotherPlaysStopsItWithoutItsCallback) {
    int first = 0, second = 0;
    director->PlayEventCutscene(CutsceneType::NOBALL_NORMALBALL_BOUNDRY_SIX, [&](StateController&) { ++first; });
    run(0.5);
    director->PlayEventCutscene(CutsceneType::UMPIRE_OUT, [&](StateController&) { ++second; });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0) << "the new callback does not fire at once";
    run(6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(started,
              (std::vector<CutsceneType>{CutsceneType::NOBALL_NORMALBALL_BOUNDRY_SIX, CutsceneType::UMPIRE_OUT}))
        << "the old one's second piece never started";
}

// The callback is taken out before it is called: it may ask for the next cut-scene.
TEST_F(Director, ACallbackMayRequestTheNextCutscene) {
    std::vector<std::string> calls;
    director->PlayEventCutscene(CutsceneType::BOWLED, [&](StateController&) {
        calls.push_back("bowled");
        director->PlayEventCutscene(CutsceneType::BATSMAN_WALKING_OFF,
                                    [&](StateController&) { calls.push_back("walking off"); });
    });
    run(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"bowled", "walking off"}));
}

TEST_F(Director, ATypeWithoutACutsceneEndsAtOnceWithItsCallback) {
    int calls = 0;
    director->PlayEventCutscene(CutsceneType::NONE, [&](StateController&) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(started.empty());
}

TEST_F(Director, SkippingAnEventCutsceneJumpsToItsEndAndStillCallsBack) {
    int calls = 0;
    director->PlayEventCutscene(CutsceneType::HIT_6, [&](StateController&) { ++calls; });
    run(0.2);
    ActionGameDecision::OnCutsceneSkipClicked().raise();
    run(0.2);
    EXPECT_EQ(calls, 1);
}

// The players' entry: its three cards each come once, as their pieces start, and the end
// of the start-up is announced twice.
TEST_F(Director, ThePlayersEntryShowsEachCardOnceAtItsStart) {
    newInnings(12, 30);
    int finished = 0;
    auto sub = ActionGameDecision::OnStartUpMatchCutsceneEnded().subscribe(
        [&](MainCutsceneType, CutsceneType t) { finished += t == CutsceneType::MATCH_START_FINISHED; });
    Constants::CURR_MAIN_CUTSCENE_TYPE = MainCutsceneType::START_UP_MATCH;
    std::vector<int> starts;
    auto piece = CutsceneManager::OnCutscenePlayed().subscribe([&](const CutsceneHolder&) { starts.push_back(frame); });
    director->PlayCutscene(CutsceneType::PLAYERS_ENTRY_CUTSCENE);
    run(12);
    ASSERT_EQ(markers.size(), 3u);
    ASSERT_EQ(starts.size(), 3u);
    const char* cards[] = {"STRIKER_CARD", "NONSTRIKER_CARD", "BOWLER_CARD"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(markers[i].first, cards[i]);
        EXPECT_EQ(markers[i].second, starts[i]) << cards[i] << " comes as its piece starts";
    }
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Constants::CURR_CUTSCENE_TYPE, CutsceneType::FINISHED);
    EXPECT_TRUE(director->IsCutsceneHolderIsNUll());
}

// Skipping a piece of the chain moves on once: the stadium's skip starts the team list.
TEST_F(Director, SkippingTheStadiumStartsTheTeamListOnce) {
    newInnings(12, 30);
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    director->CutsceneStadiumView(*controller);
    run(0.3);
    ActionGameDecision::OnCutsceneSkipClicked().raise();
    run(0.3);
    EXPECT_EQ(started, (std::vector<CutsceneType>{CutsceneType::STADIUM_CUTSCENE, CutsceneType::TEAM_LIST}));
    EXPECT_EQ(director->_CurrCutSceneType(), CutsceneType::TEAM_LIST);
}

// A new exhibition from the pre-game to its first ball, with every piece of the chain
// played to its end and the computer answering for the absent match screen.
TEST_F(Director, ANewExhibitionPlaysThePreMatchChainToTheFirstBall) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_BOWLING_MODE = true;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    auto setup = std::make_shared<model::ExhibitionChallengeData>();
    setup->totalOvers = 5;
    setup->myDeck = side("User");
    setup->oppDeck = side("Opp");
    container->exhibitionData = setup;
    events->FakeStart();
    controller->UseStates(makeMatchStates());
    controller->InitStatecOntroller();
    for (int i = 0; i < 90 * 30 && controller->CurrentSubState() != SubState::INGAME_TAPTOCONTINUE; ++i) {
        ++frame;
        world.frame(1 / 30.f);
    }
    ASSERT_EQ(controller->CurrentSubState(), SubState::INGAME_TAPTOCONTINUE);
    const std::vector<CutsceneType> chain{CutsceneType::STADIUM_CUTSCENE, CutsceneType::TEAM_LIST,
                                          CutsceneType::TOSS_CUTSCENE, CutsceneType::PITCH_VIEW_CUTSCENE,
                                          CutsceneType::PLAYERS_ENTRY_CUTSCENE};
    std::vector<CutsceneType> unique;
    for (CutsceneType t : started)
        if (unique.empty() || unique.back() != t) unique.push_back(t);
    ASSERT_GE(unique.size(), chain.size());
    EXPECT_EQ(std::vector<CutsceneType>(unique.end() - chain.size(), unique.end()), chain);
    Gamedata& g = *controller->_GameData;
    EXPECT_GE(g.strikerBatsmanIndex, 0);
    EXPECT_GE(g.oppBowlerIndex, 0);
}

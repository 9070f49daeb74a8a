// The cut-scene director in a headless match: requests, callbacks, skips, the markers
// of the players' entry, and the whole pre-match chain of a new exhibition up to its
// first ball with no match screen to answer the panels.

#include "../engine/match_fixture.h"

#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "match/cutscenes/cutscene_catalogue.h"
#include "match/cutscenes/cutscene_focus.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/cutscenes/cutscene_object.h"
#include "match/engine/match_actions.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/timeline.h"
#include "platform/render/camera.h"
#include "platform/render/depth_of_field.h"
#include "platform/render/renderer.h"
#include "platform/scene/assets.h"

#include <algorithm>
#include <cmath>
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
        startDirector();
        played_ = ActionGameDecision::OnCutscenePlay().subscribe([this](CutsceneType t) { started.push_back(t); });
        marks_ = CutsceneObject::OnCutsceneObjCallback().subscribe([this](std::string_view text) {
            markers.push_back({std::string(text), frame});
        });
    }
    /// A director of its own for the scene as it stands, set up within one frame.
    void startDirector() {
        mq::Object& root = world.create("Cutscenes");
        mq::Object& eye = world.create("Render Camera", &root);
        eye.addComponent<mq::Camera>();
        eye.setActive(false);
        director = &root.addComponent<CutsceneManager>();
        director->cutsceneCamera = &eye;
        world.frame(1 / 30.f);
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

// In a close shot the lens keeps every man of the piece in the picture sharp, the subject and
// the men a few metres behind him alike (the people at the toss), while the stands blur.
TEST_F(Director, TheLensKeepsEveryManOfTheShotSharp) {
    PlayerPrefsPlus::StoreData(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, match::CutsceneFocus::kLevel);
    mq::Object& lens = world.create("Lens");
    lens.setPosition({0, 1.5f, 0});
    lens.addComponent<mq::Camera>();
    auto& dof = lens.addComponent<mq::DepthOfFieldEffect>();
    lens.addComponent<match::CutsceneFocus>();
    ASSERT_GE(director->actorData.size(), 3u);
    const float depths[] = {5, 8, 11};
    for (std::size_t i = 0; i < 3; ++i) {
        mq::players::FigureLook look;
        mq::Object& man = mq::players::PlayerFigure::build(world, look, nullptr).object();
        man.setPosition({static_cast<float>(i) - 1, 0, depths[i]});
        director->actorData[i].actor = mq::Ref<mq::Object>(&man);
    }
    world.frame(1 / 30.f);
    ASSERT_TRUE(dof.enabled()) << "a close shot softens the ground";
    for (float depth : depths)
        EXPECT_LE(std::abs(depth - dof.focusDistance), dof.focusRange / 8 + 0.1f) << depth << " m is blurred";
    EXPECT_LT(dof.focusDistance + dof.focusRange, 60.f) << "the stands would be sharp";
}

// A man hidden from one frame to the next (his renderers off, or his body's object off) is no
// close shot in the next, and one shown again is, though nothing was made or destroyed meanwhile.
TEST_F(Director, TheLensFollowsWhoIsShownFrameByFrame) {
    PlayerPrefsPlus::StoreData(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, match::CutsceneFocus::kLevel);
    mq::Object& lens = world.create("Lens");
    lens.setPosition({0, 1.5f, 0});
    lens.addComponent<mq::Camera>();
    auto& dof = lens.addComponent<mq::DepthOfFieldEffect>();
    lens.addComponent<match::CutsceneFocus>();
    ASSERT_FALSE(director->actorData.empty());
    mq::players::FigureLook look;
    mq::Object& man = mq::players::PlayerFigure::build(world, look, nullptr).object();
    man.setPosition({0, 0, 6});
    director->actorData[0].actor = mq::Ref<mq::Object>(&man);
    const auto renderers = man.getComponentsInChildren<mq::Renderer>(true);
    ASSERT_FALSE(renderers.empty());
    const auto show = [&](bool on) {
        for (auto* r : renderers) r->setEnabled(on);
    };
    world.frame(1 / 30.f);
    ASSERT_TRUE(dof.enabled());
    show(false);
    world.frame(1 / 30.f);
    EXPECT_FALSE(dof.enabled()) << "his renderers are off";
    show(true);
    world.frame(1 / 30.f);
    EXPECT_TRUE(dof.enabled()) << "his renderers are on again";
    std::vector<mq::Object*> parts;
    for (auto* r : renderers)
        if (&r->object() != &man) parts.push_back(&r->object());
    ASSERT_EQ(parts.size(), renderers.size()) << "the figure's renderers are on its parts";
    for (auto* o : parts) o->setActive(false);
    world.frame(1 / 30.f);
    EXPECT_FALSE(dof.enabled()) << "his parts are off";
    for (auto* o : parts) o->setActive(true);
    world.frame(1 / 30.f);
    EXPECT_TRUE(dof.enabled()) << "his parts are on again";
}

// The match's two umpires are lent to every piece, and given back, whichever ends they take
// at set-up (the director exchanges them in about half of all matches): neither is ever taken
// for a stand-in of the cut-scenes and destroyed, and each stands at his end, seen, after
// every piece.
TEST_F(Director, BothUmpiresOutliveEveryPieceWhicheverEndsTheyTake) {
    mq::Object& keeping = world.create("Keeping");
    const auto umpire = [&](const char* name, mq::Vec3 at, float facing) {
        mq::players::FigureLook look;
        look.role = mq::players::PlayerRole::Umpire;
        mq::Object& o = mq::players::PlayerFigure::build(world, look, &keeping).object();
        o.setName(name);
        o.setPosition(at);
        o.setRotation(mq::euler(0, facing, 0));
        return mq::Ref<mq::Object>(&o);
    };
    const mq::Vec3 bowlersEnd(0.29f, 0, 11.4f), squareLeg(-22, 0, -8);
    const mq::Ref<mq::Object> main = umpire("Umpire", bowlersEnd, 180);
    const mq::Ref<mq::Object> second = umpire("SquareLegUmpire", squareLeg, 90);
    const auto entry = [&](ActorType type) -> mq::Object* {
        for (auto& e : director->actorData)
            if (e.actorType == type) return e.actor.get();
        return nullptr;
    };
    // What makes each umpire seen: every renderer that is on before the pieces is on after each.
    const auto onNow = [](const mq::Object& o) {
        std::vector<const mq::Renderer*> on;
        for (auto* r : o.getComponentsInChildren<mq::Renderer>(true))
            if (r->enabled()) on.push_back(r);
        return on;
    };
    const auto stillOn = [](const std::vector<const mq::Renderer*>& before) {
        return std::all_of(before.begin(), before.end(), [](const mq::Renderer* r) { return r->enabled(); });
    };
    const auto mainLook = onNow(*main), secondLook = onNow(*second);
    ASSERT_FALSE(mainLook.empty());
    // Two signals of the bowler's end umpire, and a piece that lifts both umpires out of sight.
    const CutsceneType pieces[] = {CutsceneType::UMPIRE_FOUR, CutsceneType::CAUGHT, CutsceneType::UMPIRE_OUT};
    bool exchanged = false, kept = false;
    for (std::uint64_t seed = 1; seed <= 40 && !(exchanged && kept); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A fresh director for each draw of the ends, with the umpires where the scene has them.
        director->object().destroy();
        main->setPosition(bowlersEnd);
        main->setRotation(mq::euler(0, 180, 0));
        second->setPosition(squareLeg);
        second->setRotation(mq::euler(0, 90, 0));
        run(0.1);
        world.random().setSeed(seed);
        startDirector();
        ASSERT_TRUE(entry(ActorType::UMPIRE) && entry(ActorType::UMPIRE_2));
        const bool swapped = entry(ActorType::UMPIRE) == second.get();
        (swapped ? exchanged : kept) = true;
        // Whoever holds the main umpire's entry stands at the bowler's end.
        mq::Object* atBowlersEnd = swapped ? second.get() : main.get();
        mq::Object* atSquareLeg = swapped ? main.get() : second.get();
        EXPECT_EQ(entry(ActorType::UMPIRE), atBowlersEnd);
        EXPECT_EQ(entry(ActorType::UMPIRE_2), atSquareLeg);
        for (CutsceneType type : pieces) {
            SCOPED_TRACE(std::string(mq::enumName(type)));
            int calls = 0;
            director->PlayEventCutscene(type, [&](StateController&) { ++calls; });
            run(0.5);
            ASSERT_TRUE(main && second) << "an umpire was destroyed as the piece started";
            if (type == CutsceneType::UMPIRE_FOUR) {
                EXPECT_EQ(director->GetCutSceneSequencerObject(CutsceneValue::UMPIRE_FOUR)->actor("UMPIRE"),
                          atBowlersEnd)
                    << "the signal is the bowler's end umpire's";
            }
            run(8);
            EXPECT_EQ(calls, 1);
            ASSERT_TRUE(main && second) << "an umpire was destroyed by the piece";
            EXPECT_EQ(entry(ActorType::UMPIRE), atBowlersEnd);
            EXPECT_EQ(entry(ActorType::UMPIRE_2), atSquareLeg);
            EXPECT_LT(mq::magnitude(atBowlersEnd->position() - bowlersEnd), 0.01f);
            EXPECT_LT(mq::magnitude(atSquareLeg->position() - squareLeg), 0.01f);
            EXPECT_TRUE(stillOn(mainLook) && stillOn(secondLook)) << "an umpire was left unseen";
        }
    }
    EXPECT_TRUE(exchanged && kept) << "both draws of the ends were played";
}

// The trophy piece shows a trophy in the winner's hands: before his chest at first, then lifted
// above his head, and gone with the piece.
TEST_F(Director, TheWinnerLiftsTheTrophyAboveHisHead) {
    int calls = 0;
    director->PlayEventCutscene(CutsceneType::EVENT_TROPHY_CELEBRATION, [&](StateController&) { ++calls; });
    mq::Timeline* timeline = director->GetCutSceneSequencerObject(CutsceneValue::TROPHY_CELEBRATION);
    ASSERT_TRUE(timeline);
    mq::Object* trophy = timeline->object().find("Trophy");
    ASSERT_TRUE(trophy) << "the piece has no trophy";
    const auto seen = [&] {
        const auto renderers = trophy->getComponentsInChildren<mq::Renderer>(false);
        return trophy->activeInHierarchy() && !renderers.empty() &&
               std::all_of(renderers.begin(), renderers.end(), [](const mq::Renderer* r) { return r->enabled(); });
    };
    const auto head = [&] {
        mq::Object* winner = timeline->actor("BATSMAN");
        const auto* skeleton = winner ? winner->getComponentInChildren<mq::Skeleton>(false) : nullptr;
        return skeleton ? skeleton->bone(mq::HumanBone::Head)->position() : mq::Vec3(0, -100, 0);
    };
    const auto across = [](mq::Vec3 a, mq::Vec3 b) { return glm::length(mq::Vec2(a.x - b.x, a.z - b.z)); };
    // The trophy stands 0.55 m tall from its base.
    constexpr float kTall = 0.55f, kCloseBy = 0.5f;
    run(0.4);
    ASSERT_TRUE(seen());
    EXPECT_LT(trophy->position().y + kTall, head().y) << "held before him, below his head";
    EXPECT_LT(across(trophy->position(), head()), kCloseBy);
    run(2.6);
    ASSERT_TRUE(seen());
    EXPECT_GT(trophy->position().y, head().y) << "lifted above his head";
    EXPECT_LT(across(trophy->position(), head()), kCloseBy);
    run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seen()) << "the trophy outlives its piece";
}

// At the toss both captains' eyes follow the coin as the umpire's do: at the top of its flight
// each looks up at it, not straight across at the other.
TEST_F(Director, TheCaptainsWatchTheCoinAtTheToss) {
    director->PlayCutscene(CutsceneType::TOSS_CUTSCENE);
    mq::Timeline* timeline = director->GetCutSceneSequencerObject(CutsceneValue::TOSS_CUTSCENE);
    ASSERT_TRUE(timeline);
    mq::Object* umpire = timeline->actor("UMPIRE");
    mq::Object* coin = umpire ? umpire->find("TossCoin") : nullptr;
    ASSERT_TRUE(coin) << "the umpire has no coin";
    const auto offSight = [&](const char* role) {
        mq::Object* man = timeline->actor(role);
        const auto* skeleton = man ? man->getComponentInChildren<mq::Skeleton>(false) : nullptr;
        if (!skeleton) return 180.f;
        const mq::Object& head = *skeleton->bone(mq::HumanBone::Head);
        return mq::angle(head.forward(), coin->position() - head.position());
    };
    float top = -1, home = 180, away = 180;
    for (int i = 0; i < 5 * 30; ++i) {
        run(1 / 30.0);
        if (!coin->activeInHierarchy() || coin->position().y <= top) continue;
        top = coin->position().y;
        home = offSight("NON_STRIKER_BATSMAN");
        away = offSight("BOWLER");
    }
    ASSERT_GT(top, 2.5f) << "the coin never went up";
    EXPECT_LT(home, 25) << "degrees between the batting captain's eyes and the coin";
    EXPECT_LT(away, 25) << "degrees between the fielding captain's eyes and the coin";
}

// The pieces close on a player find him wherever the match has left him: the bowler at the end
// of his follow-through, the striker who has run to the other end.
TEST_F(Director, TheCameraFindsThePlayerItClosesOnWhereverHeStands) {
    const auto player = [&](const char* part, const char* name, mq::players::PlayerRole role, mq::Vec3 at,
                            float facing) {
        mq::Object* holder = world.find(part);
        if (!holder) holder = &world.create(part);
        mq::players::FigureLook look;
        look.role = role;
        mq::Object& o = mq::players::PlayerFigure::build(world, look, holder).object();
        o.setName(name);
        o.setPosition(at);
        o.setRotation(mq::euler(0, facing, 0));
    };
    player("Bowling", "Bowler", mq::players::PlayerRole::Bowler, {0.6f, 0, 10.2f}, 180);
    player("Batting", "Striker", mq::players::PlayerRole::Batsman, {0.9f, 0, 8.9f}, 0);
    director->object().destroy();
    run(0.1);
    startDirector();
    const struct {
        CutsceneType type;
        CutsceneValue piece;
        ActorType subject;
    } cases[] = {
        {CutsceneType::EVENT_121_BowlerSledgingDiary_Tamsel_Sledging_Oskev_Withplayer_108,
         CutsceneValue::ASIA_CUP_BowlerSledging_89, ActorType::BOWLER},
        {CutsceneType::EVENT_89_BOWLER_GOING_TO_HIS_POSITION_77, CutsceneValue::BOWLER_GOING_TO_HIS_POSITION_77,
         ActorType::BOWLER},
        {CutsceneType::EVENT_75_BATSMAN_REACTION_1_63, CutsceneValue::BATSMAN_REACTION_1_63, ActorType::BATSMAN},
        {CutsceneType::EVENT_68_HALF_CENTURY_2019_56, CutsceneValue::HALF_CENTURY_2019_56, ActorType::BATSMAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(mq::enumName(c.type)));
        director->PlayEventCutscene(c.type, [](StateController&) {});
        mq::Timeline* timeline = director->GetCutSceneSequencerObject(c.piece);
        ASSERT_TRUE(timeline);
        mq::Object* subject = timeline->actor(mq::enumName(c.subject));
        ASSERT_TRUE(subject);
        ASSERT_NE(subject->getComponentInChildren<mq::players::PlayerFigure>(), nullptr) << "not the match's player";
        for (double t : {0.2, 1.0, 1.0}) {
            run(t);
            const mq::Object& eye = *director->cutsceneCamera;
            const auto& lens = *eye.getComponent<mq::Camera>();
            const mq::Vec3 chest =
                subject->getComponentInChildren<mq::Skeleton>()->bone(mq::HumanBone::Chest)->position();
            const mq::Vec3 to = chest - eye.position();
            const float off = glm::degrees(std::acos(glm::dot(mq::normalized(to), eye.forward())));
            EXPECT_LT(off, lens.fieldOfView / 2) << "he is out of the picture";
            EXPECT_LT(mq::magnitude(to), 20.f) << "he is a speck in the distance";
        }
        run(4);
    }
}

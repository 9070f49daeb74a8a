// A fielder with his figure and animator, driven by his own clips: the hand meets the
// ball at the sample he went for, a catch is held, and a pick-up ends in a throw.
#include "field_fixture.h"

#include "match/presentation/players/clip_library.h"
#include "match/running/cricket_shots.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/skeleton.h"

using namespace fieldtest;

namespace {

struct FieldWithFigures : Field {
    mq::AnimationSystem animation{world};
    match::CricketShots& shot = ballObject.addComponent<match::CricketShots>();

    FieldWithFigures() {
        mq::registerAnimationModule();
        mq::players::registerPlayerClips();
        // Each wears a card of his own, as a dressed side does.
        int shirt = 0;
        for (FielderScript* f : manager->allFielders()) {
            f->_BuildFigure = true;
            f->_PlayerName = "Fielder " + std::to_string(++shirt);
        }
        step();
    }

    /// Plays shots round the wicket until the side chooses `wanted` for one; whether it did.
    bool playUntil(State wanted, std::initializer_list<float> elevations, std::initializer_list<float> speeds) {
        for (float e : elevations)
            for (float v : speeds)
                for (float d = -170; d <= 170; d += 10) {
                    subState(SubState::INGAME_TAPTOCONTINUE);
                    subState(SubState::INGAME_OnShoot);
                    shot._ShotTimeCounter = 0;
                    ballObject.setPosition(kShootPos);
                    hit(launch(d, e, v), e > 8);
                    if (decide() && manager->finalFielderContainer.fielderState == wanted) return true;
                }
        return false;
    }
    /// Runs the flight clock with the frames, as the struck ball does, until `done` or `seconds`.
    template <class F>
    void fly(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
            shot._ShotTimeCounter += 1.f / 60;
            // The ball along its predicted path until a hand takes it.
            int k = std::min(static_cast<int>(shot._ShotTimeCounter / 0.02f), KWBBallPhysics::MAX_CHECKINDEX);
            if (!ballObject.parent() && k >= 0) ballObject.setPosition(physics._MainShotTrajctoryContainer[k]->pos);
            step();
            // Measured once the frame of the contact has posed him.
            if (contactPending && watched) reach = handToBallAtContact(*watched);
            contactPending = false;
        }
    }
    /// Watches a fielder's contact: `reach` is his hands' distance from the sample he went for.
    void watch(FielderScript& f) {
        watched = &f;
        collecting = FielderScript::OnFielderCollectingBallEvent().subscribe(
            [this](FielderScript* who) { contactPending = who == watched; });
    }
    FielderScript* watched = nullptr;
    bool contactPending = false;
    float reach = -1;
    mq::Subscription collecting;
    /// The distance from the chosen fielder's hands to his pick-up sample, taken when his hand meets it.
    float handToBallAtContact(FielderScript& f) {
        mq::Vec3 at = f.CurrPickPoint()->pos;
        auto& skeleton = *f.figure()->getComponent<mq::Skeleton>();
        float right = mq::distance(skeleton.bone(mq::HumanBone::PropR)->position(), at);
        float left = mq::distance(skeleton.bone(mq::HumanBone::PropL)->position(), at);
        return std::min(right, left);
    }
};

} // namespace

TEST_F(FieldWithFigures, ACatchIsHeldWithTheBallInTheHands) {
    manager->SetupField(FielderPreset::Defensive_02);
    ASSERT_TRUE(playUntil(State::FOR_CATCH, {30, 40, 50}, {22, 27, 32}));
    FielderScript& catcher = *manager->finalFielderContainer.finalFielder;
    int held = 0;
    watch(catcher);
    auto b =
        FielderScript::OnFielderEvent_Event().subscribe([&](FielderScript*, FielderScript::FielderEvent) { ++held; });
    fly([&] { return held > 0; }, 8);
    ASSERT_EQ(held, 1);
    EXPECT_GE(reach, 0);
    EXPECT_LT(reach, 0.3f) << mq::enumName(catcher._CatchType);
    EXPECT_TRUE(catcher.holdsBall());
    EXPECT_FALSE(catcher._PlayerName.empty());
    EXPECT_EQ(FielderScript::CATCH_FIELDERNAME(), catcher._PlayerName) << "the catch is credited to his card";
}

TEST_F(FieldWithFigures, APickUpEndsInOneThrowToTheKeeper) {
    manager->SetupField(FielderPreset::Defensive_01);
    ASSERT_TRUE(playUntil(State::PICKUP_THROW, {2}, {24}));
    FielderScript& fielder = *manager->finalFielderContainer.finalFielder;
    int throws = 0;
    mq::Vec3 target{0};
    watch(fielder);
    auto b = FielderScript::OnFielderThrowDataEvent().subscribe([&](FielderScript*, mq::Vec3 at, float time) {
        ++throws;
        target = at;
        EXPECT_GT(time, 0);
    });
    fly([&] { return throws > 0; }, 10);
    fly([] { return false; }, 1);
    ASSERT_EQ(throws, 1) << mq::enumName(fielder._CatchType);
    EXPECT_GE(reach, 0);
    EXPECT_LT(reach, 0.3f) << mq::enumName(fielder._CatchType);
    EXPECT_FALSE(fielder.holdsBall());
    EXPECT_GT(mq::magnitude(physics.mVelocity), 5.f);
    EXPECT_LT(target.z, -9.f) << "to the keeper behind the striker's stumps";
    EXPECT_EQ(FielderScript::CATCH_FIELDERNAME(), fielder._PlayerName) << "a run-out from his throw is his";
    // The next delivery starts with nobody credited.
    subState(SubState::INGAME_TAPTOCONTINUE);
    EXPECT_EQ(FielderScript::CATCH_FIELDERNAME(), "");
}

// The action replay: it records the delivery's samples and plays the same ones back (the
// striker's hands carried onto the ball at the contact included), the slider scrubs, it
// hands the match back exactly once however it ends, and a six's figures come from its
// path even when the path never bounces.

#include "cameras_fixture.h"

#include "match/batting/batsman_figure.h"
#include "match/cameras/replay_script.h"
#include "match/engine/state_controller.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/ui/slider.h"
#include "ui/match/replay_panel.h"

#include <cmath>
#include <vector>

namespace {

using namespace cameras_test;
using Status = match::ReplayScript::ReplayPlayStatus;

/// The replay panel as the match screen shows it, with a finger on the slider or not.
class FakePanel : public match::ReplayPanelView {
public:
    void ShowPanel(bool visible) override { shown = visible; }
    void SetSliderValue(float value) override { slider = value; }
    void SetPlayButton(bool visible, bool playing_) override {
        buttonShown = visible;
        playing = playing_;
    }
    bool IsSliderSelected() const override { return dragging; }
    void SetSixLabel(bool visible, const std::string& text, const mq::Vec2&) override {
        labelShown = visible;
        label = text;
    }
    mq::Vec2 PanelSize() const override { return {1920, 1080}; }

    bool shown = false, buttonShown = false, playing = false, dragging = false, labelShown = false;
    float slider = 0;
    std::string label;
};

class Replay : public CamerasFixture {
protected:
    void SetUp() override {
        CamerasFixture::SetUp();
        replay = obj("ReplayDirector")->getComponent<match::ReplayScript>();
        ASSERT_TRUE(replay);
        replay->AttachPanel(&panel);
    }

    /// Bowls and hits one ball, logging where the ball was at every recorded frame.
    void recordBall(const mq::Vec3& hitVelocity) {
        enter(SubState::INGAME_TAPTOCONTINUE);
        ball->object().setPosition({0.29f, 2.1f, 8});
        ball->mVelocity = {0, 1, -24};
        enter(SubState::INGAME_StartBowling);
        frames(20);
        enter(SubState::INGAME_ThrowBall);
        frames(20);
        hit(hitVelocity);
        frames(90);
        enter(SubState::INGAME_SetBallResult);
        ball->_IsKinematic = true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            step();
            recorded.push_back(ball->object().position());
        }
    }

    match::ReplayScript* replay = nullptr;
    FakePanel panel;
    std::vector<mq::Vec3> recorded;
};

TEST_F(Replay, PlaysBackTheSamplesItRecorded) {
    recordBall({6, 14, 26});
    ASSERT_TRUE(replay->ReplayRecorded());
    ASSERT_EQ(replay->SampleTimes().size(), recorded.size());
    const auto& states = replay->StateTimes();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]._SubState, SubState::INGAME_StartBowling);
    EXPECT_EQ(states[2]._SubState, SubState::INGAME_OnShoot);
    EXPECT_NEAR(states[2]._EndTime, replay->RecordingLength(), 1e-5f);

    handler->OnReplayStarted();
    replay->StartReplay();
    step();
    ASSERT_EQ(replay->PlayStatus(), Status::PLAYING);
    EXPECT_TRUE(panel.shown && panel.playing);
    // Every sample but the last, whose time ends the replay.
    for (std::size_t i = 0; i + 1 < recorded.size(); ++i) {
        step();
        ASSERT_LT(mq::distance(ball->object().position(), recorded[i]), 1e-3f) << "frame " << i;
    }
    // The replay camera rode along and kept the ball in its picture to the end.
    mq::Camera* camera = seen();
    ASSERT_TRUE(camera);
    EXPECT_EQ(&camera->object(), obj("Rigs/Replay"));
    const mq::Vec3 v = camera->worldToViewport(ball->object().position());
    EXPECT_GT(v.z, 0);
    EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << v.x << ", " << v.y;
    seconds(0.2f);
    EXPECT_EQ(replay->HandBacks(), 1);
    EXPECT_FALSE(panel.shown);
    EXPECT_EQ(replay->PlayStatus(), Status::NOT_PLAYING);
}

TEST_F(Replay, TheReplayedStrokeCarriesTheBatOntoTheBallAsTheLiveOneDid) {
    mq::players::registerPlayerClips();
    mq::Object& batting = world.create("Batting");
    mq::Object& at = world.create("Striker", &batting);
    auto& striker = at.addComponent<match::BatsmanFigure>();
    mq::Animator& anim = *striker.animator;
    mq::Object* hand =
        striker.figureObject->getComponent<mq::players::PlayerFigure>()->skeleton().bone(mq::HumanBone::HandR);
    ASSERT_TRUE(hand);
    // A left-hander stands mirrored as a whole and plays his strokes mirrored: the replay
    // shows them so, not as a right-hander's stroke from the other side of the stumps.
    for (const PlayerHandType side : {PlayerHandType::RIGHT_HAND, PlayerHandType::LEFT_HAND}) {
        const bool left = side == PlayerHandType::LEFT_HAND;
        SCOPED_TRACE(left ? "left-hander" : "right-hander");
        at.setPosition({left ? 0.78f : -0.2f, 0, -8.6f});
        at.setLocalScale({left ? -1.f : 1.f, 1, 1});
        striker.Dress(nullptr, side);
        anim.setOverride("EmptyBatsmaShot", mq::players::groundDrive(30));
        // Live, the hands are carried up to 0.4 m onto the ball over the frames round the contact.
        const mq::Vec3 reach{0.25f, -0.2f, 0.25f};
        auto weightAt = [](int frame) { return mq::clamp01(1 - std::abs(frame - 30) / 12.f); };
        std::vector<mq::Vec3> live;
        enter(SubState::INGAME_TAPTOCONTINUE);
        enter(SubState::INGAME_StartBowling);
        anim.play("Shot");
        for (int i = 0; i < 60; ++i) {
            striker.ReachBat(reach, weightAt(i));
            step();
            live.push_back(hand->position());
        }
        enter(SubState::INGAME_SetBallResult);
        striker.ReachBat(mq::Vec3(0), 0);

        replay->StartReplay();
        step();
        float furthest = 0;
        for (int i = 0; i + 1 < static_cast<int>(live.size()); ++i) {
            step();
            EXPECT_LT(mq::distance(hand->position(), live[static_cast<std::size_t>(i)]), 0.01f) << "frame " << i;
            furthest = std::max(furthest, mq::distance(live[static_cast<std::size_t>(i)], live.front()));
        }
        EXPECT_GT(furthest, 0.2f) << "the live hands were carried well away from the stroke's own path";
        replay->CbOnSkipButtonClicked();
        seconds(0.2f);
    }
}

TEST_F(Replay, TheReplayCameraKeepsTheBallInThePictureFromTheRelease) {
    for (float bearing = 0; bearing < 360; bearing += 45)
        for (float elevation : {5.f, 35.f}) {
            SCOPED_TRACE("bearing " + std::to_string(bearing) + ", elevation " + std::to_string(elevation));
            const float b = bearing * mq::kDeg2Rad, e = elevation * mq::kDeg2Rad;
            recorded.clear();
            ball->_IsKinematic = false;
            Constants::IS_LOFTED_SHOT = elevation > 12;
            recordBall(30.f * mq::Vec3(std::sin(b) * std::cos(e), std::sin(e), std::cos(b) * std::cos(e)));
            handler->OnReplayStarted();
            replay->StartReplay();
            step(2);
            int outside = 0;
            while (replay->PlayStatus() == Status::PLAYING) {
                step();
                if (replay->StateAt(replay->PlayPosition()) == SubState::INGAME_StartBowling) continue;
                const mq::Vec3 v = seen()->worldToViewport(ball->object().position());
                if (!(v.z > 0 && v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.98f)) ++outside;
            }
            EXPECT_EQ(outside, 0);
            seconds(0.5f);
            enter(SubState::INGAME_TAPTOCONTINUE);
        }
}

TEST_F(Replay, TheSliderScrubsAndPlayResumesFromThere) {
    recordBall({-10, 2, 28});
    handler->OnReplayStarted();
    replay->StartReplay();
    step(10);
    // Playback's own slider moves are not the player's.
    replay->CbOnSlideValChanged(0.1f);
    EXPECT_EQ(replay->PlayStatus(), Status::PLAYING);
    panel.dragging = true;
    replay->CbOnSlideValChanged(0.5f);
    panel.dragging = false;
    EXPECT_EQ(replay->PlayStatus(), Status::PAUSE);
    EXPECT_FALSE(panel.playing);
    const float at = replay->PlayPosition();
    EXPECT_NEAR(at, 0.5f * replay->LastSampleTime(), 1e-5f);
    // Between the two samples around that moment.
    const auto frame = static_cast<std::size_t>(at / kFrame);
    const mq::Vec3 p = ball->object().position();
    EXPECT_LT(mq::distance(p, recorded[frame]) + mq::distance(p, recorded[frame + 1]),
              1.05f * mq::distance(recorded[frame], recorded[frame + 1]) + 1e-3f);
    step(5);
    EXPECT_EQ(replay->PlayPosition(), at);
    replay->CbOnPlayButtonClikced();
    step(5);
    EXPECT_NEAR(replay->PlayPosition(), at + 5 * kFrame, 1e-4f);
    // The camera that rides with the ball is with it at once, however far the scrub jumped.
    for (float to : {0.9f, 0.45f, 0.7f}) {
        panel.dragging = true;
        replay->CbOnSlideValChanged(to);
        panel.dragging = false;
        const mq::Vec3 v = seen()->worldToViewport(ball->object().position());
        EXPECT_TRUE(v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f)
            << "scrubbed to " << to << ": " << v.x << ", " << v.y;
    }
}

TEST_F(Replay, HandsBackOnceHoweverItEnds) {
    struct Case {
        const char* name;
        GameEvents event;
        int pressesInTheWait; // 0 none, 1 skip, 2 play, 3 both
    } cases[] = {
        {"four, played out", GameEvents::FOUR, 0},        {"four, skipped", GameEvents::FOUR, 1},
        {"six, skipped in the wait", GameEvents::SIX, 1}, {"six, play pressed in the wait", GameEvents::SIX, 2},
        {"six, both in the wait", GameEvents::SIX, 3},    {"wicket", GameEvents::OUT_BOWLED, 0}};
    auto& controller = world.create("Engine").addComponent<StateController>();
    replay->_StateController = &controller;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorded.clear();
        ball->_IsKinematic = false;
        controller.currBallGameEvent = c.event;
        recordBall({3, 20, 30});
        replay->StartReplay();
        if (c.event != GameEvents::SIX && c.pressesInTheWait == 1) {
            step(10);
            replay->CbOnSkipButtonClicked();
            replay->CbOnSkipButtonClicked();
        } else {
            step(static_cast<int>(recorded.size()) + 3);
            // The replay has ended; a six holds its last frame for a second.
            if (c.pressesInTheWait & 1) replay->CbOnSkipButtonClicked();
            if (c.pressesInTheWait & 2) replay->CbOnPlayButtonClikced();
            step(3);
            if (c.pressesInTheWait & 2) replay->CbOnPlayButtonClikced();
        }
        seconds(1.5f);
        EXPECT_EQ(replay->HandBacks(), 1);
        EXPECT_EQ(world.clock().timeScale(), 1);
    }
}

TEST_F(Replay, TheMatchScreensPanelShowsTheReplayAndItsSkipHandsBack) {
    auto* real = obj("ReplayCanvas")->getComponent<ReplayPanel>();
    ASSERT_TRUE(real);
    replay->AttachPanel(real);
    mq::Object* band = obj("ReplayCanvas/Band");
    EXPECT_FALSE(band->activeSelf());
    recordBall({-4, 3, 30});
    replay->StartReplay();
    step(30);
    EXPECT_TRUE(band->activeSelf());
    EXPECT_GT(obj("ReplayCanvas/Band/Progress")->getComponent<mq::Slider>()->value(), 0.1f);
    real->CbOnPlayButtonClikced();
    EXPECT_EQ(replay->PlayStatus(), Status::PAUSE);
    real->CbOnSkipButtonClicked();
    EXPECT_FALSE(band->activeSelf());
    seconds(0.2f);
    EXPECT_EQ(replay->HandBacks(), 1);
}

TEST_F(Replay, ASixThatDoesNotBounceOnItsPathUsesItsLastSample) {
    match::TrajctoryList path;
    for (int i = 0; i < 120; ++i) {
        const float t = (i + 1) * 0.02f;
        path.push_back(match::makeSample({0.29f, 1 + 20 * t - 4.905f * t * t, -8.6f + 30 * t}, t));
    }
    match::CameraFeeds::queries().mainPath = [&path] { return &path; };
    for (int firstBounce : {-1, 1000}) {
        match::CameraFeeds::queries().firstBounceIndex = [firstBounce] { return firstBounce; };
        replay->OnBallShoot({0, 20, 30});
        // The highest point of the whole path, and the distance to its last sample.
        EXPECT_GT(replay->SixDistance(), 0);
        EXPECT_NEAR(replay->ActualDistance(), 30 * 2.4f, 1e-3f);
    }
    EXPECT_EQ(match::ReplayScript::FirstBounceOrLast(-1, 120), 119);
    EXPECT_EQ(match::ReplayScript::FirstBounceOrLast(40, 120), 40);
    EXPECT_EQ(match::ReplayScript::FirstBounceOrLast(-1, 0), -1);
    // An empty path gives no figures rather than reading outside it.
    path.clear();
    replay->OnBallShoot({0, 20, 30});
    EXPECT_EQ(replay->SixDistance(), 0);
}

} // namespace

/*
 * Shows an over's deliveries as growing lines while the camera follows one of them, then passes
 * the match on to bowler selection. HawkEye keeps a pool of line objects and hooks itself into the
 * controller's presentation on start. ShowHawkEye gives each line its path; the line's own
 * coroutine advances it, and the followed line calls back to move the camera. Meanwhile
 * viewSequence times the whole view from the longest path and ends in OnHawkEyeEnd. The leg-before
 * review uses the same line class and placeBallCopy, but steps its line itself.
 */
#include "match/keeping/hawk_eye.h"

#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/keeping/review_links.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/billboards.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/template.h"
#include "platform/ui/tween.h"

#include <fmt/format.h>

namespace {
/// The ball-tracking view shows the six deliveries of an over.
constexpr int kLines = 6;
/// Seconds: the wait after the longest line is complete, the closing camera move, and the
/// wait after it before the view ends.
constexpr float kAfterLines = 1, kClosingMove = 2, kAfterClosing = 4;
/// Metres: the drawn path's width and the ball at its head (a little larger than a ball, to be seen).
constexpr float kLineWidth = 0.07f, kBallMarkerRadius = 0.05f;
constexpr mq::Vec4 kBallMarkerColour{0.86f, 0.1f, 0.12f, 1};
} // namespace

// The copy uses the same mesh and material objects as the source ball, so a change to either shows
// on both. The position is in world space while the scale is copied as local, so a scaled parent
// affects the marker's size. A ball without a renderer gives a bare object.
mq::Object& placeBallCopy(mq::World& world, const mq::Object& ball, mq::Object* parent, const mq::Vec3& at) {
    mq::Object& copy = world.create("BallMarker", parent);
    copy.setPosition(at);
    copy.setLocalScale(ball.localScale());
    if (auto* r = ball.getComponent<mq::MeshRenderer>()) {
        auto& c = copy.addComponent<mq::MeshRenderer>();
        c.mesh = r->mesh;
        c.material = r->material;
    }
    return copy;
}

mq::LineRenderer* HawkEyeLineRender::Line() {
    if (!mLine) mLine = object().getComponent<mq::LineRenderer>();
    return mLine.get();
}

// Without an authored ball, the first child is taken as the ball, so child order matters in a
// template.
mq::Object* HawkEyeLineRender::Ball() {
    if (!_Ball && object().childCount() > 0) _Ball = object().child(0);
    return _Ball.get();
}

void HawkEyeLineRender::describe(mq::Fields& f) {
    f("_Ball", _Ball);
    f("mWaitTime", mWaitTime);
}

// Fills in whatever the template lacks, so a bare object still works as a line with a ball.
void HawkEyeLineRender::onCreate() {
    if (!Line()) {
        mLine = &object().addComponent<mq::LineRenderer>();
        mLine->width = {kLineWidth, kLineWidth};
        mLine->castShadows = false;
    }
    if (!Ball()) {
        mq::Object& ball = world().create("Ball", &object());
        auto& r = ball.addComponent<mq::MeshRenderer>();
        r.mesh = std::make_shared<mq::Mesh>(mq::Mesh::sphere(kBallMarkerRadius, 14, 10));
        r.material = mq::Material::make(kBallMarkerColour);
        r.material->emission = kBallMarkerColour * 0.35f;
        _Ball = &ball;
    }
}

// Spreads the colours evenly along the line: three colours get keys at 0, 0.5 and 1. A single
// colour is placed at both ends, which also avoids dividing by zero. An empty list leaves the
// present gradient.
void HawkEyeLineRender::SetGradient(const std::vector<mq::Vec4>& colours) {
    auto* line = Line();
    if (!line || colours.empty()) return;
    line->colour.keys.clear();
    for (std::size_t i = 0; i < colours.size(); ++i)
        line->colour.keys.push_back(
            {colours.size() == 1 ? 0.f : static_cast<float>(i) / (colours.size() - 1), colours[i]});
    if (colours.size() == 1) line->colour.keys.push_back({1, colours[0]});
}

void HawkEyeLineRender::AnimateLine(const match::TrajctoryList& traj, float speed, HawkEye* hawkEye, bool target) {
    _MyTrajList = traj;
    mHawkEyeRef = hawkEye;
    mIsTarget = target;
    // Despite its name, speed is the wait in seconds between samples, so a larger value grows the
    // line more slowly.
    mWaitTime = speed;
    mCounter = 0;
    if (auto* ball = Ball()) ball->setActive(true);
    // Draws the start at once. The path and target fields must already be set, because SetPostion
    // reads them.
    SetPostion(0);
    // Stops an earlier run first; two coroutines would both advance mCounter and the line would
    // grow at double pace.
    growing_.stop();
    growing_ = run(grow());
}

mq::Task HawkEyeLineRender::grow() {
    // A path of five samples takes four steps, and a path of one sample or none ends at once.
    while (mCounter + 1 < static_cast<int>(_MyTrajList.size())) {
        co_await mq::seconds(mWaitTime);
        ++mCounter;
        SetPostion(mCounter);
    }
}

// Compares in the form counter + 1 >= size, so an empty path counts as complete.
bool HawkEyeLineRender::IsComplete() const { return mCounter + 1 >= static_cast<int>(_MyTrajList.size()); }

void HawkEyeLineRender::SetPostion(int index) {
    int count = static_cast<int>(_MyTrajList.size());
    if (count == 0) return;
    // An index past either end is drawn as the nearest sample, so callers need not check the
    // range.
    int k = std::clamp(index, 0, count - 1);
    mq::Vec3 head = _MyTrajList[k] ? _MyTrajList[k]->pos : mq::Vec3(0);
    if (auto* ball = Ball()) ball->setPosition(head);
    if (auto* line = Line()) {
        line->useWorldSpace = true;
        line->points.resize(count);
        // The line keeps one point per sample, and those not yet reached are stacked on the head.
        // With five samples and k = 2 the points are p0, p1, p2, p2, p2, so the line visibly ends
        // at the ball.
        for (int j = 0; j < count; ++j) line->points[j] = j <= k && _MyTrajList[j] ? _MyTrajList[j]->pos : head;
    }
    if (mIsTarget && mHawkEyeRef) mHawkEyeRef->FollowTarget();
}

void HawkEye::describe(mq::Fields& f) {
    f("_HawkEyeLinerenderPrefab", _HawkEyeLinerenderPrefab);
    f("_LinerenderParent", _LinerenderParent);
    f("_HawkEyeCamera", _HawkEyeCamera);
    f("_GradiendtColorList", _GradiendtColorList);
    f("_UIColorList", _UIColorList);
    f("_FinalSpeed", _FinalSpeed);
    f("_FinalTarget", _FinalTarget);
    f("offset", offset);
    f("smoothSpeed", smoothSpeed);
    f.operation("PlayCameraAnim", [this](float t) { PlayCameraAnim(t); });
    f.operation("CbAdjustAnimationSpeed", [this] { CbAdjustAnimationSpeed(); });
}

void HawkEye::onCreate() {
    makeLines();
    if (_HawkEyeCamera) _HawkEyeCamera->object().setActive(false);
    if (!mAnim) mAnim = object().getComponent<mq::Animator>();
}

void HawkEye::makeLines() {
    // Does nothing once the pool exists, so onCreate and ShowHawkEye can both call it.
    if (!_HawkEyeLinerenderPrefab || !_HawkEyeLinerenderList.empty()) return;
    for (int i = 0; i < kLines; ++i) {
        auto& line = _HawkEyeLinerenderPrefab->instantiate<HawkEyeLineRender>(_LinerenderParent.get());
        line.object().setPosition(mq::Vec3(0));
        line.object().setRotation(mq::kIdentity);
        line.object().setActive(false);
        _HawkEyeLinerenderList.emplace_back(&line);
    }
}

void HawkEye::onStart() {
    if (!mStateControllerRef) mStateControllerRef = world().findComponent<StateController>(true);
    auto* controller = mStateControllerRef.get();
    if (!controller) return;
    if (!controller->_HawkEyeRef) controller->_HawkEyeRef = this;
    mq::Ref<HawkEye> self(this);
    mq::World* w = &world();
    // A condition installed earlier by someone else is kept. The default one asks for exactly six
    // recorded deliveries, so a shorter over is not shown.
    if (!controller->presentation.wantsHawkEye)
        controller->presentation.wantsHawkEye = [w] { return review_links::overDeliveries(*w).size() == kLines; };
    // This hook replaces whatever was there. If the view has gone by the time it is called, the
    // match goes straight to bowler selection instead of waiting for a view that cannot end.
    controller->presentation.showHawkEye = [self, controller] {
        if (self)
            self->ShowHawkEye(review_links::overDeliveries(self->world()), controller);
        else
            review_links::gotoBowlerSelection(controller);
    };
}

void HawkEye::update() {
    if (mChkCounter) counter += world().clock().deltaTime();
}

void HawkEye::ShowHawkEye(const HawkEyeDeliveryList& trajList, StateController* controller) {
    if (controller) mStateControllerRef = controller;
    makeLines();
    // Limited by both the pool and the recorded deliveries, so neither list is indexed past its
    // end.
    int lines = std::min<int>(static_cast<int>(_HawkEyeLinerenderList.size()), static_cast<int>(trajList.size()));
    if (lines == 0) {
        // With nothing to draw, the normal ending still runs, because it is what moves the match
        // on.
        OnHawkEyeEnd();
        return;
    }
    if (_HawkEyeCamera) _HawkEyeCamera->object().setActive(true);
    int followed = mq::Random::shared().range(0, lines);
    std::size_t longest = 0;
    for (int b = 0; b < lines; ++b) {
        auto& line = _HawkEyeLinerenderList[b];
        if (!line) continue;
        line->object().setActive(true);
        // The colours are stored in pairs: delivery 2 uses entries 4 and 5. When the list is too
        // short for a pair, the line keeps the gradient it has.
        if (b * 2 + 1 < static_cast<int>(_GradiendtColorList.size()))
            line->SetGradient({_GradiendtColorList[b * 2], _GradiendtColorList[b * 2 + 1]});
        match::TrajctoryList path = pathOf(trajList[b]._TrajctoryContainerList);
        mq::log::debug("Howkeye Count: {}", path.size());
        longest = std::max(longest, path.size());
        line->AnimateLine(path, _FinalSpeed, this, b == followed);
    }
    // A line made while the view was still being built makes its ball when first shown.
    auto& followedLine = _HawkEyeLinerenderList[followed];
    target = followedLine ? followedLine->Ball() : nullptr;
    if (_HawkEyeCamera && target) {
        mq::Object& cam = _HawkEyeCamera->object();
        // Sets the full camera position and aim once; from here FollowTarget changes only z.
        cam.setPosition(target->position() + offset);
        cam.lookAt(target->position());
    }
    UpdatehawkEyeUI(trajList);
    run(viewSequence(longest));
}

// Runs when the followed line gains a sample, not each frame. It covers the fraction smoothSpeed
// of the remaining distance: at 0.5, with the camera at z = 10 and 6 wanted, it moves to 8.
void HawkEye::FollowTarget() {
    if (!_HawkEyeCamera || !target) return;
    mq::Object& cam = _HawkEyeCamera->object();
    mq::Vec3 p = cam.position();
    float wanted = target->position().z + offset.z;
    p.z = mq::lerp(p.z, wanted, mq::clamp01(smoothSpeed));
    cam.setPosition(p);
}

mq::Task HawkEye::viewSequence(std::size_t longest) {
    // Waits until the longest line should be complete, plus a second: 60 samples at 0.05 s give 3
    // + 1 = 4 s.
    co_await mq::seconds(static_cast<float>(longest) * _FinalSpeed + kAfterLines);
    if (_HawkEyeCamera && _FinalTarget) {
        mq::Object& cam = _HawkEyeCamera->object();
        // The starting pose is captured once, so the move blends between two fixed poses.
        mq::Vec3 fromP = cam.position(), toP = _FinalTarget->position();
        mq::Quat fromR = cam.rotation(), toR = _FinalTarget->rotation();
        mq::Ref<mq::Object> camRef(&cam);
        // The followed line stops steering the camera once it closes.
        for (auto& line : _HawkEyeLinerenderList)
            if (line) line->mIsTarget = false;
        // The tween is not awaited, so the 4 s wait below starts together with it: 2 s of
        // movement, then about 2 s of holding still.
        mq::tween::value(cam, 0.f, 1.f, kClosingMove, [camRef, fromP, toP, fromR, toR](float u) {
            if (!camRef) return;
            camRef->setPosition(mq::lerp(fromP, toP, u));
            camRef->setRotation(mq::slerp(fromR, toR, u));
        });
    }
    co_await mq::seconds(kAfterClosing);
    mq::log::debug("EndHawkEye");
    OnHawkEyeEnd();
}

std::string HawkEye::RunText(GameEvents event) {
    switch (event) {
    case GameEvents::DOT:
    case GameEvents::MISS:
    case GameEvents::COUNT:
        return "0";
    case GameEvents::ONE:
        return "1";
    case GameEvents::TWO:
        return "2";
    case GameEvents::THREE:
        return "3";
    case GameEvents::FOUR:
        return "4";
    case GameEvents::SIX:
        return "6";
    case GameEvents::OUT:
    case GameEvents::OUT_DUCK:
    case GameEvents::OUT_BOWLED:
    case GameEvents::OUT_CAUGHT:
    case GameEvents::OUT_RUNOUT:
        return "W";
    // Events not listed above read NA, the same text as a slot with no delivery.
    default:
        return "NA";
    }
}

std::string HawkEye::OrdinalSuffix(int n) {
    // The last two digits are tested first, because 11 to 13 break the last-digit rule: 21 gives
    // st, but 11 and 111 give th.
    int lastTwo = std::abs(n) % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (std::abs(n) % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

std::string HawkEye::GetFinalOverText(int totalBalls, int remainingBalls) {
    // Integer division counts completed overs: 120 balls in total with 84 remaining gives 36 / 6 =
    // 6, shown as 6th.
    int n = (totalBalls - remainingBalls) / 6;
    return fmt::format("<size=30><color=#FFFFFFFF>{}</color></size><size=26><color=#5997C7FF>{} </color></size> "
                       "<size=30><color=#FFFFFFFF>Over</color></size>",
                       n, OrdinalSuffix(n));
}

void HawkEye::UpdatehawkEyeUI(const HawkEyeDeliveryList& trajList) {
    if (!display) return;
    display->ShowStrip(true);
    // Loops over the display's slots, not the deliveries, so spare slots are overwritten with NA
    // instead of keeping an earlier over's text. A slot with no colour of its own is white.
    for (int b = 0; b < display->SlotCount(); ++b) {
        mq::Vec4 colour = b < static_cast<int>(_UIColorList.size()) ? _UIColorList[b] : mq::Vec4(1);
        std::string text = b < static_cast<int>(trajList.size()) ? RunText(trajList[b]._MyGameEvent) : "NA";
        display->SetSlot(b, colour, text);
    }
    const Gamedata* data = mStateControllerRef ? mStateControllerRef->_GameData.get() : nullptr;
    display->SetTitle(data ? GetFinalOverText(data->TotalChallengeBalls, data->RemainingBalls) : "");
}

void HawkEye::OnHawkEyeEnd() {
    if (display) display->ShowStrip(false);
    if (_HawkEyeCamera) _HawkEyeCamera->object().setActive(false);
    for (auto& line : _HawkEyeLinerenderList)
        if (line) line->object().setActive(false);
    // Emptying the record makes the default wantsHawkEye condition false again until six new
    // deliveries are stored.
    review_links::clearOverDeliveries(world());
    review_links::gotoBowlerSelection(mStateControllerRef.get());
}

void HawkEye::PlayCameraAnim(float time) {
    if (mAnim) {
        // The playback rate is the inverse of 1.5 times the argument: a time of 2 gives a rate of
        // 1/3. The argument must be greater than zero.
        mAnim->setSpeed(1 / (1.5f * time));
        mAnim->play("hawkEyeCam");
    }
    mq::log::debug("time_ {}", 1.5f * time);
    counter = 0;
    mChkCounter = true;
}

// Returns the animation to normal speed and logs the seconds that update has counted since
// PlayCameraAnim.
void HawkEye::CbAdjustAnimationSpeed() {
    if (mAnim) mAnim->setSpeed(1);
    mq::log::debug("counter {}", counter);
}

#include "match/keeping/umpire.h"

#include "foundation/constants.h"
#include "match/engine/state_controller.h"
#include "match/keeping/keeping_figure.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

#include <algorithm>

void Umpire::describe(mq::Fields& f) {
    f("mAnim", mAnim);
    f("_CurrUmpire", _CurrUmpire);
    f.operation("PlayUmpireAnim", [this](UmpireAnimState s) { PlayUmpireAnim(s); });
}

void Umpire::onCreate() {
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) {
        object().setActive(false);
        return;
    }
    if (!_CurrUmpire) _CurrUmpire = &object();
    if (!mAnim) mAnim = &keeping_figure::ensureFigure(object(), keeping_figure::Role::Umpire);
}

void Umpire::onEnable() {
    // The umpire at the bowler's end is the one the match turns to.
    if (auto* controller = world().findComponent<StateController>(true); controller && !controller->_Umpire)
        controller->_Umpire = this;
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { onSubStateChanged(p, c); });
}

namespace {
/// Metres: the room an umpire keeps from a player, how far ahead of a running player he looks,
/// and from how far away a player no longer holds him off his mark.
constexpr float kRoom = 1.1f, kLookAhead = 4.f, kClear = 2.5f;
/// Metres a second: a player slower than this is not running at him; his step aside, and his
/// walk back to his mark.
constexpr float kRunning = 1.f, kStepAside = 3.5f, kWalkBack = 1.2f;
} // namespace

void Umpire::lateUpdate() { giveWay(world().clock().deltaTime()); }

void Umpire::giveWay(float seconds) {
    if (seconds <= 0 || !mBackToMark) {
        mLastSeen.clear();
        return;
    }
    const mq::Vec3 me = object().position();
    mq::Vec3 step{0};
    bool near = false;
    std::vector<std::pair<const mq::Object*, mq::Vec3>> seen;
    for (const auto* figure : mq::players::PlayerFigure::allIn(world())) {
        if (!mLive) break;
        const mq::Object& other = figure->object();
        if (!other.activeInHierarchy() || other.isChildOf(object()) || object().isChildOf(other)) continue;
        const mq::Vec3 at = other.position();
        seen.emplace_back(&other, at);
        mq::Vec3 r = me - at;
        r.y = 0;
        const float d = mq::magnitude(r);
        if (d < kClear) near = true;
        mq::Vec3 v{0};
        for (const auto& [o, was] : mLastSeen)
            if (o == &other) v = (at - was) / seconds;
        v.y = 0;
        const float speed = mq::magnitude(v);
        if (speed > kRunning) {
            // Off the line that he runs along, to the side the umpire already stands on.
            const mq::Vec3 along = v / speed;
            const float ahead = glm::dot(r, along);
            mq::Vec3 lateral = r - along * ahead;
            const float off = mq::magnitude(lateral);
            if (ahead > -kRoom && ahead < kLookAhead && off < kRoom) {
                near = true;
                const mq::Vec3 side = off > 1e-3f ? lateral / off : mq::Vec3(along.z, 0, -along.x);
                step += side * std::min(kRoom - off, kStepAside * seconds);
                continue;
            }
        }
        if (d < kRoom && d > 1e-3f) step += r / d * std::min(kRoom - d, kStepAside * seconds);
    }
    mLastSeen = std::move(seen);
    if (!near && mDisplaced) {
        mq::Vec3 back = mMark - me;
        back.y = 0;
        const float left = mq::magnitude(back);
        if (left > 1e-3f) step = back * std::min(1.f, kWalkBack * seconds / left);
    }
    if (mq::magnitude(step) <= 1e-5f) return;
    object().setPosition(me + step);
    mDisplaced = mq::magnitude(mq::Vec3(me.x + step.x - mMark.x, 0, me.z + step.z - mMark.z)) > 1e-3f;
}

void Umpire::PlayUmpireAnim(UmpireAnimState umpireAnimState) {
    if (mAnim) mAnim->setTrigger(mq::enumName(umpireAnimState));
}

void Umpire::onSubStateChanged(SubState, SubState current) {
    if (current == SubState::INGAME_OnShoot && !mLive) {
        mMark = object().position();
        mDisplaced = false;
    }
    mLive = current == SubState::INGAME_OnShoot || current == SubState::INGAME_SetBallResult;
    mBackToMark = mLive || current == SubState::INGAME_TAPTOCONTINUE;
    // The next ball finds him on his mark, however far he had to go.
    if (current == SubState::INGAME_ShowPitch && mDisplaced) {
        object().setPosition(mMark);
        mDisplaced = false;
    }
    if (!mAnim) return;
    if (current == SubState::INGAME_OnShoot)
        mAnim->crossFade("umpireIdle_StartBowling", 0.2f);
    else if (current == SubState::INGAME_TAPTOCONTINUE)
        mAnim->play("umpireStatic");
}

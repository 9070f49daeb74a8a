#include "match/cutscenes/cutscene_focus.h"

#include "foundation/game_utils.h"
#include "match/cutscenes/cutscene_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/depth_of_field.h"
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace match {

namespace {
/// Where the lens looks at a player without a skeleton: the height of his chest and face.
constexpr float kSubjectHeight = 1.4f;
/// The effect's focus range, as a share of the subject's distance (at least kLeastRange metres):
/// a quarter of it either side of him stays sharp, so that the men beside him do too.
constexpr float kRangeShare = 1.5f, kLeastRange = 4;
/// The range asked for a group, as a share of the depth from its nearest to its furthest man.
/// The blur grows from the focus in proportion to the depth off it: at four times the depth
/// the men at either end of a line blur by an eighth of the largest disc, which reads as sharp,
/// where twice the depth left the front man of a line soft.
constexpr float kSpanShare = 4;
/// Men of the piece this far beyond the close shot's distance (as a share of it) still count
/// as the group in the picture; the widest half angle taken as the picture's.
constexpr float kGroupShare = 2, kWidestHalf = 1.2f;

/// Where the lens looks at an actor: his chest when he has a skeleton, which is where his body
/// is even when a clip has carried it away from the object's own place (the bowler's object
/// stays at his release spot while his follow-through and walk back move his figure).
mq::Vec3 subjectOf(const mq::Object& actor) {
    if (const auto* skeleton = actor.getComponentInChildren<mq::Skeleton>(false))
        if (const mq::Object* chest = skeleton->bone(mq::HumanBone::Chest)) return chest->position();
    return actor.position() + mq::Vec3(0, kSubjectHeight, 0);
}
} // namespace

bool CutsceneFocus::shown(const mq::Object& actor) {
    if (!actor.activeInHierarchy()) return false;
    // Nothing made, destroyed or moved in the tree: the same renderers are under each actor.
    if (world().compositionVersion() != renderersAt_) {
        renderers_.clear();
        renderersAt_ = world().compositionVersion();
    }
    auto [at, fresh] = renderers_.try_emplace(&actor);
    if (fresh)
        for (const auto* r : actor.getComponentsInChildren<mq::Renderer>(true)) at->second.push_back(r);
    for (const auto* r : at->second)
        if (r->enabled() && !r->isDestroying() && r->object().activeInHierarchy()) return true;
    return false;
}

void CutsceneFocus::onCreate() {
    camera_ = get<mq::Camera>();
    dof_ = get<mq::DepthOfFieldEffect>();
    if (dof_) dof_->setEnabled(false);
}

void CutsceneFocus::lateUpdate() {
    auto* director = CutsceneManager::Instance();
    if (!dof_ || !camera_ || !director) return;
    const mq::Vec3 eye = object().position(), ahead = object().forward();
    const float cone = std::cos(kSubjectAngle * mq::kPi / 180);
    // The picture's half width as an angle: the men of the piece within it stay sharp too.
    const float halfHeight = camera_->fieldOfView * 0.5f * mq::kPi / 180;
    const float picture = std::cos(std::min(std::atan(std::tan(halfHeight) * camera_->aspect()), kWidestHalf));
    float nearest = kCloseShot, first = 0, last = 0;
    bool found = false;
    for (const auto& entry : director->actorData) {
        const mq::Object* actor = entry.actor.get();
        if (!actor || !shown(*actor)) continue;
        const mq::Vec3 to = subjectOf(*actor) - eye;
        const float along = glm::dot(to, ahead), far = mq::magnitude(to);
        if (along <= 0 || along < picture * far || along >= kCloseShot * kGroupShare) continue;
        first = first == 0 ? along : std::min(first, along);
        last = std::max(last, along);
        if (along < cone * far || along >= nearest) continue;
        nearest = along;
        found = true;
    }
    const bool blur = found && DeviceInfo::GetQuality() >= kLevel;
    if (blur) {
        // The subject and every other man of the piece in the picture: the focus between the
        // nearest and the furthest of them, its range reaching both.
        first = std::min(first, nearest);
        last = std::max(last, nearest);
        dof_->focusDistance = (first + last) / 2;
        dof_->focusRange = std::max({kLeastRange, dof_->focusDistance * kRangeShare, (last - first) * kSpanShare});
    }
    if (dof_->enabled() != blur) dof_->setEnabled(blur);
}

void CutsceneFocus::onDisable() {
    if (dof_) dof_->setEnabled(false);
}

} // namespace match

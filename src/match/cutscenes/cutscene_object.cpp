/*
 * Plays one piece of a cut-scene on its timeline with actors borrowed from the match. InitPlayers
 * binds actors to the timeline's groups by role name and notes where they stood, and
 * ResetActorPosiitons later uses those notes to put them back and unbind them, so it must come
 * second. While the piece plays, lateUpdate corrects the camera after the timeline has posed it.
 * Markers pass through onMarker, which adjusts playback before it raises their text for listeners.
 */
#include "match/cutscenes/cutscene_object.h"

#include "match/engine/state_controller.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/timeline.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

#include <cmath>

namespace {
constexpr std::string_view kNoActor = "NO_ACTOR";
constexpr float kSkipSpeed = 20;
/// How far (metres) a piece must have moved an actor from where he was lent for it to have placed him.
constexpr float kMoved = 0.01f;

// Groups with no name or with the placeholder name keep whatever the timeline gave them and are
// never lent a player.
bool bindable(std::string_view groupName) { return !groupName.empty() && groupName != kNoActor; }

} // namespace

mq::StaticEvent<std::string_view>& CutsceneObject::OnCutsceneObjCallback() {
    static mq::StaticEvent<std::string_view> event;
    return event;
}

void CutsceneObject::onCreate() {
    if (!cutscene) cutscene = get<mq::Timeline>();
}

void CutsceneObject::onEnable() {
    if (!cutscene) cutscene = get<mq::Timeline>();
    if (cutscene) listen(cutscene->marker, [this](const mq::TimelineMarker& m) { onMarker(m); });
}

void CutsceneObject::describe(mq::Fields& f) { f("name", name); }

// Widens the vertical field on a screen narrower than the framed one, so the picture's width stays
// the same. At half the framed aspect, 40 degrees becomes about 72.1: tan 20 is 0.364, doubled
// 0.728, whose arc tangent is 36.05. A wider screen, or an aspect of zero or less, leaves it
// unchanged.
float CutsceneObject::fieldOfViewKeepingWidth(float fieldOfView, float aspect) {
    if (aspect <= 0 || aspect >= kFramedAspect) return fieldOfView;
    const float halfHeight = std::tan(fieldOfView * mq::kDeg2Rad / 2) * kFramedAspect / aspect;
    return 2 * std::atan(halfHeight) / mq::kDeg2Rad;
}

void CutsceneObject::keepWidth() {
    mq::Object* object = cutscene ? cutscene->camera.get() : nullptr;
    auto* camera = object ? object->getComponent<mq::Camera>() : nullptr;
    if (!camera || !cutscene->playing()) {
        widenedTo_ = -1;
        return;
    }
    // The timeline poses the lens afresh each frame it moves; one that stands still keeps
    // the field already widened.
    if (camera->fieldOfView == widenedTo_) return;
    // The widened value is remembered so that the next frame can tell it from a fresh pose; -1
    // stands for none, as no lens has a negative field.
    widenedTo_ = camera->fieldOfView = fieldOfViewKeepingWidth(camera->fieldOfView, camera->aspect());
}

void CutsceneObject::lateUpdate() {
    if (keepsWidth) keepWidth();
    mq::Object* camera = cutscene ? cutscene->camera.get() : nullptr;
    mq::Object* actor = cutscene && !follow.empty() ? cutscene->actor(follow) : nullptr;
    if (!camera || !actor || !cutscene->playing()) {
        // Dropping the offset makes the next playing measure the actor's place anew.
        carry_.reset();
        return;
    }
    // The timeline has posed its camera this frame unless the piece stands still (paused).
    if (carry_ && cutscene->time() == carriedAt_) return;
    // The offset is measured once per playing and then held, so the camera keeps its own moves and
    // does not jitter with the actor's steps.
    if (!carry_) {
        // Where he is: his chest when he has a skeleton (a clip may have carried his body away
        // from his object), on the grass. A piece that walks him along a path of its own was
        // framed for him on that path: it is then the path's place that he is carried from.
        mq::Vec3 at = actor->position();
        if (const auto* skeleton = actor->getComponentInChildren<mq::Skeleton>(false))
            if (const mq::Object* chest = skeleton->bone(mq::HumanBone::Chest)) at = chest->position();
        mq::Vec3 from = followFrom;
        const auto& groups = cutscene->groups();
        for (std::size_t g = 1; g < groups.size() && g - 1 < defaultPositions.size(); ++g)
            if (groups[g].name == follow && mq::distance(actor->position(), defaultPositions[g - 1]) > kMoved)
                from = actor->position();
        // Height is left out so the framing stays level. A chest at (5, 1.3, 2) and a framed place
        // of (3, 0, 1) give an offset of (2, 0, 1).
        carry_ = mq::Vec3(at.x - from.x, 0, at.z - from.z);
    }
    carriedAt_ = cutscene->time();
    camera->setPosition(camera->position() + *carry_);
}

void CutsceneObject::PlayCutscene(bool) {
    if (!cutscene) return;
    // Undoes the fast speed that SkipTo may have left from an earlier playing.
    cutscene->setSpeed(1);
    cutscene->play();
}

void CutsceneObject::Stop() {
    if (cutscene) cutscene->stop();
}

void CutsceneObject::Pause() {
    if (cutscene) cutscene->setPaused(true);
}

void CutsceneObject::Resume() {
    if (cutscene) cutscene->setPaused(false);
}

void CutsceneObject::Skip() {
    if (cutscene) cutscene->skipToNextSection();
}

// Runs the piece fast instead of jumping, so ten seconds pass in half a second. The TOSS_UI marker
// brings the speed back to 1.
void CutsceneObject::SkipTo() {
    if (!cutscene) return;
    mq::log::info("Skip time: {}", cutscene->speed());
    cutscene->setSpeed(kSkipSpeed);
}

void CutsceneObject::InitPlayers(const std::vector<CutsceneActorsData>& actorData, StateController* stateController) {
    refStateController = stateController;
    if (!cutscene) return;
    const auto& groups = cutscene->groups();
    // Group 0 is never lent an actor, so group g keeps its placement in slot g - 1.
    const std::size_t slots = groups.empty() ? 0 : groups.size() - 1;
    defaultPositions.assign(slots, mq::Vec3(0));
    defaultRotations.assign(slots, mq::kIdentity);
    for (std::size_t g = 1; g < groups.size(); ++g) {
        const std::string groupName = groups[g].name;
        if (!bindable(groupName)) continue;
        auto role = mq::enumFromName<ActorType>(groupName);
        if (!role) continue;
        for (auto& entry : actorData) {
            if (entry.actorType != *role || !entry.actor) continue;
            cutscene->bind(groupName, entry.actor.get());
            defaultPositions[g - 1] = entry.actor->position();
            defaultRotations[g - 1] = entry.actor->rotation();
        }
    }
}

void CutsceneObject::InitCommentaryState(CommentryLanguage language) {
    if (!cutscene) return;
    const std::string track(mq::enumName(language));
    // Only switches on the tracks named after the language; tracks of other languages stay as they
    // were.
    for (auto& group : cutscene->groups())
        for (auto& t : group.tracks)
            if (t.name == track) cutscene->setTrackActive(group.name, track, true);
}

void CutsceneObject::ResetActorPosiitons(const std::vector<CutsceneActorsData>& actorData) {
    if (!cutscene) return;
    // The rewind comes first, so any pose it gives the actors is overwritten by the saved
    // placements.
    cutscene->setTime(0);
    const auto& groups = cutscene->groups();
    for (std::size_t g = 1; g < groups.size() && g - 1 < defaultPositions.size(); ++g) {
        const std::string groupName = groups[g].name;
        if (!bindable(groupName)) continue;
        auto role = mq::enumFromName<ActorType>(groupName);
        if (!role) continue;
        for (auto& entry : actorData) {
            if (entry.actorType != *role || !entry.actor) continue;
            entry.actor->setPosition(defaultPositions[g - 1]);
            entry.actor->setRotation(defaultRotations[g - 1]);
            cutscene->bind(groupName, nullptr);
        }
    }
}

void CutsceneObject::onMarker(const mq::TimelineMarker& marker) {
    const std::string text = marker.text;
    // Pausing comes before the raise: a listener may resume the piece at once, and the reverse
    // order would leave it stopped.
    if (text == "BATTING_BOWLING_UI" || text == "PAUSE")
        Pause();
    else if (text == "TOSS_UI" && cutscene)
        cutscene->setSpeed(1);
    OnCutsceneObjCallback().raise(text);
}

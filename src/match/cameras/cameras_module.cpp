/*
 * Adds the component types of the match cameras and the replay to the one shared registry, pairing
 * each C++ type with a text key.
 */
#include "match/cameras/cameras_module.h"

#include "match/cameras/camera_feeds.h"
#include "match/cameras/camera_follow_target.h"
#include "match/cameras/camera_handler.h"
#include "match/cameras/purpose_camera_drivers.h"
#include "match/cameras/purpose_cameras.h"
#include "match/cameras/replay_script.h"
#include "match/cameras/shot_camera_lerp_manager.h"
#include "platform/scene/component_registry.h"

void registerCamerasModule() {
    auto& r = mq::ComponentRegistry::shared();
    // The keys are plain text that the compiler does not tie to the types. Renaming a class
    // therefore leaves its key as it was, while changing a key cuts off content that still uses
    // the old one. The spelling has to match exactly, including the odd one in the last entry.
    r.add<match::CameraHandler>("CameraHandler");
    r.add<match::CameraFeedRelay>("CameraFeedRelay");
    r.add<match::ShotCameraLerpManager>("ShotCameraLerpManager");
    r.add<match::CameraFollowTarget>("CameraFollowTarget");
    r.add<match::Camera_Bowling>("Camera_Bowling");
    r.add<match::Camera_BowlingInGame>("Camera_BowlingInGame");
    r.add<match::Camera_ShotPlayed>("Camera_ShotPlayed");
    r.add<match::Camera_ShotPlayedInGame>("Camera_ShotPlayedInGame");
    r.add<match::Camera_Edges>("Camera_Edges");
    r.add<match::Camera_EdgesInGame>("Camera_EdgesInGame");
    r.add<match::Camera_Collect>("Camera_Collect");
    r.add<match::Camera_Throw>("Camera_Throw");
    r.add<match::Camera_ThrowInGame>("Camera_ThrowInGame");
    r.add<match::ReplayScript>("ReplayScript");
    r.add<match::ReplayObejctContainer>("ReplayObejctContainer");
}

#pragma once
// Clips, controllers and timelines by name, read once and shared. Files live under the
// content folder of the asset registry (platform/scene/assets.h), named by their path
// below their folder: "batting/cover_drive" is clips/batting/cover_drive.clip.xml, and
// likewise clips/NAME.controller.xml and cutscenes/NAME.timeline.xml. Clips built in code
// (a clip library posed by targets) are added by name and found first. A bad file
// throws AnimationFileError naming the file and line; a name with no file gives null.

#include "platform/animation/animation_file.h"
#include "platform/animation/clip.h"
#include "platform/animation/controller.h"

#include <memory>
#include <string>
#include <string_view>

namespace mq {

class TimelineAsset;

class AnimationAssets {
public:
    static void addClip(ClipPtr clip);
    static ClipPtr clip(std::string_view name);
    static ControllerPtr controller(std::string_view name);
    static std::shared_ptr<const TimelineAsset> timeline(std::string_view name);
    /// Forgets every clip, controller and timeline (also on process reset).
    static void clear();
};

/// Registers the animation components (Animator, Timeline, Skeleton) for content files and the asset
/// kinds "clip", "controller" and "timeline" (so that a component field `const
/// AnimationClip* clip;` reads a clip by name). Called once by the app and by tests.
void registerAnimationModule();

} // namespace mq

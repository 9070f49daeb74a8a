#pragma once
// Clips, controllers and timelines by name, read once and shared. Files live under the
// content folder: clips/**/NAME.clip.xml, clips/**/NAME.controller.xml and
// cutscenes/**/NAME.timeline.xml. Clips built in code (a clip library posed by targets)
// are added by name and found first. A file with an error throws AnimationFileError
// naming the file and line; a name with no file gives null.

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
    /// The content folder (default "content"); forgets what was read from the old one.
    static void setContentRoot(std::string folder);
    static void addClip(ClipPtr clip);
    static ClipPtr clip(std::string_view name);
    static ControllerPtr controller(std::string_view name);
    static std::shared_ptr<const TimelineAsset> timeline(std::string_view name);
    /// Forgets every clip, controller and timeline (also on process reset).
    static void clear();
};

} // namespace mq

#pragma once
// The vocabulary that the match cameras share: the track points that the shot rig and
// the replay camera stand at, and the depth of each family of cameras. Several match
// cameras are enabled at once after a hit (the shot rig and the purpose cameras both
// react to it); the renderer draws the highest depth last, so the depths below decide
// which view the viewer sees while they overlap.

#include "platform/core/enum.h"

/// Where a following camera stands, by the direction the ball travels. The shot rig
/// chooses FRONT..BACK_RIGHT; the replay camera also stands at SHORT_FRONT_LEFT and
/// SHORT_FRONT_RIGHT.
MQ_ENUM(Tracks, FRONT, BACK, FRONT_LEFT, FRONT_RIGHT, BACK_LEFT, BACK_RIGHT, SHORT_FRONT, SHORT_BACK, SHORT_FRONT_LEFT,
        SHORT_FRONT_RIGHT, SHORT_BACK_LEFT, SHORT_BACK_RIGHT)

namespace match::camera_depth {
/// The batsman rig (bowling camera, broadcast views) and the shot rig.
inline constexpr float kRigs = 0;
/// The shot-played and edge cameras.
inline constexpr float kShotAndEdge = 10;
inline constexpr float kCollect = 20;
inline constexpr float kThrow = 30;
/// The replay camera and the review's cuts.
inline constexpr float kReplay = 40;
/// A cut-scene's own camera wins over every match camera.
inline constexpr float kCutscene = 50;
} // namespace match::camera_depth

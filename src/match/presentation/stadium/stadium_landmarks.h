#pragma once
// The landmark that tells a ground from every other one, beyond its stands: a pavilion, a
// clock tower, a big screen, a gasholder's frame, a domed monument, a fort on its hill, a
// city's towers, or the hills and mountains behind.

#include "foundation/game_enums.h"
#include "platform/core/enum.h"
#include "platform/render/mesh.h"

namespace match {

MQ_ENUM(Landmark, NONE, PAVILION, CLOCK_TOWER, BIG_SCREEN, GASHOLDER, DOME, FORT, SKYLINE, HILLS, MOUNTAINS)

/// A landmark's surfaces: what the light falls on, and what shines by itself (lit windows, a
/// screen's picture), in world space.
struct LandmarkMeshes {
    mq::Mesh lit, glowing;
};

/// How many forms a landmark may take (a city's towers have that many; others one).
constexpr int kLandmarkForms = 5;

/// A landmark in one of its forms, centred on the direction `degrees` (from +z towards +x),
/// beginning `from` metres from the middle, as it looks at a time of day; `seed` varies a
/// skyline or a range.
LandmarkMeshes landmarkMeshes(Landmark landmark, int form, float degrees, float from, StadiumTime time, unsigned seed);

} // namespace match

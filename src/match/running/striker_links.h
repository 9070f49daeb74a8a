#pragma once
// What the struck ball and the runners ask of the striker. Each call copes with a striker
// who is not in the scene.

#include "match/batting/batting_types.h"

#include <string>

namespace mq {
class World;
}

namespace match {
class BatsmanController;
}

namespace match::striker_links {

/// The striker of the match scene, or null.
BatsmanController* striker(mq::World& world);
/// He is playing a defence.
bool defensiveShot(const BatsmanController& striker);
/// The selection grade of the shot he is playing.
ShotSelectionResult shotSelection(const BatsmanController& striker);
/// The ball met his body at the named collider.
void bodyHit(BatsmanController& striker, const std::string& collider);
void highlighter(BatsmanController& striker, bool show);

} // namespace match::striker_links

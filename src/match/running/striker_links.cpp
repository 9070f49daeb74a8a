/*
 * Passes each request straight to the batsman's controller, so users of the header need only its
 * forward declaration; striker can return null while the others take a reference, so the pointer
 * must be tested first.
 */
#include "match/running/striker_links.h"

#include "match/batting/batsman_controller.h"
#include "platform/core/world.h"

namespace match::striker_links {

BatsmanController* striker(mq::World& world) { return world.findComponent<BatsmanController>(true); }

bool defensiveShot(const BatsmanController& striker) { return striker.IsDefensiveShotPlaying(); }

ShotSelectionResult shotSelection(const BatsmanController& striker) { return striker.GetCurrentShotSelection(); }

void bodyHit(BatsmanController& striker, const std::string& collider) { striker.OnBatsmanBodyHit(collider); }

void highlighter(BatsmanController& striker, bool show) { striker.ToggleHighlighter(show); }

} // namespace match::striker_links

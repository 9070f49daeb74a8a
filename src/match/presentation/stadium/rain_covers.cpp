/*
 * Swaps the sheets for the stumps when the rain event reports play stopped, and back otherwise,
 * starting uncovered at each enable.
 */
#include "match/presentation/stadium/rain_covers.h"

#include "match/engine/dls_script.h"
#include "platform/core/object.h"

namespace match {

void RainCovers::onEnable() {
    Cover(false);
    listen(DLSScript::OnPlayStoppedByRain(), [this](bool stopped) { Cover(stopped); });
}

void RainCovers::Cover(bool stopped) {
    if (sheets) sheets->setActive(stopped);
    if (stumps) stumps->setActive(!stopped);
}

} // namespace match

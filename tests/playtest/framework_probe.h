#pragma once
// Reports the open screen and the open popups of the screen framework to the driver's look.

namespace playtest {

/// Fills gameProbe()'s screen and popups from the framework.
void probeScreensAndPopups();

} // namespace playtest

#pragma once

/// Registers the face-off and the result of a match against another player's squad.
void registerVersusModule();

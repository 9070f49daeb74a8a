#pragma once
// Registers the cut-scene director's components with the content system, for the scene and layout files.

void registerCutscenesModule();

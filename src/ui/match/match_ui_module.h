#pragma once
// Registers the match screen's components and popups with the content system, for the scene and layout files.

void registerMatchUiModule();

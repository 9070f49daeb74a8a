#pragma once
// Registers the batsman's components with the content system, for the scene and layout files.

void registerBattingModule();

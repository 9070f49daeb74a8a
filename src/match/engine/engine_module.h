#pragma once
// Registers the match machine's components with the content system, for the scene and layout files.

void registerMatchEngineModule();

#pragma once
// Registers the match cameras' and the replay's components with the content system, for the scene and layout files.

void registerCamerasModule();

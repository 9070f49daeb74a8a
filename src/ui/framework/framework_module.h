#pragma once
// Registers the screen and popup framework with the content system: its components by
// class name, for the scene and layout files. Call once at start-up, after the toolkit.

void registerFrameworkModule();

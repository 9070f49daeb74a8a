#pragma once
// Registers the menus' components with the content system, for the scene and layout files.

void registerMenusModule();

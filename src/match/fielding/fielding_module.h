#pragma once
// Registers the fielders' components with the content system, for the scene and layout files.

void registerFieldingModule();

#pragma once
// Registers the sides' components with the content system, for the scene and layout files: the
// squad points, the team carousels, the team sheets' download and the customisation screen.

void registerTeamsModule();

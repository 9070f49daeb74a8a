#pragma once
// Registers the commentary's and the match sounds' components with the content system, for the scene and layout files.

void registerCommentaryModule();

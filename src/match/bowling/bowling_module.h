#pragma once
// Registers the bowler's and the ball's components with the content system, for the scene and layout files.

void registerBowlingModule();

#pragma once
// Registers the keeper's, the stumps' and the umpires' components with the content system, for the scene and layout
// files.

void registerKeepingModule();

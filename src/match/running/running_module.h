#pragma once
// Registers the hit ball's and the runners' components with the content system, for the scene and layout files.

void registerRunningModule();

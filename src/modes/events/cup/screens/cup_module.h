#pragma once
// The cup event's screens, panels and popups, registered with the content system.

void registerCupModule();

#pragma once
// Registers the customisation screen, its item lists, cards and popups, and its preview player.

void registerCustomisationModule();

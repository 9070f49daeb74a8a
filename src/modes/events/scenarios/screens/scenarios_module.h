#pragma once

/// Registers the scenario mode's screens, popups and widgets by name.
void registerScenariosModule();

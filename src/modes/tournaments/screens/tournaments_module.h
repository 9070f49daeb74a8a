#pragma once
// Registers the tournament screens and their widgets by name.

void registerTournamentsModule();

#pragma once
// The online services' components, by name for scene files.

/// Registers the request sender and the games-service, analytics and content components.
void registerOnlineModule();

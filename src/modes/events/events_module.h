#pragma once
// Registers the events' components with the content system, for the scene and layout files: the
// cup event's state across the menu and the match.

void registerEventsModule();

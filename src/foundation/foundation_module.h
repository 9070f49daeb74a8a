#pragma once
// Registers the component classes of the foundation and of the record folders, so that
// scene files can put them on objects. The app and tests call it once at start-up.

void registerFoundationComponents();

#pragma once

/// Registers the EXTRAS tab and its profile.
void registerExtrasModule();

#pragma once
// Registers the economy's components with the content system, for the scene and layout files: the
// wallet and the level, the card display, the adverts and the daily reward.

void registerEconomyModule();

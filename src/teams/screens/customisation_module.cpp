/*
 * Enters the customisation components in the shared registry, each under a string spelled like its
 * class.
 */
#include "teams/screens/customisation_module.h"

#include "platform/scene/component_registry.h"
#include "teams/screens/customisation_screen.h"
#include "teams/screens/item_card.h"
#include "teams/screens/item_selection.h"
#include "teams/screens/preview_player.h"

void registerCustomisationModule() {
    // Held by reference, so the entries land in the shared registry and not in a copy.
    auto& r = mq::ComponentRegistry::shared();
    // The string is separate from the type: renaming a class leaves its registered name unchanged.
    r.add<UIScreenCharacterCustomization>("UIScreenCharacterCustomization");
    r.add<PlayerCustomizationHandler>("PlayerCustomizationHandler");
    r.add<CustomInfoPanel>("CustomInfoPanel");
    r.add<CustomizationDescriptionPopup>("CustomizationDescriptionPopup");
    r.add<SloganInfoPanel>("SloganInfoPanel");
    r.add<CustomBallSelection>("CustomBallSelection");
    r.add<CustomBatSelection>("CustomBatSelection");
    r.add<CustomFlagSelection>("CustomFlagSelection");
    r.add<CustomSquadSelection>("CustomSquadSelection");
    r.add<CustomBannerSelection>("CustomBannerSelection");
    r.add<CustomKitSelection>("CustomKitSelection");
    r.add<CustomKitBagSelection>("CustomKitBagSelection");
}

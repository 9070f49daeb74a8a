/*
 * Ties each component's text name to its class, so that content can ask for a component by name
 * and the registry knows which type to make.
 */
#include "teams/screens/teams_module.h"

#include "platform/scene/component_registry.h"
#include "teams/model/squad_points_logic.h"
#include "teams/screens/card_info_popup.h"
#include "teams/screens/customisation_screen.h"
#include "teams/screens/duplicate_cards.h"
#include "teams/screens/item_card.h"
#include "teams/screens/item_selection.h"
#include "teams/screens/my_squad_screen.h"
#include "teams/screens/preview_player.h"
#include "teams/screens/squad_screen.h"
#include "teams/screens/team_carousel.h"
#include "teams/sheets/team_sheet_downloader.h"

// Adding a component takes both its include, since the template call needs the type, and a line
// here. The string is separate from the class name: renaming a class must leave its string alone,
// or content that uses the old name no longer finds it.
void registerTeamsModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<SquadPointsLogic>("SquadPointsLogic");
    // Only the two concrete carousels are listed. Their base SideCarousel has pure virtual
    // methods, so it cannot be created itself.
    r.add<CountryTeamChanger>("CountryTeamChanger");
    r.add<ClubTeamChanger>("ClubTeamChanger");
    r.add<TeamSheetDownloader>("TeamSheetDownloader");
    // The progress popup of the sheet download, which TeamSheetDownloader opens from a template as
    // this type.
    r.add<UIScreenAssetUpdate>("UIScreenAssetUpdate");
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
    r.add<UIScreenManageCard>("UIScreenManageCard");
    r.add<Playing11Script>("Playing11Script");
    r.add<ManageCardInventory>("ManageCardInventory");
    r.add<PageScript>("PageScript");
    r.add<SquadRulePopup>("SquadRulePopup");
    r.add<PopupCardInfo>("PopupCardInfo");
    r.add<PopUpSell>("PopUpSell");
    r.add<popUpSellCardNotification>("popUpSellCardNotification");
    r.add<PopupInstantPurchaseCard>("PopupInstantPurchaseCard");
    r.add<DuplicateCardUiscreen>("DuplicateCardUiscreen");
    r.add<DuplicateCardSlot>("DuplicateCardSlot");
    r.add<UIScreenMySquad>("UIScreenMySquad");
}

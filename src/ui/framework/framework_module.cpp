/*
 * Fills the shared component registry with the framework's screens, popups, overlays and small
 * widgets, pairing each C++ type with the name that content uses for it. Nothing is created here:
 * a registered type's own describe and lifecycle methods do their work once an object carries it.
 */
#include "ui/framework/framework_module.h"

#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "platform/scene/component_registry.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/card_container.h"
#include "ui/framework/help_popup.h"
#include "ui/framework/house_advert.h"
#include "ui/framework/info_popup.h"
#include "ui/framework/locked_feature.h"
#include "ui/framework/plain_screen.h"
#include "ui/framework/remove_ads_popup.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/start_up_loading.h"
#include "ui/framework/store_sheet.h"
#include "ui/framework/toast_view.h"
#include "ui/framework/tween_widgets.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/widgets.h"

void registerFrameworkModule() {
    // Held by reference, so the entries land in the one shared registry and outlast this call.
    auto& r = mq::ComponentRegistry::shared();
    // The lasting objects that the start-up scene makes.
    r.add<model::Container>("Container");
    r.add<DontDestroy>("DontDestroy");

    // The names are plain strings that the compiler does not compare with the types. Renaming a
    // class leaves its string valid for existing content, while changing a string also means
    // changing the content that uses it.
    r.add<UiScreenHolder>("UiScreenHolder");
    r.add<PlainScreen>("PlainScreen");
    r.add<UIScreeServerLoading>("UIScreeServerLoading");
    r.add<VideoLogoScript>("VideoLogoScript");
    r.add<ConnectionPopupScript>("ConnectionPopupScript");
    r.add<quitPopUp>("quitPopUp");
    r.add<GenericPopup>("GenericPopup");
    r.add<PopupLevelUpgrade>("PopupLevelUpgrade");
    r.add<PopupForceUpdate>("PopupForceUpdate");
    r.add<PopupMaintenanceMode>("PopupMaintenanceMode");
    r.add<TournamentSlotPopup>("TournamentSlotPopup");
    r.add<PopupWagerRequirement>("PopupWagerRequirement");
    r.add<PopupHelp2019>("PopupHelp2019");
    r.add<GenericInfoPopup>("GenericInfoPopup");
    r.add<SceneHandler>("SceneHandler");
    r.add<UIScreenSceneLoading>("UIScreenSceneLoading");
    r.add<SceneManage>("SceneManage");
    r.add<ScenarioChange>("ScenarioChange");
    r.add<TweenCardGlow>("TweenCardGlow");
    r.add<TweenRotater>("TweenRotater");
    r.add<ConfettiBurst>("ConfettiBurst");
    r.add<TweenUiRectTransform>("TweenUiRectTransform");
    r.add<Draggable>("Draggable");
    r.add<AutoScroller>("AutoScroller");
    r.add<PlayerTipsManager>("PlayerTipsManager");
    r.add<ScrollHandler>("ScrollHandler");
    r.add<textAnimation>("textAnimation");
    r.add<LocalizeTextUpdater>("LocalizeTextUpdater");
    r.add<CardContainer>("CardContainer");
    r.add<AudioHandler>("AudioHandler");
    r.add<PopupReward>("PopupReward");
    // OfferDoublingVideo opens this type from a template when no rewarded video is available.
    r.add<NoAdPopup>("NoAdPopup");
    r.add<PopupRemoveAds>("PopupRemoveAds");
    r.add<StoreSheetOverlay>("StoreSheetOverlay");
    r.add<HouseAdvertOverlay>("HouseAdvertOverlay");
    r.add<ToastView>("ToastView");
    r.add<LockedFeature>("LockedFeature");
    r.add<UIRewardPopUp>("UIRewardPopUp");
    r.add<UIRewardButtonAnimator>("UIRewardButtonAnimator");
    r.add<UIScreenRewardVfx>("UIScreenRewardVfx");
    // A new component of the framework needs its own line here, and its header above, before
    // content can name it.
    r.add<CardUpdate>("CardUpdate");
}

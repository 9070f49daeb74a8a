#include "ui/menus/main_menu.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/api_response.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/save_game_system.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/device/games_service.h"
#include "platform/device/share.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/menu_bar.h"

namespace {
constexpr float kRequestDelaySeconds = 0.1f;
constexpr const char* kFacebookNameSet = "FACEBOOKNAMESET";
} // namespace

// The exhibition chooser.

void PopupMatchChoose::describe(mq::Fields& f) {
    Popup::describe(f);
    f("cash", cash);
    f("boosterPack", boosterPack);
    f("specialOffer", specialOffer);
    f("boosterPackLabel", boosterPackLabel);
    f("cashLabel", cashLabel);
    f.operation("CbOnButtonClicked", [this](int i) { CbOnButtonClicked(i); });
    f.operation("ClosePopupAbstarct", [this] { ClosePopupAbstarct(); });
}

void PopupMatchChoose::onStart() {
    if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
}

void PopupMatchChoose::onEnable() {
    Popup::onEnable();
    const int r = world().random().range(0, 3);
    if (cash) cash->setActive(r == 0);
    if (boosterPack) boosterPack->setActive(r == 1);
    if (specialOffer) specialOffer->setActive(r == 2);
}

void PopupMatchChoose::update(const std::string& boosterPackPrice, const std::string& cashPrice) {
    if (boosterPackLabel) boosterPackLabel->setText(boosterPackPrice);
    if (cashLabel) cashLabel->setText(cashPrice);
}

void PopupMatchChoose::ClosePopupAbstarct() {
    ClosePopup();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

// The home screen.

void UIScreenMainMenu::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f("quitPopUp", quitPopUpTemplate);
    f("PopupMatchChoose", popupMatchChooseTemplate);
    f("PopupExhibitionMatchConflict", popupExhibitionMatchConflict);
    f("starterPack1", starterPack1);
    f("starterPack2", starterPack2);
    f.operation("CbOnExhibitionSelection", [this] { CbOnExhibitionSelection(); });
    f.operation("CbOnQuitClicked", [this] { CbOnQuitClicked(); });
}

void UIScreenMainMenu::InitScreen() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    if (_UiScreeenHolder) container = mq::Ref<model::Container>(_UiScreeenHolder->Container_Ref());
}

void UIScreenMainMenu::OpenAbstart() {
    Open();
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    UIScreen::isPreviousScreenPlaywithFriends = false;
    PlayerPrefsPlus::StoreData("THREESUPERBATSINAROW", 0);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    if (!IS_DAILYREWARD_SHOWN) IS_DAILYREWARD_SHOWN = true;
}

void UIScreenMainMenu::onEnable() {
    UIScreen::onEnable();
    const bool second = world().random().range(0, 2) == 1;
    if (starterPack2) starterPack2->setActive(second);
    if (starterPack1) starterPack1->setActive(!second);
}

void UIScreenMainMenu::onBackPressed() {
    if (!quitPopUpTemplate || !_UiScreeenHolder || refQuitPopUp) return;
    auto& popup = _UiScreeenHolder->openPopup<quitPopUp>(*quitPopUpTemplate);
    refQuitPopUp = mq::Ref<quitPopUp>(&popup);
    popup.UpdateText("QUIT", "Do you want to quit the game?", "YES", "NO");
    popup.SetResult([this](int answer) {
        if (refQuitPopUp) refQuitPopUp->ClosePopupAbstarct();
        refQuitPopUp = {};
        if (answer == 1) SceneHandler::QuitApplication();
    });
}

void UIScreenMainMenu::CbOnExhibitionSelection() {
    if (auto* bar = _UiScreeenHolder ? dynamic_cast<UIMenuHUD*>(_UiScreeenHolder->MenuHUD.get()) : nullptr)
        bar->selectedSectionName = "EXHIBITION";
    auto next = [self = mq::Ref<UIScreenMainMenu>(this)](int) {
        if (!self) return;
        Constants::IS_BOWLING_MODE = false;
        self->ShowMatchChoosePopup();
    };
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd())
        ads->ShowExhibitionForcedAds(next, ExhibitionAdLocation::MODE_SELECTED);
    else
        next(0);
}

void UIScreenMainMenu::ShowMatchChoosePopup() {
    if (!popupMatchChooseTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupMatchChoose>(*popupMatchChooseTemplate);
    refPopupMatchChoose = mq::Ref<PopupMatchChoose>(&popup);
    popup.SetResult([this](int answer) {
        if (refPopupMatchChoose) refPopupMatchChoose->ClosePopupAbstarct();
        refPopupMatchChoose = {};
        if (answer == 3 || answer == 4 || answer == 5) return; // the store and its offers come later
        // An exhibition chosen here is a plain one, never an earlier fixture or cup match.
        Constants::IS_ASIA_2018_EVENT = false;
        Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = answer == 0;
        Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
        savedMatchCheck();
    });
}

void UIScreenMainMenu::savedMatchCheck() {
    const char* save = Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER ? Constants::EXHIBITION_MATCH_DATA_FILE
                                                                   : Constants::EXHIBITION_MATCH_PvP_DATA_FILE;
    if (SaveGameSystem::DoesSaveGameExist(save) && popupExhibitionMatchConflict) {
        ShowConflictPopup();
        return;
    }
    ChangeScreenWitoutLoading(Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER ? UIScreenState::EXHIBITION_MATCH
                                                                          : UIScreenState::EXHIBITION_OPPONENT_FIND);
}

void UIScreenMainMenu::ShowConflictPopup() {
    const char* save = Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER ? Constants::EXHIBITION_MATCH_DATA_FILE
                                                                   : Constants::EXHIBITION_MATCH_PvP_DATA_FILE;
    if (!SaveGameSystem::DoesSaveGameExist(save) || !_UiScreeenHolder) {
        savedMatchCheck();
        return;
    }
    auto& popup = _UiScreeenHolder->openPopup<Popup>(*popupExhibitionMatchConflict);
    refPopupExhibitionMatchConflict = mq::Ref<Popup>(&popup);
    popup.SetResult([this, save = std::string(save)](int answer) {
        if (refPopupExhibitionMatchConflict) refPopupExhibitionMatchConflict->ClosePopupAbstarct();
        refPopupExhibitionMatchConflict = {};
        if (answer != 0 && answer != 1) return;
        index = answer;
        auto next = [self = mq::Ref<UIScreenMainMenu>(this), save](int) {
            if (!self) return;
            if (self->index == 1) {
                SaveGameSystem::DeleteSaveGame(save);
                self->ChangeScreenWitoutLoading(Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER
                                                    ? UIScreenState::EXHIBITION_MATCH
                                                    : UIScreenState::EXHIBITION_OPPONENT_FIND);
            } else {
                Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
                self->ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
            }
        };
        auto* ads = AdvertisingManager::instance();
        const auto location = answer == 1 ? ExhibitionAdLocation::PLAYER_MODE : ExhibitionAdLocation::MATCH_RESUME;
        if (ads && ads->CanShowForcedAd())
            ads->ShowExhibitionForcedAds(next, location);
        else
            next(0);
    });
}

// The offline menu.

void UIScreenOfflineMainMenu::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f("_Text_Login", _Text_Login);
    f("_LoginButton", _LoginButton);
    f("popupForceUpdate", popupForceUpdate);
    f.operation("CbOnExhibitionMatchClicked", [this] { CbOnExhibitionMatchClicked(); });
    f.operation("CbOnNetPracticeButtonClicked", [this] { CbOnNetPracticeButtonClicked(); });
    f.operation("CbOnGoOnlineClicked", [this] { CbOnGoOnlineClicked(); });
}

void UIScreenOfflineMainMenu::OpenAbstart() {
    Open();
    Constants::IS_OFFLINE_MODE_ACTIVATED = true;
}

void UIScreenOfflineMainMenu::update() {
    UIScreen::update();
    if (!_LoginButton) return;
    std::string label;
    if (utils::GameUtils::isConnectedToInternet()) {
        _LoginButton->interactable = true;
        const bool signedIn = mq::GamesService::isSignedIn();
        mLoginButtonBehaviour = signedIn ? 2 : 1;
        label = signedIn ? "GO ONLINE" : "Login";
    } else {
        if (_LoginButton->interactable) mLoginButtonBehaviour = 3;
        label = "GO ONLINE";
    }
    if (_Text_Login && _Text_Login->source() != label) _Text_Login->setText(label);
}

void UIScreenOfflineMainMenu::CbOnGoOnlineClicked() {
    switch (mLoginButtonBehaviour) {
    case 1:
        run(HandleAuthenticate());
        break;
    case 2:
        run(HandleGoOnline());
        break;
    case 3:
        Error_OnConnectionErrorEvent(Constants::serverConnectionError);
        break;
    default:
        break;
    }
}

mq::Task UIScreenOfflineMainMenu::HandleAuthenticate() {
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    co_await mq::seconds(kRequestDelaySeconds);
    if (mq::GamesService::isSignedIn()) {
        if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
        run(HandleGoOnline());
        co_return;
    }
    mq::GamesService::signIn(
        [this](bool ok) {
            if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
            if (!ok) {
                Error_OnConnectionErrorEvent(Constants::autheticationErrorConnectionError);
                return;
            }
            model::Container* c = _UiScreeenHolder ? _UiScreeenHolder->Container_Ref() : nullptr;
            if (c) {
                if (PlayerPrefsPlus::GetInt(kFacebookNameSet, 0) != 1) c->username = mq::GamesService::playerName();
                c->googleid = mq::GamesService::playerId();
            }
            run(HandleGoOnline());
        },
        this);
}

mq::Task UIScreenOfflineMainMenu::HandleGoOnline() {
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    co_await mq::seconds(kRequestDelaySeconds);
    model::Container* c = _UiScreeenHolder ? _UiScreeenHolder->Container_Ref() : nullptr;
    if (!c) co_return;
    userProvider = std::make_shared<provider::UserProvider>(c->apiManager, mq::Ref<model::Container>(c));
    userProvider->setOwner(*this);
    userProvider->_onApicallResponseEvent = [this](provider::APIRESPONSE code) {
        OnApiResonse(static_cast<int>(code));
    };
    userProvider->onForceUpdate = [this] { HandleForceUpdate(); };
    // A maintenance notice has no handler of its own here: the spinner goes and the notice says why.
    userProvider->onMaintenanceMode = [this] {
        if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
        Error_OnConnectionErrorEvent(Constants::serverConnectionError);
    };
    userProvider->GetConfig();
}

void UIScreenOfflineMainMenu::OnApiResonse(int code) {
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    const auto response = static_cast<provider::APIRESPONSE>(code);
    if (response == provider::APIRESPONSE::SUCCESS) {
        Constants::IS_OFFLINE_MODE_ACTIVATED = false;
        ChangeScreenWithLoading(UIScreenState::MAIN_MENU, SceneName::Menu);
    } else if (response == provider::APIRESPONSE::FAILURE) {
        Error_OnConnectionErrorEvent(Constants::serverConnectionError);
    }
}

void UIScreenOfflineMainMenu::HandleForceUpdate() {
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    if (!popupForceUpdate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupForceUpdate>(*popupForceUpdate);
    refPopupForceupdate = mq::Ref<Popup>(&popup);
    popup.SetResult([](int) { mq::Links::open(Config::URL_ANDROID()); });
}

void UIScreenOfflineMainMenu::Error_OnConnectionErrorEvent(const std::string& message) {
    if (!_UiScreeenHolder || !_UiScreeenHolder->mConnectionErrorGenericPopup) return;
    auto& popup = _UiScreeenHolder->openPopup<ConnectionPopupScript>(*_UiScreeenHolder->mConnectionErrorGenericPopup);
    refConnectionErrorPopup = mq::Ref<ConnectionPopupScript>(&popup);
    popup.EnbaleButton(1, true, true);
    popup.SetButton1Text("OK");
    popup.EnbaleButton(2, false, false);
    popup.SetText(message);
    popup.SetResult([this](int) {
        if (refConnectionErrorPopup) refConnectionErrorPopup->ClosePopupAbstarct();
        refConnectionErrorPopup = {};
    });
}

void UIScreenOfflineMainMenu::CbOnExhibitionMatchClicked() {
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_ASIA_2018_EVENT = false;
    if (SaveGameSystem::DoesSaveGameExist(Constants::EXHIBITION_OFFLINE_FILE))
        SaveGameSystem::DeleteSaveGame(Constants::EXHIBITION_OFFLINE_FILE);
    ChangeScreenWitoutLoading(UIScreenState::EXHIBITION_MATCH);
}

void UIScreenOfflineMainMenu::CbOnNetPracticeButtonClicked() { ChangeScreenWitoutLoading(UIScreenState::NET_PRACTICE); }

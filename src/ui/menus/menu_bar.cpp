/*
 * Drives the bar over the menus: the tabs, the player's figures, the path of names in the inner
 * tab and the scrolling news. A tab press, or the holder's transition event, goes through
 * onTabClick, which repaints the tabs and asks the current screen to change. The names come
 * together in updateInnerTab from the selected tab, the section and the current screen's name. The
 * news is built once at start, placed by a delayed task and then moved by update. Offline, the
 * figures and the news are left out.
 */
#include "ui/menus/menu_bar.h"

#include "economy/screens/store_screen.h"

#include "economy/model/currency_controller.h"
#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/info_popup.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

/// A name of the inner tab in the language in force. Its English words are the key
/// "bar_" + the words in lower case, blanks and dashes as underscores ("MY SQUAD" reads
/// bar_my_squad); a name without such a key (a tournament's own) is shown as it is.
std::string innerTabWords(const std::string& name) {
    if (name.empty()) return name;
    // "KWB WORLD CUP | SELECT TEAM": each part on its own.
    if (const auto bar = name.find(" | "); bar != std::string::npos) {
        // A key is only resolved when it stands at the head of a text, so a part that came back as
        // "@bar_..." is turned into its words before joining. Parts without a key go in unchanged.
        auto words = [](const std::string& part) {
            const std::string shown = innerTabWords(part);
            return shown.starts_with('@') ? uiText(std::string_view(shown).substr(1)) : shown;
        };
        // The 3 skips the separator " | ". A name with two separators works too, as the second
        // half is split again by the nested call.
        return words(name.substr(0, bar)) + " | " + words(name.substr(bar + 3));
    }
    std::string key = "bar_";
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for letters outside ASCII.
    for (char ch : name)
        key += ch == ' ' || ch == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return mq::Translations::shared().has(key) ? "@" + key : name;
}
constexpr int kSortOnline = 11, kSortOffline = -1;
constexpr float kNewsPlaceDelay = 0.1f;

// What a main tab opens and the analytics event logged for it.
struct TabRoot {
    UIScreenState screen;
    const char* event;
};
// onTabClick uses the tab's index directly on this table, so the rows must keep the order of
// MainTab and there must be one for each value below COUNT.
constexpr TabRoot kTabRoots[] = {{UIScreenState::MAIN_MENU, "HomeTabClicked"},
                                 {UIScreenState::PLAY, "PlayTabClicked"},
                                 {UIScreenState::MANAGE_CARD, "MySquadTabClicked"},
                                 {UIScreenState::SHOP, "StoreTabClicked"},
                                 {UIScreenState::EXTRAS, "ExtrasTabClicked"}};

// The store is left out on purpose of its callers: coming from one of these four screens clears
// the section name and lets the STORE title be set.
bool isRootOrPlay(UIScreenState s) {
    using enum UIScreenState;
    return s == MAIN_MENU || s == MANAGE_CARD || s == EXTRAS || s == PLAY;
}

// Pads to at least two digits and cuts nothing: 5 becomes "05" and 1234 stays "1234". The buffer
// has room for any 32-bit int with its sign.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
} // namespace

void UIMenuHUD::describe(mq::Fields& f) {
    MenuBar::describe(f);
    f("usernameText", usernameText);
    f("TeamRatingTR", TeamRatingTR);
    f("coins", coins);
    f("_Text_SquadPoint", _Text_SquadPoint);
    f("_Text_PremiumCoinPoint", _Text_PremiumCoinPoint);
    f("shopPlusButtonCoins", shopPlusButtonCoins);
    f("shopPlusButtonCash", shopPlusButtonCash);
    f("_BGImage", _BGImage);
    f("mUiScreenHolder", mUiScreenHolder);
    f("headerBtns", headerBtns);
    // The field is an asset, while the bar keeps only its sprite, so it is read into a local
    // first. If the field is absent, tabSelectionSpr keeps its value.
    const mq::SpriteAsset* selection = nullptr;
    f("tabSelectionSpr", selection);
    if (selection) tabSelectionSpr = selection->sprite;
    mq::readColor(f, "selectedLabelColour", selectedLabelColour);
    mq::readColor(f, "deselectedLabelColour", deselectedLabelColour);
    f("refTabName", refTabName);
    f("refSelectionName", refSelectionName);
    f("refCurrentUIName", refCurrentUIName);
    f("NewsContentPanel1", NewsContentPanel1);
    f("newsContent", newsContent);
    f("autoscrollspeed", autoscrollspeed);
    f("TRInfo", TRInfo);
    f("SquadInfo", SquadInfo);
    f("tournamentSlotpopup", tournamentSlotpopup);
    f.operation("onTabClick", [this](int i) { onTabClick(i); });
    f.operation("CbonSquadcliked", [this] { CbonSquadcliked(); });
    f.operation("CbonTRcliked", [this] { CbonTRcliked(); });
    f.operation("CbOnLeaderBoardIconClicked", [this] { CbOnLeaderBoardIconClicked(); });
    f.operation("showTRInfoPopup", [this] { showTRInfoPopup(); });
    f.operation("showSQUADInfoPopup", [this] { showSQUADInfoPopup(); });
    f.operation("ShowStatPopUp", [this] { ShowStatPopUp(); });
    f("statsPopup", statsPopup);
}

model::Container* UIMenuHUD::container() const { return containerOf(mUiScreenHolder); }

void UIMenuHUD::onCreate() {
    if (shopPlusButtonCoins) shopPlusButtonCoins->onClick(*this, [this] { CbOnShopButtonCliked_Coin(); });
    if (shopPlusButtonCash) shopPlusButtonCash->onClick(*this, [this] { CbOnShopButtonCliked_Cash(); });
    const bool offline = Constants::IS_OFFLINE_MODE_ACTIVATED;
    // The bar's own background shows only offline, where the canvas also gets the lower sort
    // order.
    if (_BGImage) _BGImage->setActive(offline);
    if (MainTabGameObject) MainTabGameObject->setActive(true);
    if (InnerTabGameObject) InnerTabGameObject->setActive(false);
    if (auto* canvas = object().getComponent<mq::Canvas>()) canvas->setSortOrder(offline ? kSortOffline : kSortOnline);
}

void UIMenuHUD::onEnable() {
    listen(CurrencyController::OnCurrencyUpdateEvent(), [this] { UpdateCurrencyUi(); });
    // Other code changes tabs by raising this event, which takes the same path as a press on the
    // bar, repeat check included.
    listen(UiScreenHolder::MainMenuTransitionEvent, [this](int tab) { onTabClick(tab); });
}

void UIMenuHUD::onStart() {
    // The figures are drawn once here, since the currency event only reports later changes.
    UpdateCurrencyUi();
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) buildNews();
}

void UIMenuHUD::UpdateCurrencyUi() {
    model::Container* c = container();
    const model::User* user = c && c->user ? c->user.get() : nullptr;
    // Offline the plus buttons are disabled and the name reads as guest; the early return leaves
    // the number fields untouched.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) {
        if (shopPlusButtonCoins) shopPlusButtonCoins->interactable = false;
        if (shopPlusButtonCash) shopPlusButtonCash->interactable = false;
        if (usernameText) usernameText->setText("@guest");
        return;
    }
    const CurrencyController* money = c ? c->currencyController.get() : nullptr;
    // The controller's count comes first, the user record's coins stand in when there is no
    // controller, and 0 when there is neither. The premium figure below is read from the user
    // record alone.
    if (coins) coins->setText(twoDigits(money ? money->GetCoins() : user ? user->coins : 0));
    if (TeamRatingTR) TeamRatingTR->setText(twoDigits(money ? money->GetXP() : 0));
    if (_Text_PremiumCoinPoint) _Text_PremiumCoinPoint->setText(twoDigits(user ? user->cash : 0));
    if (_Text_SquadPoint) {
        char text[32];
        // %g drops trailing zeros, so 12.5 shows as "12.5" and 12.0 as "12".
        std::snprintf(text, sizeof text, "%g", money ? money->getSquadPoints() : 0.0f);
        _Text_SquadPoint->setText(text);
    }
    if (usernameText)
        usernameText->setText(user && user->username && !user->username->empty() ? *user->username : uiText("guest"));
}

void UIMenuHUD::openStoreCurrency(int subTab) {
    auto* store = UiScreenShopMenu::of(mUiScreenHolder.get());
    if (!store) return;
    // Panels are closed first, so the currency tab does not open over one left from before. This
    // holds for both ways below.
    store->CloseAllPanels();
    if (UIScreen::currentScreen == UIScreenState::SHOP) {
        store->OpenTab(UiScreenShopMenu::kCurrencyTab, subTab);
        return;
    }
    // From another screen the wanted tab is left in the store's static fields before onTabClick
    // starts the change; set afterwards, they could come too late for the store's opening.
    UiScreenShopMenu::setTabAsReq = true;
    UiScreenShopMenu::mainTabIndex = UiScreenShopMenu::kCurrencyTab;
    UiScreenShopMenu::subTabIndex = subTab;
    onTabClick(static_cast<int>(MainTab::STORE));
}

void UIMenuHUD::UpdateCoinsUI() {
    model::Container* c = container();
    if (coins && c && c->currencyController) coins->setText(std::to_string(c->currencyController->GetCoins()));
}

void UIMenuHUD::EnableBG(bool enable) {
    if (_BGImage) _BGImage->setActive(enable);
}

void UIMenuHUD::onTabClick(int index) {
    // A repeated press on the chosen tab is ignored only while the inner tab is hidden. With the
    // inner tab showing, the player is deeper in, and the press leads back to the tab's root
    // screen.
    if (index == previous_index && InnerTabGameObject && !InnerTabGameObject->activeSelf()) return;
    previous_index = index;
    for (int i = 0; i < static_cast<int>(headerBtns.size()); ++i) {
        auto& button = headerBtns[i];
        if (!button) continue;
        const bool chosen = i == index;
        if (auto* image = button->object().getComponent<mq::Image>()) {
            // A null override gives up the selection sprite, and the zero alpha makes the image of
            // an unchosen tab invisible; its label stays, in the deselected colour.
            image->setOverrideSprite(chosen ? tabSelectionSpr : nullptr);
            image->color = chosen ? mq::Vec4(1) : mq::Vec4(1, 1, 1, 0);
        }
        for (auto* text : button->object().getComponentsInChildren<mq::Text>())
            text->color = chosen ? selectedLabelColour : deselectedLabelColour;
    }
    selectedTab = index;
    // An index outside the tabs, such as -1, still passes the loop above and so deselects each
    // button, but logs nothing and changes no screen.
    if (index >= 0 && index < static_cast<int>(MainTab::COUNT)) {
        mq::Analytics::logEvent(kTabRoots[index].event);
        UIScreen* current = mUiScreenHolder ? mUiScreenHolder->screen(UIScreen::currentScreen) : nullptr;
        if (current) current->ChangeScreenWitoutLoading(kTabRoots[index].screen);
    }
    // Tested after the change was asked for. The section name belongs to a deeper screen, so it is
    // dropped when the previous screen was one of the four in isRootOrPlay.
    if (isRootOrPlay(UIScreen::previousScreen)) selectedSectionName.clear();
}

// More than a getter: it also writes tabTitle and, for some tabs, MainMenuScreenName. An unknown
// tab returns the title of the last call.
std::string UIMenuHUD::getSelectedTabName() {
    switch (static_cast<MainTab>(selectedTab)) {
    case MainTab::HOME:
        tabTitle = "HOME";
        MainMenuScreenName = UIScreenState::MAIN_MENU;
        break;
    case MainTab::PLAY:
        tabTitle = "PLAY";
        MainMenuScreenName = UIScreenState::PLAY;
        break;
    case MainTab::MANAGECARD:
        tabTitle = "MY SQUAD";
        MainMenuScreenName = UIScreenState::MANAGE_CARD;
        break;
    case MainTab::STORE:
        // When the store was reached from any other screen, the title and target already held are
        // kept, so the path goes on naming the tab the player came from.
        if (isRootOrPlay(UIScreen::previousScreen)) {
            tabTitle = "STORE";
            MainMenuScreenName = UIScreenState::SHOP;
        }
        break;
    case MainTab::EXTRAS:
        tabTitle = "EXTRAS";
        break;
    default:
        break;
    }
    return tabTitle;
}

// The name is stored before the refresh, as updateInnerTab rebuilds all three texts from the
// members.
void UIMenuHUD::setCurrentUIName(const std::string& name) {
    currentUIName = name;
    updateInnerTab();
}

void UIMenuHUD::updateInnerTab() {
    if (refTabName) refTabName->setText(innerTabWords(getSelectedTabName()));
    if (refSelectionName) refSelectionName->setText(innerTabWords(selectedSectionName));
    // A screen named as the section it opens (CUSTOMIZE) is not named twice.
    if (refCurrentUIName)
        refCurrentUIName->setText(currentUIName == selectedSectionName ? "" : innerTabWords(currentUIName));
}

namespace {

/// A line of the server's news: ours are sent in English and shown in the language in force;
/// one the translations do not know is shown as it came.
std::string newsLine(const std::string& words) {
    const std::string key = mq::Translations::shared().keyOf(words);
    return key.empty() ? words : "@" + key;
}

} // namespace

void UIMenuHUD::buildNews() {
    model::Container* c = container();
    // News is optional at each level, from the scene objects to the server's config. If one is
    // missing, mStartAutoScroll stays false and update never moves the row.
    if (!newsContent || !NewsContentPanel1 || !c || !c->appConfig || !c->appConfig->appConfig) return;
    const auto& news = c->appConfig->appConfig->news;
    if (!news) return;
    for (size_t i = 0; i < news->size(); ++i) {
        mq::Object& item = newsContent->instantiate(NewsContentPanel1.get());
        // Only the last item has its first child switched off: of three items, the first two keep
        // theirs.
        if (i + 1 == news->size() && !item.children().empty()) item.children()[0]->setActive(false);
        if (auto* text = item.getComponentInChildren<mq::Text>()) text->setText(newsLine((*news)[i]));
    }
    // The row is hidden until placeNews has put it at its starting point; otherwise it would flash
    // where the scene had it.
    if (auto* group = NewsContentPanel1->getComponent<mq::CanvasGroup>()) group->alpha = 0;
    run(placeNews());
}

mq::Task UIMenuHUD::placeNews() {
    // The width of the new items is known only after layout has run, so the row is measured after
    // this wait. The panel may have gone meanwhile, hence the second check.
    co_await mq::seconds(kNewsPlaceDelay);
    if (!NewsContentPanel1) co_return;
    auto* row = NewsContentPanel1->getComponent<mq::RectTransform>();
    auto* parent =
        NewsContentPanel1->parent() ? NewsContentPanel1->parent()->getComponent<mq::RectTransform>() : nullptr;
    if (!row || !parent) co_return;
    const float width = row->rect().width;
    _ContentStartyPos = parent->rect().width;
    // The pass ends when the whole row plus 5% of its width is past the left edge: with a parent
    // 1000 wide and a row of 2000, it runs from 1000 to -2100.
    _ContentEndyPos = -(width + 0.05f * width);
    row->setAnchoredPosition({_ContentStartyPos, row->anchoredPosition().y});
    mStartAutoScroll = true;
    if (auto* group = NewsContentPanel1->getComponent<mq::CanvasGroup>()) group->alpha = 1;
}

void UIMenuHUD::fitInnerTab() {
    if (!InnerTabGameObject || !InnerTabGameObject->activeInHierarchy() || !refTabName) return;
    mq::Object* path = refTabName->object().parent();
    const auto* row = path ? path->getComponent<mq::RowLayout>() : nullptr;
    const auto* room = InnerTabGameObject->getComponent<mq::RectTransform>();
    if (!row || !room) return;
    // A path longer than its room, in a longer language or on a narrower screen, is drawn
    // smaller, from its left end, rather than into the buttons beside it.
    const float wanted = row->preferredSize().x, width = room->rect().width;
    // A path that wants 400 in a room of 300 is scaled by 0.75; one that fits gets 1, which also
    // restores the size after a longer name has gone. The test for wanted above 0 guards the
    // division.
    const float scale = wanted > width && wanted > 0 ? width / wanted : 1.f;
    if (path->localScale().x != scale) path->setLocalScale(mq::Vec3(scale, scale, 1));
}

void UIMenuHUD::update() {
    // Stands before the early return, since the path must be fitted on each frame even when there
    // is no news to scroll.
    fitInnerTab();
    if (!mStartAutoScroll || !NewsContentPanel1) return;
    auto* row = NewsContentPanel1->getComponent<mq::RectTransform>();
    if (!row) return;
    // _LerpPerc is the share of the pass done, in percent. Going past 100 starts the next pass
    // from the right.
    if (_LerpPerc > 100) {
        _LerpPerc = 0;
        // The news may have changed language, and length, since the last pass.
        const float width = row->rect().width;
        _ContentEndyPos = -(width + 0.05f * width);
    }
    // The speed is in percent per second: at 5, one pass takes 20 seconds, whatever the width of
    // the row.
    _LerpPerc += autoscrollspeed * world().clock().deltaTime();
    // A frame can overshoot, say to 100.4; the cap holds the row at its end point for that frame,
    // and the next one begins the new pass.
    const float t = std::min(_LerpPerc / 100, 1.0f);
    row->setAnchoredPosition(
        {_ContentStartyPos + (_ContentEndyPos - _ContentStartyPos) * t, row->anchoredPosition().y});
}

void UIMenuHUD::genericPopup(const std::string& heading, const std::string& message) {
    if (!tournamentSlotpopup || !mUiScreenHolder) return;
    auto& popup = mUiScreenHolder->openPopup<TournamentSlotPopup>(*tournamentSlotpopup);
    popup.Setpopup(heading, message);
    // The handler captures a checked reference by value, so it depends neither on this local nor
    // on the popup still being there when the result comes.
    mq::Ref<TournamentSlotPopup> open(&popup);
    popup.SetResult([open](int) {
        if (open) open->ClosePopupAbstarct();
    });
}

void UIMenuHUD::ShowStatPopUp() {
    // Offline, or without the stats template, the player gets the squad info popup in its place,
    // which itself does nothing when there is no holder.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || !statsPopup || !mUiScreenHolder) {
        showSQUADInfoPopup();
        return;
    }
    auto& popup = mUiScreenHolder->openPopup<Popup>(*statsPopup);
    mq::Ref<Popup> open(&popup);
    popup.SetResult([open](int) {
        if (open) open->ClosePopupAbstarct();
    });
}

void UIMenuHUD::CbonSquadcliked() { genericPopup(uiText("menu_squad_points_title"), uiText("menu_squad_points_info")); }

void UIMenuHUD::CbOnLeaderBoardIconClicked() {
    if (UIScreen::currentScreen == UIScreenState::LEADERBOARD_GRIDVIEWLIST_LEAGUE || !mUiScreenHolder) return;
    Constants::CURR_LEADERBOARD_TAB = LeaderBoardTabs::runs_general;
    const auto scene = SceneHandler::CURRSCENENAME;
    // The board opens only from these two scenes, and a press during a screen's transition is
    // dropped by the check below, so that two changes do not overlap.
    if (scene != SceneName::InGame && scene != SceneName::Menu) return;
    UIScreen* current = mUiScreenHolder->screen(UIScreen::currentScreen);
    if (!current || current->IsTransistAnimationPlaying()) return;
    current->ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GRIDVIEWLIST_LEAGUE);
}

void UIMenuHUD::CbonTRcliked() { genericPopup(uiText("menu_tr_points_title"), uiText("menu_tr_points_info")); }

void UIMenuHUD::showTRInfoPopup() {
    if (mUiScreenHolder) mUiScreenHolder->showGenericPopup(TRInfo, 1000000);
}

void UIMenuHUD::showSQUADInfoPopup() {
    if (mUiScreenHolder) mUiScreenHolder->showGenericPopup(SquadInfo, 1000001);
}

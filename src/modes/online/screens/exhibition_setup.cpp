/*
 * Sets up an exhibition match: over length, difficulty, country or club sides and the wager, all
 * gathered in the container's exhibition data and a few global constants. Opening the screen
 * builds one panel per over row and selects the first, so a complete choice exists before anything
 * is pressed. Continue then takes one of two routes, a rewarded video for a free row or a check of
 * the user's balance, and both end in ContinueTheMatch. There the carousels are read, the two
 * decks are filled from the team sheets, and the stadium screen follows. Offline, the lengths and
 * the club tab are closed and the balance check passes.
 */
#include "modes/online/screens/exhibition_setup.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "economy/model/store_prices.h"
#include "foundation/card_catalogue.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/device/toast.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "teams/model/team_data.h"
#include "teams/screens/team_carousel.h"
#include "teams/sheets/team_sheet_downloader.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>

namespace {
constexpr int kClubTab = 1;
constexpr int kDefaultOvers = 2;

// Relies on the order of the enum: Dovra_11 and each value after it counts as classic. A country
// added after Dovra_11 would therefore need to be owned before it could be played.
bool isClassicTeam(ExhibitionCountry c) { return static_cast<int>(c) >= static_cast<int>(ExhibitionCountry::Dovra_11); }

void setTextColour(const mq::Ref<mq::Text>& text, mq::Vec4 colour) {
    if (text) text->color = colour;
}
} // namespace

// One over option.

void UIExhibitionMatchOverPanel::describe(mq::Fields& f) {
    MQ_FIELDS(f, txtOverCount, txtCost, coinImage, highlightImage, button);
    // The fields name sprite assets, while the panel keeps only the sprite inside each. An asset
    // that is not supplied leaves the sprite as it was.
    const mq::SpriteAsset* cash = nullptr;
    const mq::SpriteAsset* ad = nullptr;
    f("cashSprite", cash);
    f("adSprite", ad);
    if (cash) cashSprite = cash->sprite;
    if (ad) adSprite = ad->sprite;
}

// Shows one price per row, with coins taking precedence over cash: 500 coins and 5 cash would show
// 500. When both are 0 the row reads as free and carries the advert icon. The free rows played
// without a video arrive here with their substitute coin price passed as coins.
void UIExhibitionMatchOverPanel::UpdateInformation(int overs, int coins, int cash) {
    if (txtOverCount) txtOverCount->setText(std::to_string(overs));
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) {
        // Offline only the two-over row is rewritten as free with its icon hidden; the other rows
        // get their over count and keep the cost label and icon of the template.
        if (overs != kDefaultOvers) return;
        if (txtCost) txtCost->setText("@free");
        if (coinImage) coinImage->object().setActive(false);
        return;
    }
    if (!txtCost || !coinImage) return;
    coinImage->object().setActive(true);
    // Clears any cash or advert sprite left by an earlier call, so that the coin branch below
    // shows the image's own sprite.
    coinImage->setOverrideSprite(nullptr);
    if (coins != 0) {
        txtCost->setText(std::to_string(coins));
    } else if (cash != 0) {
        txtCost->setText(std::to_string(cash));
        coinImage->setOverrideSprite(cashSprite);
    } else {
        txtCost->setText("@free");
        coinImage->setOverrideSprite(adSprite);
    }
}

void UIExhibitionMatchOverPanel::colour(mq::Vec4 textColour, mq::Vec4 iconColour) {
    setTextColour(txtOverCount, textColour);
    setTextColour(txtCost, textColour);
    if (coinImage) coinImage->color = iconColour;
}

void UIExhibitionMatchOverPanel::SelectButton(mq::Vec4 textColour, mq::Vec4 iconColour) {
    colour(textColour, iconColour);
    if (highlightImage) highlightImage->object().setActive(true);
}

void UIExhibitionMatchOverPanel::DeselectButton(mq::Vec4 textColour, mq::Vec4 iconColour) {
    colour(textColour, iconColour);
    if (highlightImage) highlightImage->object().setActive(false);
}

// Moves the highlight from the current row to a new one and records it in the caller's variable,
// where -1 means nothing is chosen yet. With current 0 and row 2, panel 0 is dimmed, panel 2 is
// lit and current becomes 2. An index outside the list, or an empty panel, is skipped.
void UIExhibitionMatchOverPanel::SelectRow(const std::vector<mq::Ref<UIExhibitionMatchOverPanel>>& panels, int& current,
                                           int row, Colours chosen, Colours other) {
    auto at = [&](int i) -> UIExhibitionMatchOverPanel* {
        return i >= 0 && i < static_cast<int>(panels.size()) ? panels[i].get() : nullptr;
    };
    // Deselecting comes first: when the chosen row is pressed again, both steps act on the same
    // panel and it must end up lit.
    if (current != -1)
        if (auto* p = at(current)) p->DeselectButton(other.text, other.icon);
    if (auto* p = at(row)) p->SelectButton(chosen.text, chosen.icon);
    current = row;
}

// The screen.

void UIScreenExhibitionMatch::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, overTemplate, overParent, ourTeamChanger, oppTeamChanger, ourCountryTeamChanger, oppCountryTeamChanger,
              diffBtns, countryTabButton, clubTabButton, countryContent, clubContent, _ContinueButton,
              _updateSquadButton, popupNotEnoughCoins);
    mq::readColor(f, "diffSelectColor", diffSelectColor);
    mq::readColor(f, "diffDeselectColor", diffDeselectColor);
    mq::readColor(f, "selectedTextColor", selectedTextColor);
    mq::readColor(f, "deselectedTextColor", deselectedTextColor);
    mq::readColor(f, "txtSelectColor", txtSelectColor);
    mq::readColor(f, "txtDeselectColor", txtDeselectColor);
    mq::readColor(f, "coinImgSelectColor", coinImgSelectColor);
    mq::readColor(f, "coinImgDeselectColor", coinImgDeselectColor);
    const mq::SpriteAsset* diff = nullptr;
    f("diffSelSprite", diff);
    if (diff) diffSelSprite = diff->sprite;
    // These names are how a handler is reached from outside the code, so renaming one here means
    // renaming it wherever it is called by name.
    f.operation("OnButtonClicked", [this](int row) { OnButtonClicked(row); });
    f.operation("CbOnBtnClicked", [this](int tab) { CbOnBtnClicked(tab); });
    f.operation("CbOnDiffSet", [this](int index) { CbOnDiffSet(index); });
    f.operation("CbOnContinueClicked", [this] { CbOnContinueClicked(); });
    f.operation("CbOnBackClicked", [this] { CbOnBackClicked(); });
    f.operation("UpdateSquad", [this] { UpdateSquad(); });
}

// All four carousels are listened to whichever tab is showing. Country and club choices go to
// separate fields, so switching tabs does not overwrite the other pair.
void UIScreenExhibitionMatch::onEnable() {
    UIScreen::onEnable();
    if (ourTeamChanger) listen(ourTeamChanger->OnTeamSelect, [this](ExhibitionClubTeams c) { OnTeamSelect(c); });
    if (oppTeamChanger) listen(oppTeamChanger->OnTeamSelect, [this](ExhibitionClubTeams c) { OnOppTeamSelect(c); });
    if (ourCountryTeamChanger)
        listen(ourCountryTeamChanger->OnTeamSelect, [this](ExhibitionCountry c) { OnCountryTeamSelect(c); });
    if (oppCountryTeamChanger)
        listen(oppCountryTeamChanger->OnTeamSelect, [this](ExhibitionCountry c) { OppCountryTeamSelect(c); });
}

// Starts with fresh exhibition data, while the table of over rows is fetched only if the screen
// does not hold it already.
void UIScreenExhibitionMatch::InitScreen() {
    if (model::Container* c = containerOf(_UiScreeenHolder))
        c->exhibitionData = std::make_shared<model::ExhibitionChallengeData>();
    if (!dataContainer)
        dataContainer = model::ExhibitionMatchSelectionDataContainer::shared(mq::Assets::shared().root());
}

// The exhibition data has to exist before InitOvers, because selecting the first row writes the
// over count into it. It is created here only when missing, so a difficulty chosen earlier
// survives reopening and is shown again below.
void UIScreenExhibitionMatch::OpenAbstart() {
    Open();
    // An exhibition opened here is a plain one, never an earlier fixture or cup match.
    if (model::Container* c = containerOf(_UiScreeenHolder)) {
        if (!c->exhibitionData) c->exhibitionData = std::make_shared<model::ExhibitionChallengeData>();
        c->exhibitionData->_ExhibitionType = ExhibitionType::NORMAL;
    }
    // Fetched anew on each opening, so the decks are built from new copies of the cards rather
    // than ones an earlier match may have changed.
    mAllCards = exhibitionCardPool(mq::Assets::shared().root());
    InitOvers();
    CbOnBtnClicked(0);
    // The difficulty that the match would be played at shows as chosen.
    if (model::Container* c = containerOf(_UiScreeenHolder); c && c->exhibitionData)
        CbOnDiffSet(static_cast<int>(c->exhibitionData->challangeDifficulty));
    CheckForSqadUpdate();
}

void UIScreenExhibitionMatch::CheckForSqadUpdate() {
    if (_updateSquadButton) _updateSquadButton->interactable = TeamSheetDownloader::UpdateAvailable;
}

// The button is shut for the length of the download, which prevents a second one from being
// started by it. Success leaves it shut; failure opens it again for another try.
void UIScreenExhibitionMatch::UpdateSquad() {
    if (_updateSquadButton) _updateSquadButton->interactable = false;
    // The callback holds the button itself rather than the screen, since the button is all it
    // needs when the download ends.
    mq::Ref<mq::Button> button = _updateSquadButton;
    run(TeamSheetDownloader::DownloadAll([button](bool success) {
        if (button) button->interactable = !success;
    }));
}

void UIScreenExhibitionMatch::InitOvers() {
    if (overParent) {
        // Works on a copy of the child list, so destroying a child cannot disturb the loop.
        auto children = overParent->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->destroy();
    }
    overPannels.clear();
    if (!dataContainer || !overTemplate || !overParent) return;
    auto* ads = AdvertisingManager::instance();
    // Asked once for the whole list, so all free rows agree on what they show.
    // ContinueWithStadiumElection asks again, as a video may have come or gone since.
    const bool video = ads && ads->IsRewardedVideoAdAvailable();
    const auto& rows = dataContainer->overData;
    for (int j = 0; j < static_cast<int>(rows.size()); ++j) {
        auto& panel = overTemplate->instantiate<UIExhibitionMatchOverPanel>(overParent.get());
        const auto& row = rows[j];
        // Offline no length can be pressed; the one that is played keeps its bright face.
        if (!Constants::IS_OFFLINE_MODE_ACTIVATED && panel.button)
            panel.button->onClick(*this, [this, j] { OnButtonClicked(j); });
        else if (panel.button && j != 0)
            panel.button->interactable = false;
        // A free row shows its real condition: with a video ready it reads as free with the advert
        // icon, and without one it shows the coins charged instead. With noAdsCoins at 50, the
        // label is 50.
        if (!row.isFree() || video)
            panel.UpdateInformation(row.overIndex, row.ingameCurrency, row.premiumCurrency);
        else
            panel.UpdateInformation(row.overIndex, row.noAdsCoins, 0);
        // A panel's position here equals its row in overData. The press handler and SelectRow both
        // use that one index, so no row may be skipped.
        overPannels.emplace_back(&panel);
    }
    // Selecting the first row also sets the bets and the over count, so Continue works even if the
    // user never presses a length.
    OnButtonClicked(0);
}

// Keeps a copy of the row for Continue, moves the highlight, and publishes the row's bets and
// overs. A row outside the table changes nothing.
void UIScreenExhibitionMatch::OnButtonClicked(int row) {
    if (!dataContainer || row < 0 || row >= static_cast<int>(dataContainer->overData.size())) return;
    selectedOvercurrency = dataContainer->overData[row];
    UIExhibitionMatchOverPanel::SelectRow(overPannels, currentSelection, row, {txtSelectColor, coinImgSelectColor},
                                          {txtDeselectColor, coinImgDeselectColor});
    Constants::CURR_INGAME_BET_AMOUNT = selectedOvercurrency.ingameCurrency;
    Constants::CURR_PREMIUM_BET_AMOUNT = selectedOvercurrency.premiumCurrency;
    UpdateOverValue(row);
}

void UIScreenExhibitionMatch::UpdateOverValue(int row) {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->exhibitionData || !dataContainer || row < 0 ||
        row >= static_cast<int>(dataContainer->overData.size()))
        return;
    c->exhibitionData->totalOvers = dataContainer->overData[row].overIndex;
}

// Tab 0 is countries and any other value is clubs. The choice is held in a global constant, which
// ContinueTheMatch copies into the exhibition data when the match goes ahead.
void UIScreenExhibitionMatch::CbOnBtnClicked(int tab) {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED && tab == kClubTab) {
        // The club sheets come from the backend: offline the tab says why it stays shut.
        mq::Toast::show(uiText("clubs_offline"), mq::ToastLength::Long);
        return;
    }
    const bool country = tab == 0;
    Constants::IS_EXHIBITION_COUNTRY = country;
    if (countryContent) countryContent->setActive(country);
    if (clubContent) clubContent->setActive(!country);
    auto style = [&](const mq::Ref<mq::Button>& button, bool active) {
        if (!button) return;
        // The open tab cannot be pressed again; only the other one responds.
        button->interactable = !active;
        for (auto* text : button->object().getComponentsInChildren<mq::Text>())
            text->color = active ? deselectedTextColor : selectedTextColor;
        // The second child serves as the marker of the open tab, so the order of the button's
        // children matters. A button with fewer than two children goes without it.
        const auto& children = button->object().children();
        if (children.size() > 1) children[1]->setActive(active);
    };
    style(countryTabButton, country);
    style(clubTabButton, !country);
}

// The index is cast straight to the difficulty, so the order of diffBtns must follow the enum.
// With three buttons and index 1, the middle one gets the chosen sprite and colours and the other
// two are reset.
void UIScreenExhibitionMatch::CbOnDiffSet(int index) {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (c && c->exhibitionData) c->exhibitionData->challangeDifficulty = static_cast<ChallengeDifficulty>(index);
    for (int i = 0; i < static_cast<int>(diffBtns.size()); ++i) {
        auto& button = diffBtns[i];
        if (!button) continue;
        const bool chosen = i == index;
        if (auto* image = button->object().getComponent<mq::Image>()) {
            // A null override returns the button to its own sprite, which undoes an earlier
            // selection.
            image->setOverrideSprite(chosen ? diffSelSprite : nullptr);
            image->color = chosen ? diffSelectColor : diffDeselectColor;
        }
        for (auto* text : button->object().getComponentsInChildren<mq::Text>())
            text->color = chosen ? deselectedTextColor : selectedTextColor;
    }
}

void UIScreenExhibitionMatch::OnTeamSelect(ExhibitionClubTeams club) {
    if (model::Container* c = containerOf(_UiScreeenHolder); c && c->exhibitionData)
        c->exhibitionData->ourClubType = club;
}

void UIScreenExhibitionMatch::OnOppTeamSelect(ExhibitionClubTeams club) {
    if (model::Container* c = containerOf(_UiScreeenHolder); c && c->exhibitionData)
        c->exhibitionData->oppClubType = club;
}

// Continue stays open only if each classic side on show is owned. The test treats both sides
// alike, so the two callers may pass them in either order.
void UIScreenExhibitionMatch::classicTeamLock(ExhibitionCountry mine, ExhibitionCountry other) {
    if (!_ContinueButton) return;
    if (!isClassicTeam(mine) && !isClassicTeam(other)) {
        _ContinueButton->interactable = true;
        return;
    }
    model::Container* c = containerOf(_UiScreeenHolder);
    // Stays null when there is no user or no purchase list, and a classic team then counts as not
    // owned.
    const std::vector<std::string>* owned =
        c && c->user && c->user->classicteamiap ? &*c->user->classicteamiap : nullptr;
    auto ownedTeam = [&](ExhibitionCountry team) {
        if (!isClassicTeam(team)) return true;
        // Ownership is matched by the enum's name as text, so renaming a classic team's enum value
        // would break the match with purchases already recorded.
        return owned && std::find(owned->begin(), owned->end(), std::string(mq::enumName(team))) != owned->end();
    };
    _ContinueButton->interactable = ownedTeam(mine) && ownedTeam(other);
}

void UIScreenExhibitionMatch::OnCountryTeamSelect(ExhibitionCountry country) {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->exhibitionData) return;
    // The lock is worked out from the new country and the stored other side, before the new choice
    // is stored.
    classicTeamLock(country, c->exhibitionData->oppCountryType);
    c->exhibitionData->ourCountryType = country;
}

void UIScreenExhibitionMatch::OppCountryTeamSelect(ExhibitionCountry country) {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->exhibitionData) return;
    classicTeamLock(country, c->exhibitionData->ourCountryType);
    c->exhibitionData->oppCountryType = country;
}

// Online, the way back depends on the screen recorded in the menu bar: 1 is raised for the play
// screen and 0 for the main menu. Any other recorded screen raises nothing.
void UIScreenExhibitionMatch::CbOnBackClicked() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) {
        ChangeScreenWitoutLoading(UIScreenState::OFFLINE_MAIN_MENU);
        return;
    }
    const MenuBar* bar = _UiScreeenHolder ? _UiScreeenHolder->MenuHUD.get() : nullptr;
    if (!bar) {
        // A scene without the menu bar goes straight back to its home screen.
        ChangeScreenWitoutLoading(UIScreenState::MAIN_MENU);
        return;
    }
    const UIScreenState from = bar->MainMenuScreenName;
    if (from == UIScreenState::PLAY)
        UiScreenHolder::MainMenuTransitionEvent.raise(1);
    else if (from == UIScreenState::MAIN_MENU)
        UiScreenHolder::MainMenuTransitionEvent.raise(0);
}

// Decides how the chosen length is paid for. A free row with a video ready goes through the video;
// otherwise a free row costs its noAdsCoins and a priced row its own coins or cash, and the
// balance is checked.
void UIScreenExhibitionMatch::ContinueWithStadiumElection() {
    // Written again although the row press already did so: an earlier attempt may have left
    // noAdsCoins here, say 50, and the video route would otherwise carry that bet into the match.
    Constants::CURR_INGAME_BET_AMOUNT = selectedOvercurrency.ingameCurrency;
    Constants::CURR_PREMIUM_BET_AMOUNT = selectedOvercurrency.premiumCurrency;
    model::Container* c = containerOf(_UiScreeenHolder);
    const int overs = c && c->exhibitionData ? c->exhibitionData->totalOvers : 0;
    mq::Analytics::logEvent(std::to_string(overs) + "OversSelected");
    auto* ads = AdvertisingManager::instance();
    if (selectedOvercurrency.isFree() && ads && ads->IsRewardedVideoAdAvailable()) {
        PlayWithAds();
        return;
    }
    Constants::CURR_INGAME_BET_AMOUNT =
        selectedOvercurrency.isFree() ? selectedOvercurrency.noAdsCoins : selectedOvercurrency.ingameCurrency;
    Constants::CURR_PREMIUM_BET_AMOUNT = selectedOvercurrency.premiumCurrency;
    CheckForCoins();
}

// Tests for the video once more, and falls back to the coin price if it has gone. When the video
// pays, the match continues from the callback without a balance check.
void UIScreenExhibitionMatch::PlayWithAds() {
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->IsRewardedVideoAdAvailable()) {
        mq::Ref<UIScreenExhibitionMatch> self(this);
        ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
            if (self) self->ContinueTheMatch();
        });
        return;
    }
    Constants::CURR_INGAME_BET_AMOUNT = selectedOvercurrency.noAdsCoins;
    CheckForCoins();
}

// Compares the user's balance with the published bets and deducts nothing. Coins are tested first,
// so a user short of both is told about coins. Offline both tests pass without a user; online a
// missing user counts as short.
void UIScreenExhibitionMatch::CheckForCoins() {
    model::Container* c = containerOf(_UiScreeenHolder);
    const bool offline = Constants::IS_OFFLINE_MODE_ACTIVATED;
    const bool enoughCoins = offline || (c && c->user && c->user->coins >= Constants::CURR_INGAME_BET_AMOUNT);
    const bool enoughCash = offline || (c && c->user && c->user->cash >= Constants::CURR_PREMIUM_BET_AMOUNT);
    isNotEnoughNormalCoins = !enoughCoins;
    isNotEnoughPremiumCoins = !enoughCash;
    if (!enoughCoins)
        ShowNotEnoughCoinPopup("You don't have enough coins", false);
    else if (enoughCash)
        ContinueTheMatch();
    else
        ShowNotEnoughCoinPopup("You don't have enough cash", true);
}

void UIScreenExhibitionMatch::ShowNotEnoughCoinPopup(const std::string& title, bool isCash) {
    mq::Analytics::logEvent("NotEnoughCoins");
    // Remembered for the answer, which arrives later and needs to know which currency the video
    // should grant.
    isVideoAdCash = isCash;
    if (!popupNotEnoughCoins || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupWagerRequirement>(*popupNotEnoughCoins);
    refPopupNotEnoughCoins = mq::Ref<PopupWagerRequirement>(&popup);
    popup.SetResult([this](int answer) { CbNotEnoughCoinsDelegate(answer); });
    popup.SetTitleText(title);
    popup.EnableButton(1, "@ok", false, true);
    popup.EnableButton(2, "@shop", true, true);
    popup.EnableAdButton(true, isCash, isCash ? cashAdReward : coinAdReward);
}

// Each answer closes the popup first. Answer 2 then opens tab 3 of the menu, 3 offers a rewarded
// video for the missing currency, and anything else just leaves the user on this screen.
void UIScreenExhibitionMatch::CbNotEnoughCoinsDelegate(int answer) {
    if (refPopupNotEnoughCoins) refPopupNotEnoughCoins->ClosePopupAbstarct();
    refPopupNotEnoughCoins = {};
    if (answer == 2) {
        if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD) _UiScreeenHolder->MenuHUD->onTabClick(3);
        return;
    }
    if (answer != 3) return;
    auto* ads = AdvertisingManager::instance();
    if (!ads || !ads->IsRewardedVideoAdAvailable()) return;
    // Fixed before the video starts, so the reward matches the shortage that was shown even if
    // isVideoAdCash changes meanwhile. The claim only tops up the balance; the user has to press
    // Continue again.
    const auto reason = isVideoAdCash ? model::advert_reward::kShortageCash : model::advert_reward::kShortageCoins;
    mq::Ref<UIScreenExhibitionMatch> self(this);
    ads->ShowRewardedVideoAD("", [self, reason](int) {
        if (!self) return;
        ClaimAdvertReward(*self, self->requests_, reason, [] { CurrencyController::OnCurrencyUpdateEvent().raise(); });
    });
}

std::vector<std::shared_ptr<model::Card>> exhibitionCardPool(const std::filesystem::path& contentRoot) {
    // The catalogue with its rules applied: the file alone leaves every play attribute at 0,
    // and the sides would bat and bowl without power, timing or pace. Copies, so that a
    // match never changes the catalogue.
    std::vector<std::shared_ptr<model::Card>> pool;
    // A catalogue that fails to load gives an empty pool, and empty entries are left out, so
    // callers get no null cards.
    if (auto catalogue = model::loadCardCatalogue(contentRoot); catalogue && catalogue->cards)
        for (const auto& card : *catalogue->cards)
            if (card) pool.push_back(std::make_shared<model::Card>(*card));
    return pool;
}

// Searches from the back, so the last card wins if an id occurs twice. An unknown id gives a blank
// card instead of null, which keeps a deck as long as its sheet: eleven ids with one unknown still
// make eleven cards.
std::shared_ptr<model::Card> UIScreenExhibitionMatch::FindCardById(const std::string& id) const {
    for (auto it = mAllCards.rbegin(); it != mAllCards.rend(); ++it)
        if (*it && (*it)->id && *(*it)->id == id) return *it;
    return std::make_shared<model::Card>();
}

// Fills both decks from the sheets of the chosen sides. It depends on ContinueTheMatch having
// stored the teams and the match type, and on OpenAbstart having filled the card pool.
void UIScreenExhibitionMatch::loadElevens() {
    model::Container* c = containerOf(_UiScreeenHolder);
    auto tables = model::TeamTables::shared();
    if (!c || !c->exhibitionData || !tables) return;
    auto& data = *c->exhibitionData;
    const auto& root = mq::Assets::shared().root();
    // Keeps the order of the ids in the sheet. A sheet without an id list gives an empty deck. The
    // cards are the pool's own objects, so an id found in both sheets puts the same card in both
    // decks.
    auto eleven = [this](const std::optional<std::vector<std::string>>& ids) {
        std::vector<std::shared_ptr<model::Card>> deck;
        if (ids)
            for (const auto& id : *ids) deck.push_back(FindCardById(id));
        return deck;
    };
    if (data.isCountryTypeMatch) {
        mq::Analytics::logEvent(std::string(mq::enumName(data.ourCountryType)) + "CountrySelected");
        mq::Analytics::logEvent(std::string(mq::enumName(data.oppCountryType)) + "OpponentCountrySelected");
        auto sheet = [&](ExhibitionCountry country) -> std::vector<std::shared_ptr<model::Card>> {
            auto text = tables->countries.GetJsonData(country, root);
            auto parsed =
                text ? parser::JsonParser::parseJsonToModel<model::ExhibitionCountryJsonFormat>(*text) : std::nullopt;
            // A sheet that is absent and one that cannot be parsed end the same way: an error in
            // the log and an empty deck for that side only.
            if (!parsed) {
                mq::log::error("{} JSON NOT FOUND", mq::enumName(country));
                return {};
            }
            return eleven(parsed->cardid);
        };
        data.myDeck = sheet(data.ourCountryType);
        data.oppDeck = sheet(data.oppCountryType);
    } else {
        mq::Analytics::logEvent(std::string(mq::enumName(data.ourClubType)) + "ClubSelected");
        mq::Analytics::logEvent(std::string(mq::enumName(data.oppClubType)) + "OpponentClubSelected");
        auto sheet = [&](ExhibitionClubTeams club) -> std::vector<std::shared_ptr<model::Card>> {
            auto text = tables->clubs.GetJsonFile(club, root);
            auto parsed =
                text ? parser::JsonParser::parseJsonToModel<model::ExhibitionClubJsonFormat>(*text) : std::nullopt;
            if (!parsed) {
                mq::log::error("{} JSON NOT FOUND", mq::enumName(club));
                return {};
            }
            return eleven(parsed->cardid);
        };
        data.myDeck = sheet(data.ourClubType);
        data.oppDeck = sheet(data.oppClubType);
    }
}

// The common end of the paid, video and offline routes. The teams, overs and match type must be
// stored before loadElevens, which reads them to pick the sheets.
void UIScreenExhibitionMatch::ContinueTheMatch() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (c && c->exhibitionData) {
        // The sides on the carousels now, whether or not they were turned since the screen opened.
        auto& data = *c->exhibitionData;
        if (ourCountryTeamChanger) data.ourCountryType = ourCountryTeamChanger->GetSelCountry();
        if (oppCountryTeamChanger) data.oppCountryType = oppCountryTeamChanger->GetSelCountry();
        if (ourTeamChanger) data.ourClubType = ourTeamChanger->GetSelCountry();
        if (oppTeamChanger) data.oppClubType = oppTeamChanger->GetSelCountry();
        // Zero means no over row was ever applied, for instance when the table was missing, and
        // the match then falls back to two overs.
        if (c->exhibitionData->totalOvers == 0) c->exhibitionData->totalOvers = kDefaultOvers;
        c->exhibitionData->isCountryTypeMatch = Constants::IS_EXHIBITION_COUNTRY;
    }
    loadElevens();
    ChangeScreenWitoutLoading(UIScreenState::STADIUM_SELECTION);
}

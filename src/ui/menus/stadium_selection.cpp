/*
 * Lets the player pick a ground, a time of day, a pitch and, against another player, the overs,
 * then checks the price and leads into the match. InitScreen builds a shuffled row of cards,
 * OpenAbstart sets the starting choices, and the click handlers store later ones here and in
 * Constants. Continue works out the ground's cost, CheckForCoins compares it plus any exhibition
 * bet with the balance, and ContinueTheMatch branches by game mode. Confirmed fees go to the
 * backend through deductFees, and onDeduction starts the match only on success.
 */
#include "ui/menus/stadium_selection.h"

#include "economy/screens/store_screen.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "economy/model/store_prices.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/json_parser.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/save_game_system.h"
#include "foundation/time_synchronizer.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/online/model/league_difficulty.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/online/screens/exhibition_setup.h"
#include "modes/online/screens/opponent_search.h"
#include "modes/online/screens/wager_bet_popup.h"
#include "modes/tournaments/model/tournament_records.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/record_json.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "teams/model/team_data.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/menus/confirm_bet_popup.h"

#include <algorithm>
#include <ctime>

MQ_RECORD_IMPL(StadiumContainer)
MQ_RECORD_IMPL(StadiumTable)

namespace {
// The key under which setTime stores the time of day and OpenAbstart reads it back; changing it
// would lose the players' stored choice.
constexpr const char* kWeatherPreference = "PLAYER_PEF_STADIUM_WEATHER";

// An empty or unknown name gives null, so a picture missing from the table is not an error here.
std::shared_ptr<mq::Sprite> spriteNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    auto* asset = mq::Assets::shared().find<mq::SpriteAsset>(name);
    return asset ? asset->sprite : nullptr;
}

// Gives null when the field sets no sprite. Callers test for that and keep the sprite they already
// have.
const mq::SpriteAsset* readSprite(mq::Fields& f, std::string_view name) {
    const mq::SpriteAsset* sprite = nullptr;
    f(name, sprite);
    return sprite;
}

// True only for an exhibition against another player, the one case where this screen may offer a
// choice of overs.
bool exhibitionVersusPlayer() {
    return Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && !Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER;
}
} // namespace

// A stadium slot.

void StadiumPrefab::describe(mq::Fields& f) {
    MQ_FIELDS(f, stadiumNameText, stadiumCost, stadiumPurchaseablePrice, stadiumImage, currencyimage, img_Tint,
              img_Highlight, btn_Lock);
    mq::readColor(f, "freeColor", freeColor);
    if (auto* s = readSprite(f, "cashImage")) cashImage = s->sprite;
    if (auto* s = readSprite(f, "videoadImage")) videoadImage = s->sprite;
}

// Ownership is a match between the enum name of the ground and the names in the user's stadiumsiap
// list. A missing container, user or list counts as not owned.
bool StadiumPrefab::owned() const {
    const model::User* user = container && container->user ? container->user.get() : nullptr;
    if (!user || !user->stadiumsiap) return false;
    const std::string name(mq::enumName(stadiumType));
    return std::find(user->stadiumsiap->begin(), user->stadiumsiap->end(), name) != user->stadiumsiap->end();
}

// The lock object's own active flag is the only record of the locked state, so showing or hiding
// btn_Lock elsewhere also changes whether the card can be chosen. A slot without a lock object is
// never locked.
bool StadiumPrefab::isLocked() const { return btn_Lock && btn_Lock->activeSelf(); }

void StadiumPrefab::showCost() {
    if (!stadiumCost || !currencyimage) return;
    stadiumCost->object().setActive(true);
    currencyimage->object().setActive(true);
    // Clears the override of an earlier call first; the coin and noAdCoins branches rely on the
    // image's own sprite.
    currencyimage->setOverrideSprite(nullptr);
    auto* ads = AdvertisingManager::instance();
    const auto& e = mStadiumContainer;
    // Only one price is shown, coins before cash. A ground costing 0 coins and 5 cash shows "5"
    // with the cash picture. With both at 0 it is free against a video, or costs noAdCoins when no
    // video is available.
    if (e.stadiumIngameCost != 0) {
        stadiumCost->setText(std::to_string(e.stadiumIngameCost));
    } else if (e.stadiumPremiumCost != 0) {
        stadiumCost->setText(std::to_string(e.stadiumPremiumCost));
        currencyimage->setOverrideSprite(cashImage);
    } else if (ads && ads->IsRewardedVideoAdAvailable()) {
        stadiumCost->setText("@free");
        currencyimage->setOverrideSprite(videoadImage);
    } else {
        stadiumCost->setText(std::to_string(e.noAdCoins));
    }
}

void StadiumPrefab::SetSlot(const StadiumContainer& entry, UIScreenStadiumSelection& screen, model::Container* holder) {
    // The slot keeps its own copy of the entry, so a price changed in the screen's table
    // afterwards would not reach it.
    mStadiumContainer = entry;
    mStadiumSelectionRef = mq::Ref<UIScreenStadiumSelection>(&screen);
    container = mq::Ref<model::Container>(holder);
    stadiumType = entry.stadiumType;
    if (stadiumNameText) stadiumNameText->setText(uiVenueName(entry.stadiumName));
    if (stadiumImage) stadiumImage->setSprite(spriteNamed(entry.stadiumThumbnail));
    const bool offline = Constants::IS_OFFLINE_MODE_ACTIVATED;
    // This ground is free when offline, whatever its table prices say, so the price is replaced
    // and the currency picture hidden. The lock is left to CheckIfStadiumIsPurchased.
    if (offline && stadiumType == StadiumType::WANKHEDE) {
        if (stadiumCost) {
            stadiumCost->setText("@free");
            stadiumCost->color = freeColor;
        }
        if (currencyimage) currencyimage->object().setActive(false);
        return;
    }
    // Offline, premium grounds are treated like ordinary ones: no lock and no purchase label, only
    // the price of entry.
    if (offline || !entry.isPremiumStadium) {
        if (btn_Lock) btn_Lock->setActive(false);
        if (stadiumPurchaseablePrice) stadiumPurchaseablePrice->object().setActive(false);
        showCost();
        return;
    }
    // A premium ground online shows its purchase state in place of an entry price.
    if (currencyimage) currencyimage->object().setActive(false);
    if (stadiumCost) stadiumCost->object().setActive(false);
    if (stadiumPurchaseablePrice) stadiumPurchaseablePrice->object().setActive(true);
    if (owned()) {
        if (btn_Lock) btn_Lock->setActive(false);
        if (stadiumPurchaseablePrice) stadiumPurchaseablePrice->setText(UiScreenShopMenu::kOwned);
    } else {
        if (btn_Lock) btn_Lock->setActive(true);
        if (stadiumPurchaseablePrice) stadiumPurchaseablePrice->setText(UiScreenShopMenu::kTakePrompt);
    }
}

// Runs on each opening of the screen, while the slots are built only in InitScreen, so a ground
// bought in between loses its lock. It only ever removes locks and never sets one.
void StadiumPrefab::CheckIfStadiumIsPurchased(bool isOfflineStadium) {
    if (isOfflineStadium) {
        if (btn_Lock) btn_Lock->setActive(false);
        if (stadiumPurchaseablePrice) stadiumPurchaseablePrice->object().setActive(false);
        return;
    }
    if (!mStadiumContainer.isPremiumStadium || Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    if (owned()) {
        if (btn_Lock) btn_Lock->setActive(false);
        if (stadiumPurchaseablePrice) stadiumPurchaseablePrice->setText(UiScreenShopMenu::kOwned);
    }
}

// The screen.

void UIScreenStadiumSelection::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, slotTemplate, _ContentParent, stadiumSelectedImage, stadiumSelectedName, TimePCTab, TimePPTab,
              pitchDeadImage, pitchDustyImage, pitchGreenImage, pitchDeadText, pitchDustyText, pitchGreenText);
    if (auto* s = readSprite(f, "pitchSelectedSprite")) pitchSelectedSprite = s->sprite;
    MQ_FIELDS(f, overTabParent, overParentPanel, overTemplate, mDefaultStadiumType, mDefaultStadiumType_Online);
    mq::readColor(f, "freeColor", freeColor);
    mq::readColor(f, "selectedTextColor", selectedTextColor);
    mq::readColor(f, "deselectedTextColor", deselectedTextColor);
    mq::readColor(f, "buttonDeselectedColor", buttonDeselectedColor);
    mq::readColor(f, "stadiumInfoSelectedColor", stadiumInfoSelectedColor);
    mq::readColor(f, "stadiumInfoDeselectedColor", stadiumInfoDeselectedColor);
    mq::readColor(f, "coinDeselectedColor", coinDeselectedColor);
    mq::readColor(f, "txtSelectColor", txtSelectColor);
    mq::readColor(f, "txtDeselectColor", txtDeselectColor);
    mq::readColor(f, "coinImgSelectColor", coinImgSelectColor);
    mq::readColor(f, "coinImgDeselectColor", coinImgDeselectColor);
    MQ_FIELDS(f, popupNotEnoughCoins, popupNoAds, popupConfirmBet, _popupOpponentSearching, popupWagerSystem);
    // The time-of-day buttons: "<path>:<TIME>" pairs; each button's selected sprite is
    // `timeSelectedSprite`.
    std::shared_ptr<mq::Sprite> selected;
    // Read before the two rows, because readRow copies this sprite into the entries it builds.
    if (auto* s = readSprite(f, "timeSelectedSprite")) selected = s->sprite;
    auto readRow = [&](std::string_view name, std::vector<WeatherUIContainer>& row) {
        const std::string* text = f.text(name);
        // An absent field leaves the row alone, while a present one replaces it even if some of
        // its entries turn out to be bad.
        if (!text) return;
        row.clear();
        for (auto item : mq::Fields::splitList(*text)) {
            // "Tabs/Day:DAY" splits at 8 into the object path "Tabs/Day" and the time DAY. The
            // first colon decides, so a path can't contain one.
            const auto colon = item.find(':');
            if (colon == std::string_view::npos) {
                f.error(name, "an entry is not PATH:TIME");
                continue;
            }
            WeatherUIContainer entry;
            auto time = mq::enumFromName<StadiumTime>(item.substr(colon + 1));
            mq::Object* o = f.object(item.substr(0, colon));
            if (!time || !o) {
                f.error(name, "no button or time for \"" + std::string(item) + "\"");
                continue;
            }
            entry._STADIUM_TIME = *time;
            // An object without an Image is still accepted; its reference stays null and setTime
            // passes over it.
            entry._Image = mq::Ref<mq::Image>(o->getComponent<mq::Image>());
            entry._SelcteSprite = selected;
            row.push_back(entry);
        }
    };
    readRow("_WeatherUIContainerList", _WeatherUIContainerList);
    readRow("_WeatherUIContainerListPP", _WeatherUIContainerListPP);
    f.operation("CbOnSlotClicked", [this](int i) { CbOnSlotClicked(i); });
    f.operation("setTimeOfMatch", [this](int v) { setTimeOfMatch(v); });
    f.operation("setTimeOfMatchPlayerVsPlayer", [this](int v) { setTimeOfMatchPlayerVsPlayer(v); });
    f.operation("setPitchDifficulty", [this](int v) { setPitchDifficulty(v); });
    f.operation("onBackButtonClicked", [this] { onBackButtonClicked(); });
    f.operation("CbContinueButtonClicked", [this] { CbContinueButtonClicked(); });
}

void UIScreenStadiumSelection::onCreate() {
    UIScreen::onCreate();
    parser::FileReader reader(mq::Assets::shared().root());
    auto text = reader.GetJsonFile("Stadiums");
    auto table = text ? parser::JsonParser::parseJsonToModel<StadiumTable>(*text) : std::nullopt;
    // Without the table the screen has no grounds, and the loading of the overs and country names
    // below is skipped as well.
    if (!table) {
        mq::log::error("tables/Stadiums.json is missing or unreadable");
        return;
    }
    // mStadiumContainer later points into this vector. Entries may be edited in place, but adding,
    // removing or replacing them after a ground is chosen would leave that pointer dangling.
    stadiumContainerList = std::move(table->stadiums);
    _StadiumTypeOrder = std::move(table->_StadiumTypeOrder);
    dataContainer = model::ExhibitionMatchSelectionDataContainer::shared(mq::Assets::shared().root());
    // The pointer aims at the countries member but shares ownership of the whole team tables, so
    // they stay alive as long as this screen holds it.
    if (auto teams = model::TeamTables::shared())
        _ExhibitionCountryDataContainer =
            std::shared_ptr<const model::ExhibitionCountryDataContainer>(teams, &teams->countries);
}

// The result can be null, so callers check it before they reach for the user or the exhibition
// data.
model::Container* UIScreenStadiumSelection::holderContainer() const { return requests_.container(); }

// Shifts the timestamp by the given minutes and reads the weekday as UTC, so the device's own time
// zone plays no part. With a shift of 330, Saturday 18:30 UTC becomes Sunday 00:00 and gives true.
bool UIScreenStadiumSelection::IsSunday(double realTimeStamp, double shiftMinutes) {
    const auto seconds = static_cast<std::time_t>(realTimeStamp + shiftMinutes * 60);
    std::tm day{};
    gmtime_r(&seconds, &day);
    return day.tm_wday == 0;
}

// Points at the first matching entry inside stadiumContainerList, or gives null for a type the
// table lacks.
const StadiumContainer* UIScreenStadiumSelection::entryOf(StadiumType type) const {
    auto it = std::find_if(stadiumContainerList.begin(), stadiumContainerList.end(),
                           [&](const StadiumContainer& e) { return e.stadiumType == type; });
    return it == stadiumContainerList.end() ? nullptr : &*it;
}

// Gives the ground's place in the shuffled row, or -1 when the order doesn't contain it;
// CbOnSlotClicked ignores -1.
int UIScreenStadiumSelection::cloneIndexOf(StadiumType type) const {
    auto it = std::find(_StadiumTypeOrderClone.begin(), _StadiumTypeOrderClone.end(), type);
    return it == _StadiumTypeOrderClone.end() ? -1 : static_cast<int>(it - _StadiumTypeOrderClone.begin());
}

// The waiver must come before the slots are built, since each slot copies its entry with the price
// it has then. It needs a received server time, so without one the table prices stand. Only the
// coin price is set to 0; the cash price and noAdCoins stay.
void UIScreenStadiumSelection::InitScreen() {
    // The Sunday waiver lasts as long as the menu scene: it changes this screen's own copy.
    if (auto* clock = TimeSynchronizer::Instance();
        clock && clock->TimeStampReceivedFlag() && IsSunday(clock->RealTimeStamp(), EST_IST_Time_Diff))
        for (auto& e : stadiumContainerList) e.stadiumIngameCost = 0;

    // The shuffle works on a copy, so the authored order survives for the next call.
    _StadiumTypeOrderClone = _StadiumTypeOrder;
    utils::GameUtils::Shuffle(_StadiumTypeOrderClone, world().random());
    // Position i means the same ground in slots and in _StadiumTypeOrderClone. Sizing the vector
    // with empty references first keeps that true when a ground is skipped below, and is why loops
    // over slots test for null.
    slots.assign(_StadiumTypeOrderClone.size(), {});
    if (!slotTemplate || !_ContentParent) return;
    for (int i = 0; i < static_cast<int>(_StadiumTypeOrderClone.size()); ++i) {
        const StadiumContainer* entry = entryOf(_StadiumTypeOrderClone[i]);
        if (!entry) {
            mq::log::error("No stadium entry for {}", mq::enumName(_StadiumTypeOrderClone[i]));
            continue;
        }
        // SetSlot runs straight after the card is created, because the name, picture, price and
        // lock all come from it.
        auto& slot = slotTemplate->instantiate<StadiumPrefab>(_ContentParent.get());
        slot.SetSlot(*entry, *this, holderContainer());
        slots[i] = mq::Ref<StadiumPrefab>(&slot);
        // Offline, the cards get no click handler here, so the player keeps the ground that
        // OpenAbstart chooses. The handler holds the position in the shuffled row, not the stadium
        // type.
        if (!Constants::IS_OFFLINE_MODE_ACTIVATED && slot.stadiumImage)
            if (auto* button = slot.stadiumImage->object().getComponent<mq::Button>())
                button->onClick(*this, [this, i] { CbOnSlotClicked(i); });
    }
}

void UIScreenStadiumSelection::OpenAbstart() {
    Open();
    // The row is built once a menu scene; its names follow a language chosen since.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (StadiumPrefab* slot = slots[i].get(); slot && slot->stadiumNameText)
            if (const StadiumContainer* entry = entryOf(_StadiumTypeOrderClone[i]))
                slot->stadiumNameText->setText(uiVenueName(entry->stadiumName));
    if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
    // Offline and online have separate default grounds. If the default is missing from the order
    // the index is -1 and the earlier choice, if there is one, remains.
    const int chosen =
        cloneIndexOf(Constants::IS_OFFLINE_MODE_ACTIVATED ? mDefaultStadiumType : mDefaultStadiumType_Online);
    // The row is shuffled: it opens on the chosen ground wherever that has landed.
    CbOnSlotClicked(chosen);
    const int weather = PlayerPrefsPlus::GetInt(kWeatherPreference, 0);
    // Both rows of time buttons are set, since either tab may be the visible one. They get the
    // same number, so the order of the two calls doesn't matter.
    setTimeOfMatch(weather);
    setTimeOfMatchPlayerVsPlayer(weather);
    // Unlike the time of day, the pitch is not remembered: it returns to GREEN on each opening.
    setPitchDifficulty(static_cast<int>(PitchType::GREEN));
    model::Container* c = holderContainer();
    const bool tournament = c && c->exhibitionData && c->exhibitionData->_ExhibitionType == ExhibitionType::TOURNAMENT;
    // Three layouts: any match other than an exhibition against a player shows the PC tab, a
    // tournament match shows the PP tab without overs, and the remaining exhibitions get the PP
    // tab with a choice of overs.
    if (!exhibitionVersusPlayer()) {
        if (overTabParent) overTabParent->setActive(false);
        if (TimePCTab) TimePCTab->setActive(true);
        if (TimePPTab) TimePPTab->setActive(false);
    } else if (tournament) {
        if (overTabParent) overTabParent->setActive(false);
        if (TimePPTab) TimePPTab->setActive(true);
        if (TimePCTab) TimePCTab->setActive(false);
    } else {
        buildOverChoice();
    }
    // Ownership is looked up again here because a purchase may have been made since the row was
    // built. Offline, the default ground is unlocked even if it is a premium one.
    for (auto& slot : slots)
        if (slot)
            slot->CheckIfStadiumIsPurchased(Constants::IS_OFFLINE_MODE_ACTIVATED &&
                                            slot->stadiumType == mDefaultStadiumType);
}

void UIScreenStadiumSelection::CloseAbstart() {
    Close();
    // Takes down the banner that OpenAbstart put up, so it doesn't stay over the next screen.
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

void UIScreenStadiumSelection::onBackPressed() {
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    onBackButtonClicked();
}

// Called after a change of ground and after a change of time, since the picture depends on both.
// Before a ground is chosen it does nothing.
void UIScreenStadiumSelection::showPreview() {
    if (!mStadiumContainer || !stadiumSelectedImage) return;
    const auto& e = *mStadiumContainer;
    // A time other than DAY or NIGHT uses the rain picture, and that includes RANDOM, which is
    // settled only in ContinueTheMatch.
    const std::string& picture = Constants::STADIUM_TIME == StadiumTime::DAY     ? e.stadiumDayImage
                                 : Constants::STADIUM_TIME == StadiumTime::NIGHT ? e.stadiumNightImage
                                                                                 : e.stadiumRainImage;
    stadiumSelectedImage->setSprite(spriteNamed(picture));
    if (stadiumSelectedName) stadiumSelectedName->setText(uiVenueName(e.stadiumName));
}

void UIScreenStadiumSelection::CbOnSlotClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_StadiumTypeOrderClone.size())) return;
    const StadiumContainer* entry = entryOf(_StadiumTypeOrderClone[index]);
    // Nothing has been changed up to the lock test below, so a refused click leaves the earlier
    // choice and its highlight in place.
    if (!entry) return;
    // A premium stadium not yet owned stays locked.
    if (index < static_cast<int>(slots.size()) && slots[index] && slots[index]->isLocked()) return;
    // Set before showPreview, which reads the ground from this pointer.
    mStadiumContainer = entry;
    showPreview();
    const bool free = entry->stadiumIngameCost == 0;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        StadiumPrefab* slot = slots[i].get();
        if (!slot) continue;
        const bool chosen = i == index;
        // The highlight and the tint are opposites: the chosen card has only the highlight, and
        // the others only the tint.
        if (slot->Img_Highlight()) slot->Img_Highlight()->object().setActive(chosen);
        if (slot->Img_Tint()) slot->Img_Tint()->object().setActive(!chosen);
        if (slot->stadiumNameText)
            slot->stadiumNameText->color = chosen ? stadiumInfoSelectedColor : stadiumInfoDeselectedColor;
        if (slot->stadiumCost)
            slot->stadiumCost->color = free ? freeColor : chosen ? stadiumInfoSelectedColor : coinDeselectedColor;
    }
    // Kept on the screen for now; the match sees the ground only when ContinueTheMatch copies it
    // to Constants.
    stadium = entry->stadiumType;
    // The chosen ground's card is brought whole into the row's view, centred where the row allows.
    if (index < static_cast<int>(slots.size()) && slots[index] && _ContentParent)
        if (auto* row = _ContentParent->getComponentInParent<mq::ScrollView>())
            row->centreOn(mq::rectOf(slots[index]->object()));
}

// Shared by both rows of time buttons. The choice goes to Constants for the match and to the
// preference store for the next opening, and only the row passed in is repainted.
void UIScreenStadiumSelection::setTime(std::vector<WeatherUIContainer>& row, int value) {
    const auto time = static_cast<StadiumTime>(value);
    Constants::STADIUM_TIME = time;
    PlayerPrefsPlus::StoreData(kWeatherPreference, value);
    // The chosen time reads like the chosen pitch: its sprite under the selected colour.
    for (auto& button : row)
        if (button._Image) {
            const bool chosen = button._STADIUM_TIME == time;
            // A null override gives the button back its own sprite, so the former choice needs no
            // separate reset.
            button._Image->setOverrideSprite(chosen ? button._SelcteSprite : nullptr);
            button._Image->color = chosen ? selectedTextColor : buttonDeselectedColor;
        }
    // The large picture differs by time of day, so it has to follow the new choice.
    showPreview();
}

void UIScreenStadiumSelection::setTimeOfMatch(int value) { setTime(_WeatherUIContainerList, value); }
void UIScreenStadiumSelection::setTimeOfMatchPlayerVsPlayer(int value) { setTime(_WeatherUIContainerListPP, value); }

void UIScreenStadiumSelection::setPitchDifficulty(int value) {
    // A number outside 0 to 2 is ignored, and the pitch chosen before stays in force.
    if (value < 0 || value > 2) return;
    // The order of these two arrays must match the PitchType numbers, because the same value picks
    // the lit button here and is cast to PitchType at the end. A value of 1 lights the dusty
    // button.
    const mq::Ref<mq::Image> images[] = {pitchDeadImage, pitchDustyImage, pitchGreenImage};
    const mq::Ref<mq::Text> labels[] = {pitchDeadText, pitchDustyText, pitchGreenText};
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == value;
        if (images[i]) {
            images[i]->setOverrideSprite(chosen ? pitchSelectedSprite : nullptr);
            images[i]->color = chosen ? selectedTextColor : buttonDeselectedColor;
        }
        if (labels[i]) labels[i]->color = chosen ? selectedTextColor : deselectedTextColor;
    }
    Constants::PITCH_TYPE = static_cast<PitchType>(value);
}

void UIScreenStadiumSelection::buildOverChoice() {
    if (overTabParent) overTabParent->setActive(true);
    if (TimePPTab) TimePPTab->setActive(true);
    if (TimePCTab) TimePCTab->setActive(false);
    if (overParentPanel) {
        // The list is held in a local copy, so destroying the panels can't disturb the loop that
        // walks it.
        auto children = overParentPanel->children();
        for (auto* child : children) child->destroy();
    }
    // Drops the references to the panels destroyed above; the loop below refills the list so that
    // its positions match the rows of overData.
    overPannels.clear();
    if (!dataContainer || !overTemplate || !overParentPanel) return;
    const auto& rows = dataContainer->overData;
    for (int j = 0; j < static_cast<int>(rows.size()); ++j) {
        auto& panel = overTemplate->instantiate<UIExhibitionMatchOverPanel>(overParentPanel.get());
        const auto& r = rows[j];
        // A free row still has a price for players without a video: with noAdsCoins at 50 it shows
        // 50 coins. AssignOverCost applies the same rule when the bet is set.
        panel.UpdateInformation(r.overIndex, r.isFree() ? r.noAdsCoins : r.ingameCurrency, r.premiumCurrency);
        if (!Constants::IS_OFFLINE_MODE_ACTIVATED && panel.button)
            panel.button->onClick(*this, [this, j] { OnButtonClicked(j); });
        overPannels.emplace_back(&panel);
    }
    // Starts with the first row selected, so that Continue has a bet and a number of overs even if
    // the player touches nothing. With an empty table the call is ignored.
    OnButtonClicked(0);
}

void UIScreenStadiumSelection::OnButtonClicked(int row) {
    if (!dataContainer || row < 0 || row >= static_cast<int>(dataContainer->overData.size())) return;
    // A copy of the row, whose price is turned into the bet only when Continue runs
    // AssignOverCost. The number of overs goes into the exhibition data at once.
    selectedOvercurrency = dataContainer->overData[row];
    UIExhibitionMatchOverPanel::SelectRow(overPannels, currentSelection, row, {txtSelectColor, coinImgSelectColor},
                                          {txtDeselectColor, coinImgDeselectColor});
    if (model::Container* c = holderContainer(); c && c->exhibitionData)
        c->exhibitionData->totalOvers = selectedOvercurrency.overIndex;
}

void UIScreenStadiumSelection::onBackButtonClicked() {
    model::Container* c = holderContainer();
    const bool tournament = c && c->exhibitionData && c->exhibitionData->_ExhibitionType == ExhibitionType::TOURNAMENT;
    const GameMode mode = Constants::CURR_GAME_MODE;
    // The main menu is the answer for modes not named below. The order of the tests matters:
    // offline comes before any mode, and the tournament and the event are tested before the plain
    // exhibition, whose mode they share.
    UIScreenState to = UIScreenState::MAIN_MENU;
    if (Constants::IS_OFFLINE_MODE_ACTIVATED)
        to = UIScreenState::EXHIBITION_MATCH;
    else if (mode == GameMode::EXHIBITION_MATCH && tournament)
        to = UIScreenState::TOURNAMENT_MAIN;
    else if (mode == GameMode::EXHIBITION_MATCH && Constants::IS_ASIA_2018_EVENT)
        to = UIScreenState::VAZ_MODE;
    else if (mode == GameMode::EXHIBITION_MATCH)
        to = Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER ? UIScreenState::EXHIBITION_MATCH : UIScreenState::MY_SQUAD;
    else if (mode == GameMode::Score || mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE)
        to = UIScreenState::MY_SQUAD;
    else if (mode == GameMode::ASIA_CUP_2018)
        to = UIScreenState::VAZ_MODE;
    ChangeScreenWitoutLoading(to);
}

// Continue: fees, balance, and the way into the match.

void UIScreenStadiumSelection::CbContinueButtonClicked() {
    // Without a chosen ground there is no price and no stadium to play in, so the button does
    // nothing.
    if (!mStadiumContainer) return;
    const StadiumContainer& e = *mStadiumContainer;
    Constants::SELECTED_STADIUM_NORMAL_COST = e.stadiumIngameCost;
    Constants::SELECTED_STADIUM_PREMIUM_COST = e.stadiumPremiumCost;
    // Reset on each press, so that a video watched for an earlier match doesn't mark this one as
    // paid by video.
    Constants::SELECTED_STADIUM_ENTRY_BY_VIDEO = false;
    auto* ads = AdvertisingManager::instance();
    const bool video = ads && ads->IsRewardedVideoAdAvailable();
    // Only an ordinary ground with both prices at 0 can be entered by video, and only while one is
    // available. The two costs written above are then already 0.
    if (!e.isPremiumStadium && e.stadiumIngameCost == 0 && e.stadiumPremiumCost == 0 && video) {
        freeEntryByVideo(e);
        return;
    }
    // A coin price of 500 is taken as it is. With 0 coins and 5 cash no coins are due. With both
    // at 0 and no video, the player pays noAdCoins. These are the amounts that the cards show.
    const int coins = e.stadiumIngameCost != 0               ? e.stadiumIngameCost
                      : (e.stadiumPremiumCost != 0 || video) ? 0
                                                             : e.noAdCoins;
    Constants::SELECTED_STADIUM_NORMAL_COST = coins;
    Constants::SELECTED_STADIUM_PREMIUM_COST = e.stadiumPremiumCost;
    // The bet must be in Constants before CheckForCoins adds it to the ground's price.
    if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH) AssignOverCost();
    CheckForCoins();
}

void UIScreenStadiumSelection::freeEntryByVideo(const StadiumContainer& e) {
    auto* ads = AdvertisingManager::instance();
    // Asked again rather than taken from the caller, so that a video no longer available leads to
    // the noAdCoins price below instead of a free entry.
    if (ads && ads->IsRewardedVideoAdAvailable()) {
        // The callback arrives after the video, when the screen may be gone, so it holds a checked
        // reference instead of a bare pointer.
        mq::Ref<UIScreenStadiumSelection> self(this);
        ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
            if (!self) return;
            Constants::SELECTED_STADIUM_ENTRY_BY_VIDEO = true;
            // The video pays for the ground only. An exhibition still has a bet on the overs to
            // compare with the balance, while other modes have no further price at this point and
            // go on directly.
            if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH) {
                self->AssignOverCost();
                self->CheckForCoins();
            } else {
                self->ContinueTheMatch();
            }
            mq::Analytics::logEvent("PlayedForFree(RewardAd)");
        });
        return;
    }
    // No video after all: the ground now costs noAdCoins and takes the ordinary route through the
    // balance check.
    Constants::SELECTED_STADIUM_NORMAL_COST = e.noAdCoins;
    Constants::SELECTED_STADIUM_PREMIUM_COST = e.stadiumPremiumCost;
    if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH) AssignOverCost();
    CheckForCoins();
}

void UIScreenStadiumSelection::AssignOverCost() {
    // Against the computer there is no choice of overs, so the bet amounts already in Constants
    // are left untouched.
    if (Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER) return;
    const auto& r = selectedOvercurrency;
    Constants::CURR_INGAME_BET_AMOUNT = r.isFree() ? r.noAdsCoins : r.ingameCurrency;
    Constants::CURR_PREMIUM_BET_AMOUNT = r.premiumCurrency;
}

void UIScreenStadiumSelection::CheckForCoins() {
    const bool exhibition = Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH;
    // The bet counts only in an exhibition. A ground at 200 with overs at 300 needs 500 coins, so
    // a balance of 499 falls short and 500 is enough.
    const int coinsNeeded =
        Constants::SELECTED_STADIUM_NORMAL_COST + (exhibition ? Constants::CURR_INGAME_BET_AMOUNT : 0);
    const int cashNeeded =
        Constants::SELECTED_STADIUM_PREMIUM_COST + (exhibition ? Constants::CURR_PREMIUM_BET_AMOUNT : 0);
    model::Container* c = holderContainer();
    // Offline play skips both balance checks. Online, a missing user counts as short of coins.
    const bool offline = Constants::IS_OFFLINE_MODE_ACTIVATED;
    const bool enoughCoins = offline || (c && c->user && c->user->coins >= coinsNeeded);
    const bool enoughCash = offline || (c && c->user && c->user->cash >= cashNeeded);
    isNotEnoughNormalCoins = !enoughCoins;
    isNotEnoughPremiumCoins = !enoughCash;
    // Coins are tested first, so a player short of both sees only the message about coins and
    // learns of the cash on a later try.
    if (!enoughCoins) {
        mq::Analytics::logEvent("NotEnoughCoins");
        ShowNotEnoughCoinPopup("You don't have enough coins", false);
    } else if (enoughCash) {
        ContinueTheMatch();
    } else {
        ShowNotEnoughCoinPopup("You don't have enough cash", true);
    }
}

void UIScreenStadiumSelection::ContinueTheMatch() {
    Constants::stadiumType = stadium;
    // RANDOM has to be replaced before the stadium name is looked up, because the name depends on
    // the time as well as on the ground.
    if (Constants::STADIUM_TIME == StadiumTime::RANDOM)
        Constants::STADIUM_TIME = static_cast<StadiumTime>(world().random().range(0, 3));
    if (_ExhibitionCountryDataContainer)
        Constants::stadiumName = _ExhibitionCountryDataContainer->Get_Stadiumnames(Constants::STADIUM_TIME, stadium);
    model::Container* c = holderContainer();
    const bool tournament = c && c->exhibitionData && c->exhibitionData->_ExhibitionType == ExhibitionType::TOURNAMENT;
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::EXHIBITION_MATCH:
        // A cup match charges no bet: clear what an earlier match left, or it would be charged unseen.
        if (Constants::IS_ASIA_2018_EVENT) Constants::CURR_INGAME_BET_AMOUNT = Constants::CURR_PREMIUM_BET_AMOUNT = 0;
        // The first case that fits wins. Offline play starts the match with no popup or fee, the
        // event asks for its own confirmation, and only a random opponent outside a tournament
        // leads to a search.
        if (Constants::IS_OFFLINE_MODE_ACTIVATED)
            ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
        else if (Constants::IS_ASIA_2018_EVENT)
            cupConfirmation();
        else if (Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER || !Constants::IS_EXHIBITION_RANDOM_OPPONENT || tournament)
            exhibitionConfirmation();
        else
            ShowRandomOpponentPopup();
        break;
    // Score and league matches skip the fee confirmation and go straight to the opponent search.
    case GameMode::Score:
    case GameMode::LEAGUE:
        ShowRandomOpponentPopup();
        break;
    // The wager popup comes first here; the search starts only after its answer 1.
    case GameMode::WAGER_MATCH:
        ShowWagerPopup();
        break;
    case GameMode::ASIA_CUP_2018:
        cupConfirmation();
        break;
    default:
        break;
    }
}

void UIScreenStadiumSelection::exhibitionConfirmation() {
    // Without the authored popup or the screen holder nothing opens and the player stays on this
    // screen.
    if (!popupConfirmBet || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupConfirmBet>(*popupConfirmBet);
    mPopupConfirmBetRef = mq::Ref<PopupConfirmBet>(&popup);
    popup.UpdateOnExhibitionMatch();
    popup.SetResult([this](int answer) {
        if (answer == 1) {
            auto* ads = AdvertisingManager::instance();
            // The advert may end after this screen is gone, so the deduction goes through a
            // checked reference.
            mq::Ref<UIScreenStadiumSelection> self(this);
            // Takes an unused number only to fit the advert's callback. One function serves both
            // ways, so fees are deducted whether or not an advert is shown first.
            auto deduct = [self](int) {
                if (self) self->deductFees();
            };
            if (ads && ads->CanShowForcedAd())
                ads->ShowExhibitionForcedAds(deduct, ExhibitionAdLocation::POPUP_CONFIRMATION);
            else
                deduct(0);
        } else if (answer == 0) {
            // Answer 0 closes the popup here. After answer 1 it stays open until onDeduction
            // closes it.
            if (mPopupConfirmBetRef) mPopupConfirmBetRef->ClosePopupAbstarct();
            mPopupConfirmBetRef = {};
            model::Container* c = holderContainer();
            const bool tournament =
                c && c->exhibitionData && c->exhibitionData->_ExhibitionType == ExhibitionType::TOURNAMENT;
            ChangeScreenWitoutLoading(tournament ? UIScreenState::TOURNAMENT_MAIN : UIScreenState::EXHIBITION_MATCH);
        }
    });
}

void UIScreenStadiumSelection::cupConfirmation() {
    if (!popupConfirmBet || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupConfirmBet>(*popupConfirmBet);
    mPopupConfirmBetRef = mq::Ref<PopupConfirmBet>(&popup);
    // Uses the score match layout of the same popup. Unlike the exhibition's, this confirmation
    // shows no advert, and its answer 0 only closes it and stays on the stadium screen.
    popup.UpdateOnScoreMatch();
    popup.SetResult([this](int answer) {
        if (answer == 1) {
            deductFees();
        } else if (answer == 0) {
            if (mPopupConfirmBetRef) mPopupConfirmBetRef->ClosePopupAbstarct();
            mPopupConfirmBetRef = {};
        }
    });
}

// Sends the bet and the ground's price as four separate amounts, as Continue and the mode left
// them in Constants. The balance on the device is not changed here, and the match waits for
// onDeduction.
void UIScreenStadiumSelection::deductFees() {
    model::DeductCurrencyRequest request;
    if (model::Container* c = holderContainer(); c && c->user) request.userid = c->user->id;
    request.ingameBetAmount = Constants::CURR_INGAME_BET_AMOUNT;
    request.premiumBetAmount = Constants::CURR_PREMIUM_BET_AMOUNT;
    request.stadiumNormalCost = Constants::SELECTED_STADIUM_NORMAL_COST;
    request.stadiumPremiumCost = Constants::SELECTED_STADIUM_PREMIUM_COST;
    // A failed deduction offers the way back to the match set-up, or offline.
    requests_.send([request](provider::UserProvider& p) { p.deductCurrency(request); },
                   [this](provider::APIRESPONSE code) { onDeduction(code); },
                   {Constants::serverConnectionError,
                    [this] {
                        ChangeScreenWitoutLoading(Constants::IS_ASIA_2018_EVENT ? UIScreenState::VAZ_MODE
                                                                                : UIScreenState::EXHIBITION_MATCH);
                    },
                    requests_.goOffline()});
}

void UIScreenStadiumSelection::onDeduction(provider::APIRESPONSE code) {
    // The confirmation closes whatever the result. After a failure the method then stops, and the
    // way on is offered by the choices given with the request in deductFees.
    if (mPopupConfirmBetRef) mPopupConfirmBetRef->ClosePopupAbstarct();
    mPopupConfirmBetRef = {};
    if (code != provider::APIRESPONSE::SUCCESS) return;
    model::Container* c = holderContainer();
    const bool tournament = c && c->exhibitionData && c->exhibitionData->_ExhibitionType == ExhibitionType::TOURNAMENT;
    // `tournament` can only be true when c is set, so c needs no second test. The tournament's
    // record gets the stadium name, and its match leaves the saved exhibition alone.
    if (tournament && c->_Curr_Tournament_WorldCup)
        c->_Curr_Tournament_WorldCup->stadiumName = Constants::stadiumName;
    else if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && !Constants::IS_ASIA_2018_EVENT &&
             Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER)
        // Only a new match against the computer replaces the saved one.
        SaveGameSystem::DeleteSaveGame(Constants::EXHIBITION_MATCH_DATA_FILE);
    ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
}

void UIScreenStadiumSelection::ShowRandomOpponentPopup() {
    UiScreenHolder::GameTrigger = "QuickMatch";
    if (!_popupOpponentSearching || !_UiScreeenHolder) return;
    // The score mode's rival side was chosen before: the search finds whom the innings is
    // played against, never who bowls.
    std::vector<model::CardRef> scoreBowlers;
    model::Container* c = holderContainer();
    const bool score = Constants::CURR_GAME_MODE == GameMode::Score;
    // Copied before the search starts, so the original bowlers are still at hand if the reply puts
    // another deck in their place.
    if (score && c && c->opponentResponse && c->opponentResponse->opponent)
        scoreBowlers = c->opponentResponse->opponent->opponentDeck;
    // A league match is searched at the league's own difficulty, never a wager's left over.
    if (Constants::CURR_GAME_MODE == GameMode::LEAGUE)
        Constants::CURR_BET_CHALLENGE_DIFFICULTY = model::nextLeagueDifficulty(c && c->user ? c->user->squadpoints : 0);
    mq::Ref<UIScreenStadiumSelection> self(this);
    OpponentSearchingPopup::Outcome outcome;
    outcome.found = [self, score, scoreBowlers] {
        if (!self) return;
        model::Container* holder = self->holderContainer();
        // The bowlers go back in before the matchmaking screen opens. An empty copy is not written
        // back, so the deck that was found stays.
        if (score && holder && holder->opponentResponse && holder->opponentResponse->opponent && !scoreBowlers.empty())
            holder->opponentResponse->opponent->opponentDeck = scoreBowlers;
        if (auto* audio = AudioHandler::SharedInstance()) audio->PlaySFxSound(SFXSoundNames::CHARMING_SFX);
        self->ChangeScreenWitoutLoading(UIScreenState::MATCHMAKING);
    };
    // An invalid reply and an empty search are treated alike: both lead to the opponent finding
    // screen.
    outcome.invalid = outcome.notFound = [self] {
        if (self) self->ChangeScreenWitoutLoading(UIScreenState::OPPONENT_FINDING);
    };
    OpponentSearchingPopup::open(*_UiScreeenHolder, *_popupOpponentSearching, std::move(outcome));
}

void UIScreenStadiumSelection::ShowWagerPopup() {
    if (!popupWagerSystem || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupWagerSystem>(*popupWagerSystem);
    mPopupWagerSystemRef = mq::Ref<PopupWagerSystem>(&popup);
    popup.SetResult([this](int answer) { CbWagerPopupResult(answer); });
}

void UIScreenStadiumSelection::CbWagerPopupResult(int answer) {
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    // An answer outside 0 to 4 leaves the popup open. The answers inside it close the popup first,
    // so it doesn't lie over the search popup or the tab opened next.
    if (answer < 0 || answer > 4) return;
    if (mPopupWagerSystemRef) mPopupWagerSystemRef->ClosePopupAbstarct();
    mPopupWagerSystemRef = {};
    constexpr int kSquadTab = 2, kStoreTab = 3;
    switch (answer) {
    case 1:
        ShowRandomOpponentPopup();
        break;
    // Answers 2 and 4 both lead to the store tab, 3 leads to the squad tab, and 0 falls to the
    // default, where closing the popup was all there was to do.
    case 2:
    case 4:
        UiScreenHolder::MainMenuTransitionEvent(kStoreTab);
        break;
    case 3:
        UiScreenHolder::MainMenuTransitionEvent(kSquadTab);
        break;
    default:
        break;
    }
}

void UIScreenStadiumSelection::ShowNotEnoughCoinPopup(const std::string& title, bool isCash) {
    // Remembers which currency was short, because the popup's later answer carries only a button
    // number and the advert must pay the right one.
    isVideoAdCash = isCash;
    if (!popupNotEnoughCoins || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupWagerRequirement>(*popupNotEnoughCoins);
    refPopupNotEnoughCoins = mq::Ref<PopupWagerRequirement>(&popup);
    popup.SetResult([this](int answer) { CbNotEnoughCoinsDelegate(answer); });
    popup.SetTitleText(title);
    popup.EnableButton(1, "@ok", false, true);
    popup.EnableButton(2, "@shop", true, true);
    // Besides 1 for ok and 2 for the shop, the delegate treats 3 as the request for an advert,
    // with a reward that depends on the missing currency.
    popup.EnableAdButton(true, isCash, isCash ? cashAdReward : coinAdReward);
    popup.UpdateNotEnoughCurrencyTitle();
}

void UIScreenStadiumSelection::CbNotEnoughCoinsDelegate(int answer) {
    if (refPopupNotEnoughCoins) refPopupNotEnoughCoins->ClosePopupAbstarct();
    refPopupNotEnoughCoins = {};
    if (answer == 2) {
        if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD) _UiScreeenHolder->MenuHUD->onTabClick(3);
        return;
    }
    // Answer 1 ends here: closing the popup was enough, and the player may pick a cheaper ground.
    if (answer != 3) return;
    auto* ads = AdvertisingManager::instance();
    // Checked at the moment of the press, since the video may have run out while the popup was
    // open. The player then gets the notice about missing adverts, which closes on any answer.
    if (!ads || !ads->IsRewardedVideoAdAvailable()) {
        if (popupNoAds && _UiScreeenHolder) {
            auto& popup = _UiScreeenHolder->openPopup<NoAdPopup>(*popupNoAds);
            refPopupNoAds = mq::Ref<NoAdPopup>(&popup);
            popup.SetResult([this](int) {
                if (refPopupNoAds) refPopupNoAds->ClosePopupAbstarct();
                refPopupNoAds = {};
            });
        }
        return;
    }
    // Fixed before the video starts and captured by value, so a later change of isVideoAdCash
    // can't alter what this video pays.
    const auto reason = isVideoAdCash ? model::advert_reward::kStadiumCash : model::advert_reward::kStadiumCoins;
    mq::Ref<UIScreenStadiumSelection> self(this);
    // The callback claims the reward and announces the new balance, but does not itself go on to
    // the match; a new press of Continue checks the balance again.
    ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self, reason](int) {
        // Paid by the backend before any fee is deducted there.
        if (self)
            ClaimAdvertReward(*self, self->requests_, reason,
                              [] { CurrencyController::OnCurrencyUpdateEvent().raise(); });
    });
}

/*
 * Runs a timed offer of three cards, one per tier, that the player unlocks by watching adverts and
 * then claims from the backend. Opening the screen loads or draws the cards, starts or resumes the
 * countdown and redraws progress from the stored advert count. A claim press moves the card into
 * the player's inventory at once, sends the claim after a pause, and undoes the move if it is
 * refused. Progress lives in player preferences and the cards in save files, so both outlast the
 * screen. When the countdown completes, or a claim popup is answered once the legendary card is
 * granted, resetOffer begins a new offer.
 */
#include "economy/screens/special_offer.h"

#include "economy/advertising/primary_ad_network.h"
#include "economy/advertising/special_offer_ads_tracker.h"
#include "economy/model/store_table.h"
#include "economy/store/iap_handler.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/save_game_system.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/record_json.h"
#include "platform/device/adverts.h"
#include "platform/device/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/number_format.h"
#include "platform/ui/text/translations.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>

using R = provider::APIRESPONSE;
using Slot = UIScreenSpecialOffer::Slot;

namespace {

// The per-tier tables here are read through indexOf, which uses the slot's enum value as the
// index, so they must list the tiers in the order of those values. A further slot would need an
// entry in each table.
constexpr Slot kSlotsInOrder[] = {Slot::Rare, Slot::Epic, Slot::Legendary};
// These are more than labels: CardEarnClick matches a press against them and postClaim builds the
// claim id from them.
constexpr const char* kSlotNames[] = {"rare", "epic", "legendary"};
constexpr const char* kTierNames[] = {"Rare", "Epic", "Legendary"};
constexpr const char* kCardFiles[] = {Constants::SPECAILOFFER_RARE_CARD, Constants::SPECAILOFFER_EPIC_CARD,
                                      Constants::SPECAILOFFER_LEGENDARY_CARD};
constexpr const char* kTimerName = "SpecialOfferTimer";
constexpr const char* kStartKey = "PLAYER_PREF_SPECIAL_OFFER_START_TIME";

int indexOf(Slot slot) { return static_cast<int>(slot); }

// A key that was never written reads as off, so a new player starts with nothing unlocked or
// claimed.
bool flag(const char* key) { return PlayerPrefs::getInt(key, 0) == 1; }
void setFlag(const char* key, bool on) { PlayerPrefs::setInt(key, on ? 1 : 0); }

bool holds(const std::vector<model::CardRef>& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const auto& c) { return c && textOr(c->id) == id; });
}

/// Moves the card of `id` from one list to the other; false when `from` does not hold it.
bool moveCard(std::vector<model::CardRef>& from, std::vector<model::CardRef>& to, const std::string& id) {
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c && textOr(c->id) == id; });
    if (it == from.end()) return false;
    // The entry is copied before the erase, which invalidates the iterator. The two lists must be
    // different vectors, since growing the one that is searched could invalidate it too early.
    to.push_back(*it);
    from.erase(it);
    return true;
}

std::string tr(std::string_view key) { return mq::Translations::shared().get(key); }

} // namespace

// Each tier goes through three stored flags in turn: unlocked when the advert count reaches its
// figure, added when the player presses claim, and posted when the backend grants it. resetOffer
// clears all three together.
const char* UIScreenSpecialOffer::unlockKey(Slot slot) {
    static const char* keys[] = {"PLAYER_PREF_RARE_CARD_UNLOCK", "PLAYER_PREF_EPIC_CARD_UNLOCK",
                                 "PLAYER_PREF_LEGENDARY_CARD_UNLOCK"};
    return keys[indexOf(slot)];
}

const char* UIScreenSpecialOffer::addedKey(Slot slot) {
    static const char* keys[] = {"PLAYER_PREF_RARE_CARD_ADDED_IN_INVENTORY", "PLAYER_PREF_EPIC_CARD_ADDED_IN_INVENTORY",
                                 "PLAYER_PREF_LEGENDARY_CARD_ADDED_IN_INVENTORY"};
    return keys[indexOf(slot)];
}

const char* UIScreenSpecialOffer::postedKey(Slot slot) {
    static const char* keys[] = {"PLAYER_PREF_RARE_CARD_POSTED", "PLAYER_PREF_EPIC_CARD_POSTED",
                                 "PLAYER_PREF_LEGENDARY_CARD_POSTED"};
    return keys[indexOf(slot)];
}

int UIScreenSpecialOffer::tierOf(Slot slot) {
    static const Constants::TierType tiers[] = {Constants::TierType::RARE, Constants::TierType::EPIC,
                                                Constants::TierType::LEGENDARY};
    return static_cast<int>(tiers[indexOf(slot)]);
}

void UIScreenSpecialOffer::describe(mq::Fields& f) {
    UIScreen::describe(f);
    const std::pair<const char*, std::shared_ptr<mq::Sprite>*> sprites[] = {
        {"BatsmanSpriteRare", &BatsmanSpriteRare},           {"BowlerSpriteRare", &BowlerSpriteRare},
        {"BatsmanSpriteEpic", &BatsmanSpriteEpic},           {"BowlerSpriteEpic", &BowlerSpriteEpic},
        {"BatsmanSpriteLegendary", &BatsmanSpriteLegendary}, {"BowlerSpriteLegendary", &BowlerSpriteLegendary}};
    for (const auto& [name, sprite] : sprites) {
        // Content gives each sprite as a name, which is looked up here; an empty name leaves the
        // sprite as it is.
        std::string path;
        f(name, path);
        if (!path.empty()) *sprite = CardContainer::spriteNamed(path);
    }
    MQ_FIELDS(f, numberOfAdsText, countDownTimer, adsBar, barIncreaseRatio, BlurImageRare, BlurImageEpic,
              BlurImageLegendary, rareEaned, epicEaned, legendaryEaned, DefaultUnlockButtons, cardWidgets, cardPanels,
              _PopupRewardTemplate, _noAdPopup);
    f.operation("CbOnBackButtonClick", [this] { CbOnBackButtonClick(); });
    f.operation("ShowAd", [this] { ShowAd(); });
    // The button sends a slot number, which is checked before it indexes the names: 2 becomes
    // "legendary", while -1 or a number from kSlots up is ignored.
    f.operation("CardEarnClick", [this](int slot) {
        if (slot >= 0 && slot < kSlots) CardEarnClick(kSlotNames[slot]);
    });
}

void UIScreenSpecialOffer::onCreate() {
    UIScreen::onCreate();
    // The figures of the offer are the store table's, which the backend checks claims against.
    const model::AdvertOfferContent& offer = MQVIAP::IAPHandler::table().advertOffer;
    cardRareUnlockAdsCount = offer.cardRareUnlockAdsCount;
    cardEpicUnlockAdsCount = offer.cardEpicUnlockAdsCount;
    cardLegendaryUnlockAdsCount = offer.cardLegendaryUnlockAdsCount;
    totalNumberOfAds = offer.totalNumberOfAds;
    offerDurationInDays = offer.offerDurationInDays;
    // One empty entry per slot, because fillPanel indexes this list without checking its size.
    _SpecialAdContainerList.assign(kSlots, {});
}

void UIScreenSpecialOffer::findParts() {
    // Runs its body on the first opening only. It must come after onCreate, which reads the unlock
    // counts that the "Needs" texts show.
    if (mFound) return;
    mFound = true;
    if (TimeSynchronizer* clock = TimeSynchronizer::Instance()) mSpecialOfferTimer = clock->GetTimer(kTimerName);
    for (int i = 0; i < kSlots && i < static_cast<int>(cardWidgets.size()); ++i) {
        CardContainer* widget = cardWidgets[i].get();
        if (!widget) continue;
        // The order of these four must match the fields of CardData: batting, bowling, level,
        // name. fillPanel writes the card's figures through them.
        cards[i] = {widget->_BattingStatText, widget->_BowlingStatText, widget->_CurrentLevelText,
                    widget->_PlayerNameText};
        mq::Ref<mq::Image>& holder = i == 0   ? CardTierHolderRare
                                     : i == 1 ? CardTierHolderEpic
                                              : CardTierHolderLegendary;
        // The widget's own tier image becomes the holder whose sprite fillPanel swaps between
        // batsman and bowler.
        holder = widget->_TierImage;
    }
    for (Slot slot : kSlotsInOrder) {
        const int i = indexOf(slot);
        mq::Object* face = i < static_cast<int>(DefaultUnlockButtons.size()) ? DefaultUnlockButtons[i].get() : nullptr;
        if (mq::Object* needs = face ? face->find("Needs") : nullptr)
            if (auto* text = needs->getComponent<mq::Text>())
                text->setText(mq::formatText(tr("special_offer_needs"), unlockCountOf(slot)));
    }
}

// These figures come from the store table through onCreate and decide both the text on the locked
// button and the moment a card unlocks.
int UIScreenSpecialOffer::unlockCountOf(Slot slot) const {
    switch (slot) {
    case Slot::Rare:
        return cardRareUnlockAdsCount;
    case Slot::Epic:
        return cardEpicUnlockAdsCount;
    case Slot::Legendary:
        return cardLegendaryUnlockAdsCount;
    }
    return 0;
}

// Returns a reference so that callers can replace the card in place. The panels read a copy of the
// pointer in _SpecialAdContainerList, so after a change that entry must be set again and fillPanel
// called.
std::shared_ptr<model::Card>& UIScreenSpecialOffer::cardOf(Slot slot) {
    return slot == Slot::Rare ? rare : slot == Slot::Epic ? epic : legendary;
}

mq::Object* UIScreenSpecialOffer::earnedOf(Slot slot) const {
    return (slot == Slot::Rare ? rareEaned : slot == Slot::Epic ? epicEaned : legendaryEaned).get();
}

mq::Image* UIScreenSpecialOffer::veilOf(Slot slot) const {
    return (slot == Slot::Rare ? BlurImageRare : slot == Slot::Epic ? BlurImageEpic : BlurImageLegendary).get();
}

// --- Opening --------------------------------------------------------------------------------

void UIScreenSpecialOffer::OpenAbstart() {
    // The order matters: findParts fetches the timer and the text fields, checkForDesiredCards
    // fills those fields, and the progress redraw at the end needs the cards in place, because a
    // tier without a card does not unlock.
    Open();
    findParts();
    checkForDesiredCards();
    // A first opening has no offer yet: this one starts now.
    if (!PlayerPrefs::hasKey(kStartKey) || PlayerPrefs::getString(kStartKey).empty()) {
        // Without a received time stamp no start is stored, so a later opening tries again instead
        // of dating the offer from an unset clock.
        if (const TimeSynchronizer* clock = TimeSynchronizer::Instance(); clock && clock->TimeStampReceivedFlag()) {
            initialTime = std::to_string(static_cast<long long>(clock->RealTimeStamp()));
            PlayerPrefs::setString(kStartKey, initialTime);
            IsSpecialOfferRunning(true);
        }
    } else {
        // The stored text is reused as it stands, which keeps claim ids the same across openings
        // of one offer.
        initialTime = PlayerPrefs::getString(kStartKey);
        IsSpecialOfferRunning(false);
    }
    UpdateAdsBarAndText();
}

void UIScreenSpecialOffer::CloseAbstart() { Close(); }

// The back key leads home with the menu bar, as the back button does: home has no way back to it.
void UIScreenSpecialOffer::onBackPressed() { CbOnBackButtonClick(); }

void UIScreenSpecialOffer::CbOnBackButtonClick() {
    ChangeScreenWitoutLoading(UIScreenState::MAIN_MENU);
    if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD) _UiScreeenHolder->MenuHUD->object().setActive(true);
}

// --- The cards ------------------------------------------------------------------------------

std::shared_ptr<model::Card> UIScreenSpecialOffer::drawCard(Slot slot) const {
    // Picks a random card of the tier from those still on sale to this player. Returns null when
    // there is no user or the tier has nothing left, and callers must expect that.
    const model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->user) return nullptr;
    std::vector<model::CardRef> ofTier;
    for (const auto& card : c->user->userIapInventory)
        if (card && card->tier == tierOf(slot)) ofTier.push_back(card);
    if (ofTier.empty()) return nullptr;
    // The result is used as an index, so this relies on range leaving out its upper bound: with
    // four cards it must give 0 to 3.
    return ofTier[mq::Random::shared().range(0, static_cast<int>(ofTier.size()))];
}

void UIScreenSpecialOffer::saveCards() const {
    // An empty slot deletes its file, so a card from an earlier draw cannot be loaded back into
    // it.
    const std::shared_ptr<model::Card>* offer[] = {&rare, &epic, &legendary};
    for (int i = 0; i < kSlots; ++i) {
        if (*offer[i])
            SaveGameSystem::SaveGame(std::string_view(mq::toJsonText(**offer[i])), kCardFiles[i]);
        else
            SaveGameSystem::DeleteSaveGame(kCardFiles[i]);
    }
}

void UIScreenSpecialOffer::checkForDesiredCards() {
    const model::Container* c = containerOf(_UiScreeenHolder);
    // The saved offer is used only when all three files exist; otherwise all three cards are drawn
    // afresh.
    const bool saved = std::all_of(std::begin(kCardFiles), std::end(kCardFiles),
                                   [](const char* name) { return SaveGameSystem::DoesSaveGameExist(name); });
    if (saved) {
        for (Slot slot : kSlotsInOrder) {
            auto text = SaveGameSystem::LoadText(kCardFiles[indexOf(slot)]);
            auto card = std::make_shared<model::Card>();
            // Text that is absent or does not parse gives a null card, which the next loop
            // replaces with a new draw unless that tier has been granted already.
            cardOf(slot) = text && mq::fromJsonText(*text, *card) ? card : nullptr;
        }
        for (Slot slot : kSlotsInOrder) {
            const auto& card = cardOf(slot);
            const std::string id = card ? textOr(card->id) : std::string();
            // Both the reserve and the deck count as owned, since the player may have moved the
            // card into the deck.
            const bool owned =
                c && c->user && !id.empty() && (holds(c->user->userInventory, id) || holds(c->user->userDeck, id));
            // A card the player came by elsewhere makes way for another, unless the offer gave it.
            if ((owned || !card) && !flag(postedKey(slot))) {
                cardOf(slot) = drawCard(slot);
                saveCards();
            }
        }
    } else {
        for (Slot slot : kSlotsInOrder) cardOf(slot) = drawCard(slot);
        saveCards();
    }
    // The panel entries are rebuilt after the cards are settled, so no panel keeps a card that was
    // just replaced.
    _SpecialAdContainerList.assign(kSlots, {});
    for (Slot slot : kSlotsInOrder) {
        _SpecialAdContainerList[indexOf(slot)]._mCard = cardOf(slot);
        fillPanel(indexOf(slot));
    }
}

void UIScreenSpecialOffer::fillPanel(int index) {
    const auto& card = _SpecialAdContainerList[index]._mCard;
    // A tier with nothing left on sale has no card to offer: its panel is not shown.
    if (index < static_cast<int>(cardPanels.size()) && cardPanels[index]) cardPanels[index]->setActive(card != nullptr);
    if (!card) return;
    if (index < static_cast<int>(cardWidgets.size()) && cardWidgets[index] && _UiScreeenHolder)
        _UiScreeenHolder->SetCard(*cardWidgets[index], card);
    // From here each widget part is optional and is skipped when the layout does not provide it.
    const CardData& face = cards[index];
    if (face.battingValue) face.battingValue->setText(std::to_string(card->batting));
    if (face.bowlingVal) face.bowlingVal->setText(std::to_string(card->bowling));
    // The level is padded to two digits and the maximum is not: level 3 of 10 reads "03/10".
    if (face.level) face.level->setText(fmt::format("{:02}/{}", card->level, card->maxupgradelevel));
    if (face.name) face.name->setText(textOr(card->name));
    const bool batsman = card->cardtype == static_cast<int>(Constants::PlayingType::BATSMAN);
    std::pair<mq::Image*, std::shared_ptr<mq::Sprite>> holder{nullptr, nullptr};
    // The card's own tier, not the panel's index, picks the image and the sprite pair.
    if (card->tier == static_cast<int>(Constants::TierType::RARE))
        holder = {CardTierHolderRare.get(), batsman ? BatsmanSpriteRare : BowlerSpriteRare};
    else if (card->tier == static_cast<int>(Constants::TierType::EPIC))
        holder = {CardTierHolderEpic.get(), batsman ? BatsmanSpriteEpic : BowlerSpriteEpic};
    else if (card->tier == static_cast<int>(Constants::TierType::LEGENDARY))
        holder = {CardTierHolderLegendary.get(), batsman ? BatsmanSpriteLegendary : BowlerSpriteLegendary};
    if (holder.first && holder.second) holder.first->setSprite(holder.second);
}

// --- Progress -------------------------------------------------------------------------------

void UIScreenSpecialOffer::UpdateAdsBarAndText() {
    // The stored count is the source here; adsWatched is a copy that ShowAd tests later, so it is
    // as fresh as the last redraw.
    adsWatched = PlayerPrefs::getInt(Constants::PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER, 0);
    // Past the total, the bar and the text keep what they last showed. With a total of 20, a count
    // of 20 is still drawn and 21 is not.
    if (totalNumberOfAds >= adsWatched) {
        if (adsBar)
            if (auto* rect = adsBar->object().getComponent<mq::RectTransform>())
                rect->setSize({GetAdsBarValue(adsWatched), rect->size().y});
        if (numberOfAdsText)
            numberOfAdsText->setText(std::to_string(adsWatched) + "/" + std::to_string(totalNumberOfAds));
    }
    // Adverts count anywhere: every card whose count has been reached unlocks, whenever the
    // screen looks, not only at a redraw that lands on it.
    for (Slot slot : kSlotsInOrder)
        if (adsWatched >= unlockCountOf(slot) && cardOf(slot)) setFlag(unlockKey(slot), true);
    // The unlock flags are written before this pass reads them, so a card whose count has just
    // been reached shows its claim button in the same redraw. With counts of 5, 10 and 20, twelve
    // adverts show the first two.
    for (Slot slot : kSlotsInOrder) {
        mq::Object* button = earnedOf(slot);
        const bool unlocked = flag(unlockKey(slot));
        if (button) button->setActive(unlocked);
        const int i = indexOf(slot);
        if (i < static_cast<int>(DefaultUnlockButtons.size()) && DefaultUnlockButtons[i])
            DefaultUnlockButtons[i]->setActive(!unlocked);
        if (!unlocked || !button) continue;
        if (auto* label = !button->children().empty() ? button->children()[0]->getComponent<mq::Text>() : nullptr)
            label->setText("@special_offer_claim");
        // Comes after the claim label is set, because showClaimed writes its own label over it.
        if (flag(postedKey(slot))) showClaimed(slot);
    }
}

// Puts a tier in its final look: no veil, and a button that cannot be pressed. resetOffer turns
// both back for the next offer.
void UIScreenSpecialOffer::showClaimed(Slot slot) {
    mq::Object* button = earnedOf(slot);
    if (mq::Image* veil = veilOf(slot)) veil->object().setActive(false);
    if (!button) return;
    if (auto* b = button->getComponent<mq::Button>()) b->interactable = false;
    if (auto* label = !button->children().empty() ? button->children()[0]->getComponent<mq::Text>() : nullptr)
        label->setText("@special_offer_claimed");
}

// Calls the tracker's UpdateValue without playing a video, then redraws from the stored count.
void UIScreenSpecialOffer::TestMethod() {
    if (model::Container* c = containerOf(_UiScreeenHolder); c && c->specialOfferTracker)
        c->specialOfferTracker->UpdateValue();
    UpdateAdsBarAndText();
}

void UIScreenSpecialOffer::ShowAd() {
    // Uses the same bound as the bar, so a count equal to the total still lets a video play.
    if (totalNumberOfAds < adsWatched) return;
    PrimaryAdNetwork* network = PrimaryAdNetwork::instance.get();
    if (network && mq::Adverts::isRewardedVideoAvailable()) {
        // The video can outlast the screen, so the callback holds a reference it can test instead
        // of the bare pointer.
        mq::Ref<UIScreenSpecialOffer> self(this);
        // The counter has counted the video by the time the wrapper answers.
        network->ShowPlacementRewardAd(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
            if (self) self->UpdateAdsBarAndText();
        });
        return;
    }
    if (!_noAdPopup || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<NoAdPopup>(*_noAdPopup);
    popup.SetPopupText("@no_ads_heading", "@no_ads_message", "@ok");
    mq::Ref<NoAdPopup> ref(&popup);
    // The popup has a single answer to give, so whatever the result is, it closes.
    popup.SetResult([ref](int) {
        if (ref) ref->ClosePopup();
    });
}

// --- Claims ---------------------------------------------------------------------------------

void UIScreenSpecialOffer::CardEarnClick(const std::string& cardName) {
    // A name that matches no slot does nothing.
    for (Slot slot : kSlotsInOrder)
        if (cardName == kSlotNames[indexOf(slot)]) return unlockCard(slot);
}

void UIScreenSpecialOffer::unlockCard(Slot slot) {
    mq::log::info("unlocked {}", kSlotNames[indexOf(slot)]);
    if (!flag(addedKey(slot)) && cardOf(slot)) {
        // Set before the claim is sent, because the request waits for kPostDelay first: a second
        // press in that pause finds the flag on and does not post again.
        setFlag(addedKey(slot), true);
        postClaim(slot);
    }
    PlayerPrefs::setInt(Constants::KEY_IAP_TOTAL_PURCHASED_CARDS,
                        PlayerPrefs::getInt(Constants::KEY_IAP_TOTAL_PURCHASED_CARDS, 0) + 1);
}

void UIScreenSpecialOffer::postClaim(Slot slot) {
    model::Container* c = containerOf(_UiScreeenHolder);
    const auto& card = cardOf(slot);
    if (!c || !c->user || !card) return;
    const std::string id = textOr(card->id);
    // The move happens before the backend has answered, and onClaimed reverses it on failure. A
    // retry comes through here again; if the card has already left the sale list, moveCard returns
    // false and changes nothing.
    moveCard(c->user->userIapInventory, c->user->userInventory, id);
    model::AdvertOfferClaim claim;
    claim.userid = c->user->id;
    claim.cardid = card->id;
    claim.tier = tierOf(slot);
    claim.adcount = PlayerPrefs::getInt(Constants::PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER, 0);
    // The same start text goes into the claim and into its id: a start of 1000 and the epic tier
    // give "adoffer-1000-epic".
    claim.offerstart = initialTime;
    // One claim of a tier in one offer: its id names both, so a retry is granted once.
    const std::string purchaseId = "adoffer-" + initialTime + "-" + kSlotNames[indexOf(slot)];
    mq::Ref<UIScreenSpecialOffer> self(this);
    ConnectionRetry retry{Constants::serverConnectionError,
                          [self, slot] {
                              if (self) self->postClaim(slot);
                          },
                          requests_.goOffline()};
    // The claim and its id are captured by value, since the request runs after the pause, when the
    // locals of this method are gone.
    run(requests_.sendAfter(
        kPostDelay,
        [claim, purchaseId](provider::UserProvider& p) {
            p.purchaseId = purchaseId;
            p.claimAdvertOffer(claim);
        },
        [self, slot](R code) {
            if (self) self->onClaimed(slot, code);
        },
        std::move(retry)));
}

// Takes the backend's answer for one tier. Anything but SUCCESS counts as a refusal and leaves the
// posted flag off.
void UIScreenSpecialOffer::onClaimed(Slot slot, R code) {
    if (code == R::SUCCESS) {
        mq::Analytics::logEvent("AdOfferClaimed",
                                {{"AdsWatched", std::to_string(PlayerPrefs::getInt(
                                                    Constants::PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER, 0))}});
        showClaimedPopup();
        if (auto* audio = AudioHandler::SharedInstance()) audio->PlaySFxSound(SFXSoundNames::CHARMING_SFX);
        // Only the card just claimed is claimed: another unlocked one waits for its own press.
        setFlag(postedKey(slot), true);
        showClaimed(slot);
        mq::Analytics::logEvent("AdOfferClaimed", {{"CardTier", kTierNames[indexOf(slot)]}});
        return;
    }
    // Not granted: the claimed card goes back among those on sale, and only that one.
    model::Container* c = containerOf(_UiScreeenHolder);
    // The card is found by the slot's current id, so the slot must still hold the card that was
    // claimed.
    if (c && c->user && cardOf(slot))
        moveCard(c->user->userInventory, c->user->userIapInventory, textOr(cardOf(slot)->id));
}

void UIScreenSpecialOffer::showClaimedPopup() {
    const mq::Template* popupTemplate =
        _PopupRewardTemplate ? _PopupRewardTemplate : (_UiScreeenHolder ? _UiScreeenHolder->_rewardPopup : nullptr);
    if (!popupTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupReward>(*popupTemplate);
    popup.SetText(tr("special_offer_claimed_message"), PopupReward::ShareLocation::SHOP_SPECIAL_OFFER);
    mq::Ref<PopupReward> ref(&popup);
    mq::Ref<UIScreenSpecialOffer> self(this);
    // Answers other than 0 leave the popup open. The legendary flag is read when the player
    // answers, not when the popup opens, because onClaimed sets it just after opening.
    popup.SetResult([ref, self](int result) {
        if (result != 0) return;
        if (self && flag(postedKey(Slot::Legendary))) self->resetOffer();
        if (ref) ref->ClosePopup();
    });
}

// --- The offer's life -----------------------------------------------------------------------

void UIScreenSpecialOffer::resetOffer(bool) {
    PlayerPrefs::setInt(Constants::PLAYER_PREF_ADS_COUNT_FOR_SPECIALOFFER, 0);
    // The counter's own copy starts again too, or the next advert would bring the old count back.
    specialOfferAdsTracker::ResetCount();
    // Cleared before the redraw at the end, which would otherwise show the old claims on the new
    // cards.
    for (Slot slot : kSlotsInOrder) {
        setFlag(unlockKey(slot), false);
        setFlag(postedKey(slot), false);
        setFlag(addedKey(slot), false);
    }
    PlayerPrefs::setString(kStartKey, "0");
    for (Slot slot : kSlotsInOrder) {
        if (mq::Image* veil = veilOf(slot)) veil->object().setActive(true);
        if (mq::Object* button = earnedOf(slot)) {
            button->setActive(false);
            if (auto* b = button->getComponent<mq::Button>()) b->interactable = true;
        }
    }
    for (auto& face : DefaultUnlockButtons)
        if (face) face->setActive(true);
    // All three cards are drawn again, including those the player did not claim.
    for (Slot slot : kSlotsInOrder) cardOf(slot) = drawCard(slot);
    saveCards();
    _SpecialAdContainerList.assign(kSlots, {});
    for (Slot slot : kSlotsInOrder) {
        _SpecialAdContainerList[indexOf(slot)]._mCard = cardOf(slot);
        fillPanel(indexOf(slot));
    }
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    // The start must change with each offer because it is part of the claim id: with the old one,
    // a new claim of the same tier would repeat an id already used.
    initialTime = std::to_string(static_cast<long long>(clock ? clock->RealTimeStamp() : 0));
    PlayerPrefs::setString(kStartKey, initialTime);
    IsSpecialOfferRunning(true);
    // Comes last, so that it reads the zeroed count, the cleared flags and the new cards.
    UpdateAdsBarAndText();
}

void UIScreenSpecialOffer::IsSpecialOfferRunning(bool forceStart) {
    if (!PlayerPrefs::hasKey(kStartKey) || !mSpecialOfferTimer) return;
    // A countdown already under way is left alone, so reopening the screen does not start it over.
    if (mSpecialOfferTimer->State() == ETimerState::RUNNING) return;
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    if (!clock) return;
    const long long start = std::atoll(PlayerPrefs::getString(kStartKey).c_str());
    // The cast comes before the multiplication, so the product is worked out in 64 bits.
    const long long end = start + static_cast<long long>(offerDurationInDays) * kDaySeconds;
    const auto now = static_cast<long long>(clock->RealTimeStamp());
    // Unless forced, the timer starts only from the start second up to, but not including, the
    // end.
    if (!forceStart && !(start <= now && now < end)) return;
    mSpecialOfferTimer->SetTimerStateTimerToIdle();
    // The duration is what is left, not the whole span: a start of 1000 and a present time of 1600
    // take 600 seconds off the full length.
    mSpecialOfferTimer->SetTotalDuration(static_cast<int>(end - now));
    mSpecialOfferTimer->SetTimerCountDownState(ETimerType::COUNT_DOWN);
    mSpecialOfferTimer->InitTimer();
    mSpecialOfferTimer->StartTimer();
    // Whole days, rounded down, so the last day logs 0.
    mq::log::info("ts {}", (end - now) / kDaySeconds);
}

void UIScreenSpecialOffer::update() {
    UIScreen::update();
    HandleTimerUpdate();
}

void UIScreenSpecialOffer::HandleTimerUpdate() {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    // Until a time stamp has been received the countdown text is not touched and an expired offer
    // is not reset.
    if (!mSpecialOfferTimer || !clock || !clock->TimeStampReceivedFlag()) return;
    if (mSpecialOfferTimer->State() == ETimerState::RUNNING) {
        if (countDownTimer)
            countDownTimer->setText(tr("special_offer_time_left") + " " +
                                    mSpecialOfferTimer->ShowDateTimeTick(uiDurationUnits()));
    } else if (mSpecialOfferTimer->State() == ETimerState::COMPLETED) {
        // The completed state is left before the reset, so the next frame does not reset again for
        // the same expiry.
        mSpecialOfferTimer->SetTimerStateTimerToIdle();
        resetOffer();
    }
}

/*
 * Fills the front and back of a player card from a model::Card, animates its ratings and level
 * bar, and turns it over on a click. The three card setters store the card in _MyCard first and
 * then write the face; the back panel is filled from _MyCard and from the stat rows that
 * onCreate() collected, so both must be in place before it shows anything. Card art, the click
 * mode and the growth table are shared by the cards and cleared on a process reset. CardUpdate is
 * a separate panel that shows one card of the user's deck by its index.
 */
#include "ui/framework/card_container.h"

#include "economy/model/card_art.h"
#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "teams/model/squad_point_model.h"
#include "ui/framework/ui_text.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

bool CardContainer::_ShowBackCard = false;
// Not owned: whoever sets it must keep the model alive or put null back. With null,
// NextLevelIncrease() uses its default percentage.
const model::SquadPointModel* CardContainer::squadPointModel = nullptr;

namespace {

std::shared_ptr<const model::TierSpriteContainerScriprableObjectContainer> cachedArt;
std::filesystem::path cachedArtRoot;

// The bool exists for its initializer, which registers the reset during static initialization.
const bool resetRegistered = mq::onProcessReset([] {
    CardContainer::_ShowBackCard = false;
    CardContainer::squadPointModel = nullptr;
    cachedArt.reset();
    cachedArtRoot.clear();
});

using Tier = Constants::TierType;
using Role = Constants::PlayingType;

/// "07", "105": at least two digits.
std::string twoDigits(int value) {
    // The sign is put back after padding, so -5 gives "-05" and not "-5"; 0 gives "00".
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < 2) digits.insert(0, "0");
    return (value < 0 ? "-" : "") + digits;
}

void setText(const mq::Ref<mq::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

// A null sprite leaves the current picture in place, so a name that finds no asset does not blank
// the image.
void setSprite(const mq::Ref<mq::Image>& image, const std::shared_ptr<mq::Sprite>& sprite) {
    if (image && sprite) image->setSprite(sprite);
}

void setActive(const mq::Ref<mq::Object>& object, bool on) {
    if (object) object->setActive(on);
}

/// The integer a rating text shows; 0 when it is not a number.
int readNumber(const mq::Ref<mq::Text>& text) {
    if (!text) return 0;
    try {
        // stoi skips leading zeros and stops at the first character that is not a digit: "07"
        // gives 7. Empty, non-numeric or too large text throws and ends as 0.
        return std::stoi(text->source());
    } catch (const std::exception&) { return 0; }
}

std::shared_ptr<mq::Sprite> sprite(const std::string& name) { return CardContainer::spriteNamed(name); }

/// Counts a rating text from what it shows to `to`, a whole number at a time.
void countText(const mq::Ref<mq::Text>& text, int from, int to) {
    if (!text) return;
    // An earlier count on this text is stopped first, or two tweens would write different numbers
    // to it in turn.
    mq::tween::cancel(text->object());
    mq::Ref<mq::Text> target = text;
    mq::tween::value(text->object(), static_cast<float>(from), static_cast<float>(to), CardContainer::kCountSeconds,
                     [target](float v) {
                         if (target) target->setText(twoDigits(static_cast<int>(std::lround(v))));
                     });
}

} // namespace

std::shared_ptr<mq::Sprite> CardContainer::spriteNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    auto* asset = mq::Assets::shared().find<mq::SpriteAsset>(name);
    return asset ? asset->sprite : nullptr;
}

std::shared_ptr<const model::TierSpriteContainerScriprableObjectContainer> CardContainer::cardArt() {
    const auto& root = mq::Assets::shared().root();
    // The art is loaded again when the asset root has changed. Callers share ownership, so a
    // pointer handed out earlier stays valid after the cache is replaced.
    if (!cachedArt || cachedArtRoot != root) {
        cachedArt = model::TierSpriteContainerScriprableObjectContainer::load(root);
        cachedArtRoot = root;
    }
    return cachedArt;
}

int CardContainer::StatValue(const model::Card& card, StatType type) {
    switch (type) {
    case StatType::Power:
        return card.power;
    case StatType::ShotTiming:
        return card.shottime;
    case StatType::ShotAccuracy:
        return card.shotaccuracy;
    case StatType::Ground:
        return card.ground;
    case StatType::Loft:
        return card.loft;
    case StatType::Unorthodox:
        return card.unorthodox;
    case StatType::BowlTechnique:
        return card.bowltechnique;
    case StatType::BowlPace:
        return card.bowlpace;
    case StatType::BowlSpin:
        return card.bowlspinswing;
    }
    return 0;
}

// Both ends of a band are inclusive and the first band that matches wins; without a match the
// default percentage stays. The result is cut, not rounded: a value of 75 in a 5 percent band
// gives 3.75 and returns 3.
int CardContainer::NextLevelIncrease(int value, const std::vector<model::CardAttributePercentContainer>* bands) {
    float percent = kDefaultGrowthPercent;
    if (bands)
        for (const auto& band : *bands)
            if (value >= band._MinAttribute && value <= band._MaxAttribute) {
                percent = band._Perc;
                break;
            }
    return static_cast<int>(percent / 100.0f * static_cast<float>(value));
}

void CardContainer::onCreate() {
    if (!_TierSpriteContainerScriprableObjectContainer) _TierSpriteContainerScriprableObjectContainer = cardArt();
    mStatHolderList.clear();
    // A row without a parent still gets an entry; its texts are null and setText() skips them
    // later. An empty _Mytext keeps the heading that the scene already has.
    for (const StatContainer& row : _StatContainerList) {
        StatHolderList holder;
        holder._Statype = row._Statype;
        if (row._Parent) {
            if (auto* heading = row._Parent->find("StatName")) {
                holder._Text_StatHeading = heading->getComponent<mq::Text>();
                if (holder._Text_StatHeading && !row._Mytext.empty()) holder._Text_StatHeading->setText(row._Mytext);
            }
            if (auto* stat = row._Parent->find("Text_Stat_Main")) holder._Text_Stat = stat->getComponent<mq::Text>();
            if (auto* update = row._Parent->find("Text_Stat_update"))
                holder._Text_StatUpdate = update->getComponent<mq::Text>();
        }
        mStatHolderList.push_back(holder);
    }
}

void CardContainer::setIdentity(const model::Card& card) {
    // A card made under a hidden parent is filled before it is first shown.
    if (!_TierSpriteContainerScriprableObjectContainer) _TierSpriteContainerScriprableObjectContainer = cardArt();
    if (const auto& art = _TierSpriteContainerScriprableObjectContainer) {
        setSprite(_Image_PlayerIcon, sprite(art->GetCardTypeIconSprite(card.cardtype)));
        setSprite(_FlagImage, sprite(art->GetCardFlagSprite(card.nationality)));
    }
    // A missing name is written as empty text, so the name of the card shown before does not
    // remain.
    setText(_PlayerNameText, card.name.value_or(""));
    setText(_HandText, uiText(card.bathand != 0 ? "card_right_hand" : "card_left_hand"));
}

// At most one of the three legend objects is on. The keeper role is tested first, then a plain
// bowler; a card of another role, batsmen apart, goes by its ratings. Batting 60 and bowling 72
// light the bowler object, while equal ratings light the batsman one. The mask is wider and covers
// epic cards too.
void CardContainer::applyShine(const model::Card& card) {
    bool legendary = card.tier == static_cast<int>(Tier::LEGENDARY);
    bool keeper = legendary && card.cardtype == static_cast<int>(Role::WK);
    bool bowler = legendary && !keeper &&
                  (card.cardtype == static_cast<int>(Role::BOWLER) ||
                   (card.cardtype != static_cast<int>(Role::BATSMAN) && card.batting < card.bowling));
    setActive(_LegendObject_WK, keeper);
    setActive(_LegendObject_Bowler, bowler);
    setActive(_LegendObject_Batsman, legendary && !keeper && !bowler);
    setActive(_LegendMaskObject,
              card.tier == static_cast<int>(Tier::EPIC) || card.tier == static_cast<int>(Tier::LEGENDARY));
    UpdateBackPanelData();
}

void CardContainer::Setcard(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSprite,
                            std::shared_ptr<mq::Sprite> sliderBgSprite, bool /*isnewCard*/) {
    if (!card) return;
    // showFace() must come first: applyShine() ends in UpdateBackPanelData(), which reads the
    // _MyCard set here.
    showFace(card, std::move(tierSprite), std::move(sliderBgSprite), nullptr);
    showLevel(*card);
    applyShine(*card);
}

// Turns the mask on whatever the tier. applyShine() is not called on this path, so the legend
// objects and the back panel keep their earlier state.
void CardContainer::SetSpecialcard(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSprite,
                                   std::shared_ptr<mq::Sprite> sliderBgSprite,
                                   std::shared_ptr<mq::Sprite> SlidemainImagesprite, bool showInfo) {
    if (!card) return;
    showFace(card, std::move(tierSprite), std::move(sliderBgSprite), std::move(SlidemainImagesprite));
    setActive(_LegendMaskObject, true);
    for (const mq::Ref<mq::Text>* text : {&_PlayerNameText, &_BattingStatText, &_BowlingStatText})
        if (*text) (*text)->object().setActive(showInfo);
    showLevel(*card, showInfo);
}

void CardContainer::SetcardWithAnimation(const std::shared_ptr<model::Card>& card,
                                         std::shared_ptr<mq::Sprite> tierSprite,
                                         std::shared_ptr<mq::Sprite> sliderBgSprite, bool /*isnewCard*/,
                                         bool aniamteStatvalue) {
    if (!card) return;
    // The old ratings are known only from the texts, so they are read before anything writes
    // there. If a count from 70 to 75 is interrupted at "72", the next one starts at 72.
    int oldBatting = readNumber(_BattingStatText), oldBowling = readNumber(_BowlingStatText);
    // Removes the override picture that SetSpecialcard() may have put on the bar.
    if (_SliderImage) _SliderImage->setOverrideSprite(nullptr);
    _MyCard = card;
    setIdentity(*card);
    if (aniamteStatvalue) {
        countText(_BattingStatText, oldBatting, card->batting);
        countText(_BowlingStatText, oldBowling, card->bowling);
    } else {
        setText(_BattingStatText, twoDigits(card->batting));
        setText(_BowlingStatText, twoDigits(card->bowling));
    }
    setText(_CurrentLevelText, std::to_string(card->level) + "/" + std::to_string(card->maxupgradelevel));
    setSprite(_TierImage, tierSprite);
    float fill =
        card->maxupgradelevel > 0 ? static_cast<float>(card->level) / static_cast<float>(card->maxupgradelevel) : 0.0f;
    if (_SliderImage) {
        if (aniamteStatvalue) {
            // The running bar tween is cancelled by its stored id, and the new one starts from the
            // fill reached so far, so the bar does not jump. The lambda holds its own reference to
            // the image and tests it at each step, as the image may be gone by then.
            mq::tween::cancel(sliderTween_);
            mq::Ref<mq::Image> bar = _SliderImage;
            sliderTween_ = mq::tween::value(bar->object(), bar->fillAmount, fill, kCountSeconds, [bar](float v) {
                               if (bar) bar->fillAmount = v;
                           }).id();
        } else {
            _SliderImage->fillAmount = fill;
        }
    }
    if (sliderBgSprite && _SlideBgImage) _SlideBgImage->setSprite(sliderBgSprite);
    showLevel(*card);
    applyShine(*card);
    UpdateBackPanelData();
}

void CardContainer::showFace(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSprite,
                             std::shared_ptr<mq::Sprite> sliderBgSprite, std::shared_ptr<mq::Sprite> sliderSprite) {
    _MyCard = card;
    setIdentity(*card);
    setText(_BattingStatText, twoDigits(card->batting));
    setText(_BowlingStatText, twoDigits(card->bowling));
    // Passing null, as Setcard() does, also matters: it clears an override left by an earlier
    // special card.
    if (_SliderImage) _SliderImage->setOverrideSprite(std::move(sliderSprite));
    setText(_CurrentLevelText, twoDigits(card->level) + "/" + twoDigits(card->maxupgradelevel));
    setSprite(_TierImage, std::move(tierSprite));
    // The test prevents a division by zero, and the casts keep the fraction: level 3 of 12 fills
    // 0.25, where integer division would give 0.
    if (_SliderImage && card->maxupgradelevel > 0)
        _SliderImage->fillAmount = static_cast<float>(card->level) / static_cast<float>(card->maxupgradelevel);
    if (sliderBgSprite && _SlideBgImage) {
        _SlideBgImage->setEnabled(true);
        _SlideBgImage->setSprite(std::move(sliderBgSprite));
    }
}

// `shown` can only hide more: a card whose maximum level is 0 has no level display even when the
// caller asks for one.
void CardContainer::showLevel(const model::Card& card, bool shown) {
    shown = shown && card.maxupgradelevel > 0;
    if (_CurrentLevelText) _CurrentLevelText->object().setActive(shown);
    if (_SliderImage) _SliderImage->object().setActive(shown);
    if (_SlideBgImage) _SlideBgImage->object().setActive(shown);
}

void CardContainer::ToggleLevelText(bool isEnable) {
    if (_CurrentLevelText) _CurrentLevelText->object().setActive(isEnable);
}

// The text is hidden through its alpha, while ToggleLevelText() and showLevel() switch its object.
// The two are independent, so the text is visible only with the object active and the alpha at 1.
void CardContainer::EnbaleLevelText(bool enable) {
    if (_CurrentLevelText) _CurrentLevelText->color.a = enable ? 1.0f : 0.0f;
    if (_SlideBgImage) _SlideBgImage->object().setActive(enable);
}

// Walks up from the parent and takes the nearest agent. A hit is remembered, so a card moved under
// another agent keeps the first; a miss is not, so a card that is parented later can still find
// one.
ShopCardCellAgent* CardContainer::shopAgent() {
    if (mShopcardAgent) return mShopcardAgent;
    for (mq::Object* o = object().parent(); o; o = o->parent())
        for (const auto& component : o->components())
            if (auto* agent = dynamic_cast<ShopCardCellAgent*>(component.get())) return mShopcardAgent = agent;
    return nullptr;
}

void CardContainer::ScrollCellIndex(int idx) {
    if (auto* agent = shopAgent()) agent->SetMycard(*this, idx);
}

void CardContainer::CbOnShopcardClicked() {
    if (_ShowBackCard) {
        HandleBackCardClick();
        return;
    }
    if (auto* agent = shopAgent()) agent->ShowCardPurchasePopup(_MyCard);
}

void CardContainer::HandleBackCardClick() {
    // Clicks during a turn are dropped. The flag is set before the task runs and is cleared by the
    // end of flip() or by onDisable().
    if (mIsTweening) return;
    mIsTweening = true;
    run(flip());
}

// Turns the card in two halves: the visible face rotates away to mOffRotVector, then the other
// rotates from there back to zero, which takes twice kHalfTurnSeconds. mIsBackSideOpen changes
// only at the end, so a turn that is stopped midway still counts as showing the old side.
mq::Task CardContainer::flip() {
    mq::Ref<mq::Object> shown = mIsBackSideOpen ? _ParentBackCard : _ParentFrontCard;
    mq::Ref<mq::Object> hidden = mIsBackSideOpen ? _ParentFrontCard : _ParentBackCard;
    if (shown) {
        shown->setActive(true);
        // Starts from a known angle, because a turn stopped midway may have left this face partly
        // rotated.
        shown->setLocalEulerAngles(mq::Vec3{0});
        mq::tween::rotation(*shown, mOffRotVector, kHalfTurnSeconds);
    }
    if (hidden) {
        hidden->setActive(true);
        hidden->setLocalEulerAngles(mOffRotVector);
    }
    // The tween runs on its own; this wait of the same length is what holds the second half back
    // until the first is over.
    co_await mq::seconds(kHalfTurnSeconds);
    if (hidden) mq::tween::rotation(*hidden, mq::Vec3{0}, kHalfTurnSeconds);
    co_await mq::seconds(kHalfTurnSeconds);
    mIsBackSideOpen = !mIsBackSideOpen;
    mIsTweening = false;
}

void CardContainer::UpdateBackPanelData() {
    // Without a back name text the card counts as having no back panel, and the rest is skipped.
    if (!_BackPanel_Text_PlayerName || !_MyCard) return;
    const model::Card& card = *_MyCard;
    _BackPanel_Text_PlayerName->setText(card.name.value_or(""));
    if (const auto& art = _TierSpriteContainerScriprableObjectContainer)
        if (const auto* set = art->GetTierSprite(card.tier)) {
            setSprite(_BackPanel_Image_PlayerTier, sprite(set->_Tier_IconSprite.value_or("")));
            if (_ImageParentStat)
                _ImageParentStat->color = {set->_StatCardColor.r, set->_StatCardColor.g, set->_StatCardColor.b,
                                           set->_StatCardColor.a};
        }
    const auto* bands = squadPointModel && squadPointModel->_CardAttributePercentContainerList
                            ? &*squadPointModel->_CardAttributePercentContainerList
                            : nullptr;
    for (const StatHolderList& row : mStatHolderList) {
        int value = StatValue(card, row._Statype);
        setText(row._Text_Stat, std::to_string(value));
        // At the maximum level the text is emptied, so an increase shown for an earlier card
        // disappears. Below it, a value of 75 in a 5 percent band shows "+3".
        setText(row._Text_StatUpdate, card.level < card.maxupgradelevel
                                          ? "+" + std::to_string(NextLevelIncrease(value, bands))
                                          : std::string{});
    }
}

void CardContainer::cancelTweens() {
    mq::tween::cancel(sliderTween_);
    if (_ParentFrontCard) mq::tween::cancel(*_ParentFrontCard);
    if (_ParentBackCard) mq::tween::cancel(*_ParentBackCard);
}

// Stopping the tasks cuts flip() off before it clears mIsTweening. Without the reset here the flag
// would stay true and HandleBackCardClick() would ignore later clicks.
void CardContainer::onDisable() {
    stopTasks();
    cancelTweens();
    mIsTweening = false;
}

void CardContainer::onDestroy() { mq::tween::cancel(sliderTween_); }

// For the stat rows the comma operator matters: f() fills statRows_ before the condition reads it.
// Rows are converted only while _StatContainerList is empty, so describing the card again adds no
// duplicates, and an object whose name matches no StatType is left out.
void CardContainer::describe(mq::Fields& f) {
    f("_PlayerNameText", _PlayerNameText);
    f("_BattingStatText", _BattingStatText);
    f("_BowlingStatText", _BowlingStatText);
    f("_CurrentLevelText", _CurrentLevelText);
    f("_SliderImage", _SliderImage);
    f("_TierImage", _TierImage);
    f("_SlideBgImage", _SlideBgImage);
    f("_LegendMaskObject", _LegendMaskObject);
    f("_LegendObject_Batsman", _LegendObject_Batsman);
    f("_LegendObject_Bowler", _LegendObject_Bowler);
    f("_LegendObject_WK", _LegendObject_WK);
    f("_Image_PlayerIcon", _Image_PlayerIcon);
    f("_FlagImage", _FlagImage);
    f("_HandText", _HandText);
    f("_BackPanel_Text_PlayerName", _BackPanel_Text_PlayerName);
    f("_BackPanel_Image_PlayerTier", _BackPanel_Image_PlayerTier);
    // The back rows, each an object named for its StatType.
    if (f("_StatContainerList", statRows_), !statRows_.empty() && _StatContainerList.empty())
        for (const auto& row : statRows_)
            if (row)
                if (auto type = mq::enumFromName<StatType>(row->name())) _StatContainerList.push_back({*type, row, {}});
    f("_ParentFrontCard", _ParentFrontCard);
    f("_ParentBackCard", _ParentBackCard);
    f("_ImageParentStat", _ImageParentStat);
    f("mIsBackSideOpen", mIsBackSideOpen);
    f("mIsTweening", mIsTweening);
}

void CardUpdate::onCreate() { container = world().findComponent<model::Container>(true); }

// When a check fails the method returns before writing, so the panel keeps the card it showed
// before. A deck slot may be null and is tested as well as the range.
void CardUpdate::DisplayCardDetail(int index) {
    if (!container || !container->user || index < 0) return;
    const auto& deck = container->user->userDeck;
    if (index >= static_cast<int>(deck.size()) || !deck[static_cast<std::size_t>(index)]) return;
    const model::Card& card = *deck[static_cast<std::size_t>(index)];
    // Tiers count from 1 and the vector from 0: tier 3 takes tierCards[2]. A tier outside the list
    // keeps the current background, but the texts below are still written.
    if (card.tier >= 1 && card.tier <= static_cast<int>(tierCards.size()) && cardTierBg)
        cardTierBg->setSprite(tierCards[static_cast<std::size_t>(card.tier - 1)]);
    setText(playerName, card.name.value_or(""));
    setText(playerBatting, std::to_string(card.batting));
    setText(playerBowling, std::to_string(card.bowling));
    setText(playerCurrentLevel, std::to_string(card.level));
    setText(cardUpgradeCost, std::to_string(card.cost));
    setText(cardSellCost, std::to_string(card.sellcost));
}

void CardUpdate::describe(mq::Fields& f) {
    f("playerName", playerName);
    f("playerBatting", playerBatting);
    f("playerBowling", playerBowling);
    f("playerMaxLevel", playerMaxLevel);
    f("playerCurrentLevel", playerCurrentLevel);
    f("cardUpgradeCost", cardUpgradeCost);
    f("cardSellCost", cardSellCost);
    f("cardTierBg", cardTierBg);
}

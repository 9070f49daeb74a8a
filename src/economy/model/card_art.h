#pragma once
// The card art catalogue: per tier the card pictures, the currency icons, the icons
// and names of the card types and the nationality flags; and the attribute growth
// bands. Authored content (content/tables/CardArt.json), read-only at run time.

#include "foundation/colour.h"
#include "foundation/record_types.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <filesystem>
#include <memory>

/// The nationality of a card (`Card.nationality`). Values without a member have no flag.
MQ_ENUM(CardFlagEnum, Australia = 1, England, India, NewZealand, Pakistan, SouthAfrica, SriLanka, WestIndies, Zimbabwe,
        Bangladesh, Netherlands = 12, Scotland = 15, Ireland = 16, HongKong = 25, Oman = 29, Nepal = 30, Dovra_11 = 31,
        Quellan_11, Tovar_11, Brevik_11, Ruvane_11, Afghanistan = 37, UAE = 40, USA = 41, PapuaNewGuinea = 42,
        Bermuda = 43)

namespace model {

/// How much a play attribute in [_MinAttribute, _MaxAttribute] grows per level, in percent.
struct CardAttributePercentContainer {
    Text name;
    int _MinAttribute = 0;
    int _MaxAttribute = 0;
    float _Perc = 0;
    MQ_RECORD(CardAttributePercentContainer, name, _MinAttribute, _MaxAttribute, _Perc)
};

/// Shot power ranges of one timing grade (a BatsmanController::ShotType value).
struct ShotTimingPowerContainer {
    float _MinLoftPower = 0;
    float _MaxLoftPower = 0;
    float _MinGroundPower = 0;
    float _MaxGroundPower = 0;
    int _ShotType = 0;
    MQ_RECORD(ShotTimingPowerContainer, _MinLoftPower, _MaxLoftPower, _MinGroundPower, _MaxGroundPower, _ShotType)
};

/// The pictures of one tier (content paths of SVG art).
struct TierSpriteScriptabelObject {
    int _TierType = 0;
    Text _TierBatsmanSprite;
    Text _TierBowlerSprite;
    Text _TierWKSprite;
    Text _TierSliderBgSprite;
    Text _TierPlaying11Sprite;
    Text _Special_TierBatsmanSprite;
    Text _Special_TierBowlerSprite;
    Text _Special_SliderPanel;
    Text _Special_Shine_Sprite;
    Text _Shine_Sprite;
    Text _Tier_IconSprite;
    Text _tierBatsmanMockSprite;
    Text _tierBowlerMockSprite;
    Text _cardBackSide;
    List<ShotTimingPowerContainer> _ShotTimingPowerContainerList;
    Colour _StatCardColor;
    MQ_RECORD(TierSpriteScriptabelObject, _TierType, _TierBatsmanSprite, _TierBowlerSprite, _TierWKSprite,
              _TierSliderBgSprite, _TierPlaying11Sprite, _Special_TierBatsmanSprite, _Special_TierBowlerSprite,
              _Special_SliderPanel, _Special_Shine_Sprite, _Shine_Sprite, _Tier_IconSprite, _tierBatsmanMockSprite,
              _tierBowlerMockSprite, _cardBackSide, _ShotTimingPowerContainerList, _StatCardColor)
};

struct TierSpriteContainer {
    int _TierType = 0;
    TierSpriteScriptabelObject _TierSpriteScriptabelObject;
    MQ_RECORD(TierSpriteContainer, _TierType, _TierSpriteScriptabelObject)
};

struct CardTypeIconContainer {
    Text name;
    int _PlayingType = 0;
    Text _Sprite;
    Text _Displaytext;
    MQ_RECORD(CardTypeIconContainer, name, _PlayingType, _Sprite, _Displaytext)
};

struct CardFlagSpriteContainer {
    Text name;
    CardFlagEnum _CardFlagEnum = CardFlagEnum::Australia;
    Text _Sprite;
    MQ_RECORD(CardFlagSpriteContainer, name, _CardFlagEnum, _Sprite)
};

/// Interpolates the power range of a timing grade: min to max, or max to min for the late grades.
float GetPower(const TierSpriteScriptabelObject& set, float perc, int shotType, bool isLoftedShot);

struct TierSpriteContainerScriprableObjectContainer {
    List<TierSpriteContainer> _TierSpriteContainer;
    Text _IngameCurrencyIcon;
    Text _PremiumGameCurrencyIcon;
    List<CardTypeIconContainer> _CardTypeIconContainerList;
    List<CardFlagSpriteContainer> _CardFlagSpriteContainerList;
    /// A stand-by challenge of the scenario mode, as JSON text.
    Text _ChallengeJOSN;
    bool _UseFake_Challenge_JSON = false;
    MQ_RECORD(TierSpriteContainerScriprableObjectContainer, _TierSpriteContainer, _IngameCurrencyIcon,
              _PremiumGameCurrencyIcon, _CardTypeIconContainerList, _CardFlagSpriteContainerList, _ChallengeJOSN,
              _UseFake_Challenge_JSON)

    /// The tier's picture set; null when the catalogue has none.
    const TierSpriteScriptabelObject* GetTierSprite(int tierType) const;
    std::string GetTierMockSprite(int tierType) const;
    std::string GetTierIconSprite(int tierType) const;
    std::string GetCardTypeIconSprite(int playingType) const;
    std::string GetCardTypeIconText(int playingType) const;
    /// The flag of a nationality; the Australia flag when there is none.
    std::string GetCardFlagSprite(int flag) const;
    /// The card picture of a role: batsman, bowler, keeper; an all-rounder by his better rating.
    std::string GetCardArt(int tierType, int playingType, int batting, int bowling) const;

    static std::shared_ptr<TierSpriteContainerScriprableObjectContainer> load(const std::filesystem::path& contentRoot);
};

} // namespace model

#pragma once
// The player card widget, the one picture of a card anywhere in the game: its front
// (name, role icon, flag, ratings, hand, tier art, level bar, the shine of the top
// tiers) and its back (the nine play attributes with what the next level adds). A
// click flips it while the card information popup is open, and otherwise asks the
// store list it stands in to offer the card.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"
#include "platform/ui/pointer.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Image;
class Text;
struct Sprite;
} // namespace mq
namespace model {
class Container;
struct Card;
struct CardAttributePercentContainer;
struct SquadPointModel;
struct TierSpriteContainerScriprableObjectContainer;
} // namespace model

class CardContainer;

/// What a store list offers the card widgets among its cells: filling a cell with an
/// entry of its card list, and the purchase popup of a card.
class ShopCardCellAgent {
public:
    virtual ~ShopCardCellAgent() = default;
    virtual void SetMycard(CardContainer& widget, int index) = 0;
    virtual void ShowCardPurchasePopup(const std::shared_ptr<model::Card>& card) = 0;
};

class CardContainer : public mq::Component, public mq::PointerClickHandler {
public:
    MQ_NESTED_ENUM(StatType, Power, ShotTiming, ShotAccuracy, Ground, Loft, Unorthodox, BowlTechnique, BowlPace,
                   BowlSpin)

    /// An authored row of the back side: its object is named for its StatType.
    struct StatContainer {
        StatType _Statype = StatType::Power;
        mq::Ref<mq::Object> _Parent;
        std::string _Mytext;
    };
    /// The texts of one back row, found under its object when the widget is created.
    struct StatHolderList {
        StatType _Statype = StatType::Power;
        mq::Ref<mq::Text> _Text_StatHeading, _Text_Stat, _Text_StatUpdate;
    };

    /// Seconds of each half of the flip, and of the counting update.
    static constexpr float kHalfTurnSeconds = 0.2f, kCountSeconds = 1;
    /// Growth in percent when no growth bands are known.
    static constexpr float kDefaultGrowthPercent = 10;

    /// While set, a click on any card widget flips it (the card information popup is open).
    static bool _ShowBackCard;
    /// The squad point model whose bands give the next-level growth; the sound service
    /// sets it, and while it is null every attribute grows by kDefaultGrowthPercent.
    static const model::SquadPointModel* squadPointModel;

    mq::Ref<mq::Text> _PlayerNameText, _BattingStatText, _BowlingStatText, _CurrentLevelText;
    mq::Ref<mq::Image> _SliderImage, _TierImage, _SlideBgImage;
    std::shared_ptr<model::Card> _MyCard;
    mq::Ref<mq::Object> _LegendMaskObject, _LegendObject_Batsman, _LegendObject_Bowler, _LegendObject_WK;
    mq::Ref<mq::Image> _Image_PlayerIcon, _FlagImage;
    mq::Ref<mq::Text> _HandText;
    std::shared_ptr<const model::TierSpriteContainerScriprableObjectContainer>
        _TierSpriteContainerScriprableObjectContainer;
    ShopCardCellAgent* mShopcardAgent = nullptr;
    mq::Ref<mq::Text> _BackPanel_Text_PlayerName;
    mq::Ref<mq::Image> _BackPanel_Image_PlayerTier;
    std::vector<StatContainer> _StatContainerList;
    std::vector<StatHolderList> mStatHolderList;
    mq::Ref<mq::Object> _ParentFrontCard, _ParentBackCard;
    mq::Ref<mq::Image> _ImageParentStat;
    bool mIsBackSideOpen = false, mIsTweening = false;
    /// A face turned edge-on: 90 degrees about the vertical axis.
    mq::Vec3 mOffRotVector{0, 90, 0};

    void Setcard(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSprite,
                 std::shared_ptr<mq::Sprite> sliderBgSprite, bool isnewCard);
    void SetSpecialcard(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSprite,
                        std::shared_ptr<mq::Sprite> sliderBgSprite, std::shared_ptr<mq::Sprite> SlidemainImagesprite,
                        bool showInfo);
    void SetcardWithAnimation(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSprite,
                              std::shared_ptr<mq::Sprite> sliderBgSprite, bool isnewCard, bool aniamteStatvalue);
    void ToggleLevelText(bool isEnable);
    void EnbaleLevelText(bool enable);
    void ScrollCellIndex(int idx);
    void CbOnShopcardClicked();
    void HandleBackCardClick();
    void UpdateBackPanelData();
    void SetShineSprite(int, bool) {}
    void EnableGlow(bool) {}

    /// What the next level adds to an attribute of this value: the first band holding
    /// it gives the percent (kDefaultGrowthPercent without bands), truncated towards zero.
    static int NextLevelIncrease(int value, const std::vector<model::CardAttributePercentContainer>* bands);
    /// The card field a back row shows.
    static int StatValue(const model::Card& card, StatType type);
    /// The game's card art catalogue, read once from the content folder; null when it does not read.
    static std::shared_ptr<const model::TierSpriteContainerScriprableObjectContainer> cardArt();
    /// A sprite of the content by name; null when there is none.
    static std::shared_ptr<mq::Sprite> spriteNamed(const std::string& name);

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;
    void onPointerClick(const mq::PointerEvent&) override { CbOnShopcardClicked(); }
    void describe(mq::Fields& f) override;

private:
    void setIdentity(const model::Card& card);
    void applyShine(const model::Card& card);
    /// The card's name, figures, tier, level and bar, the bar drawn with `sliderSprite` when given.
    void showFace(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSprite,
                  std::shared_ptr<mq::Sprite> sliderBgSprite, std::shared_ptr<mq::Sprite> sliderSprite);
    /// Shows the level text and bar only for a card that has levels to climb: one without
    /// (a maximum level of 0) would read "00/00" over an empty bar.
    void showLevel(const model::Card& card, bool shown = true);
    ShopCardCellAgent* shopAgent();
    void cancelTweens();
    mq::Task flip();
    std::vector<mq::Ref<mq::Object>> statRows_;
    int sliderTween_ = 0;
};

/// A plain detail panel of one card of the playing eleven.
class CardUpdate : public mq::Component {
public:
    mq::Ref<model::Container> container;
    mq::Ref<mq::Text> playerName, playerBatting, playerBowling, playerMaxLevel, playerCurrentLevel, cardUpgradeCost,
        cardSellCost;
    mq::Ref<mq::Image> cardTierBg;
    /// Card backgrounds indexed by tier minus 1; a COMMON card keeps the background shown.
    std::vector<std::shared_ptr<mq::Sprite>> tierCards;

    void DisplayCardDetail(int index);

    void onCreate() override;
    void onStart() override { DisplayCardDetail(0); }
    void describe(mq::Fields& f) override;
};

/// The texts of one card face of the advert-unlocked special offer.
struct CardData {
    mq::Ref<mq::Text> battingValue, bowlingVal, level, name;
};

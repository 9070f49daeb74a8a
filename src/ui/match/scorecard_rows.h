#pragma once
// The rows of the scorecard: a summary row (a batsman's runs and balls, or a bowler's
// wickets, runs and overs), a batting-card row (the batsman, how he was out, and his runs,
// balls, fours, sixes and strike rate) and a bowling-card row (the bowler, his type and
// arm, and his overs, maidens, runs, wickets and economy). The next-bowler choice uses the
// bowling-card row as well. A row is made from its template by the popup that lists it.

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <memory>
#include <string>

namespace mq {
class Image;
class Object;
class RectTransform;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct Card;
}
class StateController;
struct BatsmanScoreContainer;
struct BowlerContainer;

/// One line of a summary block.
class SummeryInfoPanel : public mq::Component {
public:
    mq::Ref<mq::Text> txtPlayerName, txtValue;
    mq::Ref<mq::Image> tierImage, playerIcon;
    /// The separator under the row.
    mq::Ref<mq::Object> lightingSpr;

    /// A batsman: "45  (32)".
    void UpdateInformation(const model::Card& card, std::shared_ptr<mq::Sprite> tierSpr,
                           const BatsmanScoreContainer& batsmanScore, std::shared_ptr<mq::Sprite> sprite);
    /// A bowler: "2-27 (4.0)".
    void UpdateInformation(const model::Card& card, std::shared_ptr<mq::Sprite> tierSpr,
                           const BowlerContainer& bowerScore, std::shared_ptr<mq::Sprite> sprite);
    void ToggleSeperator(bool show);
    void describe(mq::Fields& f) override;

private:
    void identity(const model::Card& card, std::shared_ptr<mq::Sprite> tierSpr, std::shared_ptr<mq::Sprite> sprite);
};

/// One batsman of the batting card.
class ScoreCardcardInfoPanel : public mq::Component {
public:
    mq::Ref<mq::Text> txtPlayerName, txtBowlerPrefix, txtFielderPrefix, txtBowlerName, txtFielderName, txtRuns,
        txtBalls, txt4s, txt6s, txtStrikerRate, txtStriker;
    mq::Ref<mq::Image> battingBowlingImg, tierImg;
    mq::Ref<mq::Object> lightingSpr;
    /// Holds the bowler's part of the dismissal; moved to the front when no fielder is named.
    mq::Ref<mq::RectTransform> bowlerTrans;
    /// Hexadecimal colours (as after "<color=#") of the dismissal's prefixes and of the names.
    std::string fielderPrefixColor = "9FB0D8", fielderColor = "FFFFFF";

    /// Fills the row; with a match given, the batsman on strike gets " *".
    void UpdateInfo(const model::Card& card, const BatsmanScoreContainer& record, std::shared_ptr<mq::Sprite> iconSpr,
                    std::shared_ptr<mq::Sprite> tierIcon, const StateController* controller);
    std::string GetHashColorHTMLTAB(const std::string& hex) const { return "<color=#" + hex + ">"; }
    void ToggleLightingSpr(bool show);
    /// "Not Out" or "Did Not Bat".
    void UpdateStrikerText(const std::string& text);

    void onCreate() override;
    void describe(mq::Fields& f) override;

private:
    std::string prefixed(const std::string& prefix, const std::string& name) const;
    mq::Vec2 bowlerHome_{0};
};

/// One bowler of the bowling card or of the next-bowler choice.
class BowlerSelectionPanelInfo : public mq::Component {
public:
    mq::Ref<mq::Text> playerName, txtBowlerHand, txtRightLeftHanded, txtBowlingPoint, txtOvers, txtMaidan, txtRuns,
        txtWicket, txtEconomy;
    mq::Ref<mq::Image> iconImg, tierImage, selectionImg;
    mq::Ref<mq::Object> lightningSpr;

    void UpdateInfo(const model::Card& card, const mq::Vec4& color, const mq::Vec4& txtColor,
                    std::shared_ptr<mq::Sprite> icon, std::shared_ptr<mq::Sprite> tierSprite);
    void UpdateInfo(const std::string& bowlingPoints, const std::string& oversStr, const std::string& maidenString,
                    const std::string& runsStr, const std::string& wicketsStr, const std::string& economyStr);
    void UpdateColor(const mq::Vec4& color, const mq::Vec4& textColor);
    void SelectPanel(const mq::Vec4& color, const mq::Vec4& textColor);
    void DeselectPanel(const mq::Vec4& color, const mq::Vec4& textColor);
    void ToggleLightningSprite(bool show);
    /// An economy as the card prints it: up to two decimals, nothing for 0 ("##.##").
    static std::string Economy(float economy);

    void describe(mq::Fields& f) override;
};

/// A card's tier badge and its role icon, as the rows show them; null without card art.
std::shared_ptr<mq::Sprite> cardTierIcon(const model::Card& card);
std::shared_ptr<mq::Sprite> cardTypeIcon(const model::Card& card);

/// The rows of the scorecard and of the player choice, by name, for the layouts.
void registerScorecardRows();

#pragma once
// One player of the batsman or opening-bowler choice: his name, his batting hand or his
// bowling type and arm, the rating that matters for the choice, a mark while he is chosen
// with the striker's or non-striker's label, and his score so far when he has batted.

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <memory>
#include <string>

namespace mq {
class Image;
class Object;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct Card;
}

class PlayerSelectionInfoPanel : public mq::Component {
public:
    mq::Ref<mq::Text> playerName, txtHandType, txtBowlerHand, txtBattingValue, txtBowlingValue, txtRunRate, txtStriker;
    mq::Ref<mq::Image> selectionImg, playerTypeIcon, tierImg;
    mq::Ref<mq::Object> lightningSpr;
    bool canShowStrikerText = false;
    std::string handType, bowlerType;

    /// A batting row shows the batting hand and rating; a bowling row the type, arm and rating.
    void UpdateInfo(const model::Card& card, const mq::Vec4& txtColor, std::shared_ptr<mq::Sprite> icon,
                    std::shared_ptr<mq::Sprite> tierSprite, bool isBolwing);
    /// The score so far ("23[18]*"), in its colour.
    void UpdateRunRate(const std::string& text, const mq::Vec4& color);
    void SelectPanel(const mq::Vec4& color);
    void DeselectPanel(const mq::Vec4& color);
    /// "Striker" or "Non Striker", shown while the row is chosen; empty for none.
    void UpdateStrikerText(const std::string& text);
    void ToggleLightningSprite(bool show);

    void describe(mq::Fields& f) override;

private:
    void paint(const mq::Vec4& color);
};

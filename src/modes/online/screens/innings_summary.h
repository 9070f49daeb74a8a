#pragma once
// The innings summary of a finished exhibition: for each innings its four best batsmen by
// runs and its four best bowlers by wickets, each row with the player's card name, tier
// and figures. The result screen opens it from its scorecard button.

#include "modes/online/model/score_records.h"
#include "platform/core/component.h"

#include <memory>
#include <vector>

namespace mq {
class Image;
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct Card;
}
class StateController;

/// One row of a summary: the player, his tier, what he did, and its icon.
class SummeryInfoPanel : public mq::Component {
public:
    mq::Ref<mq::Text> txtPlayerName, txtValue;
    mq::Ref<mq::Image> tierImage, playerIcon;
    mq::Ref<mq::Object> lightingSpr;

    /// A batsman: runs and, two spaces on, the balls he faced.
    void UpdateInformation(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSpr,
                           const BatsmanScoreContainer& batsmanScore, std::shared_ptr<mq::Sprite> sprite);
    /// A bowler: wickets, runs conceded and his overs.
    void UpdateInformation_2(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSpr,
                             const BowlerContainer& bowlerScore, std::shared_ptr<mq::Sprite> sprite);
    void ToggleSeperator(bool on);

    static std::string BatsmanFigures(const BatsmanScoreContainer& score);
    static std::string BowlerFigures(const BowlerContainer& score);

    void describe(mq::Fields& f) override;

private:
    void fill(const std::shared_ptr<model::Card>& card, std::shared_ptr<mq::Sprite> tierSpr,
              std::shared_ptr<mq::Sprite> sprite, const std::string& value);
};

class UIExhibitionMatchSummery : public mq::Component {
public:
    /// Rows of each column.
    static constexpr std::size_t kRowsPerColumn = 4;

    const mq::Template* matchSummeryPanel = nullptr;
    mq::Ref<mq::Object> firstInningLHS, firstInningRHS, secondInningLHS, secondInningRHS;
    std::shared_ptr<mq::Sprite> batSprite, ballSprite;
    mq::Ref<mq::Object> secondInningBlock;
    mq::Ref<mq::Text> _Text_FirstInn_Heading;
    mq::Ref<StateController> refStateController;
    /// The two elevens of the match shown, as it was played.
    std::vector<std::shared_ptr<model::Card>> userEleven, opponentEleven;

    /// Fills the panel from the finished match: both innings of an exhibition, or the one
    /// innings of a wager match.
    void UpdateSummeryData(StateController& controller, bool isfromWager);
    void UpdateFirstInningData(const InningData& innings);
    void UpdateSecondInningData(const InningData& innings);
    void UpdateWagerData();

    /// The best batsmen by runs and bowlers by wickets, largest first; equal figures keep their order.
    static std::vector<BatsmanScoreContainer> BestBatsmen(std::vector<BatsmanScoreContainer> records);
    static std::vector<BowlerContainer> BestBowlers(std::vector<BowlerContainer> records);

    void describe(mq::Fields& f) override;

private:
    using Eleven = std::vector<std::shared_ptr<model::Card>>;
    void fillBlock(const std::vector<BatsmanScoreContainer>& batsmen, const std::vector<BowlerContainer>& bowlers,
                   const Eleven& batting, const Eleven& bowling, mq::Object* lhs, mq::Object* rhs);
    void fillInnings(const InningData& innings, mq::Object* lhs, mq::Object* rhs);
    /// Takes both elevens from the match.
    void readElevens(const StateController& controller);
};

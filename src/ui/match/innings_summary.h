#pragma once
// The innings summary of a finished exhibition, on its result screen: for each innings its
// four best batsmen by runs and its four best bowlers by wickets, each a scorecard summary
// row with the player's name, tier and figures. The result screen's scorecard button shows
// it in place of the result; its continue brings the result back.

#include "modes/online/model/score_records.h"
#include "platform/core/component.h"

#include <memory>
#include <vector>

namespace mq {
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct Card;
}
class StateController;
class UIScreenExhibitionResult;

class UIExhibitionMatchSummery : public mq::Component {
public:
    /// Rows of each column.
    static constexpr std::size_t kRowsPerColumn = 4;

    mq::Ref<UIScreenExhibitionResult> exhibitionResult;
    /// The panel that the summary fills and shows.
    mq::Ref<mq::Object> summaryPanel;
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
    /// The scorecard button: the summary of the match just played, in place of the result.
    void CbOnShowInningsSummary();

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

void registerInningsSummary();

#pragma once
// The net practice's panel of the match screen, in place of the score strip: the tier
// badges of the batsman's and the bowler's cards, two lines of feedback on the last ball
// (the shot and its timing when the user bats, the spin input and the release when the
// user bowls) and the speed of the ball.

#include "platform/core/component.h"

#include <string>

namespace mq {
class Image;
class Text;
} // namespace mq
class UIScreenHUD;

class NetPracticeHud : public mq::Component {
public:
    mq::Ref<UIScreenHUD> _UIScreenHUD;
    mq::Ref<mq::Image> _Image_BatsmanTier, _Image_BowlerTier;
    mq::Ref<mq::Text> _Text_Feedback_1_Heading, _Text_Feedback_1_Result, _Text_Feedback_2_Heading,
        _Text_Feedback_2_Result;
    mq::Ref<mq::Text> _Text_Speed;
    /// The names of the two cards, beside their badges.
    mq::Ref<mq::Text> _Text_BatsmanName, _Text_BowlerName;

    /// Ready for the next ball: the headings of the side the user plays, empty results;
    /// unless from the tutorial, the two cards' tier badges and names, and no speed.
    void ResetHud(bool fromFTUE);
    /// The verdict on the ball just played: the shot and its timing, and the ball's speed.
    void UpdateNetPracticeShotSelectionInput();
    /// Line 1 or 2; any other index does nothing.
    void SetFeedBackText(int index, const std::string& _HeadingText, const std::string& _ResultText);
    /// A speed with at most two decimals, then " KMH".
    static std::string SpeedText(float kmh);

    void onEnable() override;
    void describe(mq::Fields& f) override;
};

#pragma once
// One set of stumps that can be broken: three stumps and two bails as objects of their
// own under the set (so that the break clips can throw them about), an animator with the
// stumps' controller, and the bowled trigger round them. The set stands across x at its
// object's origin, facing +z.

#include "platform/core/component.h"

#include <string>

namespace mq {
class Renderer;
}

class StumpsRig : public mq::Component {
public:
    /// Names of the parts, as the break clips address them.
    static constexpr const char* kParts[5] = {"StumpOff", "StumpMiddle", "StumpLeg", "BailOff", "BailLeg"};

    /// Metres: between neighbouring stumps' centres, the stumps' height and radius.
    float spacing = 0.114f, height = 0.71f, radius = 0.018f;
    /// The bowled trigger's width and height (none when zero).
    float triggerWidth = 0, triggerHeight = 0;
    /// Layer of the parts and the trigger (the review's stump test casts against it).
    int layer = 10;
    std::string controller = "keeping/stumps";

    void onCreate() override;
    /// Under the rain covers the stumps are drawn out.
    void onEnable() override;
    void describe(mq::Fields& f) override;
};

/// The stumps' clips: standing, two bowled breaks, and the breaks by a player's hand
/// from in front and from behind. Registered under "keeping/NAME".
void registerStumpClips();
/// The review camera's clips: "keeping/DRSIDLE" (still, behind the bowler's arm) and
/// "keeping/DRSANIM" (the move round to square of the striker's stumps).
void registerReviewCameraClips();

#include "match/fielding/fielder_data_scriptable.h"

#include "match/presentation/players/clip_library.h"

#include <algorithm>

namespace match {
namespace {
using Type = FielderAnimationType;
namespace clip = mq::players::clip;

/// Metres: the lowest ball a catch takes, and how far a band reaches past its outermost hand.
constexpr float kLowestCatch = 0.1f, kBandReach = 0.45f;
/// Metres: the highest ball a pick-up on the run takes.
constexpr float kPickUpTop = 0.5f;

struct RowSpec {
    Type type;
    std::string_view clip;
    std::string_view state;
    bool mirrored;
};

/// The thirteen rows: the clip each plays, the state (or trigger) that starts it, and
/// whether it is played mirrored (the left-hand pick-ups).
constexpr RowSpec kRows[] = {
    {Type::LOW_CATCH, clip::kCatchLow, "CatchLow", false},
    {Type::NORMAL_CATCH, clip::kCatchChest, "CatchChest", false},
    {Type::HEIGHTCATCH, clip::kCatchHigh, "CatchHigh", false},
    {Type::HEIGHTCATCH_2, clip::kCatchJump, "CatchJump", false},
    {Type::HIGH_DIVE_CATCH, clip::kHighDiveCatch, "HighDiveCatch", false},
    {Type::RUN_AND_DIVE_CATCH, clip::kRunDiveCatch, "RunDiveCatch", false},
    {Type::GROUND_PICK_UP, clip::kGroundPickUp, "GroundPickUp", false},
    {Type::BOUNCE_PICK_UP, clip::kBouncePickUp, "BouncePickUp", false},
    {Type::RUN_PICK_UP_RIGHT, clip::kPickUpThrow, "PICKUPTHROW_RIGHT", false},
    {Type::RUN_PICK_UP_LEFT, clip::kPickUpThrow, "PICKUPTHROW_LEFT", true},
    {Type::GROUND_SLIDE, clip::kGroundSlide, "GroundSlide", false},
    {Type::GROUND_SLIDE_LEFT, clip::kGroundSlideThrow, "GroundSlideLeft", true},
    {Type::TWO_HAND_GROUND_PICK_UP, clip::kTwoHandPickUp, "TwoHandPickUp", false},
};

float contactFraction(const mq::AnimationClip& c) {
    float t = c.eventTime(mq::players::clip_event::kBallInHand);
    return c.length > 0 && t >= 0 ? t / c.length : 0.5f;
}

/// Gives each row of a family a band of heights: from its hand's height halfway to its
/// neighbours', the lowest down to `bottom` and the highest up past its hand, so that the
/// family covers every height between without a gap.
void bandsBetween(std::vector<FielderDataScriptable::FielderAniamtionContainer*> rows, const std::vector<float>& hands,
                  float bottom) {
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return hands[a] < hands[b]; });
    for (size_t k = 0; k < order.size(); ++k) {
        auto* row = rows[order[k]];
        row->_MinY = k == 0 ? bottom : 0.5f * (hands[order[k - 1]] + hands[order[k]]);
        row->_MaxY =
            k + 1 == order.size() ? hands[order[k]] + kBandReach : 0.5f * (hands[order[k]] + hands[order[k + 1]]);
    }
}
} // namespace

float FielderDataScriptable::FielderAniamtionContainer::contactTime() const {
    return _Clip ? _Clip->length * std::clamp(_CollectPerc, 0.f, 1.f) : 0.f;
}

const FielderDataScriptable::FielderAniamtionContainer*
FielderDataScriptable::GetFielderAnimationContainer(FielderAnimationType type) const {
    for (auto& row : _FielderAniamtionContainerList)
        if (row._FielderAnimationType == type) return &row;
    return nullptr;
}

FielderDataScriptable FielderDataScriptable::build() {
    FielderDataScriptable d;
    d.appealAnims = {std::string(clip::kAppeal)};
    d.celebrationAnims = {std::string(clip::kCelebration)};
    d.frustrationAnims = {std::string(clip::kDejection)};
    d._RightTurnAnim = mq::players::playerClip(clip::kFielderTurn);
    d._ClipThrowCollect = mq::players::playerClip(clip::kFielderStumping);
    if (d._ClipThrowCollect) d._PickPerc = contactFraction(*d._ClipThrowCollect);

    std::vector<float> hand;
    for (auto& spec : kRows) {
        FielderAniamtionContainer row;
        row._Name = std::string(mq::enumName(spec.type));
        row._Clip = mq::players::playerClip(spec.clip);
        row._FielderAnimationType = spec.type;
        row._AnimStringName = std::string(spec.state);
        if (row._Clip) row._CollectPerc = contactFraction(*row._Clip);
        d._FielderAniamtionContainerList.push_back(std::move(row));
    }
    // Heights from the contact poses: the standing catches share the air between them, a
    // dive reaches round its own hand, the run-in dive takes the low balls, the stops
    // share the grass and the bounce, and a pick-up on the run takes what rolls.
    auto rowOf = [&](Type t) {
        for (auto& r : d._FielderAniamtionContainerList)
            if (r._FielderAnimationType == t) return &r;
        return static_cast<FielderAniamtionContainer*>(nullptr);
    };
    auto handHeight = [&](Type t) {
        for (auto& p : fielderPickPoints())
            if (p._FielderAnimationType == t) return p._PickPoint.y;
        return 0.f;
    };
    bandsBetween(
        {rowOf(Type::LOW_CATCH), rowOf(Type::NORMAL_CATCH), rowOf(Type::HEIGHTCATCH), rowOf(Type::HEIGHTCATCH_2)},
        {handHeight(Type::LOW_CATCH), handHeight(Type::NORMAL_CATCH), handHeight(Type::HEIGHTCATCH),
         handHeight(Type::HEIGHTCATCH_2)},
        kLowestCatch);
    auto* dive = rowOf(Type::HIGH_DIVE_CATCH);
    dive->_MinY = handHeight(Type::HIGH_DIVE_CATCH) - kBandReach;
    dive->_MaxY = handHeight(Type::HIGH_DIVE_CATCH) + kBandReach;
    auto* runDive = rowOf(Type::RUN_AND_DIVE_CATCH);
    runDive->_MinY = kLowestCatch;
    runDive->_MaxY = handHeight(Type::RUN_AND_DIVE_CATCH) + kBandReach;
    bandsBetween({rowOf(Type::GROUND_PICK_UP), rowOf(Type::BOUNCE_PICK_UP)},
                 {handHeight(Type::GROUND_PICK_UP), handHeight(Type::BOUNCE_PICK_UP)}, 0);
    for (Type t : {Type::RUN_PICK_UP_RIGHT, Type::RUN_PICK_UP_LEFT, Type::GROUND_SLIDE, Type::GROUND_SLIDE_LEFT,
                   Type::TWO_HAND_GROUND_PICK_UP}) {
        rowOf(t)->_MinY = 0;
        rowOf(t)->_MaxY = kPickUpTop;
    }
    return d;
}

const FielderDataScriptable& FielderDataScriptable::shared() {
    static const FielderDataScriptable asset = build();
    return asset;
}

const std::vector<PickPointContainer>& fielderPickPoints() {
    static const std::vector<PickPointContainer> points = [] {
        std::vector<PickPointContainer> out;
        for (auto& spec : kRows) {
            auto c = mq::players::playerClip(spec.clip);
            if (!c) continue;
            out.push_back({spec.type, mq::players::pickUpPoint(*c, spec.mirrored)});
        }
        return out;
    }();
    return points;
}

} // namespace match

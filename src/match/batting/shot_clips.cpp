/*
 * Links batting shots to animation clips and derives hit data by sampling the bat's pose along
 * each clip. The contact time is the common anchor: binding scales frames to it, and both the grid
 * cells and the meeting point come from the short sweep that ends there. Shots with no clip yield
 * a null pointer, leave a holder unchanged and give no cells. The pose sampling depends on the
 * clip alone, so changing a shot's clip changes its timing scale and its clean cells together.
 */
#include "match/batting/shot_clips.h"

#include "match/batting/shot_data_holder.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/figure_mesh.h"

#include <algorithm>
#include <cmath>

namespace match {

namespace {
namespace clip = mq::players::clip;

/// The contact time of a stroke, or its middle when it has none.
float contactTime(const mq::AnimationClip& c) {
    // A negative event time means that the clip has no contact event.
    const float t = c.eventTime(mq::players::clip_event::kBatContact);
    return t < 0 ? c.length * 0.5f : t;
}

/// Seconds of the downswing, up to the contact, in which the blade sweeps the grid.
constexpr float kSweepSeconds = 0.1f;
/// Seconds between two looks at the bat along the sweep.
constexpr float kSweepStep = 0.005f;

/// The point of the centre line of the blade (toe to shoulder, along its face) nearest a point.
mq::Vec3 nearestOnBlade(const mq::players::BatPose& pose, const mq::Vec3& p) {
    // The pose gives only the sweet spot and a rotation, so the blade's ends are found by turning
    // their fixed offsets from the sweet spot.
    const mq::Vec3 toe = pose.sweetSpot + pose.rotation * (mq::players::kBatToe - mq::players::kBatSweetSpot);
    const mq::Vec3 shoulder = pose.sweetSpot + pose.rotation * (mq::players::kBatShoulder - mq::players::kBatSweetSpot);
    const mq::Vec3 along = shoulder - toe;
    // Projects p onto the blade: 0 is the toe, 1 the shoulder, and the clamp holds points beyond
    // either end at that end. The small floor avoids dividing by zero for a blade of no length.
    const float t = mq::clamp01(glm::dot(p - toe, along) / std::max(glm::dot(along, along), 1e-6f));
    return toe + along * t;
}
} // namespace

std::optional<std::pair<int, int>> BattingGridGeometry::cellAt(const mq::Vec3& local) const {
    // Columns count from originX toward falling x, and z plays no part. In the default grid
    // originX is 2.25 * 0.7 = 1.575, so x = 0 gives 3.5 and column 3, while y = 1 gives 1.25 /
    // 0.45 = 2.78 and row 3.
    const float fromOrigin = originX() - local.x;
    // floor rather than a plain cast: a cast would turn -0.3 into 0 and accept a point just
    // outside the grid.
    const int column = int(std::floor(fromOrigin / cellWidth));
    const int rowFromTop = int(std::floor((cellHeight * float(rows) - local.y) / cellHeight));
    if (column < 0 || column >= columns || rowFromTop < 0 || rowFromTop >= rows) return std::nullopt;
    return std::pair{column, rowFromTop + 1};
}

const BattingGridGeometry& BattingGridGeometry::shipped() {
    static const BattingGridGeometry g;
    return g;
}

// Several shots share a clip, so their contact and sweep are identical. The drive arguments are
// positive for off-side strokes and negative for those to the on side.
mq::ClipPtr shotClip(BattingShotType shot) {
    using S = BattingShotType;
    auto named = [](std::string_view n) { return mq::players::playerClip(n); };
    switch (shot) {
    case S::STRAIGHT_DRIVE:
    case S::STRAIGHT_DRIVE_FRONT_FOOT:
    case S::BackfootStraightDrive_51:
        return named(clip::kStraightDrive);
    case S::OFFDRIVE:
    case S::BackFootDrive_52:
        return mq::players::groundDrive(20);
    case S::COVER_DRIVE:
    case S::CoverDrive_53:
        return named(clip::kCoverDrive);
    case S::SQUARE_DRIVE:
    case S::SquareDrive_54:
        return mq::players::groundDrive(65);
    case S::Cut:
    case S::CutOFFSide:
    case S::LateCut:
    case S::Backfootsquarecut_55:
    case S::Backfootcutshot_56:
    case S::BackfootLatecut_57:
        return named(clip::kCut);
    case S::FrontFootDefence:
    case S::FrontFootDeFence_58:
        return named(clip::kForwardDefence);
    case S::BackFootDefence:
    case S::BackFootDefence_74:
        return named(clip::kBackDefence);
    case S::FLick:
    case S::FLickOnSide:
    case S::LEG_GLANCE:
    case S::BackFootGlance_59:
    case S::FlickShot_72:
        return mq::players::groundDrive(-50);
    case S::HOOK:
    case S::Pull:
    case S::BackfootHook_60:
    case S::FrontFootPull_61:
    case S::LoftedPull_77:
        return named(clip::kPull);
    case S::ONDRIVE:
    case S::FrontFootOnDrive_62:
        return named(clip::kOnDrive);
    case S::LoftedStraightDrive_63:
        return mq::players::loftedDrive(0);
    case S::LoftedOffDrive_64:
        return mq::players::loftedDrive(20);
    case S::LoftedCoverDrive_65:
    case S::LoftedSquareDrive_66:
        return mq::players::loftedDrive(40);
    case S::LoftedOnDrive_80:
        return mq::players::loftedDrive(-25);
    case S::Sweep:
    case S::Sweep_78:
    case S::Pelm360_71:
        return named(clip::kSweep);
    case S::SlogSweep_79:
        return named(clip::kSlogSweep);
    default:
        return nullptr;
    }
}

void bindShotClip(ShotDataHolder& holder) {
    auto c = shotClip(holder._BattingShotType);
    // Returning here keeps whatever clip, hit point and frames the holder already had.
    if (!c) return;
    holder._ShotAnimatioClip = c;
    const float contact = contactTime(*c);
    holder._HitPercentage = c->length > 0 ? contact / c->length * 100.f : 0;
    holder._BatLocalPos_HitPercentage = mq::players::batPoseAt(*c, contact).sweetSpot;
    // The frame scale: the middle of the perfect frames falls on the contact.
    float middle = 0;
    // Only the first PERFECT row counts, even if others follow.
    for (const auto& row : holder._TimingMeterInfoContainer)
        if (row._BatsmanShotTiming == ShotType::PERFECT) {
            middle = 0.5f * float(row._MinFrame + row._MaxFrame);
            break;
        }
    // Without a usable perfect range, the contact's share of the frames stands in: 40 percent of
    // 60 frames gives 24. The minimum of 1 keeps the frame rate above zero, which the division
    // below needs.
    if (middle <= 0) middle = std::max(1.f, holder._HitPercentage / 100.f * float(holder._TotalFrame));
    // Perfect frames 22 to 26 have their middle at 24; with the contact at 0.4 seconds the rate is
    // 60 frames a second. A contact at time 0 cannot be divided by, so 30 is used.
    holder._FrameRate = contact > 0 ? middle / contact : 30.f;
    holder._BattingTransformFrameData.clear();
    // Frames count from 1, so frame f is stored at index f - 1. Frames past the clip's end repeat
    // its last pose, and the list still holds one entry per frame.
    for (int f = 1; f <= holder._TotalFrame; ++f) {
        const float t = std::min(float(f) / holder._FrameRate, c->length);
        const auto pose = mq::players::batPoseAt(*c, t);
        holder._BattingTransformFrameData.emplace_back(pose.sweetSpot, pose.rotation, t);
    }
}

std::vector<std::pair<int, int>> cleanCells(BattingShotType shot, const BattingGridGeometry& grid) {
    std::vector<std::pair<int, int>> cells;
    auto c = shotClip(shot);
    if (!c) return cells;
    const float contact = contactTime(*c);
    // Eleven looks, 0.01 seconds apart, with the contact included; the small margin keeps
    // accumulated float error from dropping the last one. Times before the clip starts are read as
    // 0.
    for (float t = contact - kSweepSeconds; t <= contact + 0.0001f; t += 0.01f) {
        const auto pose = mq::players::batPoseAt(*c, std::max(t, 0.f));
        if (auto cell = grid.cellAt(pose.sweetSpot))
            if (std::find(cells.begin(), cells.end(), *cell) == cells.end()) cells.push_back(*cell);
    }
    return cells;
}

BatMeeting batMeeting(const mq::AnimationClip& clip, const mq::Vec3& local, bool edge) {
    const float contact = contactTime(clip);
    BatMeeting best;
    float nearest = 1e9f;
    // Starting no earlier than 0 and ending at the contact, the loop runs at least once even for a
    // contact at 0, so a pose is always examined.
    for (float t = std::max(contact - kSweepSeconds, 0.f); t <= contact + 0.0001f; t += kSweepStep) {
        const auto pose = mq::players::batPoseAt(clip, std::min(t, contact));
        const mq::Vec3 point = edge ? nearestOnBlade(pose, local) : pose.sweetSpot;
        // The strict comparison keeps the earliest time when two looks are equally near.
        if (const float d = glm::length(point - local); d < nearest) nearest = d, best = {std::min(t, contact), point};
    }
    return best;
}

} // namespace match

// Reads the match scene for the bot: the score, the user's delivery controls and the
// batting controls with the delivery coming down. Only const reads and the tables'
// pure lookups: nothing here changes the game.

#include "playtest/match_view.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/batsman_figure.h"
#include "match/batting/batting_records.h"
#include "match/batting/gesture_recognition.h"
#include "match/batting/grid_tables.h"
#include "match/batting/joystick_control_script.h"
#include "match/batting/shot_data_container.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/bowling/ui_meter_script.h"
#include "match/cameras/replay_script.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/drs_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/presentation/effects/result_effects.h"
#include "match/presentation/players/figure_mesh.h"
#include "match/presentation/players/player_figure.h"
#include "match/running/non_striker_position_update.h"
#include "modes/online/screens/exhibition_setup.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "teams/screens/team_carousel.h"
#include "ui/match/popup_select_player.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace playtest {

namespace {

/// Dial aims tried for the batting options, in degrees: between the regions' edges, which lie on whole
/// multiples of the step.
constexpr float kDialStep = 15;
// The aims run 7.5, 22.5, 37.5 and so on to 352.5, so 24 are tried. Starting at zero would put
// aims on the regions' edges, where the region found could go either way.
constexpr float kDialFirst = kDialStep / 2;

// Copies the live score into plain values. Batsmen and bowlers are kept in the game by their place
// in a list, while the view also gives their card indices, so the batsmen are copied first and the
// pair's cards are looked up in that copy.
ScoreView readScore(const Gamedata& g) {
    ScoreView s;
    s.innings = g.InningIndex;
    s.userBatting = !Constants::IS_BOWLING_MODE;
    s.total = g.TeamRuns;
    s.wickets = static_cast<int>(g.TeamWickets);
    s.legalBalls = g.BallsBowled();
    s.wides = static_cast<int>(g.TeamWideBalls);
    s.noBalls = static_cast<int>(g.TeamNoBalls);
    // In the first innings nothing is being chased, so the target reads as zero whatever the game
    // data holds.
    s.target = g.InningIndex > 0 ? g.TotalChallengeRuns : 0;
    s.overs = g.TOTAL_OVERS;
    s.strikerRecord = g.strikerBatsmanIndex;
    s.nonStrikerRecord = g.nonStrikerBatsmanIndex;
    for (const auto& b : g.batsmanContainerList)
        s.batsmen.push_back(
            {b.cardIndex, b.isout, b.isOutByCatch, b.isLBWOUT, b.isRUNOUT, b.numberOfFours, b.numberOfSixes});
    // Turns a place in the batting list into that batsman's card index, or -1 when the place is
    // outside the list. It reads s.batsmen, so it must run after the loop that fills it.
    auto deckOf = [&](int record) {
        return record >= 0 && record < static_cast<int>(s.batsmen.size()) ? s.batsmen[size_t(record)].deck : -1;
    };
    s.striker = deckOf(s.strikerRecord);
    s.nonStriker = deckOf(s.nonStrikerRecord);
    // The bowler's place in the list stands until a card index of zero or more is found for it.
    // The range is tested first, because the list is indexed in the same condition.
    s.bowler = g.oppBowlerIndex;
    if (g.oppBowlerIndex >= 0 && g.oppBowlerIndex < static_cast<int>(g.bowlerContainerList.size()) &&
        g.bowlerContainerList[size_t(g.oppBowlerIndex)].cardIndex >= 0)
        s.bowler = g.bowlerContainerList[size_t(g.oppBowlerIndex)].cardIndex;
    return s;
}

/// Window pixels of a canvas point, and window pixels per canvas unit.
mq::Vec2 toPixels(mq::Vec2 canvas) { return mq::UiSystem::current().canvasToWindow(canvas); }
// Taking the difference of two converted points cancels any offset of the canvas in the window. If
// canvas x of 0 and 100 land on pixels 40 and 190, the answer is 1.5. It is measured along x
// alone, so using it for heights assumes an even scale.
float pixelsPerUnit() {
    const mq::Vec2 a = toPixels({0, 0}), b = toPixels({100, 0});
    return std::abs(b.x - a.x) / 100.f;
}

// Each part is filled from whichever component is found, and a missing one leaves its fields at
// their defaults. The pad, the length zones and the dial are independent of each other.
BowlingView readBowling(mq::World& world) {
    BowlingView v;
    auto* marker = world.findComponent<match::PitchMarkerHandler>();
    auto* ball = world.findComponent<match::BallFollowPath>();
    if (marker) {
        // The marker may accept input while its touch pad is hidden, or the other way round; the
        // bot can drag only when both hold.
        v.padTakesInput = marker->IsTakingInput() && marker->_PitchMarkerTouchObject &&
                          marker->_PitchMarkerTouchObject->activeInHierarchy();
        v.marker = marker->object().position();
        v.minX = marker->_MinX, v.maxX = marker->_MaxX, v.minZ = marker->_MinZ, v.maxZ = marker->_MaxZ;
        v.markerSpeed = marker->pitchMarketSpeed;
        // toPixels and pixelsPerUnit both go through the current UI system, so its existence is
        // checked before either is called.
        if (marker->_PitchMarkerTouchObject && mq::UiSystem::exists())
            if (auto* rect = marker->_PitchMarkerTouchObject->getComponent<mq::RectTransform>()) {
                v.padCentre = toPixels(rect->worldRect().center());
                if (marker->mTouchPad) v.padRangePixels = marker->mTouchPad->range * pixelsPerUnit();
            }
    }
    if (ball)
        for (const auto& zone : ball->mBowlingLegthDataHolderList)
            v.lengths.push_back({std::string(mq::enumName(zone._BowlingLengthType)), zone._StartZVal, zone._EndZVal});
    // A dial counts as running only between the start of the meters' updating and the setting of
    // the last one. Outside that span dialRunning keeps its default.
    if (auto* meters = match::BowlingMeters::current(); meters && meters->mUpdateMeter && !meters->mAllMeterSet)
        if (auto* dial = meters->GetMeterObject(meters->mCurrActiveMeter)) {
            v.dialRunning = true;
            // The green mark is a percentage of the dial's whole time. With the mark at 60, a dial
            // of 2 seconds and 0.5 seconds gone, 0.7 seconds remain; the figure turns negative
            // once the mark has passed.
            v.secondsToGreen = dial->GetGreenAreamarkerPerc() / 100.f * dial->mTotaTimer - dial->mMeterTimeCounter;
        }
    return v;
}

/// Metres by which a cell's bounds are widened before a step of the delivery is cast at it.
constexpr float kCellMargin = 1e-3f;

/// The cell of the batting grid that the delivery crosses first, as the striker finds it.
const match::GridCellScript* cellOfDelivery(const match::BatsmanController& batsman,
                                            const match::BallFollowPath& ball) {
    const auto& path = ball.mBallTrajoryList;
    // The walk starts at the second sample, so the segment from the release is left out. The bound
    // i + 1 < size also makes an empty path or one of a single sample end at once.
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        // The ball travels towards smaller z, so a sample above the threshold has not yet come
        // near enough to the striker to be tried against the grid.
        if (path[i]->pos.z > batsman._ZThreshold) continue;
        const mq::Vec3 a = path[i]->pos, d = path[i + 1]->pos - a;
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Two samples at the same place give no direction, and d / len below would divide by zero.
        if (len <= 0) continue;
        float best = 1e9f;
        const match::GridCellScript* hit = nullptr;
        // A cell whose bounds the step does not reach is not met (a millimetre spare for rounding).
        const mq::Vec3 lower = glm::min(a, a + d), upper = glm::max(a, a + d);
        // The bounds test rejects most work cheaply before the exact raycast. The ray is no longer
        // than the step, so a cell further down the path cannot be hit early, and among the cells
        // hit in this step the nearest is kept.
        for (const auto& cell : batsman.GridCells()) {
            if (!cell) continue;
            auto* collider = cell->object().getComponent<mq::Collider>();
            if (!collider || !mq::boundsOverlap(lower, upper, collider->worldShape(), kCellMargin)) continue;
            if (auto h = collider->raycast(mq::Ray{a, d / len}, len); h && h->distance < best) {
                best = h->distance;
                hit = cell.get();
            }
        }
        // Steps are tried in the order of flight, so the first one with a hit holds the earliest
        // crossing and later steps need no look.
        if (hit) return hit;
    }
    return nullptr;
}

/// Seconds from the delivery's present until its travel between the stumps reaches perc.
float secondsToTravel(const match::BallFollowPath& ball, float perc) {
    // Travel is measured along z alone, from the release to the stumps, as a percentage; sideways
    // movement and bounce do not count.
    const float from = ball.mCurrReleasePos.z;
    const float to = ball._WicketPos ? ball._WicketPos->position().z : -8.f;
    const float now = ball.BallTravelTotalTimerCounter();
    const auto& path = ball.mBallTrajoryList;
    // The pair (lastTime, lastPerc) is the point before the current sample, for interpolating
    // between the two. It begins as the present moment at zero travel, which serves when the first
    // sample is already at or past perc.
    float lastTime = now, lastPerc = 0;
    for (const auto& s : path) {
        const float p = mq::inverseLerp(from, to, s->pos.z) * 100.f;
        // With perc 50, samples at 40 percent and 0.4 s and at 60 percent and 0.6 s, u is 0.5 and
        // the moment is 0.5 s; if the delivery is now at 0.1 s the answer is 0.4. A moment already
        // gone by gives a negative answer.
        if (p >= perc) {
            const float u = p > lastPerc ? (perc - lastPerc) / (p - lastPerc) : 1.f;
            return lastTime + (s->time - lastTime) * u - now;
        }
        lastTime = s->time;
        lastPerc = p;
    }
    // The path ends short of perc, so the time to its last sample stands in; an empty path gives
    // zero.
    return lastTime - now;
}

/// Whether the segment from a to b passes through the box of half extents h about the origin.
bool segmentCrossesBox(const mq::Vec3& a, const mq::Vec3& b, const mq::Vec3& h) {
    // The span t0 to t1 is the part of the segment, as fractions from a to b, that lies inside
    // every pair of faces tried so far. Each axis can only narrow it, and an empty span means a
    // miss.
    float t0 = 0, t1 = 1;
    for (int k = 0; k < 3; ++k) {
        const float d = b[k] - a[k];
        // A segment running level with these two faces has no crossing to divide for: it is either
        // between them throughout, leaving the span as it is, or outside throughout.
        if (std::fabs(d) < 1e-6f) {
            if (a[k] < -h[k] || a[k] > h[k]) return false;
            continue;
        }
        // From x = -1 to x = 1 with a half extent of 0.055, the crossings are at 0.4725 and
        // 0.5275. A segment going the other way yields them in reverse, hence the swap.
        float lo = (-h[k] - a[k]) / d, hi = (h[k] - a[k]) / d;
        if (lo > hi) std::swap(lo, hi);
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
        if (t0 > t1) return false;
    }
    return true;
}

/// The older batting meets the ball only where the stroke's recorded bat, over the first
/// sixteen frames of its perfect timing, crosses the ball's path: whether this stroke does.
bool classicStrokeMeets(const match::BatsmanController& batsman, const match::ShotDataHolder& holder,
                        const match::TrajctoryList& path, const mq::Vec3& half) {
    // The first row of perfect timing gives the frames to test; a stroke without such a row is
    // counted as not meeting the ball.
    const match::TimingMeterInfoContainer* perfect = nullptr;
    for (const auto& row : holder._TimingMeterInfoContainer)
        if (row._BatsmanShotTiming == match::BatsmanController::ShotType::PERFECT) {
            perfect = &row;
            break;
        }
    if (!perfect) return false;
    // The path in the striker's own space, near him only.
    std::vector<mq::Vec3> local;
    // The recorded bat poses are relative to the striker, so the ball's world positions must be
    // brought into his space before the two can be compared.
    for (const auto& sample : path) {
        const mq::Vec3 p = batsman.object().inverseTransformPoint(sample->pos);
        if (std::fabs(p.z) < 2.5f) local.push_back(p);
    }
    // Frame numbers count from one and the pose list from zero. A perfect window of frames 5 to 20
    // tests indices 4 to 15, the cap cutting off the rest; a recording with fewer poses stops the
    // loop sooner.
    for (int i = std::max(perfect->_MinFrame - 1, 0); i < perfect->_MaxFrame && i <= 15; ++i) {
        if (i >= int(holder._BattingTransformFrameData.size())) break;
        const auto& pose = holder._BattingTransformFrameData[size_t(i)];
        // Undoing the bat's position and then its rotation puts the ball's points in the bat's own
        // frame. There the bat is an upright box about the origin, which is the form
        // segmentCrossesBox needs.
        const mq::Quat back = glm::inverse(pose._Rotation);
        for (size_t j = 0; j + 1 < local.size(); ++j)
            if (segmentCrossesBox(back * (local[j] - pose._Postition), back * (local[j + 1] - pose._Postition), half))
                return true;
    }
    return false;
}

/// The share of the older batting's strokes offered at this aim of the swipe whose bat meets
/// the delivery, worked out once a delivery.
float classicMeetingShare(const match::BatsmanController& batsman, const match::BallFollowPath& ball, float shotAngle) {
    // Answers by stroke, kept between calls because the batting options are read again every frame
    // and each test walks many poses and path segments. They hold only for the delivery described
    // by key.
    static std::map<const match::ShotDataHolder*, bool> meets;
    static std::tuple<size_t, mq::Vec3, mq::Vec3, mq::Vec3> key;
    const auto& path = ball.mBallTrajoryList;
    // Must come before the key is built, since front() and back() need at least one sample.
    if (path.empty()) return 0;
    // The sample count and the two ends stand for the whole path. The striker's position belongs
    // in the key too, because the test works in his space and his moving changes its answer.
    const auto now = std::make_tuple(path.size(), path.front()->pos, path.back()->pos, batsman.object().position());
    if (now != key) {
        key = now;
        meets.clear();
    }
    // These half extents serve when the bat has no box collider; otherwise half of the collider's
    // size replaces them.
    mq::Vec3 half{0.055f, 0.43f, 0.03f};
    if (batsman._BatColliderObject)
        if (const auto* bat = batsman._BatColliderObject->getComponent<mq::BoxCollider>()) half = bat->size() * 0.5f;
    // The strokes a swipe at this angle offers, as the batting picks them: those for the
    // delivery's length, else all at the angle.
    std::vector<const match::ShotDataHolder*> all, playable;
    for (const auto& row : batsman.shots()._ShotdataContainrObjectList) {
        // Strokes with ids from 51 to 87 are not counted among those a swipe offers, nor are rows
        // without recorded data, which could not be tested.
        const int id = int(row._BattingShotType);
        if (!row._ShotDataHolder || (id >= 51 && id <= 87)) continue;
        if (!match::ShotDataContainer::IsAngleAvailabe(shotAngle, row._MinAngle, row._MaxAngle)) continue;
        all.push_back(row._ShotDataHolder.get());
        const auto& lengths = row._ShotDataHolder->_PlaybleLength;
        if (std::find(lengths.begin(), lengths.end(), ball.mCurrBowlingLengthType) != lengths.end())
            playable.push_back(row._ShotDataHolder.get());
    }
    // Strokes made for this length are preferred. When none at this angle suits it, every stroke
    // at the angle counts, so the share is then taken over the wider list.
    const auto& offered = playable.empty() ? all : playable;
    if (offered.empty()) return 0;
    int hits = 0;
    for (const auto* holder : offered) {
        auto found = meets.find(holder);
        // Neighbouring aims can offer the same stroke, so its test runs once and later aims reuse
        // the answer.
        if (found == meets.end()) found = meets.emplace(holder, classicStrokeMeets(batsman, *holder, path, half)).first;
        hits += found->second ? 1 : 0;
    }
    // Three meeting strokes out of four offered give 0.75.
    return float(hits) / float(offered.size());
}

/// What the shots on offer make of a delivery, each with the middle of its perfect timing (as
/// a share of the ball's travel): the same all the way down, while the seconds to it run out.
struct OptionsOfDelivery {
    // Everything the worked-out options depend on. An input added to workOutOptions must be added
    // here as well, or readOptions would go on serving options worked out from its old value.
    struct Key {
        const match::ShotDataContainer* shots = nullptr;
        bool inCell = false;
        int column = 0, row = 0;
        Constants::GameplayControlType control{};
        Constants::ControlModeType camera{};
        PlayerHandType hand{};
        float widening = 0, difference = 0, dialAngle = 0;
        // Compares every member, floats exactly, so the smallest turn of the dial counts as a
        // change and causes the options to be worked out again.
        bool operator==(const Key&) const = default;
    } key;
    // Filled in step with middles: entry i of one belongs to entry i of the other, and readOptions
    // pairs them by index.
    std::vector<ShotOption> options;
    /// The middle of each option's perfect windows, and how many there were.
    std::vector<std::pair<float, int>> middles;
};

// The caller sets out.key first, and the cell must be the one the key describes. A null cell means
// the delivery meets no part of the grid: strokes are still listed and timed, but their shares
// come out as zero.
void workOutOptions(OptionsOfDelivery& out, const match::BatsmanController& batsman,
                    const match::GridCellScript* cell) {
    const auto& key = out.key;
    const auto& tables = match::GridTables::shared();
    out.options.clear();
    out.middles.clear();
    // Grades one list of strokes against the cell and adds one option with its timing. An empty
    // list still adds an option, with its shares left at their defaults.
    auto option = [&](float angle, bool lofted, bool defence, const std::vector<int>& list) {
        ShotOption o{angle, lofted, defence};
        std::vector<BattingShotType> perfect, edge, all;
        int outsideEdges = 0;
        for (int id : list) {
            const auto shot = static_cast<BattingShotType>(id);
            all.push_back(shot);
            if (!cell) continue;
            const auto result = tables.Get_GridShotOutput(key.control, shot, cell->_GridColumnIDEnum, cell->_GridRowId);
            if (result == GridShotOutput::PerfectShot)
                perfect.push_back(shot);
            else if (result != GridShotOutput::MISS)
                edge.push_back(shot);
            // An outside edge is also in the edge list, so its share is part of edgeShare, not an
            // addition to it. Of four strokes with one perfect, one outside edge, one other edge
            // and one miss, the shares are 0.25, 0.5 and 0.25.
            outsideEdges += result == GridShotOutput::OutsideEdge ? 1 : 0;
        }
        if (!all.empty()) {
            o.perfectShare = float(perfect.size()) / float(all.size());
            o.edgeShare = float(edge.size()) / float(all.size());
            o.outsideEdgeShare = float(outsideEdges) / float(all.size());
        }
        // The striker plays one of the best-meeting shots: time for the middle of their perfect windows.
        const auto& played = !perfect.empty() ? perfect : !edge.empty() ? edge : all;
        // The sum and the count are stored separately and readOptions divides them. Perfect
        // windows of 60 to 64 and 68 to 72 add 62 and 70, giving 132 over 2, or 66 percent of the
        // travel. A count of zero marks an option with no known timing.
        float middle = 0;
        int counted = 0;
        for (auto shot : played) {
            const auto* holder = batsman.shots().GetShotDataHolder(shot);
            if (!holder) continue;
            for (const auto& w : holder->adjustedWindows(key.control, key.difference, key.widening, nullptr))
                if (w._GridShotTiming == GridShotTiming::PERFECT) {
                    middle += (w._StartValue + w._EndValue) / 2;
                    ++counted;
                }
        }
        out.options.push_back(o);
        out.middles.emplace_back(middle, counted);
    };

    // Several dial aims fall in one region and would offer the same strokes. The first aim to
    // reach a region stands for it, once along the ground and once lofted.
    std::set<std::pair<int, bool>> seen;
    for (float angle = kDialFirst; angle < 360; angle += kDialStep) {
        // The region is looked up by the mirrored angle, which allows for the batsman's hand and
        // the camera, while the option keeps the plain dial angle that the bot has to set.
        const float shotAngle = match::GestureRecognition::MirroredAngle(
            match::BatsmanController::GetVectorFromAngel(angle), key.hand, key.camera);
        const auto region = tables.GetPitchShotRegion(shotAngle);
        for (bool lofted : {false, true}) {
            if (!seen.insert({int(region), lofted}).second) continue;
            option(angle, lofted, false,
                   tables.GetGridBattingShotType(region, lofted ? GridShotModifier::Loft : GridShotModifier::Ground));
        }
    }
    // The defence needs no aim, so it carries the dial's present angle. It is added on every run,
    // which means the list is not empty afterwards; readOptions relies on that to tell a fresh
    // cache.
    option(key.dialAngle, false, true,
           {int(BattingShotType::FrontFootDeFence_58), int(BattingShotType::BackFootDefence_74)});
}

void readOptions(BattingView& v, const match::BatsmanController& batsman, const match::BallFollowPath& ball,
                 StateController& controller) {
    // The cell is found anew on each call, since it decides whether the stored options still
    // apply.
    const auto* cell = cellOfDelivery(batsman, ball);
    int shotTime = 0;
    if (auto card = controller.GetCurrentBatsmanCard()) shotTime = card->shottime;
    OptionsOfDelivery::Key key;
    key.shots = &batsman.shots();
    key.inCell = cell != nullptr;
    if (cell) {
        key.column = static_cast<int>(cell->_GridColumnIDEnum);
        key.row = static_cast<int>(cell->_GridRowId);
    }
    key.control = Constants::GetCurrentGamePlayControlModeType();
    key.camera = Constants::GetCurrentControlModeType();
    key.hand = match::BatsmanController::CURR_PLAYERHANDTYPE;
    key.widening = batsman.GetIncremeteTimerTiming(shotTime);
    key.difference = batsman.BattingDifference();
    key.dialAngle = v.dialAngle;
    // Read again every frame while the ball comes down: only the seconds change.
    static OptionsOfDelivery last;
    // An empty list means nothing has been worked out yet. Without that test, a first key equal to
    // the default one would be taken as already done.
    if (last.options.empty() || !(last.key == key)) {
        last.key = key;
        workOutOptions(last, batsman, cell);
    }
    for (std::size_t i = 0; i < last.options.size(); ++i) {
        // A copy, because the seconds and the older batting's shares are written into it; the
        // stored option must stay as it was for the next frame.
        ShotOption o = last.options[i];
        const auto [middle, counted] = last.middles[i];
        // The average of the middles is a percentage of travel, as secondsToTravel expects. Zero
        // seconds here can also mean that no perfect window was found.
        o.secondsToPerfect = counted ? secondsToTravel(ball, middle / float(counted)) : 0;
        // The grid's shares do not apply to the older batting, so they are replaced for the aimed
        // strokes. The defence keeps the shares it was given from the grid.
        if (!batsman.UsesGridBatting() && !o.defence) {
            // The older batting picks the stroke by the swipe's angle alone and meets the ball
            // where that stroke's bat passes.
            const float shotAngle = match::GestureRecognition::MirroredAngle(
                match::BatsmanController::GetVectorFromAngel(o.dialAngle), key.hand, key.camera);
            o.perfectShare = classicMeetingShare(batsman, ball, shotAngle);
            o.edgeShare = o.outsideEdgeShare = 0;
        }
        v.options.push_back(o);
    }
}

/// Whether the delivery's path crosses a wide line, as the delivery's own test finds it
/// (leaving out the segments from the release and into the end), worked out once a delivery.
bool deliveryGoesWide(const match::BallFollowPath& ball) {
    static std::tuple<size_t, mq::Vec3, mq::Vec3> key;
    static bool wide = false;
    const auto& path = ball.mBallTrajoryList;
    // Guards front() and back() on an empty path. A path of three samples passes but has no
    // segment left to test, so it is not wide.
    if (path.size() < 3) return false;
    const auto now = std::make_tuple(path.size(), path.front()->pos, path.back()->pos);
    // The same count and ends mean the same delivery, so the stored answer is returned without
    // casting again.
    if (now == key) return wide;
    key = now;
    wide = false;
    // An unset mask would match no layer and find nothing, so it is read as all layers.
    const mq::LayerMask mask = ball._WideLayerMask ? ball._WideLayerMask : mq::kAllLayers;
    // With ten samples i runs from 1 to 7, testing the segments 1-2 to 7-8 and leaving out 0-1 and
    // 8-9. The loop ends as soon as one wide line has been met.
    for (size_t i = 1; i + 2 < path.size() && !wide; ++i) {
        const mq::Vec3 a = path[i]->pos, b = path[i + 1]->pos;
        const float length = mq::distance(a, b);
        if (length <= 0) continue;
        // Trigger colliders are included, and all hits are gone through rather than the nearest,
        // so another collider in front of a wide line does not hide it.
        for (const auto& hit :
             mq::Physics::raycastAll(mq::Ray{a, (b - a) / length}, length, mask, mq::QueryTriggers::Collide))
            if (hit.collider && match::BallFollowPath::IsWideLine(hit.collider->object())) wide = true;
    }
    return wide;
}

// The dial is read before the options because readOptions takes the dial's angle from the view,
// both for its key and for the defence.
BattingView readBatting(mq::World& world, StateController& controller) {
    BattingView v;
    v.acceptsShot = match::BatsmanController::HANDLE_SWIPE;
    v.ballInFlight = match::BallFollowPath::isBowling;
    v.swipe = Constants::GetCurrentGamePlayControlModeType() == Constants::GameplayControlType::SWIPE;
    v.lofted = Constants::IS_LOFTED_SHOT;
    if (mq::UiSystem::exists()) {
        const mq::Vec2 window = mq::UiSystem::current().windowSize();
        // The swipe starts at the middle of the width and two fifths of the height: in a window of
        // 1920 by 1080, at (960, 432).
        v.swipeStart = {window.x * 0.5f, window.y * 0.4f};
    }
    if (auto* dial = match::JoystickControlScript::current(); dial && dial->_Pivot && mq::UiSystem::exists()) {
        const mq::Rect r = dial->_Pivot->worldRect();
        v.dialCentre = toPixels(r.center());
        v.dialRadiusPixels = r.width / 2 * pixelsPerUnit();
        v.dialAngle = dial->_Angle;
    }
    auto* batsman = world.findComponent<match::BatsmanController>();
    auto* ball = world.findComponent<match::BallFollowPath>();
    // Options are worked out only while a delivery with a known path is coming down to the user's
    // own batsman. Otherwise the list stays empty and the two line flags keep their defaults.
    if (v.ballInFlight && batsman && ball && !Constants::IS_BOWLING_MODE && !ball->mBallTrajoryList.empty()) {
        readOptions(v, *batsman, *ball, controller);
        v.towardStumps = batsman->IsPlayAppeal();
        v.goingWide = deliveryGoesWide(*ball);
    }
    return v;
}

PictureView readPicture(mq::World& world) {
    PictureView v;
    auto* ball = world.findComponent<match::BallFollowPath>();
    if (ball) v.ball = ball->object().position();
    mq::Camera* camera = mq::Camera::main(world);
    if (!camera) return v;
    // Each parent's name is put in front of what is there, so a camera Main under Rig reads
    // /Rig/Main. The whole path tells apart cameras that share a name.
    for (const mq::Object* o = &camera->object(); o; o = o->parent()) v.camera = "/" + o->name() + v.camera;
    v.cameraAt = camera->object().position();
    v.ballInView = camera->worldToViewport(v.ball);
    return v;
}

ReplayView readReplay(const StateController& controller) {
    ReplayView v;
    v.event = std::string(mq::enumName(controller.currBallGameEvent));
    // The event and the shown result come from the scene itself, so they are filled in before the
    // check for a replay and hold without one. A result counts as shown when an active root object
    // carries either effect.
    for (auto* scene : controller.world().scenes())
        for (auto* root : scene->roots())
            if (!root->isDestroying() && root->activeSelf() &&
                (root->getComponent<match::DynamicVFX>() || root->getComponent<match::ParticleCricket>()))
                v.resultShown = true;
    const match::ReplayScript* replay = match::ReplayScript::Instance();
    if (!replay) return v;
    v.status = std::string(mq::enumName(replay->PlayStatus()));
    v.position = replay->PlayPosition();
    v.length = replay->LastSampleTime();
    v.handBacks = replay->HandBacks();
    v.shownSubState = std::string(mq::enumName(replay->StateAt(replay->PlayPosition())));
    // The first stretch of the shot state marks the contact. If the recording has none, contactAt
    // keeps its default.
    for (const auto& stretch : replay->StateTimes())
        if (stretch._SubState == SubState::INGAME_OnShoot) {
            v.contactAt = stretch._StartTime;
            break;
        }
    return v;
}

DeliveryView readDelivery(mq::World& world, StateController& controller) {
    DeliveryView d;
    if (auto card = controller.GetCurrentBatsmanCard()) {
        d.strikerHand = card->bathand == 0 ? "left" : "right";
        d.strikerBatting = card->batting;
    }
    if (auto card = controller.GetCurrentBowlerCard()) {
        // Bowler types are ordered with the pace bowlers first, up to and including Medium;
        // anything after it counts as spin.
        d.bowlerStyle = card->bowlertype > static_cast<int>(BowlerType::Medium) ? "spin" : "pace";
        d.bowlerBowling = card->bowling;
    }
    if (auto* batsman = world.findComponent<match::BatsmanController>()) {
        // When the user bowls, the computer's stroke is held in a container of its own, which
        // marks a stroke by an optional value; the user's stroke is marked by a pointer to its
        // data.
        if (Constants::IS_BOWLING_MODE) {
            const auto& shot = batsman->_CurrBattingAI_GridBattingShotContainer;
            d.shotPlayed = shot._BattingAiShotOutPutHolder.has_value();
            d.shotOutput = std::string(mq::enumName(shot._GridShotOutput));
        } else {
            const auto& shot = batsman->_CurrGridBattingShotContainer;
            d.shotPlayed = shot._ShotDataHolder != nullptr;
            d.shotOutput = std::string(mq::enumName(shot._GridShotOutput));
        }
        // A stroke timed to miss swings past the ball, whatever its cell offered (read once the
        // stroke is made: before it, this is the last stroke's).
        if (batsman->_Curr_GridShotTiming_Resultcontainer._GridShotTiming == GridShotTiming::MISS)
            d.shotOutput = "MISS";
        d.timing = std::string(mq::enumName(batsman->_Curr_GridShotTiming_Resultcontainer._GridShotTiming));
        // Must follow the grid's reading, since it overwrites the output and the timing just
        // written. When the user bats, shotPlayed stays as found above.
        if (!batsman->UsesGridBatting()) {
            // The older batting has a timing grade of its own and no edges: its stroke, played
            // when its clip starts, meets the ball with the blade or passes it by.
            if (Constants::IS_BOWLING_MODE) d.shotPlayed = batsman->mShotAnimationPlayed;
            d.shotOutput = batsman->shotType == ShotType::MISS ? "MISS" : "PerfectShot";
            d.timing = std::string(mq::enumName(batsman->shotType));
        }
    }
    d.lofted = Constants::IS_LOFTED_SHOT;
    if (auto* meters = match::BowlingMeters::current()) {
        d.speedDial = std::string(mq::enumName(meters->GetSpinMeterResult(match::BowlingMeters::MeterType::Speed)));
        d.spinDial = std::string(mq::enumName(meters->GetSpinMeterResult(match::BowlingMeters::MeterType::Spin)));
    }
    if (auto* batsman = world.findComponent<match::BatsmanController>()) {
        d.batHit = batsman->IsShotPlayedByBatsman();
        d.strikerAt = batsman->object().position();
        // The figure, its look and its bat may each be absent, so every link is checked, and the
        // sweet spot keeps its default if one is missing.
        mq::Object* figure = batsman->_Figure ? batsman->_Figure->figureObject.get() : nullptr;
        auto* look = figure ? figure->getComponent<mq::players::PlayerFigure>() : nullptr;
        if (look && look->bat()) d.batSweetSpot = look->bat()->transformPoint(mq::players::kBatSweetSpot);
    }
    if (auto* nonStriker = world.findComponent<match::NonStrikerPositionUpdate>())
        d.nonStrikerAt = nonStriker->object().position();
    if (auto* keeper = world.findComponent<WicketKeeperScript>()) {
        d.keeperState = std::string(mq::enumName(keeper->mCurrWKState));
        d.keeperName = keeper->_PlayerName;
    }
    if (auto* ball = world.findComponent<match::BallFollowPath>()) {
        d.length = std::string(mq::enumName(ball->mCurrBowlingLengthType));
        // Whoever holds the ball has it attached beneath him, so the holder is found by searching
        // upwards from the ball. The keeper is tried before the fielders, and with no holder the
        // field is left empty.
        const mq::Object& o = ball->object();
        d.ballZ = o.position().z;
        if (o.getComponentInParent<WicketKeeperScript>(true))
            d.ballHolder = "keeper";
        else if (auto* f = o.getComponentInParent<match::FielderScript>(true))
            d.ballHolder = f->IsBowler() ? "bowler" : "fielder";
    }
    // The review's fields are read only while the review is on, as its container would otherwise
    // describe an earlier one or none.
    if (controller.CurrentSubState() == SubState::INGAME_DRS)
        if (auto* drs = world.findComponent<DRSScript>()) {
            d.reviewOpen = true;
            auto* batsman = world.findComponent<match::BatsmanController>();
            // The review is taken as the user's unless the batsman reports that the computer asked
            // for it, so with no batsman found it counts as the user's.
            d.userReviews = !(batsman && batsman->IsAIDRSTakeen());
            d.umpireOut = drs->_Curr_DRSContainer._OrgDecision;
            d.trulyOut = drs->_Curr_DRSContainer._ActualDecision;
            d.tracking = drs->_ParentGameobject && drs->_ParentGameobject->activeSelf();
        }
    return d;
}

/// One innings' card from the live score or from its stored form, whose members share names.
template <class Innings>
InningsCard readCard(const Innings& g, int innings, bool userBatting, int overs, int target) {
    InningsCard c;
    c.innings = innings;
    c.userBatting = userBatting;
    c.total = g.TeamRuns;
    c.wickets = static_cast<int>(g.TeamWickets);
    // Balls used are those given less those left: 120 given and 30 left make 90.
    c.balls = g.TotalChallengeBalls - g.RemainingBalls;
    c.overs = overs;
    c.target = target;
    c.extras = g._ExtraRun;
    for (const auto& b : g.batsmanContainerList) {
        // Counted before the filter below, so a run out is in the tally whatever else the record
        // says.
        if (b.isRUNOUT) ++c.runOuts;
        // Keeps those who are out, at the crease or have faced a ball, which leaves out batsmen
        // still waiting. One run out without facing is kept through isout.
        if (!(b.isout || b.isOnField || b.ball > 0)) continue;
        // The order settles a record with more than one flag: a catch comes before leg-before, and
        // that before a run out. A batsman out with no flag set is given as bowled.
        const char* how = !b.isout         ? ""
                          : b.isOutByCatch ? "caught"
                          : b.isLBWOUT     ? "lbw"
                          : b.isRUNOUT     ? "runout"
                                           : "bowled";
        c.batsmen.push_back({b.cardIndex, b.run, b.ball, b.isout, b.outInOver, how,
                             b.isOutByCatch || b.isRUNOUT ? b.catchFielderName : std::string()});
    }
    // A bowler whose deliveries were all wides may have no balls to his name, so wides and runs
    // also earn him a place on the card.
    for (const auto& b : g.bowlerContainerList)
        if (b.bowlingQuota > 0 || b.balls > 0 || b.wideBalls > 0 || b.runs > 0)
            c.bowlers.push_back({b.cardIndex, b.bowlingQuota, b.balls, b.runs, b.wickets});
    return c;
}

} // namespace

// Answers nothing unless the exhibition screen and both of its team pickers exist, so a caller can
// ask at any time and treat an empty answer as not being on that screen.
std::optional<ExhibitionSides> readExhibitionSides() {
    if (!mq::World::exists()) return std::nullopt;
    auto* screen = mq::World::current().findComponent<UIScreenExhibitionMatch>();
    if (!screen || !screen->ourCountryTeamChanger || !screen->oppCountryTeamChanger) return std::nullopt;
    return ExhibitionSides{std::string(mq::enumName(screen->ourCountryTeamChanger->GetSelCountry())),
                           std::string(mq::enumName(screen->oppCountryTeamChanger->GetSelCountry()))};
}

std::optional<PlayerRows> readPlayerRows() {
    if (!mq::World::exists()) return std::nullopt;
    const auto* popup = mq::World::current().findComponent<PopupSelectPlayer>();
    if (!popup || !popup->refStateController || !popup->refStateController->_GameData) return std::nullopt;
    const auto& deck = popup->refStateController->_GameData->userDeckList;
    PlayerRows r;
    // Opening and next bowler popups list bowlers; any other type is read as a list of batsmen.
    // This choice decides both where the cards come from and which rating is given.
    r.bowlers = popup->uiType == PlayerUIType::OPENING_BOWLER || popup->uiType == PlayerUIType::NEXT_BOWLER;
    const auto& cards = r.bowlers ? popup->bowlerRows : popup->batsmanContainer;
    // Runs over the rows on screen, not the cards, so ratings[k] belongs to row k even when there
    // are fewer cards than rows.
    for (int k = 0; k < static_cast<int>(popup->rows.size()); ++k) {
        const int card = k < static_cast<int>(cards.size()) ? cards[size_t(k)] : -1;
        // The card's range is tested before the deck is indexed, and the deck's entry must itself
        // exist. A row that fails any of these gets -1 below, keeping its place in the list.
        const bool listed =
            popup->selectable(k) && card >= 0 && card < static_cast<int>(deck.size()) && deck[size_t(card)];
        r.ratings.push_back(!listed ? -1 : r.bowlers ? deck[size_t(card)]->bowling : deck[size_t(card)]->batting);
    }
    return r;
}

std::optional<ResultView> readResult() {
    if (!mq::World::exists()) return std::nullopt;
    mq::World& world = mq::World::current();
    auto* controller = world.findComponent<StateController>();
    if (!controller || !controller->_GameData || !controller->exhibitionMatchHandler) return std::nullopt;
    const auto* snapshot = controller->exhibitionMatchHandler->exhibitionMatchData();
    const Gamedata& g = *controller->_GameData;
    // Needs the second innings and a stored first one, since the two cards come from different
    // places. This does not show that the match is over: the result is read as it stands.
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH || g.InningIndex != 1 || !snapshot ||
        snapshot->innings.empty())
        return std::nullopt;
    ResultView r;
    // The stored number is read as one of the three results; any other value leaves the text at
    // its default.
    switch (static_cast<Constants::ExhibitionResultType>(Constants::EXHIBITION_MATCH_WON)) {
    case Constants::ExhibitionResultType::WIN:
        r.result = "win";
        break;
    case Constants::ExhibitionResultType::LOSE:
        r.result = "loss";
        break;
    case Constants::ExhibitionResultType::TIE:
        r.result = "tie";
        break;
    }
    const InningData& first = snapshot->innings[0];
    const bool rained = snapshot->_IS_DLS_Calculation_Apply;
    const int rainInnings = snapshot->_DL_Apply_InningIndex;
    // The first innings was played to its own length: the overs of the match, or rain's revision.
    const int firstOvers = first.TotalChallengeBalls / 6;
    // The stored innings gives the first card and had no target. Its length comes from its own
    // balls, 120 making 20 overs, because TOTAL_OVERS may have been revised since.
    r.innings.push_back(readCard(first, 1, !first.isBowlingMode, firstOvers, 0));
    r.innings.back().rain = rained && rainInnings == 0;
    r.innings.push_back(readCard(g, 2, !Constants::IS_BOWLING_MODE, g.TOTAL_OVERS, g.TotalChallengeRuns));
    // Rain in either innings affects the second, by its length or its target, so this flag does
    // not look at the innings index as the first one does.
    r.innings.back().rain = rained;
    return r;
}

// Answers nothing until the game has loaded and its data exists. After that each part copies what
// it finds into the view, so the caller holds values of one moment and must read again to see
// changes.
std::optional<MatchView> readMatch() {
    if (!mq::World::exists()) return std::nullopt;
    mq::World& world = mq::World::current();
    auto* controller = world.findComponent<StateController>();
    if (!controller || !controller->mIsGameLoaded || !controller->_GameData) return std::nullopt;
    MatchView view;
    // There may be no current state, for instance between two of them; the name is then left empty
    // while the rest of the view is still read.
    if (const States* state = controller->CurrentState()) view.state = std::string(mq::enumName(state->_MyStateName));
    view.subState = std::string(mq::enumName(controller->CurrentSubState()));
    view.score = readScore(*controller->_GameData);
    view.bowling = readBowling(world);
    view.batting = readBatting(world, *controller);
    view.picture = readPicture(world);
    view.delivery = readDelivery(world, *controller);
    view.replay = readReplay(*controller);
    return view;
}

} // namespace playtest

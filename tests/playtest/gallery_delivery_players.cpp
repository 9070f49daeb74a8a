/*
 * Sets out the figures of one delivery as a still scene. A table built on each call gives each
 * player a role, a clip, a moment in that clip, a spot and a yaw; spots near the pitch come from
 * the shared ground geometry and those of the fielders are written out. One loop then dresses,
 * builds, places and poses each figure, and keeps the bowler's address for the caller. Nothing is
 * played here: a clip is sampled once and written to the bones.
 */
#include "playtest/gallery_delivery_players.h"

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"

#include <string>
#include <string_view>

namespace playtest {

using namespace mq;
using namespace mq::players;

namespace {

// Samples the clip at one time and copies the result bone by bone, so the pose holds until
// something else moves the skeleton. An unknown clip name leaves the figure as it was built.
void poseAt(PlayerFigure& figure, std::string_view clipName, float time, bool mirror = false) {
    ClipPtr clip = playerClip(clipName);
    if (!clip) return;
    Skeleton& s = figure.skeleton();
    RigPose pose(s.rig());
    sampleRig(*clip, s.rig(), time, pose, mirror);
    for (int i = 0; i < s.boneCount(); ++i) {
        s.bone(i)->setLocalPosition(pose.position[i]);
        s.bone(i)->setLocalRotation(pose.rotation[i]);
    }
}

struct Placed {
    PlayerRole role;
    std::string_view clip;
    float time;
    Vec3 at;
    float yaw;
    bool leftHanded = false;
};

} // namespace

PlayerFigure* placeDeliveryPlayers(World& world, bool leftHanded, bool spin, bool nets) {
    const auto& g = match::GroundGeometry::shared();
    const float striker = leftHanded ? g.stances.leftHanded : g.stances.rightHanded;
    const float keeperZ = spin ? g.keeperStances.spin.z : g.keeperStances.pace.z;
    const Placed players[] = {
        {PlayerRole::Batsman, clip::kBattingIdle, 0, {striker, 0, g.stances.strikerZ}, 0, leftHanded},
        {PlayerRole::Bowler,
         spin ? clip::kSpinBowl : clip::kPaceBowl,
         spin ? 0.9f : 1.7f,
         {g.pitchLineX + 0.55f, 0, g.stumps.z},
         180},
        {PlayerRole::Batsman, clip::kNonStrikerIdle, 0.3f, {g.nonStriker.x, 0, g.nonStriker.z}, 180},
        {PlayerRole::WicketKeeper, clip::kKeeperCrouch, 0, {g.pitchLineX, 0, keeperZ}, 0},
        {PlayerRole::Umpire, clip::kUmpireIdle, 0, {g.umpires.bowlersEnd.x - 0.9f, 0, g.umpires.bowlersEnd.z}, 180},
        {PlayerRole::Umpire, clip::kUmpireIdle, 0, {g.umpires.squareLeg.x, 0, g.umpires.squareLeg.z}, 90},
        {PlayerRole::Fielder, clip::kFielderIdle, 0.2f, {-3.2f, 0, -20.5f}, 10},
        {PlayerRole::Fielder, clip::kFielderIdle, 0.6f, {21, 0, -6}, -70},
        {PlayerRole::Fielder, clip::kFielderIdle, 1.0f, {24, 0, 9}, -110},
        {PlayerRole::Fielder, clip::kFielderIdle, 0.4f, {9, 0, 27}, -160},
        {PlayerRole::Fielder, clip::kFielderIdle, 0.8f, {-9, 0, 27}, 160},
        {PlayerRole::Fielder, clip::kFielderIdle, 1.2f, {-24, 0, 12}, 115},
        {PlayerRole::Fielder, clip::kFielderIdle, 0.5f, {-38, 0, -58}, 35},
    };
    int number = 3;
    PlayerFigure* bowler = nullptr;
    for (const Placed& p : players) {
        // The nets keep the bowler and the striker. The striker is told from the non-striker by
        // his clip, since both are batsmen. The bowler's row is never skipped, so the result is
        // never null.
        if (nets && p.role != PlayerRole::Bowler && p.clip != clip::kBattingIdle) continue;
        FigureLook look;
        look.role = p.role;
        const bool batting = p.role == PlayerRole::Batsman;
        look.kit = nationalKit(batting ? ExhibitionCountry::India : ExhibitionCountry::Australia);
        // Head and beard follow from the shirt number and stay within 1 to 6: number 3 gives head
        // 4 and beard 4, number 4 gives head 5 and beard 3. The first two rows are the striker and
        // the bowler, so they look the same with or without nets.
        look.headType = 1 + number % 6;
        look.beardType = 1 + (number * 5) % 6;
        look.tone = batting ? SkinTone::Dark : SkinTone::Fair;
        look.name = batting ? "Raskell" : "Tobin";
        look.number = std::to_string(number++);
        look.leftHanded = p.leftHanded;
        auto& figure = PlayerFigure::build(world, look);
        figure.object().setPosition(p.at);
        figure.object().setEulerAngles({0, p.yaw, 0});
        // A left-hander uses the same batting clip, mirrored.
        poseAt(figure, p.clip, p.time, p.leftHanded);
        if (p.role == PlayerRole::Bowler) bowler = &figure;
    }
    return bowler;
}

} // namespace playtest

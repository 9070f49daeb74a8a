/*
 * Builds a static tableau: a local table gives a role, spot, heading and clip name per figure, and
 * one loop turns each row into a PlayerFigure in the given world. Each figure is built, placed,
 * then posed from the first instant of its clip. Nothing here advances the clips afterwards.
 */
#pragma once
// The fifteen figures of a match in their places, shared by the stadium bench and the gallery.

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"

#include <string>

namespace mq::scenes {

/// Fifteen players of a match in their places: both batsmen, the bowler, the keeper, nine
/// fielders and the two umpires, each in the idle of his role.
inline void playersOnTheField(mq::World& world, const match::GroundGeometry& g) {
    using mq::players::PlayerRole;
    struct Place {
        PlayerRole role;
        mq::Vec3 at;
        float yaw;
        const char* state;
    };
    // Fielders and the bowler are offset sideways from the pitch line, so they shift with it,
    // while their z values are fixed. With pitchLineX at 2, x - 22 puts a fielder at -20.
    const float x = g.pitchLineX;
    const Place places[] = {
        {PlayerRole::Batsman, {g.stances.rightHanded, 0, g.stances.strikerZ}, 270, "BatsmanBattingIdle"},
        {PlayerRole::Batsman, g.nonStriker.at(), 180, "NonStrikerIdle"},
        {PlayerRole::Bowler, {x + 0.9f, 0, 14}, 180, "BowlerIdle"},
        {PlayerRole::WicketKeeper, g.keeperStances.pace.at(), 0, "IdleBehind"},
        {PlayerRole::Umpire, g.umpires.bowlersEnd.at(), 180, "UmpireIdle"},
        {PlayerRole::Umpire, g.umpires.squareLeg.at(), 90, "UmpireIdle"},
        {PlayerRole::Fielder, {x - 2.6f, 0, -21}, 0, "Idle_Neutral_2"},
        {PlayerRole::Fielder, {x - 4.6f, 0, -20}, 10, "Idle_Neutral_2"},
        {PlayerRole::Fielder, {x - 22, 0, -4}, 80, "Idle_Neutral_2"},
        {PlayerRole::Fielder, {x - 20, 0, 12}, 120, "Idle_Neutral_2"},
        {PlayerRole::Fielder, {x + 18, 0, 14}, 230, "Idle_Neutral_2"},
        {PlayerRole::Fielder, {x + 24, 0, -6}, 280, "Idle_Neutral_2"},
        {PlayerRole::Fielder, {x - 45, 0, 50}, 140, "Idle_Neutral_2"},
        {PlayerRole::Fielder, {x + 40, 0, 55}, 215, "Idle_Neutral_2"},
        {PlayerRole::Fielder, {x + 8, 0, -60}, 350, "Idle_Neutral_2"},
    };
    // Row order decides number and face: numbers run 3, 10, 17 up to 101, so inserting a row
    // changes every later figure.
    int shirt = 3;
    for (const auto& p : places) {
        mq::players::FigureLook look;
        look.role = p.role;
        look.kit = mq::players::nationalKit(p.role == PlayerRole::Batsman ? ExhibitionCountry::Australia
                                                                          : ExhibitionCountry::India);
        // A step of 7 moves the head on by one each time (4, 5, 6, 1) and the beard back by one
        // (4, 3, 2, 1); pairs repeat after six figures.
        look.headType = 1 + shirt % 6;
        look.beardType = 1 + (shirt * 5) % 6;
        look.number = std::to_string(shirt);
        look.name = "Player";
        shirt += 7;
        auto& f = mq::players::PlayerFigure::build(world, look);
        f.object().setPosition(p.at);
        f.object().setEulerAngles({0, p.yaw, 0});
        // Without a clip the figure stays in place, in the pose it was built with.
        if (auto clip = mq::players::playerClip(p.state)) {
            mq::Skeleton& skeleton = f.skeleton();
            mq::RigPose pose(skeleton.rig());
            mq::sampleRig(*clip, skeleton.rig(), 0, pose);
            // Pose entries share the skeleton's bone indices. Writing local transforms leaves the
            // position and yaw set on the object untouched.
            for (int i = 0; i < skeleton.boneCount(); ++i) {
                skeleton.bone(i)->setLocalPosition(pose.position[i]);
                skeleton.bone(i)->setLocalRotation(pose.rotation[i]);
            }
        }
    }
}

} // namespace mq::scenes

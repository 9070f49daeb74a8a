#pragma once
// The vocabulary of the fielding side and the records of its two field catalogues.
// Positions are metres on the field plane (height 0), the centre of the field at the
// origin, laid out for a right-handed striker; a fielder's list index is his child
// index under the fielding manager.

#include "foundation/game_enums.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"

#include <array>
#include <string>
#include <vector>

namespace match {

/// The field phase a preset of the newer catalogue belongs to; only P1 presets are
/// offered while a power play is on.
MQ_ENUM(PowerPlayType, P1, P2, P3)
/// The band of a fielder's distance from the striker.
MQ_ENUM(FielderPosition, None, Inside30Yard, Outside30Yard, OnBoundary)
/// One catch, stop or pick-up of a fielder (NONE is 99).
MQ_ENUM(FielderAnimationType, GROUND_PICK_UP, DIVE_CATCH, DIVE_FILED, BOUNCE_PICK_UP, NORMAL_CATCH, HEIGHTCATCH,
        RUN_PICK_UP_RIGHT, RUN_PICK_UP_LEFT, GROUND_SLIDE, HIGH_DIVE_CATCH, HEIGHTCATCH_2, LOW_CATCH, GROUND_SLIDE_LEFT,
        TWO_HAND_GROUND_PICK_UP, RUN_AND_DIVE_CATCH, NONE = 99)
MQ_ENUM(FieldType, CATCH, FIELD)
MQ_ENUM(SwitchDefensiveType, Boundries, RunsPerBall)

/// The number of fielders a preset places (the keeper and the bowler stand elsewhere).
inline constexpr int kFielderCount = 9;

/// A preset of the older, plain-text catalogue.
struct FieldingPresetContainer {
    FielderPreset _FielderPresetName = FielderPreset::Balance_01;
    std::array<mq::Vec3, kFielderCount> _FielderPosList{};
    /// How many of the positions the preset's line gave.
    int count = 0;
};

/// A preset of the newer, JSON catalogue.
struct NewFieldingPresetContainer {
    FielderPresetNew _FielderPresetName = FielderPresetNew::Attack_01;
    std::vector<mq::Vec3> _FielderPosList;
    PowerPlayType _PowerPlayType = PowerPlayType::P1;
};

/// The preset name as the radar and the field popup show it: "Balance_01" reads
/// "Balanced field 1", "Attack_03" "Attacking field 3", "Defense_02" "Defensive field 2".
std::string presetLabel(std::string_view presetName);

} // namespace match

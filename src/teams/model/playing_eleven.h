#pragma once
// The composition rule of a playing eleven, shared by the squad screen and the backend:
// at least five cards that bowl (bowlers and all-rounders together) and at least one
// wicket-keeper. Batsmen count towards neither.

#include "foundation/constants.h"

#include <span>

namespace squad {

inline constexpr int kElevenSize = 11;
inline constexpr int kMinBowlingCards = 5;
inline constexpr int kMinKeepers = 1;

/// Whether an eleven of these roles (Constants::PlayingType values) obeys the rule.
inline bool obeysCompositionRule(std::span<const int> roles) {
    int bowling = 0, keepers = 0;
    for (int role : roles) {
        if (role == static_cast<int>(Constants::PlayingType::BOWLER) ||
            role == static_cast<int>(Constants::PlayingType::ALLROUNDER))
            ++bowling;
        else if (role == static_cast<int>(Constants::PlayingType::WK))
            ++keepers;
    }
    return bowling >= kMinBowlingCards && keepers >= kMinKeepers;
}

} // namespace squad

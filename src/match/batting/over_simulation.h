#pragma once
// The tables behind balls and overs that are simulated rather than played: a team's run
// rate and wickets for a match length, the wickets still to lose from a point of an
// innings, and the result of one simulated ball. Values move with the batting side's
// strength minus the fielding side's. The shipped tables are generated at load from
// tables/batting/over_simulation.json, which covers every match length.

#include "modes/online/model/game_events.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mq {
class Random;
}

namespace match {

/// Runs per over (run-rate list) or wickets in the innings (wickets list) at a strength
/// difference of +500 or more and of -500 or less.
struct TeamDataOverAutoPlayContainer {
    std::string name;
    int _Overs = 0;
    float _Prob_Plus_1000_Point = 0, _Prob_Minus_1000_Point = 0;
};

/// Wickets still to lose at a strength difference of +1000 and -1000.
struct WicketLose_WicketDown_AutoPlayContainer {
    std::string name;
    int _MinWicket = 0, _MaxWicket = 0;
    float _Prob_Plus_1000_Point = 0, _Prob_Minus_1000_Point = 0;
};
/// A band of overs already played, both ends included.
struct WicketLose_PlayedOver_AutoPlayContainer {
    std::string name;
    int _MinOver = 0, _MaxOver = 0;
    std::vector<WicketLose_WicketDown_AutoPlayContainer> _WicketLose_WicketDown_AutoPlayContainer;
};
struct WicketLose_AutoPlayContainer {
    std::string name;
    int _OversID = 0;
    std::vector<WicketLose_PlayedOver_AutoPlayContainer> _WicketLose_PlayedOver_AutoPlayContainer;
};

/// Percent chance of a ball result at a rating difference of +500 and -500.
struct BatsmanAutoPlayContainer {
    std::string name;
    GameEvents _GameEvent = GameEvents::DOT;
    float _Prob_Plus_1000_Point = 0, _Prob_Minus_1000_Point = 0;
};
struct BatsmanAutoPlay_Over_Container {
    std::string name;
    int _Overs = 0;
    std::vector<BatsmanAutoPlayContainer> _BatsmanAutoPlayContainerList;
};

/// Percent chance of a valid delivery (or, when false, a wide) at the two ends of the
/// 80..999 scale.
struct BowlerAutoPlayContainer {
    std::string name;
    bool IsValidDelivery = true;
    float _Prob_0_Point = 0, _Prob_1000_Point = 0;
};

/// The simulation tables and their readers. A match length or over without a row is
/// logged and gives 0 (a dot ball for a simulated ball).
struct OverSimulationTables {
    std::vector<BatsmanAutoPlay_Over_Container> _BatsmanAutoPlay_Over_ContainerList;
    std::vector<BowlerAutoPlayContainer> _BowlerAutoPlayContainerList;
    std::vector<TeamDataOverAutoPlayContainer> _TeamDataOverAutoPlayContainer_RunRate_List;
    std::vector<TeamDataOverAutoPlayContainer> _TeamDataOverAutoPlayContainer_Wickets_List;
    std::vector<WicketLose_AutoPlayContainer> _WicketLose_AutoPlayContainer_List;

    /// Runs per over; the difference is clamped to +-500.
    float GetFinaRunRate(float _PP, int totalOver_) const;
    /// Wickets in the innings, rounded half to even; the difference is clamped to +-500.
    int GetFinaWicket(float _PP, int totalOver_) const;
    /// Wickets still to lose, rounded half to even; the difference is not clamped.
    int GetFinalWicketToLose(int totalOvers, int currentOver, int currenWicket_, float _PP) const;
    /// One ball: a wide when the bowling draw gives one, else the batting draw's result.
    GameEvents GetSimulatedBall(float battingVal, float bowlingVal, int totaovers_, mq::Random& random) const;

    /// Generates the tables from a parameter file; throws mq::ContentError naming the
    /// file and line of a bad or incomplete parameter.
    static OverSimulationTables load(const std::filesystem::path& file);
    /// The shipped tables, generated once.
    static const OverSimulationTables& shared();
};

} // namespace match

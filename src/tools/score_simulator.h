#pragma once
// The stand-alone score simulator: it plays a number of simulated overs through the
// match's own scorer, with batting and bowling ratings typed into the scene, and writes
// the total to the log. It sits beside a StateController and an EventsHandler, whose
// live score it makes, and runs once when it starts.

#include "platform/core/component.h"

#include <vector>

class EventsHandler;
class StateController;
struct Gamedata;
namespace match {
struct OverSimulationTables;
}

namespace tools {

class ScoreSimulator : public mq::Component {
public:
    static constexpr const char* kName = "ScoreSimulator";
    /// Players in a side: a deck is eleven ratings.
    static constexpr int kDeckSize = 11;

    /// The simulation tables; the shipped ones when unset.
    const match::OverSimulationTables* _ShotDataContainer = nullptr;
    std::vector<int> _BattingDeck, _BowlingDeck;
    mq::Ref<EventsHandler> _EventsHandler;
    int _SimulationOvers = 2;
    /// The match length that picks the tables' rows.
    int _TotalOvers = 20;
    int _CurrentOver = 0, _CurrentWicket = 0;
    bool _IsFiveOverSimulation = false;
    int mCurStrikerIndex = 0, mCurBowlerIndex = 10;

    /// The batting side's top five mean minus the bowling side's; sorts both lists, largest first.
    static float GETAveragePP(std::vector<int>& batting, std::vector<int>& bowling);
    /// The wickets that may fall in the spell.
    static int GetFinalWicket(const match::OverSimulationTables& tables, float pp, int totalOvers, int currentOver,
                              int currentWickets, bool fiveOvers);
    float GetFinRunRate(float pp, int totalOvers) const;
    /// Plays n overs; false, with a log line, when a deck is not eleven ratings.
    bool Simulate(int overs, int totalOvers, int currentOver, int currentWickets, bool fiveOvers);
    /// The live score the simulation made.
    Gamedata* gameData() const { return gameData_.get(); }

    void onStart() override;
    void describe(mq::Fields& f) override;

private:
    const match::OverSimulationTables& tables() const;
    std::shared_ptr<Gamedata> gameData_;
};

} // namespace tools

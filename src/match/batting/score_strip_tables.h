#pragma once
// Small batting tables that the score strip, the wagon wheel and the charts read: the
// texts for a shot's grades and a meter result, the wagon-wheel sections by direction,
// and the runs each ball result credits. Generated at load from
// tables/batting/score_strip.json.

#include "match/batting/batting_types.h"
#include "match/bowling/ball_path.h"
#include "modes/online/model/game_events.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace match {

/// Answers a selection grade when the flag is set, else a timing grade (classic or grid).
struct ShotDataHudInfoHolder {
    std::string _DisplayText;
    bool _IsShotSelctionVarialble = false;
    ShotSelectionResult _ShotSelectionResult = ShotSelectionResult::NA;
    ShotType _ShotType = ShotType::COUNT;
    GridShotTiming _GridShotTiming = GridShotTiming::MISS;
};
struct SpinDataHudInfoHolder {
    std::string _DisplayText;
    SpinMeterResult _SpinMeterResultType = SpinMeterResult::NEUTRAL;
};
/// Degrees; min above max wraps through 360. RGBA channels 0..1.
struct WagonWheel_Batsman_Section_AngleContainer {
    std::string name;
    int _SectionId = 0;
    float _MinAngle = 0, _MaxAngle = 0;
    std::array<float, 4> _Color{1, 1, 1, 1};
};
struct GameEvnetsRunContainer {
    std::string name;
    GameEvents _GameEvents = GameEvents::DOT;
    int _Run = 0;
};

struct ScoreStripTables {
    std::vector<ShotDataHudInfoHolder> _ShotDataHudInfoHolderList;
    std::vector<SpinDataHudInfoHolder> _SpinDataHudInfoHolderList;
    std::vector<WagonWheel_Batsman_Section_AngleContainer> _WagonWheel_Batsman_Section_AngleContainer_Lsit;
    std::vector<GameEvnetsRunContainer> _GameEvnetsRunContainer_List;

    /// "NA" when no row answers.
    std::string GetHudShotInfo(ShotSelectionResult result, ShotType shotType, bool isShotSelction) const;
    std::string GetHudShotInfo_NewGridBatting(ShotSelectionResult result, GridShotTiming timing,
                                              bool isShotSelction) const;
    /// "" when the meter result has no row.
    std::string GetSpinDatainfo(SpinMeterResult result) const;
    /// 0, logged, when no section holds the angle.
    int GetSectionIdByAngle(float angle) const;
    /// 0 when the ball result has no row.
    int GetGameEventRun(GameEvents gameevents) const;

    static ScoreStripTables load(const std::filesystem::path& file);
    /// The shipped tables, read once.
    static const ScoreStripTables& shared();
};

} // namespace match

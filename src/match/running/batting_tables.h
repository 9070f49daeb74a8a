#pragma once
// The batting tables the shot launch and its result read: the grid tables (selection
// power share, edge angles), the classic tables (selection grades, multipliers, the
// power-play reduction) and the score-strip tables (wagon-wheel sections), each loaded
// once from the content folder.

#include "match/batting/classic_timing.h"
#include "match/batting/grid_tables.h"
#include "match/batting/score_strip_tables.h"

namespace match {

struct BattingTables {
    GridTables grid;
    ClassicTimingTables classic;
    ScoreStripTables strip;
};

/// The shipped tables, loaded on first use.
const BattingTables& battingTables();

} // namespace match

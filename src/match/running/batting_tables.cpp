/*
 * Loads the three batting tables from tables/batting in the content folder on the first call and
 * hands out the same constant set from then on.
 */
#include "match/running/batting_tables.h"

#include "platform/scene/assets.h"

namespace match {

const BattingTables& battingTables() {
    static const BattingTables tables = [] {
        const auto dir = mq::Assets::shared().root() / "tables" / "batting";
        return BattingTables{GridTables::load(dir / "grid_tables.json"),
                             ClassicTimingTables::load(dir / "classic_timing.json"),
                             ScoreStripTables::load(dir / "score_strip.json")};
    }();
    return tables;
}

} // namespace match

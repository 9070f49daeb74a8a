/*
 * Builds small display and scoring tables from one parameter file and answers lookups by scanning
 * them in order, so the first matching row wins. Selection and timing texts share one list, told
 * apart by a flag, and its order matters because some rows carry placeholder grades. Wagon-wheel
 * sections are not listed in the file but computed from a starting angle and the number of
 * colours. Names in the file are matched to enumerators, with checks for unknown names and missing
 * texts. Lookups that find nothing return a fallback value instead of failing.
 */
#include "match/batting/score_strip_tables.h"

#include "match/batting/shot_data_container.h"
#include "match/presentation/stadium/content_file.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

#include <map>

namespace match::score_strip_tuning {

// The text maps and runs are keyed by enumerator name; selection, timing and meter hold the text
// to show.
struct Parameters {
    std::map<std::string, std::string> selection, timing, meter;
    /// Sections of equal width, the first centred on sectionStart degrees; RGBA colours.
    float sectionStart = 0;
    std::vector<std::vector<float>> sectionColors;
    std::map<std::string, int> runs;
    MQ_RECORD(Parameters, selection, timing, meter, sectionStart, sectionColors, runs)
};

} // namespace match::score_strip_tuning

MQ_RECORD_IMPL(match::score_strip_tuning::Parameters)

namespace match {

std::string ScoreStripTables::GetHudShotInfo(ShotSelectionResult result, ShotType shotType, bool isShotSelction) const {
    for (const auto& r : _ShotDataHudInfoHolderList) {
        // The flag must be compared before the grade, because selection rows hold placeholder
        // timing grades. Without it a grid MISS could be answered by a selection text.
        if (r._IsShotSelctionVarialble != isShotSelction) continue;
        if (isShotSelction ? r._ShotSelectionResult == result : r._ShotType == shotType) return r._DisplayText;
    }
    return "NA";
}

std::string ScoreStripTables::GetHudShotInfo_NewGridBatting(ShotSelectionResult result, GridShotTiming timing,
                                                            bool isShotSelction) const {
    for (const auto& r : _ShotDataHudInfoHolderList) {
        if (r._IsShotSelctionVarialble != isShotSelction) continue;
        if (isShotSelction ? r._ShotSelectionResult == result : r._GridShotTiming == timing) return r._DisplayText;
    }
    return "NA";
}

std::string ScoreStripTables::GetSpinDatainfo(SpinMeterResult result) const {
    for (const auto& r : _SpinDataHudInfoHolderList)
        if (r._SpinMeterResultType == result) return r._DisplayText;
    return "";
}

// The fallback 0 is also the id of the first section, so only the log distinguishes an angle
// without a section.
int ScoreStripTables::GetSectionIdByAngle(float angle) const {
    for (const auto& r : _WagonWheel_Batsman_Section_AngleContainer_Lsit)
        if (ShotDataContainer::IsAngleAvailabe(angle, r._MinAngle, r._MaxAngle)) return r._SectionId;
    mq::log::error("SectionId NoT Found");
    return 0;
}

int ScoreStripTables::GetGameEventRun(GameEvents gameevents) const {
    for (const auto& r : _GameEvnetsRunContainer_List)
        if (r._GameEvents == gameevents) return r._Run;
    return 0;
}

ScoreStripTables ScoreStripTables::load(const std::filesystem::path& file) {
    ContentFile content(file);
    score_strip_tuning::Parameters p;
    content.read(p);
    ScoreStripTables t;
    for (const auto& [name, text] : p.selection) {
        auto g = mq::enumFromName<ShotSelectionResult>(name);
        content.check(g.has_value(), name, "not a selection grade");
        // COUNT and MISS only fill the timing fields here; the true flag keeps timing lookups away
        // from them.
        if (g) t._ShotDataHudInfoHolderList.push_back({text, true, *g, ShotType::COUNT, GridShotTiming::MISS});
    }
    // A timing text answers the classic grade and the grid grade of the same name; rows
    // with a grid grade come first so that a classic-only grade never answers a grid one.
    std::vector<ShotDataHudInfoHolder> classicOnly;
    for (const auto& [name, text] : p.timing) {
        auto classic = mq::enumFromName<ShotType>(name);
        auto grid = mq::enumFromName<GridShotTiming>(name);
        content.check(classic.has_value(), name, "not a timing grade");
        if (!classic) continue;
        // A name without a grid grade gets MISS as a filler. Its row waits in classicOnly so that
        // the real MISS row is found before it.
        ShotDataHudInfoHolder row{text, false, ShotSelectionResult::IDEAL, *classic,
                                  grid.value_or(GridShotTiming::MISS)};
        (grid ? t._ShotDataHudInfoHolderList : classicOnly).push_back(row);
    }
    t._ShotDataHudInfoHolderList.insert(t._ShotDataHudInfoHolderList.end(), classicOnly.begin(), classicOnly.end());
    // NA may go without a text, since the lookup already answers "NA" when no row matches.
    for (auto g : mq::enumValues<ShotSelectionResult>())
        content.check(g == ShotSelectionResult::NA || p.selection.count(std::string(mq::enumName(g))), "selection",
                      "every selection grade needs its text");
    for (auto g : mq::enumValues<GridShotTiming>())
        content.check(p.timing.count(std::string(mq::enumName(g))) == 1, "timing", "every timing grade needs its text");
    // Walks the enumerators rather than the file's entries, so each result without a text is
    // reported and a name matching no result gets no row.
    for (auto m : mq::enumValues<SpinMeterResult>()) {
        auto it = p.meter.find(std::string(mq::enumName(m)));
        content.check(it != p.meter.end(), "meter", "every meter result needs its text");
        if (it != p.meter.end()) t._SpinDataHudInfoHolderList.push_back({it->second, m});
    }
    const int sections = static_cast<int>(p.sectionColors.size());
    content.check(sections > 0, "sectionColors", "the wagon wheel needs sections");
    for (int i = 0; i < sections; ++i) {
        const auto& c = p.sectionColors[i];
        content.check(c.size() == 4, "sectionColors", "a colour is [r, g, b, a]");
        // Eight colours give sections of 45 degrees.
        const float width = 360.f / static_cast<float>(sections);
        // Corrects by a single turn, so its input must lie from -360 up to, but not including,
        // 720.
        auto wrap = [](float a) { return a < 0 ? a + 360 : (a >= 360 ? a - 360 : a); };
        // With sectionStart 0 and eight sections, section 0 starts at wrap(-22.5) = 337.5 and ends
        // at wrap(382.49) = 22.49, passing through 360. Section 1 starts at 22.5; ending 0.01
        // short keeps neighbours from sharing an edge value.
        const float from = wrap(p.sectionStart - width / 2 + width * static_cast<float>(i));
        WagonWheel_Batsman_Section_AngleContainer row{std::to_string(i), i, from, wrap(from + width - 0.01f), {}};
        // Without four channels the colour stays all zero, because the empty braces above replace
        // the member's default white.
        if (c.size() == 4) row._Color = {c[0], c[1], c[2], c[3]};
        t._WagonWheel_Batsman_Section_AngleContainer_Lsit.push_back(row);
    }
    for (const auto& [name, runs] : p.runs) {
        auto e = mq::enumFromName<GameEvents>(name);
        content.check(e.has_value() && runs >= 0, name, "a ball result and its runs");
        if (e) t._GameEvnetsRunContainer_List.push_back({name, *e, runs});
    }
    content.finish();
    return t;
}

const ScoreStripTables& ScoreStripTables::shared() {
    // The first call loads the tables; later calls return the same object, so references to it
    // stay valid until the program ends.
    static const ScoreStripTables tables =
        load(mq::Assets::shared().root() / "tables" / "batting" / "score_strip.json");
    return tables;
}

} // namespace match

/*
 * Checks the texts and numbers behind the score strip. The shipped tables must give a real text
 * for the grades, timings and spin results asked for, each text must be a key in all three
 * languages, and the wagon wheel sections must cover the full circle. A small hand-made table then
 * shows what happens with duplicate and missing rows.
 */
#include "match/batting/score_strip_tables.h"
#include "platform/ui/text/translations.h"

#include <gtest/gtest.h>

using namespace match;

TEST(ScoreStrip, EveryGradeMeterAndDirectionHasItsEntry) {
    const auto t =
        ScoreStripTables::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting" / "score_strip.json");
    for (auto g :
         {ShotSelectionResult::POOR, ShotSelectionResult::OK, ShotSelectionResult::GOOD, ShotSelectionResult::IDEAL})
        EXPECT_NE(t.GetHudShotInfo(g, ShotType::COUNT, true), "NA");
    for (auto g : mq::enumValues<GridShotTiming>()) {
        const auto text = t.GetHudShotInfo_NewGridBatting(ShotSelectionResult::IDEAL, g, false);
        // The two timing enums are matched by name, not by value. Dereferencing the result needs
        // each GridShotTiming name to exist in ShotType as well.
        EXPECT_EQ(text,
                  t.GetHudShotInfo(ShotSelectionResult::IDEAL, *mq::enumFromName<ShotType>(mq::enumName(g)), false));
        EXPECT_NE(text, "NA");
    }
    EXPECT_EQ(t.GetHudShotInfo_NewGridBatting(ShotSelectionResult::IDEAL, GridShotTiming::MISS, false),
              "@strip_timing_miss");
    for (auto m : mq::enumValues<SpinMeterResult>()) EXPECT_FALSE(t.GetSpinDatainfo(m).empty());
    // Every text the strip shows is a key that each language of the game translates.
    mq::Translations& translations = mq::Translations::shared();
    translations.load(std::filesystem::path(MQ_CONTENT_DIR) / "strings");
    std::vector<std::string> texts;
    for (const auto& row : t._ShotDataHudInfoHolderList) texts.push_back(row._DisplayText);
    for (const auto& row : t._SpinDataHudInfoHolderList) texts.push_back(row._DisplayText);
    for (const std::string& text : texts) {
        // The leading @ marks a translation key and is not part of it, which is why the lookup
        // below drops the first character.
        ASSERT_TRUE(text.size() > 1 && text[0] == '@') << text;
        for (const char* language : {"en", "hi", "mr"}) {
            const auto* table = translations.table(language);
            ASSERT_TRUE(table);
            EXPECT_TRUE(table->count(text.substr(1))) << text << " in " << language;
        }
    }
    const int sections = static_cast<int>(t._WagonWheel_Batsman_Section_AngleContainer_Lsit.size());
    std::vector<int> seen(sections);
    for (float a = 0; a < 360; a += 0.25f) {
        const int id = t.GetSectionIdByAngle(a);
        // The id is used as an index into seen, so the range check has to stop the test before the
        // increment.
        ASSERT_GE(id, 0);
        ASSERT_LT(id, sections);
        ++seen[id];
    }
    // A section that no quarter-degree step reached would be hidden behind its neighbours or have
    // an empty range.
    for (int n : seen) EXPECT_GT(n, 0);
    EXPECT_EQ(t.GetSectionIdByAngle(359.9f), 0); // the first section straddles 0
    EXPECT_EQ(t.GetGameEventRun(GameEvents::SIX), 6);
    EXPECT_EQ(t.GetGameEventRun(GameEvents::OUT), 0);
}

TEST(ScoreStrip, FirstRowWinsAndMissingRowsFallBack) {
    ScoreStripTables t;
    t._ShotDataHudInfoHolderList = {{"first", true, ShotSelectionResult::OK, ShotType::COUNT, GridShotTiming::MISS},
                                    {"second", true, ShotSelectionResult::OK, ShotType::COUNT, GridShotTiming::MISS}};
    EXPECT_EQ(t.GetHudShotInfo(ShotSelectionResult::OK, ShotType::COUNT, true), "first");
    EXPECT_EQ(t.GetHudShotInfo(ShotSelectionResult::POOR, ShotType::COUNT, true), "NA");
    EXPECT_EQ(t.GetHudShotInfo(ShotSelectionResult::OK, ShotType::PERFECT, false), "NA");
    // 350 to 10 wraps through 0 and includes its upper end. 11 is in no section and gives 0, which
    // is also a valid id, so a caller cannot tell the two apart.
    t._WagonWheel_Batsman_Section_AngleContainer_Lsit.push_back({"", 3, 350, 10, {}});
    EXPECT_EQ(t.GetSectionIdByAngle(355), 3);
    EXPECT_EQ(t.GetSectionIdByAngle(10), 3);
    EXPECT_EQ(t.GetSectionIdByAngle(11), 0);
}

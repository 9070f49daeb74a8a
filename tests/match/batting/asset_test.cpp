/*
 * Checks the shipped batting tables by loading them through ShotDataContainer and testing what
 * comes out. The grid tests read the tuning file as it is, while the rejection test goes through a
 * helper that edits its text, loads the copy and hands back the error message. The classic test
 * loads a second table into the same container after the first. Each test loads afresh, so none
 * depends on another having run.
 */
#include "match/batting/shot_data_container.h"

#include "platform/scene/content_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace match;
namespace fs = std::filesystem;

namespace {

const fs::path kTuning = fs::path(MQ_CONTENT_DIR) / "tables" / "batting" / "grid_shots.json";

// A file that cannot be opened gives an empty string here, not an exception.
std::string shippedText() {
    std::ifstream in(kTuning);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Loads the shipped parameters with one edit; returns the error, or "" when it loads.
std::string loadEdited(const std::string& from, const std::string& to) {
    // The pattern is a regular expression, so literal brackets in it need escaping, and every
    // match is replaced. A pattern that matches nothing leaves the text as shipped.
    const std::string text = std::regex_replace(shippedText(), std::regex(from), to);
    const fs::path file = fs::temp_directory_path() / "grid_shots_edited.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load reads it.
    std::ofstream(file) << text;
    try {
        ShotDataContainer::load(file);
        return "";
    } catch (const mq::ContentError& e) { return e.what(); }
}

} // namespace

TEST(BattingAsset, EveryShotHasWindowsForEveryControlEndingInMiss) {
    const auto a = ShotDataContainer::load(kTuning);
    EXPECT_GE(a._ShotdataContainrObjectList.size(), 20u);
    for (auto shot : {BattingShotType::CoverDrive_53, BattingShotType::FrontFootDeFence_58, BattingShotType::Pelm360_71,
                      BattingShotType::FlickShot_72, BattingShotType::BackFootDefence_74})
        EXPECT_NE(a.GetShotDataHolder(shot), nullptr) << mq::enumName(shot);
    EXPECT_EQ(a.GetShotDataHolder(BattingShotType::Sweep), nullptr);
    // The tolerance accepts any value from 1 to 3, so small retuning passes.
    EXPECT_NEAR(a._MaxTimeIncreseByTimingParameter, 2, 1);

    for (const auto& row : a._ShotdataContainrObjectList) {
        const auto& h = *row._ShotDataHolder;
        EXPECT_EQ(h._BattingShotType, row._BattingShotType);
        for (auto control : mq::enumValues<Constants::GameplayControlType>()) {
            const auto* bar = h.windows(control);
            // Stops the test on null, because the lines below dereference the pointer.
            ASSERT_NE(bar, nullptr) << row.name;
            EXPECT_EQ(bar->front()._StartValue, 0);
            EXPECT_EQ(bar->back()._EndValue, 100);
            int perfect = 0;
            for (size_t k = 0; k < bar->size(); ++k) {
                perfect += (*bar)[k]._GridShotTiming == GridShotTiming::PERFECT;
                // Exact equality of neighbouring edges, with the first at 0 and the last at 100,
                // leaves no gap or overlap in the scale.
                if (k > 0) { EXPECT_EQ((*bar)[k]._StartValue, (*bar)[k - 1]._EndValue) << row.name; }
            }
            EXPECT_EQ(perfect, 1) << row.name;
            // Moved and widened every way the match can, MISS still starts before the bat.
            for (float d : {-50.f, 0.f, 50.f})
                for (float inc : {0.f, a._MaxTimeIncreseByTimingParameter}) {
                    // Three shifts by two widenings give six variants for each control of each
                    // shot; zero and the maximum are the ends of the widening range.
                    const auto moved = h.adjustedWindows(control, d, inc);
                    EXPECT_EQ(moved.back()._GridShotTiming, GridShotTiming::MISS) << row.name;
                    EXPECT_LT(moved.back()._StartValue, kBatReachPerc) << row.name << " " << d << " " << inc;
                    EXPECT_GT(moved.back()._StartValue, 60) << row.name;
                }
        }
    }
}

TEST(BattingAsset, PowerRangesAreTheTunedOnes) {
    // When load returns by value, binding a reference to a data member keeps the whole temporary
    // alive until the test ends. Reaching the member through a function call would not.
    const auto& g = ShotDataContainer::load(kTuning)._Grid_ActualPowerContainer;
    EXPECT_EQ(g._Perfect_Loft_Min_Distance, 130);
    EXPECT_EQ(g._Perfect_Loft_Max_Distance, 142);
    EXPECT_EQ(g._Perfect_Loft_Min_Height, 12);
    EXPECT_EQ(g._Perfect_Loft_Max_Height, 16);
    EXPECT_EQ(g._Normal_Loft_Min__Distance, 40);
    EXPECT_EQ(g._Normal_Loft_Max__Distance, 112);
    EXPECT_EQ(g._Perfect_Ground_Min_Power, 32);
    EXPECT_EQ(g._Perfect_Ground_Max_Power, 33);
    EXPECT_EQ(g._Ground_Min_Power, 8);
    EXPECT_EQ(g._Ground_Max_Power, 32);
}

TEST(BattingAsset, BadParametersAreRejectedWithTheirLine) {
    struct Case {
        const char *from, *to, *says;
    } cases[] = {
        {"\"maxTimeIncrease\": 2", "\"maxTimeIncrease\": 25", "MISS window starts past the bat"},
        {"\"CoverDrive_53\"", "\"CoverDrive_530\"", "not a shot"},
        {"\"FlickShot_72\"", "\"CoverDrive_53\"", "listed twice"},
        {"\"JOYSTICK\"", "\"SWIPE\"", "every control type"},
        {"\"loftPerfect\": \\[130, 142\\]", "\"loftPerfect\": [142, 130]", "rising"},
    };
    for (const auto& c : cases) {
        const auto error = loadEdited(c.from, c.to);
        // An edit that loads without complaint returns an empty string, which contains no expected
        // phrase, so it fails here too.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.from << ": " << error;
        EXPECT_NE(error.find("grid_shots_edited.json:"), std::string::npos) << error;
    }
}

TEST(BattingAsset, ClassicShotsCoverTheCircleWithFramesAndPowerForEveryGrade) {
    auto a = ShotDataContainer::load(kTuning);
    a.loadClassicShots(fs::path(MQ_CONTENT_DIR) / "tables" / "batting" / "classic_shots.json");
    for (auto shot :
         {BattingShotType::STRAIGHT_DRIVE, BattingShotType::BackFootDefence, BattingShotType::FrontFootDefence})
        ASSERT_NE(a.GetShotDataHolder(shot), nullptr) << mq::enumName(shot);
    // Every swipe direction selects a classic shot.
    for (float angle = 0; angle < 360; angle += 0.5f) {
        // Half-degree steps are exact in a float, so the loop tries exactly 720 angles without
        // drift. Rows whose two angles are equal are left out of the search.
        bool held = false;
        for (const auto& row : a._ShotdataContainrObjectList)
            held = held || (row._MinAngle != row._MaxAngle &&
                            ShotDataContainer::IsAngleAvailabe(angle, row._MinAngle, row._MaxAngle));
        EXPECT_TRUE(held) << angle;
    }
    const auto& drive = *a.GetShotDataHolder(BattingShotType::STRAIGHT_DRIVE);
    EXPECT_FALSE(drive._PlaybleLength.empty());
    // Frames count from 1, so 0 still means that no perfect frame was found. The last one has to
    // fall in frames 1 to 15.
    int lastPerfect = 0;
    for (int frame = 1; frame <= drive._TotalFrame; ++frame)
        if (drive.GetShotTypeByFrameIndex(frame) == ShotType::PERFECT) lastPerfect = frame;
    EXPECT_GT(lastPerfect, 0);
    EXPECT_LT(lastPerfect, 16);
    EXPECT_EQ(drive.GetShotTypeByFrameIndex(drive._TotalFrame + 1), ShotType::TOO_LATE);
    // Every grade that a stroke meeting the ball is given has power, and a stroke nearer the
    // perfect window is never the weaker, early or late.
    const ShotType early[] = {ShotType::TOO_EARLY, ShotType::EARLY, ShotType::IDEAL_EARLY, ShotType::GOOD_EARLY,
                              ShotType::PERFECT};
    // Runs from worst to best like the list above and must keep the same length: the braced loop
    // below turns both arrays into pointers, so the bound comes from the early list alone.
    const ShotType late[] = {ShotType::TOO_LATE, ShotType::LATE, ShotType::IDEAL_LATE, ShotType::GOOD_LATE,
                             ShotType::PERFECT};
    for (auto parameter : mq::enumValues<ShotParaMeterType>())
        for (const auto& side : {early, late})
            for (std::size_t i = 0; i < std::size(early); ++i) {
                const ShotType grade = side[i];
                const float weak = drive.GetFinalPower(grade, parameter, 0, 1000);
                EXPECT_GT(weak, 0) << mq::enumName(parameter) << " " << mq::enumName(grade);
                EXPECT_GE(drive.GetFinalPower(grade, parameter, 1000, 0), weak);
                if (i > 0) {
                    // Strictly less, so two neighbouring grades with equal power fail as well. The
                    // first grade has no predecessor, which leaves four comparisons a side.
                    EXPECT_LT(drive.GetFinalPower(side[i - 1], parameter, 500, 500),
                              drive.GetFinalPower(grade, parameter, 500, 500))
                        << mq::enumName(parameter) << " " << mq::enumName(grade);
                }
            }
}

/*
 * Loads the shipped bowling table together with the shipped ground geometry and checks what a
 * match reads from both. The first tests look for gaps across the enums and match lengths and pin
 * the figures of the five styles, the later ones cover draws, fielding choices and field presets.
 * Tests that need the table load their own copy through shipped(), so one may overwrite rows
 * without disturbing another, while the geometry is read once and shared. Random draws come from
 * generators seeded inside the test, which makes a failing run repeatable.
 */
#include "match/bowling/bowler_data_scriptable.h"

#include "match/presentation/stadium/ground_geometry.h"
#include "platform/core/random.h"
#include "platform/scene/content_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace match;
namespace fs = std::filesystem;

namespace {

const fs::path kContent = MQ_CONTENT_DIR;
const fs::path kTuning = kContent / "tables" / "bowling" / "bowling.json";

// A function-local static is built on the first call, inside a running test, not during program
// start-up. If the load throws, the static stays unbuilt and the next call tries again.
const GroundGeometry& ground() {
    static const GroundGeometry g = GroundGeometry::load(kContent / "tables" / "geometry.json");
    return g;
}

BowlerDataScriptable shipped() { return BowlerDataScriptable::load(kTuning, ground()); }

std::vector<BowlerType> bowlerTypes() {
    std::vector<BowlerType> types;
    // COUNT is an enumerator but not a style. Left in, the coverage test would demand table rows
    // for it.
    for (BowlerType t : mq::enumValues<BowlerType>())
        if (t != BowlerType::COUNT) types.push_back(t);
    return types;
}

// Returns the first row whose style list holds t, since one row can serve several styles, or null
// when none does. The pointer refers into the vector passed in, so it lasts only as long as that
// vector is alive and unchanged.
template <class TypeRow>
const TypeRow* listing(const std::vector<TypeRow>& rows, BowlerType t) {
    for (const auto& r : rows)
        for (BowlerType x : r._BowlerTypeList)
            if (x == t) return &r;
    return nullptr;
}

} // namespace

TEST(BowlingAsset, CoversEveryPitchStyleHandSideAndMatchLength) {
    BowlerDataScriptable a = shipped();
    for (PitchType pitch : mq::enumValues<PitchType>())
        for (BowlerType t : bowlerTypes())
            for (auto p : mq::enumValues<BowlerValueContainerParameter>())
                EXPECT_NE(a.New_GetBowlerData(t, pitch, p), nullptr)
                    << mq::enumName(pitch) << " " << mq::enumName(t) << " " << mq::enumName(p);

    for (BowlerType t : bowlerTypes()) {
        const auto* lengths = listing(a._BowlingAI_PitchMarker_BowlerType_List, t);
        const auto* columns = listing(a._BowlingAI_Pitch_X_BowlerType_List, t);
        const auto* swing = listing(a._BowlingAI_SwingSpin_BowlerType_List, t);
        // ASSERT and not EXPECT, because the three pointers are dereferenced just below. The first
        // style without a row ends the test.
        ASSERT_TRUE(lengths && columns && swing) << mq::enumName(t);
        for (PlayerHandType hand : mq::enumValues<PlayerHandType>())
            for (BowlingDeliverySide side : mq::enumValues<BowlingDeliverySide>()) {
                // The three tables nest hands and sides alike but with different types, so the
                // member lists come in as pointers to members and one walk serves all of them. A
                // hand entry without the wanted side doesn't end the search: a second entry for
                // the same hand may still supply it.
                auto has = [&](const auto& hands, auto handList, auto sideList) {
                    for (const auto& h : hands.*handList)
                        if (h._PlayerHandType == hand)
                            for (const auto& s : h.*sideList)
                                if (s._BowlingDeliverySide == side) return true;
                    return false;
                };
                EXPECT_TRUE(has(*lengths, &BowlingAI_PitchMarker_BowlerType::_BowlingAI_PitchMarkerBatsmanHand_List,
                                &BowlingAI_PitchMarkerBatsmanHand::_BowlingAI_PitchMarker_BowlingSide_List));
                EXPECT_TRUE(has(*columns, &BowlingAI_Pitch_X_BowlerType::_BowlingAI_Pitch_X_BatsmanHand_List,
                                &BowlingAI_Pitch_X_BatsmanHand::_BowlingAI_Pitch_X_BowlingSide_List));
                EXPECT_TRUE(has(*swing, &BowlingAI_SwingSpin_BowlerType::_BowlingAI_SwingSpin_BatsmanHand_List,
                                &BowlingAI_SwingSpin_BatsmanHand::_BowlingAI_SwingSpin_BowlingSide_List));
            }
        // Rows of this table carry a single style instead of a list, so listing() doesn't fit and
        // the matches are folded together with OR.
        bool speeds = false;
        for (const auto& row : a._BowlingAI_Speed_BowlerTypeContainer_List) speeds |= row._BowlerType == t;
        EXPECT_TRUE(speeds) << mq::enumName(t);
    }

    for (int overs : kMatchLengths) {
        EXPECT_NE(a.GetProjectedRun(overs), 100) << overs;
        bool noBall = false, powerPlay = false;
        for (const auto& r : a._AI_NO_BALL_Container_List) noBall |= r._Over_Id == overs;
        // A power-play row counts only with a positive number of balls. A row for the right match
        // length holding 0 is treated as absent.
        for (const auto& r : a._PowerPlayContainerLsit) powerPlay |= r._OverId == overs && r._PowerPlayBall > 0;
        EXPECT_TRUE(noBall && powerPlay) << overs;
    }
    for (ChallengeDifficulty d : mq::enumValues<ChallengeDifficulty>()) EXPECT_TRUE(a.GetGreenPerc(d).has_value());
}

TEST(BowlingAsset, SpeedsAndTurnByStyleAndTheGridFromTheGround) {
    BowlerDataScriptable a = shipped();
    struct Case {
        BowlerType type;
        float slowest, fastest, turn;
    };
    // The expected figures take no account of the pitch, so a style must have the same range on
    // each pitch type. Turn is symmetric, which lets one number stand for both ends: 6 for
    // OFF_SPIN means a range from -6 to 6.
    for (const Case& c : {Case{BowlerType::FAST, 88, 105, 2}, Case{BowlerType::MEDIUM_FAST, 78, 92, 2},
                          Case{BowlerType::Medium, 68, 82, 2}, Case{BowlerType::OFF_SPIN, 50, 62, 6},
                          Case{BowlerType::LEG_SPIN, 50, 62, 6}})
        for (PitchType pitch : mq::enumValues<PitchType>()) {
            const auto* speed = a.New_GetBowlerData(c.type, pitch, BowlerValueContainerParameter::SPEED);
            const auto* spin = a.New_GetBowlerData(c.type, pitch, BowlerValueContainerParameter::SPIN);
            EXPECT_FLOAT_EQ(speed->_MinVal, c.slowest);
            EXPECT_FLOAT_EQ(speed->_MaxVal, c.fastest);
            EXPECT_FLOAT_EQ(spin->_MinVal, -c.turn);
            EXPECT_FLOAT_EQ(spin->_MaxVal, c.turn);
        }
    // The shown speed runs over its own scale.
    EXPECT_FLOAT_EQ(a.GetRealWorldSpeed(45), 70);
    // 110 already gives 160 and 200 gives no more, so the scale is held at its upper end and not
    // extrapolated.
    EXPECT_FLOAT_EQ(a.GetRealWorldSpeed(110), 160);
    EXPECT_FLOAT_EQ(a.GetRealWorldSpeed(200), 160);
    // The grid's middle and its starting z must equal the ground's own values. The start is taken
    // from the first pitch zone, so the order of pitchZones matters.
    EXPECT_FLOAT_EQ(a._X_MiddlePos, ground()._X_MiddlePos);
    EXPECT_FLOAT_EQ(a._Z_StartPosFromStump, ground().pitchZones.front().fromZ);
}

// A draw takes the first row whose running sum exceeds it. Weights 50, 30, 20 sum to 50, 80, 100,
// so 49 falls in row 0, 50 and 79 in row 1, and 80 in row 2. Weights 50, 30 stop at 80, so 80 to
// 99 match nothing and fall back to row 0.
TEST(BowlingAsset, RatedDrawsWalkTheRunningSumAndGiveTheRemainderToRowZero) {
    struct Case {
        std::vector<float> weights;
        int r, row;
    };
    for (const Case& c :
         {Case{{50, 30, 20}, 0, 0}, Case{{50, 30, 20}, 49, 0}, Case{{50, 30, 20}, 50, 1}, Case{{50, 30, 20}, 79, 1},
          Case{{50, 30, 20}, 80, 2}, Case{{50, 30, 20}, 99, 2}, Case{{50, 30}, 80, 0}, Case{{50, 30}, 99, 0}})
        EXPECT_EQ(BowlerDataScriptable::GetCumalativeProbIndex(c.weights, c.r), c.row) << c.r;
    // The weight runs in a straight line from 20 at rating 0 to 60 at rating 1000, so 500 gives 20
    // + 40 x 0.5 = 40. It isn't capped: 1200 gives 20 + 40 x 1.2 = 68.
    EXPECT_FLOAT_EQ(BowlerDataScriptable::ratedWeight(20, 60, 500), 40);
    EXPECT_FLOAT_EQ(BowlerDataScriptable::ratedWeight(20, 60, 1000), 60);
    EXPECT_FLOAT_EQ(BowlerDataScriptable::ratedWeight(20, 60, 1200), 68);

    // The draws stay inside their tables; a left-hander's turn is the mirror of a right-hander's.
    BowlerDataScriptable a = shipped();
    // The three kinds of draw below share this generator, so adding or reordering a call changes
    // the values that follow it.
    mq::Random random(7);
    for (int i = 0; i < 200; ++i) {
        int column = a.New_GetXGridIndex(BowlerType::FAST, BowlingDeliverySide::OverTheWicket,
                                         PlayerHandType::RIGHT_HAND, 700, random);
        EXPECT_TRUE(column >= 1 && column <= 5);
        float spin = a.New_GetBowlingSpinVal(BowlerType::OFF_SPIN, BowlingDeliverySide::AroundTheWicket,
                                             PlayerHandType::LEFT_HAND, 700, random);
        EXPECT_TRUE(spin >= -100 && spin <= 100);
        // The speed drawn is a position on a 0 to 100 scale, not a game speed, which for LEG_SPIN
        // would lie between 50 and 62.
        float speed = a.New_GetFinalSpeed(BowlerType::LEG_SPIN, 300, random);
        EXPECT_TRUE(speed >= 0 && speed <= 100);
    }
}

TEST(BowlingAsset, AnIncompleteParameterFileIsRefusedWithItsFileAndLine) {
    std::ifstream in(kTuning);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // Drop the 50-over row: a match length with no tables.
    auto at = s.find("    {\"overs\": 50");
    // The search text depends on the table's exact indentation and spacing. If the table is
    // reformatted the test stops here, before erase could be called with npos and throw.
    ASSERT_NE(at, std::string::npos);
    // The count reaches from the row's start up to and including its newline, so the whole line
    // goes.
    s.erase(at, s.find('\n', at) - at + 1);
    // With the last row gone, the row before it ends in a comma just ahead of the closing bracket.
    // That comma is removed so that load fails on the missing match length and not on JSON syntax.
    // This relies on the 50-over row being the last in matchLengths.
    s.replace(s.rfind("},", s.find("  ]", s.find("matchLengths"))), 2, "}");
    fs::path broken = fs::temp_directory_path() / "bowling_incomplete.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load opens it.
    std::ofstream(broken) << s;
    try {
        BowlerDataScriptable::load(broken, ground());
        // Reached only if load returns. An exception of another type isn't caught below and fails
        // the test as well.
        FAIL() << "an incomplete file loaded";
    } catch (const mq::ContentError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("bowling_incomplete.json"), std::string::npos) << what;
        EXPECT_NE(what.find("50 overs"), std::string::npos) << what;
    }
    fs::remove(broken);
}

TEST(BowlingAsset, FieldersAndReviewsByRatingAndRunRate) {
    BowlerDataScriptable a = shipped();
    EXPECT_GT(a.GetDecsionDelay(100), a.GetDecsionDelay(900)) << "a better side reacts sooner";
    EXPECT_LT(a.GetFielderSpeed(100), a.GetFielderSpeed(900));
    // A rating that no row holds gets a default: 5 for speed, and 0 for the delay on the next
    // line.
    EXPECT_EQ(a.GetFielderSpeed(5000), 5) << "no row: the standard speed";
    EXPECT_EQ(a.GetDecsionDelay(-1), 0);
    EXPECT_EQ(a.GetFieldingAggressionType(4), FieldingType::Attacking);
    EXPECT_EQ(a.GetFieldingAggressionType(7.5f), FieldingType::Balance);
    EXPECT_EQ(a.GetFieldingAggressionType(12), FieldingType::Defensive);
    EXPECT_EQ(a.GetFieldingAggressionType(6), FieldingType::Attacking) << "the first row holding it";
    EXPECT_EQ(a.GetFieldingAggressionType(-1), FieldingType::Defensive) << "no row";

    // Two overlapping rows: the later one's delay and speed win.
    a._FIELDER_AI_SPEEDANDDECISION_TR_CONTAINERList = {{"a", 0, 500, 1, 4}, {"b", 300, 600, 2, 8}};
    // 400 lies in both 0 to 500 and 300 to 600, and the second row's 2 and 8 replace the first
    // row's 1 and 4. The fielding type lookup goes the other way and keeps its first match, so row
    // order matters to both.
    EXPECT_EQ(a.GetDecsionDelay(400), 2);
    EXPECT_EQ(a.GetFielderSpeed(400), 8);

    mq::Random random(3);
    int right = 0, reviews = 0;
    for (int i = 0; i < 1000; ++i) {
        right += a.GetDRS_Umpire_Decision(random);
        reviews += a.GetDRS_BattingAI_Decision(false, random);
    }
    // At a chance of 0.75, 1000 independent draws have a standard deviation of about 13.7, the
    // root of 1000 x 0.75 x 0.25. A margin of 60 is more than four of these.
    EXPECT_NEAR(right, 750, 60);
    EXPECT_NEAR(reviews, 750, 60);
}

TEST(BowlingAsset, EveryDeliveryHasAFieldForEveryFieldingType) {
    BowlerDataScriptable a = shipped();
    mq::Random random(5);
    struct Family {
        FieldingType type;
        std::string grid, classic;
    };
    // Each family gives the name prefix expected from the two preset lookups. They differ for
    // Attacking, where the classic set answers with a Balance_ field.
    for (const Family& f : {Family{FieldingType::Attacking, "Attack_", "Balance_"},
                            Family{FieldingType::Defensive, "Defense_", "Defensive_"},
                            Family{FieldingType::Balance, "Balance_", "Balance_"}})
        for (BowlingLengthType length : mq::enumValues<BowlingLengthType>())
            for (int column = 1; column <= 5; ++column) {
                auto grid = a.GetFielderPresetNew(column, f.type, BowlerType::FAST, length, random);
                auto classic = a.GetFielderPreset(column, f.type, BowlerType::OFF_SPIN, length, random);
                // rfind with position 0 can match only at the very start, so a result of 0 means
                // the name begins with the prefix.
                EXPECT_EQ(std::string(mq::enumName(grid)).rfind(f.grid, 0), 0u) << mq::enumName(grid);
                EXPECT_EQ(std::string(mq::enumName(classic)).rfind(f.classic, 0), 0u) << mq::enumName(classic);
            }
    EXPECT_EQ(a.GetFielderPresetNew(3, FieldingType::Defensive, BowlerType::FAST, BowlingLengthType::GOOD, random),
              FielderPresetNew::Defense_03);
    EXPECT_EQ(a.GetFielderPreset(2, FieldingType::Defensive, BowlerType::FAST, BowlingLengthType::YORKER, random),
              FielderPreset::Defensive_04);
    // A column outside the grid has no preset: the defaults.
    EXPECT_EQ(a.GetFielderPresetNew(9, FieldingType::Balance, BowlerType::FAST, BowlingLengthType::GOOD, random),
              FielderPresetNew::Attack_01);
    // The two defaults ignore the fielding type asked for: Balance gets Attack_01 from one lookup
    // and Defensive_01 from the other.
    EXPECT_EQ(a.GetFielderPreset(9, FieldingType::Balance, BowlerType::FAST, BowlingLengthType::GOOD, random),
              FielderPreset::Defensive_01);
}

/*
 * Checks the classic batting lookups in two ways. Small tables filled by hand pin down the
 * arithmetic, the choice between overlapping rows and the fallback values. The shipped JSON is
 * then swept to prove that real lookups find usable rows. The link between the two is the
 * fallback: a missing timing row reads as 0 and a missing selection as NA, so the sweeps can find
 * a gap by looking for those values. The tests for the computer's choice feed each picked zone and
 * shot back through the grading lookup.
 */
#include "match/batting/classic_timing.h"
#include "match/batting/shot_data_container.h"

#include "platform/core/random.h"
#include "platform/scene/assets.h"

#include <gtest/gtest.h>

using namespace match;
using Tier = Constants::TierType;

TEST(ClassicTiming, WindowsFollowTheRatingAndConditionsTakeTheLastQualifyingRow) {
    ClassicTimingTables t;
    // Two PERFECT rows share one length on purpose. The expected values all come from the 10 to 30
    // row, so the first match is used and the 50 to 90 row is ignored.
    t._BattingTiming_Difficulty_ContainerList.push_back(
        {"",
         ChallengeDifficulty::Medium,
         {{"", BowlingLengthType::GOOD, {{"", ShotType::PERFECT, 10, 30}, {"", ShotType::PERFECT, 50, 90}}}}});
    EXPECT_FLOAT_EQ(t.GetTiming(80, BowlingLengthType::GOOD, ShotType::PERFECT, ChallengeDifficulty::Medium), 10);
    EXPECT_FLOAT_EQ(t.GetTiming(999, BowlingLengthType::GOOD, ShotType::PERFECT, ChallengeDifficulty::Medium), 30);
    // The line through rating 80 (10) and rating 999 (30) runs on below 80 instead of stopping
    // there: 10 + 20 * (60 - 80) / 919 = 9.5647.
    EXPECT_NEAR(t.GetTiming(60, BowlingLengthType::GOOD, ShotType::PERFECT, ChallengeDifficulty::Medium), 9.5647, 1e-3);
    EXPECT_EQ(t.GetTiming(500, BowlingLengthType::FULL, ShotType::PERFECT, ChallengeDifficulty::Medium), 0);

    // Rows act as thresholds on the count. A count of 3 passes both 1 and 2, and the later row's
    // 25 wins, so rows must stay in rising order. A count of 0 passes neither and gives 0.
    t._BoundryCondition_Boundry_ContainerList = {{"", 1, {{"", Tier::RARE, 10}}}, {"", 2, {{"", Tier::RARE, 25}}}};
    EXPECT_EQ(t.GetReducePercAfterBoundry(Tier::RARE, 3), 25);
    EXPECT_EQ(t.GetReducePercAfterBoundry(Tier::RARE, 1), 10);
    EXPECT_EQ(t.GetReducePercAfterBoundry(Tier::RARE, 0), 0);
    EXPECT_EQ(t.GetReducePercAfterBoundry(Tier::EPIC, 3), 0);

    // The two ranges overlap between 50 and 100. 75 lies in both and takes the later row's 8,
    // while 20 lies only in the first and takes 5. Unlike the boundary thresholds, a second
    // argument of 2 does not fall back to rows holding 1.
    t._WicketTR_Condtion_TierContainerList = {{"", 0, 100, 1, 5}, {"", 50, 150, 1, 8}};
    EXPECT_EQ(t.GetGainPercAfterWicekt(75, 1), 8);
    EXPECT_EQ(t.GetGainPercAfterWicekt(20, 1), 5);
    EXPECT_EQ(t.GetGainPercAfterWicekt(75, 2), 0);
}

TEST(ClassicTiming, ColliderGradesAndTimingShares) {
    ClassicTimingTables t;
    t._ColliderWiseTimingContainerList = {
        {"", ShotType::EARLY, 0, 40}, {"", ShotType::PERFECT, 40, 60}, {"", ShotType::LATE, 60, 100}};
    EXPECT_EQ(t.GetColliderWiseTiming(40), ShotType::EARLY); // first matching row
    EXPECT_EQ(t.GetColliderWiseTiming(50), ShotType::PERFECT);
    EXPECT_EQ(t.GetColliderWiseTiming(120), ShotType::MISS);
    // 80 is the midpoint of the LATE row, 60 to 100, hence a share of one half.
    EXPECT_FLOAT_EQ(t.GetActualShotPerc(80, ShotType::LATE), 0.5f);
    // This table has no TOO_EARLY row, yet the share is 0.5 and not 0, so the outer grades do not
    // depend on a row of their own.
    EXPECT_FLOAT_EQ(t.GetActualShotPerc(20, ShotType::TOO_EARLY), 0.5f);
    // PERFECT earns the full share even though 20 lies outside the 40 to 60 perfect row.
    EXPECT_FLOAT_EQ(t.GetActualShotPerc(20, ShotType::PERFECT), 1);
    EXPECT_FLOAT_EQ(t.GetActualShotPerc(20, ShotType::LEAVE), 0);

    // The static variant takes no table. TOO_LATE has half its share at 20 and TOO_EARLY the whole
    // of it at 50, while EARLY and LATE are both at one half at 70. PERFECT ignores the percentage
    // and MISS earns nothing.
    struct Case {
        ShotType type;
        float perc, share;
    } cases[] = {{ShotType::LATE, 70, 0.5f},  {ShotType::TOO_EARLY, 50, 1}, {ShotType::TOO_LATE, 20, 0.5f},
                 {ShotType::EARLY, 70, 0.5f}, {ShotType::PERFECT, 3, 1},    {ShotType::MISS, 50, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ClassicTimingTables::GetIndividualPer(c.type, c.perc), c.share) << mq::enumName(c.type);
}

TEST(ClassicTiming, SelectionGradesMultipliersAndPowerPlay) {
    ClassicTimingTables t;
    const int drive = static_cast<int>(BattingShotType::COVER_DRIVE);
    // The drive is listed under both OK and GOOD in zone 2. The lookup returns OK, the first grade
    // that lists it, so the order of the grades decides for a shot listed twice.
    t._ShotSelction_BowlingLength_Container.push_back(
        {"",
         BowlingLengthType::FULL,
         {{"", 2, {{"", ShotSelectionResult::OK, {drive}}, {"", ShotSelectionResult::GOOD, {drive}}}}}});
    EXPECT_EQ(t.GetShotSelectionResult(BowlingLengthType::FULL, 2, BattingShotType::COVER_DRIVE),
              ShotSelectionResult::OK);
    EXPECT_EQ(t.GetShotSelectionResult(BowlingLengthType::FULL, 2, BattingShotType::Pull), ShotSelectionResult::NA);
    EXPECT_EQ(t.GetShotSelectionResult(BowlingLengthType::SHORT, 2, BattingShotType::Pull), ShotSelectionResult::NA);

    // The multiplier is linear in the rating. Here 500 is halfway from 0.8 to 1.2 and gives 1, and
    // 1000 gives the full 1.2.
    t._ShotSelction_Multiplier_Difficulty_Container_List.push_back(
        {"",
         ChallengeDifficulty::Hard,
         {{"", ShotSelectionResult::GOOD, {{"", ShotParaMeterType::LOFT_HEIGHT, 0.8f, 1.2f}}}}});
    EXPECT_FLOAT_EQ(
        t.GetMultiPlier(ShotSelectionResult::GOOD, 500, ShotParaMeterType::LOFT_HEIGHT, ChallengeDifficulty::Hard), 1);
    EXPECT_FLOAT_EQ(
        t.GetMultiPlier(ShotSelectionResult::GOOD, 1000, ShotParaMeterType::LOFT_HEIGHT, ChallengeDifficulty::Hard),
        1.2f);
    // A grade without a row gives 1 and not 0, so multiplying by it leaves the shot parameter as
    // it was.
    EXPECT_FLOAT_EQ(
        t.GetMultiPlier(ShotSelectionResult::POOR, 1000, ShotParaMeterType::LOFT_HEIGHT, ChallengeDifficulty::Hard), 1);

    t._PowerPlay_Timing_Reduce_ShotParameter_Container_List.push_back(
        {"", ShotParaMeterType::GROUND_POWER, {{"", ShotType::PERFECT, 15}}});
    t._PowerPlay_Batsman_BallFace_Reduce_List.push_back({"", 20, 12});
    EXPECT_FLOAT_EQ(t.GetPopwerPlayReducePerc(ShotParaMeterType::GROUND_POWER, ShotType::PERFECT), 15);
    EXPECT_FLOAT_EQ(t.GetPopwerPlayReducePerc(ShotParaMeterType::GROUND_POWER, ShotType::LATE), 0);
    EXPECT_EQ(t.PowerPlayReduce_GetBallFaced(20), 12);
    EXPECT_EQ(t.PowerPlayReduce_GetBallFaced(7), 0);
}

TEST(ClassicTiming, GroundPowerKeepsItsFullValueForAStrongBatsman) {
    ClassicTimingTables t;
    // Power runs from 10 to 30 with the percentage: 50 gives 10 + 20 * 0.5 = 20, and 150 is held
    // at 100 and gives 30.
    t._MinGroundedPower = 10, t._MaxGroundedPower = 30;
    mq::Random random(5);
    for (int i = 0; i < 50; ++i) {
        EXPECT_FLOAT_EQ(t.GetPower(50, ShotType::PERFECT, 80, random), 20);
        EXPECT_FLOAT_EQ(t.GetPower(150, ShotType::LATE, 999, random), 30); // perc clamped
        // Only an imperfect grade from a weak batsman draws a random cut. With a base of 20, a cut
        // of up to 40 % leaves 12 to 20. The repeated draws test the bounds, not one lucky value.
        const float weak = t.GetPower(50, ShotType::LATE, 80, random);
        EXPECT_GE(weak, 20 * 0.6f - 1e-4f); // at most the 40 % cut
        EXPECT_LE(weak, 20);
    }
}

TEST(ClassicTiming, ShippedTablesCoverEveryDifficultyLengthGradeAndTier) {
    const auto t =
        ClassicTimingTables::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting" / "classic_timing.json");
    const ShotType grades[] = {ShotType::TOO_EARLY, ShotType::EARLY, ShotType::PERFECT, ShotType::LATE,
                               ShotType::TOO_LATE};
    for (auto diff : mq::enumValues<ChallengeDifficulty>()) {
        for (auto length : mq::enumValues<BowlingLengthType>()) {
            // A missing row would read as 0, so a positive window shows that the length, grade and
            // difficulty have an entry.
            for (auto grade : grades) EXPECT_GT(t.GetTiming(500, length, grade, diff), 0);
            // A better batsman gets a wider perfect window.
            EXPECT_GT(t.GetTiming(999, length, ShotType::PERFECT, diff),
                      t.GetTiming(80, length, ShotType::PERFECT, diff));
        }
        for (auto grade : {ShotSelectionResult::POOR, ShotSelectionResult::OK, ShotSelectionResult::GOOD,
                           ShotSelectionResult::IDEAL})
            for (auto parameter : mq::enumValues<ShotParaMeterType>())
                EXPECT_GT(t.GetMultiPlier(grade, 500, parameter, diff), 0);
    }
    for (auto grade : grades) {
        EXPECT_GE(t.GetPopwerPlayReducePerc(ShotParaMeterType::LOFT_DISTANCE, grade), 0);
        // The first collider row has to be the TOO_EARLY one, and its lower end has to belong to
        // it.
        EXPECT_EQ(t.GetColliderWiseTiming(t._ColliderWiseTimingContainerList[0]._MinPerc), ShotType::TOO_EARLY);
    }
    // A gap between two collider rows would come back as MISS. Steps of 0.5 are exact in a float,
    // so the loop does reach 100 itself.
    for (float perc = 0; perc <= 100; perc += 0.5f) EXPECT_NE(t.GetColliderWiseTiming(perc), ShotType::MISS) << perc;
    for (int overs : {2, 5, 10, 20, 50}) EXPECT_GT(t.PowerPlayReduce_GetBallFaced(overs), 0) << overs;
    for (auto tier : {Tier::COMMON, Tier::UNCOMMON, Tier::RARE, Tier::EPIC, Tier::LEGENDARY}) {
        EXPECT_GT(t.GetReducePercAfterBoundry(tier, 2), t.GetReducePercAfterBoundry(tier, 1));
        // Three boundaries is the last step: any later threshold up to 9 would make these two
        // differ.
        EXPECT_EQ(t.GetReducePercAfterBoundry(tier, 9), t.GetReducePercAfterBoundry(tier, 3));
    }
    EXPECT_GT(t.GetGainPercAfterWicekt(500, 1), t.GetGainPercAfterWicekt(5000, 1));
}

// Every catalogue shot is graded once in every batting zone of every length, and the grades
// read as a batsman would: the cut for the short ball wide of off, the pull at the body, the
// drive for the full ball in the corridor, the flick off the pads, and never a hook at a yorker.
TEST(ClassicTiming, TheShippedSelectionGradesEveryShotForEveryLengthAndZone) {
    const auto t =
        ClassicTimingTables::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting" / "classic_timing.json");
    mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
    const auto& catalogue = ShotDataContainer::shared();
    for (auto length : mq::enumValues<BowlingLengthType>())
        for (int zone = 1; zone <= 4; ++zone)
            for (const auto& row : catalogue._ShotdataContainrObjectList) {
                // Catalogue rows marked with no angle are left out and need no grade.
                if (row._MinAngle == ShotdataContainrObject::kNoAngle) continue;
                // NA stands for a missing length, zone or shot alike, so the message names all
                // three.
                EXPECT_NE(t.GetShotSelectionResult(length, zone, row._BattingShotType), ShotSelectionResult::NA)
                    << row.name << " " << mq::enumName(length) << " zone " << zone;
            }
    using L = BowlingLengthType;
    using S = BattingShotType;
    using G = ShotSelectionResult;
    struct Case {
        L length;
        int zone;
        S shot;
        G grade;
    };
    // The same shot changes grade with the ball: the pull is IDEAL to a short ball in zone 1 and
    // POOR to a full one in zone 3.
    for (const Case& c : {Case{L::SHORT, 4, S::Cut, G::IDEAL}, Case{L::SHORT, 1, S::Pull, G::IDEAL},
                          Case{L::FULL, 3, S::COVER_DRIVE, G::IDEAL}, Case{L::FULL, 1, S::FLick, G::IDEAL},
                          Case{L::FULL, 3, S::Pull, G::POOR}, Case{L::YORKER, 1, S::HOOK, G::POOR},
                          Case{L::SHORT, 2, S::COVER_DRIVE, G::POOR}})
        EXPECT_EQ(t.GetShotSelectionResult(c.length, c.zone, c.shot), c.grade)
            << mq::enumName(c.length) << " zone " << c.zone << " " << mq::enumName(c.shot);
}

// The computer's zone and shot for a length and a grade: only zones that grade a shot so,
// the upper cut only when every draw gives it, and nothing when no zone has the grade.
TEST(ClassicTiming, TheComputersZoneAndShotComeFromAZoneThatGradesTheShotSo) {
    const auto shipped =
        ClassicTimingTables::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting" / "classic_timing.json");
    mq::Random random(11);
    for (auto length : mq::enumValues<BowlingLengthType>())
        for (auto grade : {ShotSelectionResult::IDEAL, ShotSelectionResult::GOOD, ShotSelectionResult::OK,
                           ShotSelectionResult::POOR})
            for (int i = 0; i < 20; ++i) {
                const auto pick = shipped.BattingAIGetBattingGridAndShot(length, grade, random);
                ASSERT_TRUE(pick) << mq::enumName(length) << " " << mq::enumName(grade);
                // Grading returns the first grade listing a shot, so this fails if a zone also
                // lists the picked shot under an earlier grade.
                EXPECT_EQ(shipped.GetShotSelectionResult(length, pick->zone, pick->shot), grade);
            }

    ClassicTimingTables t;
    const int upper = static_cast<int>(BattingShotType::UpperCut), cut = static_cast<int>(BattingShotType::Cut);
    // Zone 1 has the GOOD grade but no shots, so it must not be chosen. Zone 2 offers the upper
    // cut beside another shot, and zone 3 offers nothing but the upper cut.
    t._ShotSelction_BowlingLength_Container.push_back({"",
                                                       BowlingLengthType::SHORT,
                                                       {{"", 1, {{"", ShotSelectionResult::GOOD, {}}}},
                                                        {"", 2, {{"", ShotSelectionResult::GOOD, {upper, cut}}}},
                                                        {"", 3, {{"", ShotSelectionResult::IDEAL, {upper, upper}}}}}});
    // An even pick between zone 2's two shots would give the upper cut about half the time. Fifty
    // cuts in a row show that it gives way to the alternative.
    for (int i = 0; i < 50; ++i) {
        const auto good = t.BattingAIGetBattingGridAndShot(BowlingLengthType::SHORT, ShotSelectionResult::GOOD, random);
        ASSERT_TRUE(good);
        EXPECT_EQ(good->zone, 2);
        EXPECT_EQ(good->shot, BattingShotType::Cut);
    }
    const auto ideal = t.BattingAIGetBattingGridAndShot(BowlingLengthType::SHORT, ShotSelectionResult::IDEAL, random);
    ASSERT_TRUE(ideal);
    EXPECT_EQ(ideal->shot, BattingShotType::UpperCut);
    // Both ways of finding nothing give an empty result: a length whose zones lack the grade, and
    // a length with no row at all.
    EXPECT_FALSE(t.BattingAIGetBattingGridAndShot(BowlingLengthType::SHORT, ShotSelectionResult::POOR, random));
    EXPECT_FALSE(t.BattingAIGetBattingGridAndShot(BowlingLengthType::FULL, ShotSelectionResult::GOOD, random));
}

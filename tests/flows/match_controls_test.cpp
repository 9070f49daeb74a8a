// The bat and the ball by touch, under each batting control from either camera: one
// exhibition a row of the table, played by the bot through the match's own settings, each
// to its result within the Laws, the ball seen on the bat in the frame each stroke meets it.

#include "bot_match_steps.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

struct Row {
    const char* camera;
    std::uint64_t seed;
};

/// What one ball came to, in the words a scorer would use.
std::set<std::string> resultsOf(const playtest::BallRecord& b) {
    std::set<std::string> out;
    const int off = b.runs - (b.extra == "none" ? 0 : 1);
    if (b.extra != "none") out.insert(b.extra);
    if (b.wicket != "none") out.insert("wicket");
    if (b.boundary) out.insert(b.boundary == 4 ? "four" : "six");
    if (b.extra == "none" && b.wicket == "none" && b.runs == 0) out.insert("dot");
    if (!b.boundary && b.wicket == "none" && off >= 1 && off <= 3) out.insert("runs");
    if (b.byes) out.insert("byes");
    if (b.stroke != "none") out.insert(b.stroke);
    return out;
}

/// Exhibitions from each camera under the control: in each the user bats with it from that camera and the
/// bat meets the ball; over all of them he bats with either hand, bowls pace and spin, and the balls come
/// to every common result.
void playTheControl(const char* control, std::initializer_list<Row> rows) {
    std::set<std::string> results, userHands, userBowls;
    std::vector<float> contacts;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(control) + " from the " + row.camera + " camera, seed " + std::to_string(row.seed));
        playtest::BotPlan plan{flow::kOvers, "medium"};
        plan.control = control;
        plan.camera = row.camera;
        const flow::Played played = flow::playOneMatch(row.seed, playtest::Skill::Average, plan);
        flow::expectTheLaws(played);
        int batted = 0, met = 0, bowled = 0;
        for (const auto& b : played.balls) {
            for (const auto& r : resultsOf(b)) results.insert(r);
            if (b.contact) contacts.push_back(*b.contact);
            if (!b.userBatting) {
                ++bowled;
                userBowls.insert(b.bowlerStyle);
                continue;
            }
            // Every ball the user faced was played under the row's control and camera.
            EXPECT_EQ(b.control, control);
            EXPECT_EQ(b.camera, row.camera);
            ++batted;
            userHands.insert(b.hand);
            met += b.stroke == "clean" || b.stroke == "edge";
        }
        EXPECT_GT(batted, 0);
        EXPECT_GT(met, 0) << "the bat never met the ball";
        EXPECT_GT(bowled, 0);
    }
    EXPECT_EQ(userHands, (std::set<std::string>{"left", "right"}));
    EXPECT_EQ(userBowls, (std::set<std::string>{"pace", "spin"}));
    for (const char* r : {"dot", "runs", "four", "six", "wide", "clean", "edge", "miss", "wicket"})
        EXPECT_TRUE(results.count(r)) << "no ball came to " << r;
    // Whoever bats, in the frame in which the stroke meets the ball the picture shows it on the bat.
    flow::expectTheBallOnTheBat(contacts, 20);
}

} // namespace

TEST(SwipeControls, FromEitherCameraWithEitherHandAndEveryCommonResult) {
    playTheControl("SWIPE", {{"PRO", 1}, {"BOWLER", 2}, {"PRO", 7}});
}

TEST(JoystickControls, FromEitherCameraWithEitherHandAndEveryCommonResult) {
    playTheControl("JOYSTICK", {{"PRO", 4}, {"BOWLER", 5}, {"BOWLER", 6}, {"BOWLER", 9}});
}

// The fielders' animation rows: read from the clips, with height bands that leave no gap,
// hands that meet the ball where the rows say, and the events that carry the flow.
#include "match/bowling/bowler_data_scriptable.h"
#include "match/fielding/fielder_data_scriptable.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

using namespace match;
using Type = FielderAnimationType;
namespace clip_event = mq::players::clip_event;

namespace {

// These three families are tested differently. The catches and the stops must each cover a height
// range together, while the pick-ups are checked for their rows, clips and contacts, with only
// RUN_PICK_UP_RIGHT tested for a gap.
const std::vector<Type> kCatches{Type::NORMAL_CATCH,    Type::HEIGHTCATCH, Type::HEIGHTCATCH_2,
                                 Type::HIGH_DIVE_CATCH, Type::LOW_CATCH,   Type::RUN_AND_DIVE_CATCH};
const std::vector<Type> kStops{Type::GROUND_PICK_UP, Type::BOUNCE_PICK_UP};
const std::vector<Type> kPickUps{Type::RUN_PICK_UP_RIGHT, Type::RUN_PICK_UP_LEFT, Type::GROUND_SLIDE,
                                 Type::GROUND_SLIDE_LEFT, Type::TWO_HAND_GROUND_PICK_UP};

/// The part of [from, to] that a family's bands leave uncovered, or -1 when they cover it all.
float firstGap(const std::vector<Type>& family, float from, float to) {
    // Sweeps upwards through the bands from `from`. With bands 0 to 0.4 and 0.5 to 0.9, the second
    // starts above the 0.4 already covered, so 0.4 comes back as the start of the gap.
    const auto& data = FielderDataScriptable::shared();
    std::vector<std::pair<float, float>> bands;
    for (Type t : family) {
        auto* row = data.GetFielderAnimationContainer(t);
        bands.push_back({row->_MinY, row->_MaxY});
    }
    // The sweep needs the bands in order of their lower edge; unsorted, a band listed early but
    // lying high would look like a gap.
    std::sort(bands.begin(), bands.end());
    float reached = from;
    for (auto [lo, hi] : bands) {
        // The small tolerance lets two bands that share an edge count as touching when rounding
        // sets them slightly apart.
        if (lo > reached + 1e-5f) return reached;
        // Taking the larger value keeps a band nested inside another from pulling the covered
        // height back down: after 0 to 0.9, a band of 0.2 to 0.5 leaves it at 0.9.
        reached = std::max(reached, hi);
    }
    return reached + 1e-5f >= to ? -1.f : reached;
}

// Returns the first entry of the type, or null when there is none. The pointer leads into the list
// itself, so the caller does not own it.
const PickPointContainer* pickPoint(Type t) {
    for (auto& p : fielderPickPoints())
        if (p._FielderAnimationType == t) return &p;
    return nullptr;
}

// A file that cannot be opened gives an empty string here, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(FielderRows, EveryReachTestHasItsRowAndPickPointReadFromTheClip) {
    const auto& data = FielderDataScriptable::shared();
    for (const auto* family : {&kCatches, &kStops, &kPickUps})
        for (Type t : *family) {
            // The row, its clip and its pick point are asserted before use because the checks
            // below dereference all three.
            auto* row = data.GetFielderAnimationContainer(t);
            ASSERT_TRUE(row) << mq::enumName(t);
            ASSERT_TRUE(row->_Clip) << mq::enumName(t);
            ASSERT_TRUE(pickPoint(t)) << mq::enumName(t);
            float contact = row->_Clip->eventTime(clip_event::kBallInHand);
            ASSERT_GT(contact, 0) << mq::enumName(t);
            // The row's contact time must agree with the ball-in-hand event in its clip, so moving
            // the event without the row following it fails here.
            EXPECT_NEAR(row->contactTime(), contact, 1e-4f) << mq::enumName(t);
            EXPECT_LT(row->_MinY, row->_MaxY) << mq::enumName(t);
        }
    EXPECT_EQ(data.GetFielderAnimationContainer(Type::DIVE_CATCH), nullptr);
    // The left-hand pick-ups are the right-hand ones mirrored.
    EXPECT_NEAR(pickPoint(Type::RUN_PICK_UP_LEFT)->_PickPoint.x, -pickPoint(Type::RUN_PICK_UP_RIGHT)->_PickPoint.x,
                1e-3f);
    EXPECT_FALSE(data.appealAnims.empty() || data.celebrationAnims.empty() || data.frustrationAnims.empty());
    ASSERT_TRUE(data._ClipThrowCollect && data._RightTurnAnim);
    EXPECT_GT(data._PickPerc, 0);
    EXPECT_LT(data._PickPerc, 1);
}

TEST(FielderRows, HeightBandsLeaveNoGapAndHoldTheirOwnHand) {
    EXPECT_EQ(firstGap(kCatches, 0.1f, 2.9f), -1.f);
    EXPECT_EQ(firstGap(kStops, 0.f, 0.9f), -1.f);
    // A family of one: this band has to reach from the ground to 0.5 by itself, with no neighbour
    // to fill in.
    EXPECT_EQ(firstGap({Type::RUN_PICK_UP_RIGHT}, 0.f, 0.5f), -1.f);
    const auto& data = FielderDataScriptable::shared();
    for (const auto* family : {&kCatches, &kStops})
        for (Type t : *family) {
            auto* row = data.GetFielderAnimationContainer(t);
            float hand = pickPoint(t)->_PickPoint.y;
            // The hand may sit up to 5 cm below its band but not above the top. For a band of 0.5
            // to 0.9, a hand at 0.46 passes and one at 0.91 fails.
            EXPECT_GE(hand, row->_MinY - 0.05f) << mq::enumName(t);
            EXPECT_LE(hand, row->_MaxY) << mq::enumName(t);
        }
}

TEST(FielderClips, TheReleaseFiresOnceAfterTheContactInEveryClipThatThrows) {
    // Registered before the controller is read, because the reader's callback looks the clips up
    // by name.
    mq::players::registerPlayerClips();
    struct Case {
        const char* state;
        int releases;
    };
    // The slide to the right ends on the grass and is followed by the throw; the one to the left throws.
    const Case cases[] = {{"Throw", 1},         {"PICKUPTHROW_RIGHT", 1}, {"PICKUPTHROW_LEFT", 1},
                          {"TwoHandPickUp", 1}, {"GroundSlideLeft", 1},   {"GroundSlide", 0},
                          {"CatchChest", 0},    {"GroundPickUp", 0},      {"FielderStumping", 0}};
    std::string text = readFile(std::string(MQ_CONTENT_DIR) + "/clips/players/fielder.controller.xml");
    // Clip names in the controller carry a "players/" prefix of eight characters, which is cut off
    // for the lookup; a name without it resolves to null.
    auto controller = mq::readController(text, "fielder.controller.xml", [](std::string_view n) -> mq::ClipPtr {
        return n.substr(0, 8) == "players/" ? mq::players::playerClip(n.substr(8)) : nullptr;
    });
    for (const Case& c : cases) {
        // A new world and fielder for every state, so no event or pose carries over from the
        // previous case.
        mq::World world;
        mq::AnimationSystem system{world};
        mq::Object& fielder = world.create("fielder");
        mq::Skeleton::build(fielder);
        auto& animator = fielder.addComponent<mq::Animator>();
        animator.setController(controller);
        std::vector<std::string> events;
        auto listening = animator.clipEvent.subscribe([&](const mq::ClipEvent& e) { events.push_back(e.name); });
        animator.play(c.state);
        // Fast, in long frames: each event must still fire exactly once.
        animator.setSpeed(3);
        // Forty frames of 0.1 s at triple speed play 12 s of clip time, 0.3 s per frame, so
        // several events can fall within one frame.
        for (int i = 0; i < 40; ++i) world.frame(0.1f, false);
        int releases = 0, stumpHits = 0;
        bool contactFirst = false, contact = false;
        for (auto& e : events) {
            if (e == clip_event::kBallInHand) contact = true;
            if (e == clip_event::kFielderRelease) {
                ++releases;
                // "Throw" needs no contact before its release; any other state must have shown one
                // earlier in the event list. Wrapping the name in a string compares the text, not
                // the pointers.
                contactFirst = c.state == std::string("Throw") || contact;
            }
            stumpHits += e == clip_event::kFielderStumpHit;
        }
        EXPECT_EQ(releases, c.releases) << c.state;
        // Without a release the flag stays false, so it is tested only where one is expected.
        if (c.releases) { EXPECT_TRUE(contactFirst) << c.state; }
        EXPECT_EQ(stumpHits, c.state == std::string("FielderStumping") ? 1 : 0) << c.state;
    }
}

TEST(FielderClips, TheHandIsOnTheBallAtTheContactFrameOfEveryRow) {
    // A fielder put where the reach tests put his root, facing the pitch, and played
    // through his own controller to the contact: his hand is on the sample he went for.
    mq::players::registerPlayerClips();
    std::string text = readFile(std::string(MQ_CONTENT_DIR) + "/clips/players/fielder.controller.xml");
    auto controller = mq::readController(text, "fielder.controller.xml", [](std::string_view n) -> mq::ClipPtr {
        return n.substr(0, 8) == "players/" ? mq::players::playerClip(n.substr(8)) : nullptr;
    });
    const auto& data = FielderDataScriptable::shared();
    for (const auto* family : {&kCatches, &kStops, &kPickUps})
        for (Type t : *family) {
            auto* row = data.GetFielderAnimationContainer(t);
            bool left = t == Type::RUN_PICK_UP_LEFT || t == Type::GROUND_SLIDE_LEFT;
            // Aims at the middle of the band, with its top capped at 2.8: a band of 2.2 to 3.4
            // gives 0.5 * (2.2 + 2.8) = 2.5.
            const mq::Vec3 ball{20, 0.5f * (row->_MinY + std::min(row->_MaxY, 2.8f)), 30};
            mq::Quat facing = mq::lookRotation(mq::normalized(mq::Vec3(-ball.x, 0, -ball.z)));
            mq::World world;
            mq::AnimationSystem system{world};
            mq::Object& fielder = world.create("fielder");
            // Subtracting the turned pick point places the root so that root plus pick point is
            // exactly the ball. Any distance left at the contact is therefore a mismatch between
            // the pick point and the clip's pose.
            fielder.setPosition(ball - facing * pickPoint(t)->_PickPoint);
            fielder.setRotation(facing);
            auto& skeleton = mq::Skeleton::build(fielder);
            auto& animator = fielder.addComponent<mq::Animator>();
            animator.setController(controller);
            // Only the left slide is played with MIRROR set; the left run pick-up is also measured
            // at the left hand, but without the flag.
            animator.setBool("MIRROR", t == Type::GROUND_SLIDE_LEFT);
            animator.play(row->_AnimStringName);
            // The clip at its contact frame, reached in ordinary frames.
            constexpr float kFrame = 1.f / 240;
            // Rounding to the nearest frame stops within half a frame, about 2 ms, of the contact;
            // a contact at 0.5 s takes 120 frames.
            int frames = static_cast<int>(std::lround(row->contactTime() / kFrame));
            for (int i = 0; i < frames; ++i) world.frame(kFrame, false);
            mq::Vec3 hand = skeleton.bone(left ? mq::HumanBone::PropL : mq::HumanBone::PropR)->position();
            EXPECT_LT(mq::distance(hand, ball), 0.08f)
                << mq::enumName(t) << " hand " << hand.x << "," << hand.y << "," << hand.z;
        }
}

TEST(FielderTuning, EveryRatingReactsAndRunsWithinTheFieldersRange) {
    // The offline side's rating (100) included: every rating has a reaction and a speed.
    const auto& asset = BowlerDataScriptable::shared();
    // Takes both ends of the scale and the neighbours 249/250 and 749/750, so a jump between
    // either pair is checked on both sides.
    for (int tr : {0, 100, 249, 250, 500, 749, 750, 1000}) {
        EXPECT_GE(asset.GetDecsionDelay(tr), 0.15f) << tr;
        EXPECT_LE(asset.GetDecsionDelay(tr), 0.5f) << tr;
        EXPECT_GE(asset.GetFielderSpeed(tr), 5.f) << tr;
        EXPECT_LE(asset.GetFielderSpeed(tr), 7.5f) << tr;
    }
    // The ranges alone would accept one delay for everybody; this requires the weaker fielder to
    // react later.
    EXPECT_GT(asset.GetDecsionDelay(100), asset.GetDecsionDelay(1000));
}

/*
 * Checks keyframe curves first, then the clip and controller readers that turn XML text into
 * animation data. The curve tests compare evaluation against hand-picked keys, wrap modes and
 * search hints kept by the caller. The clip tests parse small inline documents, read the results
 * back, and follow a pose target through the humanoid rig to a hand position. Rejected documents
 * must raise AnimationFileError with a message that starts with the file name and line. The last
 * test goes through the shared asset store with sample content, registering the animation module
 * before the first lookup.
 */
#include "platform/animation/animation_assets.h"
#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace mq;

TEST(Curves, ExactAtKeysSmoothBetweenAndWrapped) {
    AnimationCurve c;
    // Keys added out of order, with values that would be rounded by a careless formula.
    c.addKey(0.7f, 0.1f);
    c.addKey(0.f, 0.3f);
    c.addKey(0.35f, 1.0f / 3.0f);
    for (auto& k : c.keys()) EXPECT_EQ(c.evaluate(k.time), k.value);
    // 0.5 lies between the keys at 0.35 and 0.7, so the value has to fall strictly between 1/3 and
    // 0.1.
    float mid = c.evaluate(0.5f);
    EXPECT_LT(mid, 1.0f / 3.0f);
    EXPECT_GT(mid, 0.1f);
    // No overshoot past a peak (flat tangent there).
    for (float t = 0; t <= 0.7f; t += 0.01f) EXPECT_LE(c.evaluate(t), 1.0f / 3.0f + 1e-6f);

    struct Case {
        WrapMode wrap;
        float t, expected;
    };
    // On this line the value equals the time, so each expected number is simply the wrapped time:
    // 1.25 loops to 1.25 - 1 = 0.25 and ping-pongs to 2 - 1.25 = 0.75, while -0.25 loops to 0.75.
    AnimationCurve line;
    line.addKey(0, 0, TangentMode::Linear);
    line.addKey(1, 1, TangentMode::Linear);
    for (Case k : {Case{WrapMode::Clamp, 1.5f, 1.f}, Case{WrapMode::Loop, 1.25f, 0.25f},
                   Case{WrapMode::PingPong, 1.25f, 0.75f}, Case{WrapMode::Loop, -0.25f, 0.75f}}) {
        // Both sides are set because the cases leave the key range at both ends: -0.25 is governed
        // by preWrap, the others by postWrap.
        line.preWrap = line.postWrap = k.wrap;
        EXPECT_NEAR(line.evaluate(k.t), k.expected, 1e-5f) << enumName(k.wrap) << " at " << k.t;
    }
    AnimationCurve step;
    step.addKey(0, 2, TangentMode::Constant);
    step.addKey(1, 5, TangentMode::Constant);
    // A constant key holds its value right up to the next key, and the next key's value takes over
    // exactly at its own time.
    EXPECT_EQ(step.evaluate(0.99f), 2.f);
    EXPECT_EQ(step.evaluate(1.f), 5.f);
}

TEST(Curves, HintedEvaluationGivesTheSearchedValue) {
    // A hint kept by the caller only shortens the search: whatever it holds, and however
    // time moves (on, back, wrapped, onto a key, past the ends), the value is the same bit for bit.
    KeyCurve<Vec4> c;
    // Twelve keys from 0 to 1.1. The constant key at index 7 puts a jump at 0.8 among the smooth
    // segments, where picking a neighbouring segment would change the value.
    for (int i = 0; i < 12; ++i)
        c.addKey(0.1f * i, Vec4(std::sin(float(i)), 0.5f * i, -0.25f * i, 1),
                 i == 7 ? TangentMode::Constant : TangentMode::Smooth);
    const float times[] = {0.f,   0.05f, 0.1f, 0.1f,  0.33f, 0.7f, 0.75f, 0.5f, 1.1f,
                           1.25f, -0.3f, 2.7f, 0.69f, 0.71f, 1.f,  0.9f,  3.3f};
    for (WrapMode wrap : {WrapMode::Clamp, WrapMode::Loop, WrapMode::PingPong}) {
        c.preWrap = c.postWrap = wrap;
        // Valid indices are 0 to 11, so -5, 12 and 1000 are out of range and must be tolerated as
        // a starting hint.
        for (int start : {-5, 0, 3, 11, 12, 1000}) {
            // The hint is passed by reference and carried through the whole list of times, so
            // later lookups start from what the previous one left behind, not from the start
            // value.
            int hint = start;
            for (float t : times) {
                Vec4 want = c.evaluate(t), got = c.evaluate(t, hint);
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(got[i], want[i]) << enumName(wrap) << " from hint " << start << " at " << t;
                // Whatever came in, the hint left behind is back within 0 to size(), with size()
                // itself allowed.
                EXPECT_GE(hint, 0);
                EXPECT_LE(hint, c.size());
            }
        }
    }
    // With one key there is no segment to search: the key's value is returned even for a time
    // before it and a hint of 7.
    KeyCurve<Vec4> one;
    one.addKey(0.5f, Vec4(2));
    int hint = 7;
    EXPECT_EQ(one.evaluate(0.1f, hint), Vec4(2));
}

TEST(Clips, FileReadsTracksCurvesEventsAndPosesByTargets) {
    auto clip = readClip(R"(<clip name="reach" length="1" loop="true">
  <track path="" property="position"> <key t="0" v="0 0 0"/> <key t="1" v="0 0 2" tangent="linear"/> </track>
  <curve name="CatchCurve"> <key t="0" v="0"/> <key t="1" v="1" in="1" out="1"/> </curve>
  <event t="0.5" name="Catch" arg="2"/>
  <pose t="0.5"> <target bone="hand_r" position="0.4 1.2 0.3"/> <target bone="foot_l" position="-0.1 0.07 0.2"/> </pose>
</clip>)",
                         "reach.clip.xml");
    EXPECT_EQ(clip->name, "reach");
    EXPECT_TRUE(clip->loop);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].intArgument(), 2);
    EXPECT_EQ(clip->eventTime("Catch"), 0.5f);
    // Evaluated exactly on the key at t = 1, hence the exact comparison; the clip loops, yet its
    // end does not wrap round to the 0 at the start.
    EXPECT_EQ(clip->floatAt("CatchCurve", 1), 1.f);
    // The contact point comes out of the clip: where the hand was placed.
    Vec3 hand = bonePositionAt(*clip, Rig::humanoid(), "hand_r", 0.5f);
    EXPECT_NEAR(distance(hand, Vec3(0.4f, 1.2f, 0.3f)), 0, 1e-3f);
    // The final argument asks for the mirrored pose: the target given for hand_r shows up on
    // hand_l with x negated, 0.4 becoming -0.4, and y and z kept.
    Vec3 mirroredHand = bonePositionAt(*clip, Rig::humanoid(), "hand_l", 0.5f, true);
    EXPECT_NEAR(distance(mirroredHand, Vec3(-0.4f, 1.2f, 0.3f)), 0, 1e-3f);
}

TEST(Clips, BadContentNamesFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"<clip name=\"a\">\n  <track path=\"x\" property=\"colour\"><key t=\"0\" v=\"1\"/></track>\n</clip>",
         "a.clip.xml:2: property must be"},
        {"<clip name=\"a\" length=\"1\">\n\n  <event t=\"0.5\" nme=\"Throw\"/>\n</clip>",
         "a.clip.xml:3: <event> has no attribute \"nme\""},
        {"<clip name=\"a\" length=\"1\">\n  <pose t=\"0\"><target bone=\"knee_l\" position=\"0 0 0\"/></pose>\n</clip>",
         "a.clip.xml:2: targets are"},
        {"<clip name=\"a\"", "a.clip.xml:1:"},
    };
    for (auto& c : cases) {
        // Reaching ADD_FAILURE means the reader accepted bad text. In the handler, rfind with
        // position 0 can match only at the start, so a result of 0 is a prefix test and the rest
        // of the message stays free to change.
        try {
            readClip(c.text, "a.clip.xml");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AnimationFileError& e) { EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what(); }
    }
    // Stands in for the clip library and knows just "idle". Null means not found, which the reader
    // has to report as a "no clip" error at the state's line.
    auto clips = [](std::string_view n) -> ClipPtr {
        if (n != "idle") return nullptr;
        auto c = std::make_shared<AnimationClip>();
        c->name = "idle";
        c->length = 1;
        return c;
    };
    // The faults here are in references rather than syntax: a transition to an undeclared state, a
    // misspelt clip name, and a "greater" condition on a trigger, which has no number to compare.
    const Case controllers[] = {
        {"<controller name=\"c\">\n<layer name=\"base\">\n<state name=\"Idle\" clip=\"idle\"/>\n<transition "
         "from=\"Idle\" "
         "to=\"Run\"/>\n</layer>\n</controller>",
         "c.controller.xml:4: no state \"Run\""},
        {"<controller name=\"c\">\n<layer name=\"base\">\n<state name=\"Idle\" "
         "clip=\"idel\"/>\n</layer>\n</controller>",
         "c.controller.xml:3: no clip \"idel\""},
        {"<controller name=\"c\">\n<parameter name=\"Go\" type=\"trigger\"/>\n<layer name=\"base\">\n<state "
         "name=\"Idle\" "
         "clip=\"idle\"/>\n<transition from=\"*\" to=\"Idle\"><if parameter=\"Go\" "
         "greater=\"1\"/></transition>\n</layer>\n"
         "</controller>",
         "c.controller.xml:5: a bool or trigger"},
    };
    for (auto& c : controllers) {
        try {
            readController(c.text, "c.controller.xml", clips);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AnimationFileError& e) { EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what(); }
    }
}

TEST(Clips, SampleFilesInContentLoad) {
    registerAnimationModule();
    auto controller = AnimationAssets::controller("samples/sample_figure");
    ASSERT_TRUE(controller);
    EXPECT_GE(controller->layers[0].states.size(), 2u);
    auto clip = AnimationAssets::clip("samples/sample_wave");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length, 0);
    // Compares addresses, so two equal copies of the clip would fail.
    EXPECT_EQ(Assets::shared().find<AnimationClip>("samples/sample_wave"), clip.get()); // one clip, both ways
    EXPECT_FALSE(AnimationAssets::clip("no_such_clip"));
    // The loaded assets are reached through static calls and would outlive this test, so they are
    // dropped here.
    AnimationAssets::clear();
}

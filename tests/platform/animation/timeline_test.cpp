/*
 * Plays a ten-second timeline and records what it reports, in order, in a log of strings. The
 * fixture helper registers the clips, parses the XML, puts a Timeline on a new object and
 * subscribes to its started, stopped and marker events. The tests then drive time with run() or
 * jump with skipToNextSection(), and compare the log, the clock and the bound actor. Several
 * expectations are checked straight after a call with no frame between, because play(), stop() and
 * skipping must report before they return.
 */
#include "animation_fixture.h"

#include "platform/animation/timeline.h"

#include <string>
#include <vector>

using namespace mq;
using mq::testing::AnimationFixture;

namespace {
// Markers sit at 0, 2, 5 and 9, and the sections start at 0 and 4, so a skip from 1 lands on 4 and
// a skip from 4 finds no later start. The group name BATSMAN is the key that bind() and
// setTrackActive() use.
const char* kToss = R"(<timeline name="toss" length="10">
  <group/>
  <group name="BATSMAN">
    <track name="walk" kind="animation"> <clip clip="walk" start="0" duration="10"/> </track>
    <track name="show" kind="activation" path="box"> <on start="0" end="4"/> </track>
  </group>
  <marker t="0" text="START_UI" value="1"/>
  <marker t="2" text="TOSS_UI"/>
  <marker t="5" text="PITCH"/>
  <marker t="9" text="LAST"/>
  <section name="fly" start="0" end="4"/>
  <section name="pitch" start="4" end="8"/>
</timeline>)";
} // namespace

// A test may call timeline() more than once; the timelines made this way write to the same log, so
// counts taken from it cover them together.
class Timelines : public AnimationFixture {
protected:
    Timeline& timeline(const char* xml = kToss) {
        // The clips must be registered before the XML is read, since the lambda below looks them
        // up in clips_ during parsing.
        clip("walk", 10, false, 10);
        clip("idle", 1, true);
        auto asset =
            readTimeline(xml, "toss.timeline.xml", [this](std::string_view n) { return clips_[std::string(n)]; });
        Object& holder = world.create("cutscene");
        auto& t = holder.addComponent<Timeline>();
        t.setAsset(asset);
        subs.push_back(t.started.subscribe([this](Timeline&) { log.push_back("started"); }));
        subs.push_back(t.stopped.subscribe([this](Timeline&) { log.push_back("stopped"); }));
        subs.push_back(t.marker.subscribe([this](const TimelineMarker& m) { log.push_back(m.text); }));
        return t;
    }
    std::vector<std::string> log;
    // Declared after log and therefore destroyed before it, so the subscriptions go before the
    // strings their handlers append to.
    std::vector<Subscription> subs;
};

TEST_F(Timelines, StartedComesFirstThenMarkersInOrderAndOneStop) {
    Timeline& t = timeline();
    t.play();
    // No frame has run yet: play() itself reports the start and then the marker at time 0.
    EXPECT_EQ(log, (std::vector<std::string>{"started", "START_UI"}));
    run(3.f);
    // The markers at 5 and 9 and the end all fall within this call, and must still come out one by
    // one in time order.
    run(20.f); // one long frame over the rest
    EXPECT_EQ(log, (std::vector<std::string>{"started", "START_UI", "TOSS_UI", "PITCH", "LAST", "stopped"}));
    EXPECT_FALSE(t.playing());
    // The timeline has already ended by itself, so this stop must add nothing to the six entries.
    t.stop();
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(Timelines, StopWhilePausedIsSynchronousAndReportedOnce) {
    Timeline& t = timeline();
    // Starts inactive so that the checks below can tell that play() switched it on and stop()
    // switched it off again.
    Object& camera = world.createInactive("cutscene camera");
    t.camera = &camera;
    Animator& batsman =
        animated(R"(<controller name="c"><layer name="base"><state name="Idle" clip="idle"/></layer></controller>)");
    t.bind("BATSMAN", &batsman.object());
    int anyStops = 0;
    // Listens across timelines rather than on this one, to show that the shared event also fires
    // once per stop.
    auto sub = Timeline::anyStopped().subscribe([&](Timeline&) { ++anyStops; });
    t.play();
    EXPECT_TRUE(camera.activeSelf()); // its own camera, while it plays
    run(3.f);
    // The timeline has the actor: it walks by the timeline's clip, its animator stands still.
    EXPECT_TRUE(batsman.held());
    // The walk clip moves the box one unit per second, so three seconds put it at x = 3; the
    // animator's own state stays at normalized time 0 meanwhile.
    EXPECT_NEAR(box(batsman).localPosition().x, 3.f, 1e-4f);
    EXPECT_NEAR(batsman.currentState().normalizedTime, 0.f, 1e-6f);
    t.setPaused(true);
    // Two seconds pass while paused; had they counted, the box would be at 5.
    run(2.f);
    EXPECT_NEAR(box(batsman).localPosition().x, 3.f, 1e-4f);
    t.stop();
    EXPECT_EQ(log.back(), "stopped");
    EXPECT_FALSE(t.playing());
    EXPECT_FALSE(batsman.held()); // given back within stop()
    EXPECT_FALSE(camera.activeSelf());
    t.stop();
    // The animator needs a frame after its release to pose the box again, which brings x from 3
    // back to 0.
    run(1.f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "stopped"), 1);
    EXPECT_EQ(anyStops, 1);
    EXPECT_NEAR(box(batsman).localPosition().x, 0.f, 1e-4f); // its own animator poses it again
    EXPECT_TRUE(box(batsman).activeSelf());                  // the activation was reverted
}

TEST_F(Timelines, SkipFiresPassedMarkersAndEndsWithNoLaterSection) {
    Timeline& t = timeline();
    t.play();
    run(1.f);
    t.skipToNextSection(); // to 4: passes TOSS_UI
    EXPECT_EQ(log, (std::vector<std::string>{"started", "START_UI", "TOSS_UI"}));
    EXPECT_NEAR(t.time(), 4.0, 1e-9);
    EXPECT_TRUE(t.playing());
    t.skipToNextSection(); // no later section: the rest, then the end
    EXPECT_EQ(log, (std::vector<std::string>{"started", "START_UI", "TOSS_UI", "PITCH", "LAST", "stopped"}));
    EXPECT_FALSE(t.playing());
}

TEST_F(Timelines, HandlersMayStartAnotherTimelineOrReplayThisOne) {
    Timeline& first = timeline();
    Timeline& second = timeline();
    int secondStarts = 0;
    auto a = second.started.subscribe([&](Timeline&) { ++secondStarts; });
    // A chain: the end of one piece starts the next, from inside the stop handler.
    auto chain = first.stopped.subscribe([&](Timeline&) { second.play(); });
    // A marker handler that stops its own timeline and plays it again.
    bool replayed = false;
    // The replay begins at 4, beyond the marker at 2 that triggered it, and the flag limits it to
    // one. The handler runs while the timeline is still reporting markers, so play() must cope
    // with being re-entered.
    auto replay = second.marker.subscribe([&](const TimelineMarker& m) {
        if (m.text == "TOSS_UI" && !replayed) {
            replayed = true;
            second.play(4);
        }
    });
    first.play();
    // Exactly the length of the first timeline: its end starts the second through the chain
    // handler, all within this run.
    run(10.f);
    EXPECT_FALSE(first.playing());
    EXPECT_TRUE(second.playing());
    EXPECT_EQ(secondStarts, 1);
    run(2.f); // second reaches TOSS_UI, which replays it from 4
    EXPECT_EQ(secondStarts, 2);
    // Still 4 after the run, so the frame that fired the marker does not also advance the replay.
    EXPECT_NEAR(second.time(), 4.0, 1e-9);
    // Six seconds remain from 4 to 10, so this run is long enough to finish the replay.
    run(10.f);
    EXPECT_FALSE(second.playing());
    EXPECT_EQ(std::count(log.begin(), log.end(), "stopped"), 3); // first, second's first run, second's second run
}

TEST_F(Timelines, TracksSwitchOffAndFilesReportLines) {
    Timeline& t = timeline();
    Animator& batsman =
        animated(R"(<controller name="c"><layer name="base"><state name="Idle" clip="idle"/></layer></controller>)");
    t.bind("BATSMAN", &batsman.object());
    // Only the animation track is switched off; the group stays bound and its activation track
    // stays on. The animator not being held shows that holding comes from the animation track.
    t.setTrackActive("BATSMAN", "walk", false);
    t.play();
    run(3.f);
    EXPECT_FALSE(batsman.held());
    try {
        // The lookup returns null for any name, so the clip reference on the third line of the
        // text is the one that fails.
        readTimeline(
            "<timeline name=\"x\">\n<group>\n<track name=\"a\" kind=\"animation\"><clip clip=\"nope\"/></track>\n"
            "</group>\n</timeline>",
            "x.timeline.xml", [](std::string_view) { return ClipPtr(); });
        ADD_FAILURE();
    } catch (const AnimationFileError& e) { EXPECT_EQ(std::string(e.what()), "x.timeline.xml:3: no clip \"nope\""); }
}

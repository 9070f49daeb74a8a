// The action replays of a four, a six and a wicket, met in exhibitions that the bot plays
// and handled by touch: each plays, is scrubbed on its slider (which pauses it), resumes
// from its play button and hands the match back once. At the moment the bat met the ball
// the replay shows ball and bat where they were live; while the replay camera rides with
// the ball it keeps the ball in its picture and stands inside the boards, above the grass.

#include "bot_match_steps.h"

#include <cmath>
#include <fmt/format.h>

namespace {

/// The replay panel's slider is this wide on the 1920-unit canvas.
constexpr float kSliderUnits = 1032;
/// The boards that stop the ball stand at this radius; the replay camera stays inside them.
constexpr float kBoardsRadius = 85.5f;
constexpr double kStep = 0.1;
/// Game seconds that a replay may take to hand back after it resumes.
constexpr double kHandBackPatience = 20;
/// Exhibitions played at most to meet all three kinds of replay.
constexpr std::uint64_t kSeeds[] = {4, 5, 6, 7, 8, 9, 10};

std::string kindOf(const std::string& event) {
    if (event == "FOUR") return "four";
    if (event == "SIX") return "six";
    if (event.rfind("OUT", 0) == 0) return "wicket";
    return "";
}

std::optional<playtest::MatchView> inReplay() {
    auto view = playtest::readMatch();
    if (!view || view->subState != "GameDecision_Replay") return std::nullopt;
    return view;
}

const playtest::Target* targetNamed(const playtest::Look& look, const std::string& name) {
    for (const auto& t : look.targets)
        if (t.name == name) return &t;
    return nullptr;
}

/// What the replay camera showed while it rode with the ball.
struct Riding {
    int frames = 0, ballSeen = 0;
    bool outsideBoards = false, belowGrass = false;

    void note(const playtest::MatchView& view) {
        const auto& shown = view.replay.shownSubState;
        if (shown != "INGAME_ThrowBall" && shown != "INGAME_OnShoot") return;
        if (view.picture.camera.find("Replay") == std::string::npos) return;
        ++frames;
        ballSeen += view.picture.ballSeen() ? 1 : 0;
        const mq::Vec3 at = view.picture.cameraAt;
        outsideBoards |= std::hypot(at.x, at.z) > kBoardsRadius;
        belowGrass |= at.y < 0.2f;
    }
};

/// Where the ball and the middle of the blade were when the bat met the ball, live.
struct Contact {
    bool seen = false;
    mq::Vec3 ball{0}, bat{0};
};

/// Watches the replay on the screen through every step, by touch.
void watchReplay(playtest::Driver& driver, const std::string& kind, const Contact& live, int& contacts) {
    SCOPED_TRACE("the replay of a " + kind);
    Riding riding;
    auto step = [&](double seconds) {
        for (double t = 0; t < seconds; t += kStep) {
            driver.wait(kStep);
            if (auto view = inReplay()) riding.note(*view);
        }
    };
    // It starts at the end of the frame in which the match asks for it.
    for (int i = 0; i < 10 && inReplay() && inReplay()->replay.status != "PLAYING"; ++i) driver.wait(kStep);
    auto view = inReplay();
    ASSERT_TRUE(view && view->replay.status == "PLAYING") << "the replay does not play";
    ASSERT_GT(view->replay.length, 1.f) << "a recording of a whole delivery";
    EXPECT_FALSE(view->replay.resultShown) << "the ball's card or word covers the replay";
    const float start = view->replay.position;
    step(1.0);
    view = inReplay();
    ASSERT_TRUE(view) << "the replay handed back within a second";
    EXPECT_GT(view->replay.position, start + 0.5f) << "it plays on";
    // Played frame by frame up to the moment the bat met the ball, it shows the ball and the
    // bat where they were live.
    if (live.seen && view->replay.contactAt > view->replay.position) {
        const double frame = 1.0 / driver.options().fps;
        while ((view = inReplay()) && view->replay.position - frame < view->replay.contactAt - 1e-4) driver.wait(frame);
        ASSERT_TRUE(view);
        ++contacts;
        EXPECT_LT(mq::distance(view->picture.ball, live.ball), 0.01f) << "the replayed ball at the contact";
        EXPECT_LT(mq::distance(view->delivery.batSweetSpot, live.bat), 0.02f)
            << "the replayed bat at the contact, the hands carried onto the ball as they were live";
    }

    // Scrubbed: a press on the slider and a drag along it pause the replay at the chosen moment.
    const playtest::Look look = driver.look(false);
    const playtest::Target* bar = targetNamed(look, "Progress");
    const playtest::Target* play = targetNamed(look, "Play");
    ASSERT_TRUE(bar && play) << "the panel's slider and play button can be touched";
    const float span = kSliderUnits * static_cast<float>(driver.options().width) / 1920;
    const float left = bar->x - span / 2;
    driver.press({left + 0.3f * span, bar->y});
    driver.move({left + 0.45f * span, bar->y});
    driver.move({left + 0.6f * span, bar->y});
    driver.release();
    driver.wait(kStep);
    view = inReplay();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->replay.status, "PAUSE") << "scrubbing pauses the replay";
    const float scrubbed = view->replay.position;
    EXPECT_NEAR(scrubbed, 0.6f * view->replay.length, 0.08f * view->replay.length)
        << "it shows the moment under the finger";
    step(1.0);
    view = inReplay();
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->replay.position, scrubbed) << "paused, it stands still";

    // Resumed from the play button, it plays on from there and hands the match back once.
    driver.tap({play->x, play->y});
    driver.wait(kStep);
    view = inReplay();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->replay.status, "PLAYING") << "the play button resumes it";
    step(0.5);
    if ((view = inReplay())) { EXPECT_GT(view->replay.position, scrubbed) << "from the moment it was scrubbed to"; }
    double waited = 0;
    while (inReplay() && waited < kHandBackPatience) {
        step(0.5);
        waited += 0.5;
    }
    const auto after = playtest::readMatch();
    ASSERT_TRUE(after);
    EXPECT_NE(after->subState, "GameDecision_Replay") << "the replay never handed back";
    EXPECT_EQ(after->replay.handBacks, 1) << "it hands back exactly once";
    EXPECT_EQ(after->replay.status, "NOT_PLAYING");

    ASSERT_GT(riding.frames, 10) << "the replay rode with the ball";
    EXPECT_GE(riding.ballSeen, riding.frames * 9 / 10)
        << fmt::format("the ball was in the picture in {} of {} frames", riding.ballSeen, riding.frames);
    EXPECT_FALSE(riding.outsideBoards) << "the replay camera stood beyond the boards, in a stand";
    EXPECT_FALSE(riding.belowGrass) << "the replay camera went under the grass";
}

} // namespace

TEST(MatchReplays, AFourASixAndAWicketEachPlayScrubResumeAndHandBack) {
    playtest::probeScreensAndPopups();
    std::set<std::string> seen;
    int contacts = 0;
    for (std::uint64_t seed : kSeeds) {
        if (seen.size() == 3) break;
        SCOPED_TRACE(fmt::format("seed {}", seed));
        playtest::LaunchOptions options;
        options.offline = true;
        options.seed = seed;
        options.width = 960;
        options.height = 540;
        playtest::Driver driver(options);
        std::string error;
        ASSERT_TRUE(driver.launch(error)) << error;
        playtest::Bot bot(driver, playtest::Skill::Average, seed, {flow::kOvers, "medium"});
        bool home = false;
        bot.onBackHome = [&] { home = true; };
        Contact contact;
        std::string lastSubState;
        driver.afterEachFrame([&] {
            const auto view = playtest::readMatch();
            if (!view) return;
            if (view->subState == "INGAME_OnShoot" && lastSubState != "INGAME_OnShoot" && view->delivery.batHit)
                contact = {true, view->picture.ball, view->delivery.batSweetSpot};
            else if (view->subState == "INGAME_StartBowling")
                contact.seen = false;
            lastSubState = view->subState;
        });
        // The bot plays until a replay of a kind not yet watched comes up, then hands over.
        auto unwatchedReplay = [&] {
            const auto view = inReplay();
            return view && view->replay.handBacks == 0 && !kindOf(view->replay.event).empty() &&
                   !seen.count(kindOf(view->replay.event));
        };
        while (!home && seen.size() < 3) {
            ASSERT_TRUE(bot.play(flow::kMatchPatience, [&] { return home || unwatchedReplay(); }))
                << bot.stallReport("stall");
            if (home || !unwatchedReplay()) break;
            const std::string kind = kindOf(inReplay()->replay.event);
            watchReplay(driver, kind, contact, contacts);
            if (::testing::Test::HasFatalFailure()) return;
            seen.insert(kind);
            // Handed back, the match goes on to its next delivery (or to its end).
            ASSERT_TRUE(bot.play(flow::kMatchPatience, [&] {
                const auto view = playtest::readMatch();
                return home || !view || view->subState == "INGAME_StartBowling";
            })) << bot.stallReport("stall after the replay of a " + kind);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"four", "six", "wicket"})) << "replays met over the seeds played";
    EXPECT_GE(contacts, 2) << "the boundaries' replays were followed through the contact";
}

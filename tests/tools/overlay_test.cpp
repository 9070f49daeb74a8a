// The match's developer overlays: the grid view's segments and marker for the windows of a
// graded swipe, its text block, and the frame counter, which shows nothing it has not timed.
#include "match/batting/batting_records.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"
#include "tools/debug_overlays.h"
#include "tools/tools_module.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <filesystem>

using namespace tools;

namespace {

// The world, the ui and the null grid pointer are initialised before the constructor body runs,
// although they are declared below it, so the body can use them and its assignment to grid stands.
struct Overlay : ::testing::Test {
    Overlay() {
        mq::resetProcessState();
        mq::registerSceneModule();
        mq::registerUiModule();
        registerToolsModule();
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        // The window size is fixed before the overlay is made and a frame is run, so the sizes the
        // tests read come from a known layout.
        ui.setWindowSize(1920, 1080);
        grid = &mq::Template::get("tools/debug_overlays").instantiate<BattingGridUI>(nullptr);
        world.frame(1 / 60.f);
    }
    mq::World world;
    mq::UiSystem ui{world};
    BattingGridUI* grid = nullptr;

    // The result of the search is dereferenced unchecked, so the name must be that of a direct
    // child of Bar in the template.
    mq::Object& segment(const char* name) { return *grid->object().find(std::string("Bar/") + name); }
    /// The bottom and top of a segment, from the bar's centre.
    std::pair<float, float> span(const char* name) {
        // Half the height is taken either way from the anchored position, which holds for a
        // segment whose position is its own centre.
        auto& r = mq::rectOf(segment(name));
        return {r.anchoredPosition().y - r.size().y / 2, r.anchoredPosition().y + r.size().y / 2};
    }
};

// The windows cover 0 to 100 without gaps. MISS appears twice, so its grade alone cannot pick a
// segment, and no window is graded too early or too late.
match::GridShotTiming_Resultcontainer windows() {
    match::GridShotTiming_Resultcontainer r;
    r._GridShotTiming = GridShotTiming::PERFECT;
    r._GridCell_TimingInfoContainer_Updated = {{GridShotTiming::MISS, 0, 20},
                                               {GridShotTiming::EARLY, 20, 45},
                                               {GridShotTiming::PERFECT, 45, 60},
                                               {GridShotTiming::LATE, 60, 85},
                                               {GridShotTiming::MISS, 85, 100}};
    return r;
}

TEST_F(Overlay, EachWindowGetsItsSegmentAndTheTwoMissesTheirOwn) {
    grid->UpdateGrid(windows(), 50);
    // With the bar's centre at 0, a window edge at p percent lies at -h/2 + h * p / 100. For a bar
    // 200 high, the PERFECT window from 45 to 60 runs from -10 to 20.
    const float h = mq::rectOf(*grid->_GridParent).size().y;
    ASSERT_GT(h, 0);
    EXPECT_TRUE(grid->_GridParent->activeSelf());
    // The first MISS window takes the first-miss segment, the last MISS window the other.
    auto [firstBottom, firstTop] = span("FirstMiss");
    EXPECT_NEAR(firstBottom, -h / 2, 1e-3f);
    EXPECT_NEAR(firstTop, -h / 2 + h * 0.2f, 1e-3f);
    auto [laterBottom, laterTop] = span("LaterMiss");
    EXPECT_NEAR(laterBottom, -h / 2 + h * 0.85f, 1e-3f);
    EXPECT_NEAR(laterTop, h / 2, 1e-3f);
    auto [perfectBottom, perfectTop] = span("Perfect");
    EXPECT_NEAR(perfectBottom, -h / 2 + h * 0.45f, 1e-3f);
    EXPECT_NEAR(perfectTop, -h / 2 + h * 0.6f, 1e-3f);
    // Grades that the windows lack are hidden.
    EXPECT_FALSE(segment("TooEarly").activeSelf());
    EXPECT_FALSE(segment("TooLate").activeSelf());
    EXPECT_TRUE(segment("LaterMiss").activeSelf());
}

TEST_F(Overlay, TheMarkerRunsFromTheBarsBottomToItsTop) {
    const float h = mq::rectOf(*grid->_GridParent).size().y;
    struct Case {
        float swipe, y;
    };
    // The marker follows the same scale as the segments: a swipe at 25 gives -h/2 + h/4, which is
    // -h/4.
    for (const Case c : {Case{0, -h / 2}, Case{100, h / 2}, Case{25, -h / 4}}) {
        grid->UpdateGrid(windows(), c.swipe);
        EXPECT_NEAR(mq::rectOf(*grid->_Marker).anchoredPosition().y, c.y, 1e-3f) << c.swipe;
    }
}

TEST_F(Overlay, TheTextNamesTheShotItsTimingAndItsNumbers) {
    // The shot's name is left unset, so the first line of the text ends after its dash. Column C
    // and row 2 are joined as C2, and whole numbers are written without decimals.
    match::GridBattingShotContainer shot;
    shot._GridShotOutput = GridShotOutput::OutsideEdge;
    shot._GridColumnIDEnum = GridColumnIDEnum::C;
    shot._GridRowID = 2;
    shot._GrooundPower = 12.5f;
    shot._LoftDistance = 40;
    shot._LoftHeight = 6;
    auto result = windows();
    result._ActuaTimingByPerfectBar = 87.5f;
    EXPECT_EQ(BattingGridUI::ShotText(result, shot),
              "Shot Name - \nTiming - PERFECT , Grid - C2\nShot Output - OutsideEdge\nGround Power - 12.5\n"
              "Loft Distance. - 40\nLoft Height - 6\nTiming Perc - 87.5");
}

TEST(FrameCounter, ShowsNothingUntimedAndASteadyRateOnceTimed) {
    // No elapsed time gives a rate of 0 instead of a division by zero.
    EXPECT_EQ(FPSScript::framesPerSecond(0), 0);
    mq::resetProcessState();
    mq::World world;
    auto& fps = world.create("Fps").addComponent<FPSScript>();
    world.frame(0);
    EXPECT_EQ(fps.mFPS, 0);
    // Ninety frames of a thirtieth of a second make 3 simulated seconds for the rate to settle.
    // Comparing it as a whole number leaves room for float rounding.
    for (int i = 0; i < 90; ++i) world.frame(1 / 30.f);
    EXPECT_EQ(fmt::format("{:.0f}", fps.mFPS), "30");
}

} // namespace

// Named timers count against the server clock, notify at intervals and at the end,
// and carry on across a pause or a restart with the server time that passed.
#include "foundation/app_pause.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/save_game_system.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "foundation/timer_utility.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;

namespace {

// Whole seconds small enough for the cast to int in GameRun, and exact as a double, so the sums
// below can be compared without a tolerance.
constexpr double kStart = 1767000000;

/// Answers the time-stamp call with a server time the test chooses.
struct FakeBackend : provider::FoundationBackend {
    model::Container* holder;
    // Points at the fixture's serverTime, so a test moves the server's clock by assigning to that
    // variable. Neither pointer is owned.
    double* now;
    FakeBackend(model::Container* h, double* n) : holder(h), now(n) {}
    void postUserData(provider::OnApiCallResponse response) override { response(provider::APIRESPONSE::SUCCESS); }
    void getCurrentServerTimeStamp(provider::OnApiCallResponse response) override {
        // A negative time stands for a failed call, and the holder's earlier stamp is left alone.
        if (*now < 0) return response(provider::APIRESPONSE::FAILURE);
        // The reply carries only a status, so the stamp has to be in the holder before the
        // callback runs. The callback is called before this method returns, which lets tests check
        // the result without advancing a frame.
        holder->timeStamp = *now;
        response(provider::APIRESPONSE::CURRENTTIMESTAMPSUCCESS);
    }
};

/// One run of the game: the data holder and the clock with one named timer.
struct GameRun {
    // The world owns the components that the pointers below refer to, so they are valid only while
    // this run exists. Destroying the run is how a test quits the app.
    mq::World world;
    model::Container* holder;
    TimeSynchronizer* clock;
    Timer* timer;
    interruptHandler* interrupts;
    // Never set back between starts, so a test that starts the timer twice must add up the notices
    // of both.
    int notices = 0;

    explicit GameRun(double* serverTime) {
        auto& data = world.create("Data");
        holder = &data.addComponent<model::Container>();
        holder->appConfig = std::make_shared<model::ApplicationConfig>();
        holder->appConfig->appConfig.emplace().currenttime = static_cast<int>(*serverTime);
        // The lambda keeps the address of this run, so a GameRun must not be copied or moved once
        // it is built.
        holder->createUserProvider = [this, serverTime] { return std::make_shared<FakeBackend>(holder, serverTime); };
        interrupts = &data.addComponent<interruptHandler>();
        // Built inactive so that the timer child and _ContainerRef are in place before
        // setActive(true) lets the clock run.
        auto& clockObject = world.createInactive("TimeSynchronizer");
        timer = &world.create(TimeSynchronizer::TIMER_LEAGUE, &clockObject).addComponent<Timer>();
        clock = &clockObject.addComponent<TimeSynchronizer>();
        clock->_ContainerRef = holder;
        clockObject.setActive(true);
        timer->AddListener([this] { ++notices; });
    }
    void advance(double seconds) {
        // The small margin absorbs rounding in the sum of 0.05 steps, which could otherwise add a
        // frame: 1.0 gives 20 frames. A time between two steps rounds up, so 1.02 gives 21 frames,
        // or 1.05 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) world.frame(0.05f, false);
    }
    void start(int seconds) {
        // A completed timer refuses to start, so it is put back to idle first. The duration is set
        // before InitTimer, and the start comes last.
        timer->SetTimerStateTimerToIdle();
        timer->SetTotalDuration(seconds);
        timer->InitTimer();
        ASSERT_TRUE(timer->StartTimer());
    }
};

struct Timers : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("mq_timers_" + std::to_string(::getpid()));
    // Belongs to the fixture and not to a run, so the server's time carries on from one run to the
    // next.
    double serverTime = kStart;
    void SetUp() override {
        mq::resetProcessState();
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
    }
    /// What a new run finds: the preferences as last written.
    void restart() {
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
    }
    void TearDown() override {
        fs::remove_all(folder);
        mq::resetProcessState();
    }
};

} // namespace

TEST_F(Timers, CountDownStepsOncePerRealSecondAndCompletesOnce) {
    GameRun run(&serverTime);
    run.timer->SetTotalDuration(3);
    EXPECT_FALSE(run.timer->StartTimer()) << "no server time yet";
    run.clock->FakeOnTimeStampApiResponse();
    // The time scale is 0 for the rest of this test, so the timer can only advance on unscaled
    // time.
    run.world.clock().setTimeScale(0); // the pause menu: real time goes on
    run.start(3);
    EXPECT_EQ(run.timer->TimesInSec(), 2) << "the first step happens at once";
    run.advance(1.02);
    EXPECT_EQ(run.timer->TimesInSec(), 1);
    EXPECT_EQ(run.notices, 0);
    run.advance(1.0);
    // The step taken at the start puts completion about two seconds of frames after it, not three:
    // 3 becomes 2 at once, then 1, then 0. The server clock agrees with kStart + 2.
    EXPECT_EQ(run.timer->State(), ETimerState::COMPLETED);
    EXPECT_EQ(run.notices, 1);
    EXPECT_FALSE(PlayerPrefsPlus::HasKey("League_Timer_timer")) << "a completed run leaves no snapshot";
    EXPECT_DOUBLE_EQ(run.clock->RealTimeStamp(), kStart + 2);

    run.timer->AddInterval(10);
    run.start(30);
    run.advance(30);
    // The leading 1 is the completion notice from the first countdown. The moment 30 counts twice,
    // once as an interval and once as the end.
    EXPECT_EQ(run.notices, 1 + 3 + 1) << "at 10, 20 and 30, and the completion";
}

TEST_F(Timers, TheServerClockKeepsUpThroughLongFrames) {
    GameRun run(&serverTime);
    run.clock->FakeOnTimeStampApiResponse();
    // A scene loading on a slow machine: frames of a second and a half.
    for (int i = 0; i < 4; ++i) run.world.frame(1.5f, false);
    EXPECT_DOUBLE_EQ(run.clock->RealTimeStamp(), kStart + 6) << "all the real time, not one second a frame";
}

TEST_F(Timers, APauseResumesWithTheServerTimeThatPassed) {
    GameRun run(&serverTime);
    run.clock->FakeOnTimeStampApiResponse();
    run.start(100);
    // Leaving sends focus and then pause, and coming back sends them in the other order. The time
    // away may be taken off only once: 100 - 40 - 1 is 59, and a second deduction would give 19.
    run.interrupts->OnApplicationFocus(false);
    run.interrupts->OnApplicationPause(true);
    EXPECT_FALSE(run.timer->IsRunning());
    serverTime = kStart + 40;
    run.interrupts->OnApplicationPause(false);
    run.interrupts->OnApplicationFocus(true);
    EXPECT_TRUE(run.clock->IsValidTimeStampGet());
    EXPECT_EQ(run.timer->TimesInSec(), 59) << "100 s less the 40 s away, first step at once";

    serverTime = -1; // the time-stamp call fails: timers wait, the clock asks again every 5 s
    run.clock->RecordTimeStamp();
    EXPECT_FALSE(run.clock->TimeStampReceivedFlag());
    EXPECT_FALSE(run.timer->StartTimer());
    serverTime = kStart + 100;
    // Nothing asks for the time here, so the valid stamp can only come from the clock's own retry.
    run.advance(5.1);
    EXPECT_TRUE(run.clock->IsValidTimeStampGet());
    // This seeds the clock from the currenttime set in GameRun, which is still kStart, not from
    // the kStart + 100 just received. A second tick loop left over from the earlier seed would
    // count the three seconds twice.
    run.clock->FakeOnTimeStampApiResponse();
    run.advance(3.01);
    EXPECT_DOUBLE_EQ(run.clock->RealTimeStamp(), kStart + 3) << "two seeds leave one tick loop";
}

TEST_F(Timers, ARunSurvivesARestartAndOneThatEndedAwayCompletesSilently) {
    {
        // The inner block ends the run before restart() reopens the folder, so the snapshot is
        // there to be read.
        GameRun first(&serverTime);
        first.clock->FakeOnTimeStampApiResponse();
        first.start(100);
        first.advance(10);
    } // the app quits: the timer saves its snapshot
    restart();
    serverTime = kStart + 40;
    {
        GameRun second(&serverTime);
        EXPECT_TRUE(second.timer->IsRunning()) << "restored from its snapshot";
        second.clock->FakeOnTimeStampApiResponse();
        // Time is measured by the server, so the 10 seconds played are part of the 40 that passed:
        // 100 - 40 leaves 60, and the immediate step makes it 59.
        EXPECT_EQ(second.timer->TimesInSec(), 59);
        EXPECT_EQ(second.timer->State(), ETimerState::RUNNING);
        second.advance(5); // the app quits again
    }
    restart();
    // The timer was due at kStart + 100, long before this run begins.
    serverTime = kStart + 500;
    GameRun third(&serverTime);
    third.clock->FakeOnTimeStampApiResponse();
    EXPECT_EQ(third.timer->State(), ETimerState::COMPLETED);
    // The listener was added before the server time arrived, so it would have heard a notice had
    // one been sent.
    EXPECT_EQ(third.notices, 0);
    EXPECT_FALSE(third.timer->StartTimer());
}

TEST(TimerTexts, SecondsShowInTheirThreeForms) {
    // 3725 is 3600 + 2 * 60 + 5. Without a full hour the hour part is left out, as the next check
    // shows.
    EXPECT_EQ(TimerUtility::GetFormattedTime(3725), "01:02:05");
    EXPECT_EQ(TimerUtility::GetFormattedTime(125), "02:05");
    EXPECT_EQ(TimerUtility::GetFormattedTime(90061), "01:01:01") << "the day is dropped";
    // 90061 is one day, one hour, one minute and one second; this form shows only the two largest
    // units and drops the rest.
    EXPECT_EQ(TimerUtility::GetFormattedSysytemDateTime(90061), "1D 1H");
    EXPECT_EQ(TimerUtility::GetFormattedSysytemDateTime(59), "59S");
    EXPECT_EQ(TimerUtility::GetFormattedSysytemDateTimeInHour(3725), "1H:2M:5S");
    // The letters are given in the order day, hour, minute, second.
    const DurationUnits hindi{"दि", "घं", "मि", "से"}; // the same forms with the language's letters
    // 397000 is 4 * 86400 + 14 * 3600 + 1000, and the last 1000 seconds are not shown.
    EXPECT_EQ(TimerUtility::GetFormattedSysytemDateTime(397000, hindi), "4दि 14घं");
    EXPECT_EQ(TimerUtility::GetFormattedSysytemDateTime(10740, hindi), "2घं 59मि");
    EXPECT_EQ(TimerUtility::GetFormattedSysytemDateTimeInHour(3725, hindi), "1घं:2मि:5से");
    // The smallest date marks a missing time and maps to -1, the same value LastSavedTimeStamp
    // starts with. Fractions are cut, so 1.5 gives 1.
    EXPECT_EQ(TimeStampConverter::ToInt(TimeStampConverter::MinValue), -1);
    EXPECT_EQ(TimeStampConverter::ToInt(DateTimeExtension::FromUnixTimeSeconds(1.5)), 1);
    EXPECT_EQ(DateTimeExtension::ToUnixTimeSeconds(DateTimeExtension::FromUnixTimeSeconds(0)), 0);
}

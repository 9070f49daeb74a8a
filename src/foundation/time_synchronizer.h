#pragma once
// The game's notion of the current time: the backend's server time in Unix seconds,
// seeded at start from the config reply and asked for again whenever the app comes
// back from a pause, then advanced by one every real second. Its child objects carry
// the named timers; it is the registry through which screens find them. Timers
// refuse to start while no server time is known.

#include "foundation/api_response.h"
#include "platform/core/component.h"

#include <string>
#include <string_view>
#include <vector>

class Timer;
namespace model {
class Container;
}

class TimeSynchronizer : public mq::Component {
public:
    static constexpr const char* TIMER_LEAGUE = "League_Timer";
    static constexpr const char* TIMER_SCORE = "Score_Timer";
    static constexpr const char* TIMER_COOLDOWN_COIN = "Cooldown_Coin";
    static constexpr const char* TIMER_COOLDOWN_CARD = "Cooldown_Card";
    static constexpr const char* TIMER_COOLDOWN_SUPERBAT = "Cooldown_SuperBat";
    static constexpr const char* TIMER_VAZ = "VAZ_TIMER";
    static constexpr const char* TIMER_SPECIALADS = "SpecialOfferadsTimer";
    /// A second time-stamp service that nothing calls (configuration).
    std::string timeURL, timeStampURL = "getTimestamp.php";
    /// Seconds of game time between attempts when the time-stamp call fails.
    static constexpr float kRetrySeconds = 5;

    /// The process-wide clock: the first one created stays.
    static TimeSynchronizer* Instance();

    double RealTimeStamp() const { return _realTimeStamp; }
    double TimeStamp() const { return mTimeStamp; }
    void SetTimeStamp(double t) { mTimeStamp = t; }
    bool TimeStampReceivedFlag() const { return mTimeStampReceivedFlag; }
    bool TimeStampWebCallRunning() const { return mTimeStampWebCallRunning; }
    int TimeStampDiff() const { return _timeDiff; }
    void SetTimeStampDiff(int d) { _timeDiff = d; }
    const std::vector<mq::Ref<Timer>>& TimerObjectList() const { return mTimerObjectList; }

    /// The first cached timer of that name, or null.
    Timer* GetTimer(std::string_view timerId_) const;
    /// Asks the backend for the server time.
    void RecordTimeStamp();
    /// Seeds the clock from the config reply (after the version and maintenance checks passed).
    void FakeOnTimeStampApiResponse();
    bool IsValidTimeStampGet() const { return mTimeStampReceivedFlag && !mTimeStampWebCallRunning; }
    bool IsTimeStampNotInitialized() const { return true; }
    void OnTimeStampApiResponse(provider::APIRESPONSE code);

    /// The data holder (authored reference).
    mq::Ref<model::Container> _ContainerRef;

    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void seed(double serverTime, bool reloadSnapshots);
    mq::Task RealTime(int generation);
    mq::Task retryLater();

    int _timeDiff = 0;
    double _realTimeStamp = 0;
    double mTimeStamp = 0;
    bool mTimeStampReceivedFlag = false;
    bool mTimeStampWebCallRunning = false;
    int mCorutineID = 0;
    std::vector<mq::Ref<Timer>> mTimerObjectList;
    std::shared_ptr<provider::FoundationBackend> mUserProvider;
};

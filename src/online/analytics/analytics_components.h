#pragma once
// The second analytics service, which takes events only once its dependency check has
// answered (events before that are dropped), and the game-analytics service, which
// reports level progression.

#include "platform/core/component.h"

#include <atomic>
#include <string>

class AnalyticsEventLogger : public mq::Component {
public:
    static AnalyticsEventLogger* Instance();
    /// Sends the event when the service is ready; drops it otherwise.
    static void LogEvent(const std::string& eventName);

    /// Written when the dependency check answers, read by LogEvent.
    std::atomic<bool> isAnalyticsReady = false;

    void onStart() override;
    void onDestroy() override;

private:
    void onDependencies(int status);
};

class AnalyticsManager : public mq::Component {
public:
    void onStart() override;
    /// A progression-start event "Level <level>".
    void UnlockLevel(int level);
    /// A progression-complete event "Level <level>", "Star <star>".
    void SetProgress(int level, int star);
};

/*
 * Sends events and level progress to the analytics service. AnalyticsEventLogger registers itself
 * at start as the shared instance and opens the gate for events once its dependency check has
 * answered; AnalyticsManager reports progress without that gate.
 */
#include "online/analytics/analytics_components.h"

#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/device/analytics.h"

namespace {
mq::Ref<AnalyticsEventLogger> gLogger;
const bool kReset = mq::onProcessReset([] { gLogger.reset(); });
/// The dependency check's answer when everything it needs is there.
constexpr int kAvailable = 0;
} // namespace

AnalyticsEventLogger* AnalyticsEventLogger::Instance() {
    (void)kReset;
    return gLogger.get();
}

void AnalyticsEventLogger::LogEvent(const std::string& eventName) {
    auto* logger = Instance();
    // Events sent before the check has answered, or without a logger, are dropped and not queued.
    if (!logger || !logger->isAnalyticsReady) return;
    mq::Analytics::logEvent(eventName);
}

void AnalyticsEventLogger::onStart() {
    gLogger = this;
    mq::log::info("analytics: checking dependencies");
    // The desktop service has everything it needs; it answers in a later frame, as a phone's does.
    invoke(
        0, [this] { onDependencies(kAvailable); }, true);
}

void AnalyticsEventLogger::onDestroy() {
    // A later logger may have taken over the shared reference, so it is cleared only by the one it
    // points to.
    if (gLogger.get() == this) gLogger.reset();
}

void AnalyticsEventLogger::onDependencies(int status) {
    if (status != kAvailable) {
        mq::log::error("analytics: dependencies unavailable ({})", status);
        return;
    }
    // Must be set before the event below, which LogEvent would otherwise drop.
    isAnalyticsReady = true;
    LogEvent("Initialise Data");
    mq::log::info("analytics: ready");
}

void AnalyticsManager::onStart() { mq::log::debug("game analytics started"); }

void AnalyticsManager::UnlockLevel(int level) {
    mq::Analytics::logProgression(mq::ProgressionStatus::Start, "Level " + std::to_string(level));
}

void AnalyticsManager::SetProgress(int level, int star) {
    mq::Analytics::logProgression(mq::ProgressionStatus::Complete, "Level " + std::to_string(level),
                                  "Star " + std::to_string(star));
}

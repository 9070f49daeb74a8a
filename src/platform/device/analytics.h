#pragma once
// Analytics events and local notifications. On the desktop both go to the log; the
// most recent ones are kept in memory so that tests can read what the game reported.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mq {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

enum class ProgressionStatus { Start, Complete, Fail };

class Analytics {
public:
    static constexpr std::size_t kKept = 256;

    static void logEvent(std::string_view name, AnalyticsParameters parameters = {});
    /// A progression event of up to three levels ("Scenario", "Event 2", "Stage 1").
    static void logProgression(ProgressionStatus status, std::string_view first, std::string_view second = {},
                               std::string_view third = {});
    /// The latest events, oldest first (progression events named "progression:<status>").
    static const std::vector<AnalyticsEvent>& recent();
};

struct LocalNotification {
    int id = 0;
    /// When it is due, in Unix seconds.
    double dueAt = 0;
    std::string title, text;
};

/// Local notifications scheduled for later; one per id, a new one replacing the old.
class Notifications {
public:
    static void schedule(int id, double delaySeconds, std::string_view title, std::string_view text);
    static void cancel(int id);
    static void cancelAll();
    static const std::vector<LocalNotification>& scheduled();
};

} // namespace mq

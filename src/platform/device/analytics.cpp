/*
 * Keeps two in-memory lists, recent analytics events and pending notifications, and logs what is
 * added to them. Progression events are turned into named parameters and go through logEvent(), so
 * they share its log line and size limit. Nothing here acts when a notification falls due: it
 * stays listed until it is cancelled, replaced or cleared by a process reset.
 */
#include "platform/device/analytics.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

#include <algorithm>
#include <chrono>

namespace mq {

namespace {
std::vector<AnalyticsEvent>& events() {
    static std::vector<AnalyticsEvent> list;
    return list;
}
std::vector<LocalNotification>& pending() {
    static std::vector<LocalNotification> list;
    return list;
}
[[maybe_unused]] const bool gReset = onProcessReset([] {
    events().clear();
    pending().clear();
});

void keep(AnalyticsEvent event) {
    auto& list = events();
    // Dropping the front keeps the list oldest first and within kKept: with 256 events held, the
    // next one pushes out the first.
    if (list.size() >= Analytics::kKept) list.erase(list.begin());
    list.push_back(std::move(event));
}

std::string_view statusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    return "";
}

double calendarNow() {
    // The world's clock is preferred so that due times follow the game's calendar; the system
    // clock serves when no world exists.
    if (World::exists()) return World::current().clock().calendar();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
} // namespace

void Analytics::logEvent(std::string_view name, AnalyticsParameters parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) text += " " + key + "=" + value;
    log::info("analytics: {}{}", name, text);
    // The parameters are moved only now, after the loop above has read them for the log.
    keep({std::string(name), std::move(parameters)});
}

void Analytics::logProgression(ProgressionStatus status, std::string_view first, std::string_view second,
                               std::string_view third) {
    AnalyticsParameters levels;
    // Empty levels are skipped and the rest numbered without gaps: "A", "" and "C" become level1=A
    // and level2=C.
    for (auto level : {first, second, third})
        if (!level.empty()) levels.emplace_back("level" + std::to_string(levels.size() + 1), std::string(level));
    logEvent("progression:" + std::string(statusName(status)), std::move(levels));
}

const std::vector<AnalyticsEvent>& Analytics::recent() { return events(); }

void Notifications::schedule(int id, double delaySeconds, std::string_view title, std::string_view text) {
    // Removing the old entry first keeps the list to one notification per id.
    cancel(id);
    LocalNotification n{id, calendarNow() + delaySeconds, std::string(title), std::string(text)};
    log::info("notification {} in {} s: {} / {}", id, delaySeconds, n.title, n.text);
    pending().push_back(std::move(n));
}

void Notifications::cancel(int id) {
    std::erase_if(pending(), [id](const LocalNotification& n) { return n.id == id; });
}

void Notifications::cancelAll() { pending().clear(); }

const std::vector<LocalNotification>& Notifications::scheduled() { return pending(); }

} // namespace mq

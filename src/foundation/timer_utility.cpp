#include "foundation/timer_utility.h"

#include <fmt/core.h>

namespace {
constexpr int kDay = 86400, kHour = 3600, kMinute = 60;
}

std::string TimerUtility::GetFormattedTime(int seconds) {
    const int hours = seconds % kDay / kHour, minutes = seconds % kHour / kMinute, secs = seconds % kMinute;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, secs);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

std::string TimerUtility::GetFormattedSysytemDateTime(int seconds) {
    const int days = seconds / kDay, hours = seconds % kDay / kHour, minutes = seconds % kHour / kMinute,
              secs = seconds % kMinute;
    if (days > 0) return fmt::format("{}D {}H", days, hours);
    if (hours > 0) return fmt::format("{}H {}M", hours, minutes);
    if (minutes > 0) return fmt::format("{}M {}S", minutes, secs);
    return fmt::format("{}S", secs);
}

std::string TimerUtility::GetFormattedSysytemDateTimeInHour(int seconds) {
    return fmt::format("{}H:{}M:{}S", seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

int TimeStampConverter::ToInt(DateTime date) {
    if (date == MinValue) return -1;
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count());
}
DateTime TimeStampConverter::ToDateTime(int seconds) {
    if (seconds == -1) return MinValue;
    return DateTime(std::chrono::seconds(seconds));
}
DateTime DateTimeExtension::FromUnixTimeSeconds(double seconds) {
    return DateTime(std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0)));
}
long long DateTimeExtension::ToUnixTimeSeconds(DateTime date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

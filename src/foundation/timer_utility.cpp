/*
 * Turns a number of seconds into display text and converts between seconds and calendar dates.
 * Nothing is stored, and each function works from its arguments alone.
 */
#include "foundation/timer_utility.h"

#include <fmt/core.h>

namespace {
constexpr int kDay = 86400, kHour = 3600, kMinute = 60;
}

// 90000 seconds gives "01:00:00", as the whole day is dropped, and 86405 gives "00:05".
std::string TimerUtility::GetFormattedTime(int seconds) {
    const int hours = seconds % kDay / kHour, minutes = seconds % kHour / kMinute, secs = seconds % kMinute;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, secs);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

// The largest non-zero unit picks the pair, and smaller units are cut without rounding: 90061
// gives "1D 1H".
std::string TimerUtility::GetFormattedSysytemDateTime(int seconds, const DurationUnits& u) {
    const int days = seconds / kDay, hours = seconds % kDay / kHour, minutes = seconds % kHour / kMinute,
              secs = seconds % kMinute;
    if (days > 0) return fmt::format("{}{} {}{}", days, u.day, hours, u.hour);
    if (hours > 0) return fmt::format("{}{} {}{}", hours, u.hour, minutes, u.minute);
    if (minutes > 0) return fmt::format("{}{} {}{}", minutes, u.minute, secs, u.second);
    return fmt::format("{}{}", secs, u.second);
}

std::string TimerUtility::GetFormattedSysytemDateTimeInHour(int seconds, const DurationUnits& u) {
    return fmt::format("{}{}:{}{}:{}{}", seconds % kDay / kHour, u.hour, seconds % kHour / kMinute, u.minute,
                       seconds % kMinute, u.second);
}

int TimeStampConverter::ToInt(DateTime date) {
    if (date == MinValue) return -1;
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count());
}
DateTime TimeStampConverter::ToDateTime(int seconds) {
    // The value -1 stands for MinValue both ways, so the second before the epoch cannot be had
    // from this function.
    if (seconds == -1) return MinValue;
    return DateTime(std::chrono::seconds(seconds));
}
DateTime DateTimeExtension::FromUnixTimeSeconds(double seconds) {
    return DateTime(std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0)));
}
long long DateTimeExtension::ToUnixTimeSeconds(DateTime date) {
    // The cast drops the fraction towards zero: -1500 ms gives -1, where the floor in ToInt gives
    // -2.
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

#pragma once
// Display forms of a number of seconds.

#include <chrono>
#include <string>

/// The letters that follow each part of a duration ("D", "H", "M", "S" in English); a
/// screen passes those of the language in force.
struct DurationUnits {
    std::string day = "D", hour = "H", minute = "M", second = "S";
};

struct TimerUtility {
    /// "MM:SS", or "HH:MM:SS" when the hours of the day are not 0; whole days are dropped.
    static std::string GetFormattedTime(int seconds);
    /// "1D 1H", "1H 2M", "2M 5S" or "5S": the two largest parts, unpadded.
    static std::string GetFormattedSysytemDateTime(int seconds, const DurationUnits& units = {});
    /// "1H:2M:5S" with the hours of the day.
    static std::string GetFormattedSysytemDateTimeInHour(int seconds, const DurationUnits& units = {});
};

/// A calendar date and time (UTC), to the millisecond.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct TimeStampConverter {
    static constexpr DateTime MinValue = DateTime::min();
    static constexpr DateTime UnixEpoch{};
    /// -1 for the minimum date, else whole seconds since the epoch (floored).
    static int ToInt(DateTime date);
    static DateTime ToDateTime(int seconds);
};

struct DateTimeExtension {
    /// The epoch plus the seconds, fractions kept.
    static DateTime FromUnixTimeSeconds(double seconds);
    /// Whole seconds since the epoch, truncated towards zero.
    static long long ToUnixTimeSeconds(DateTime date);
};

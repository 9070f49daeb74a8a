// The Sunday waiver of stadium coin costs, which counts the day in Indian Standard Time.

#include "ui/menus/stadium_selection.h"

#include <gtest/gtest.h>

TEST(StadiumSelection, SundayIsCountedAfterTheShiftToIndianTime) {
    constexpr double kIst = 330;
    struct Case {
        const char* when;
        double unixSeconds;
        bool sunday;
    };
    // 2026-01-03 is a Saturday.
    const Case cases[] = {
        {"Saturday 18:40 UTC is Sunday 00:10 in India", 1767398400 + 18 * 3600 + 40 * 60, true},
        {"Sunday 18:29 UTC is still Sunday 23:59", 1767484800 + 18 * 3600 + 29 * 60, true},
        {"Sunday 18:40 UTC is Monday 00:10", 1767484800 + 18 * 3600 + 40 * 60, false},
        {"Saturday noon UTC is Saturday", 1767398400 + 12 * 3600, false},
    };
    for (const auto& c : cases) EXPECT_EQ(UIScreenStadiumSelection::IsSunday(c.unixSeconds, kIst), c.sunday) << c.when;
}

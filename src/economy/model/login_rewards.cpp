/*
 * Reads the daily reward table and answers two calendar questions about a time: its day number and
 * its Christmas season. Both answers use the time zone of the running process, so one instant can
 * give different results on two machines. The shared table is cached under a lock, while the date
 * functions keep no state.
 */
#include "economy/model/login_rewards.h"

#include "platform/core/record_json.h"

#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

MQ_RECORD_IMPL(model::DailyRewardDay)
MQ_RECORD_IMPL(model::DailyRewardTable)

namespace model {

namespace {
constexpr std::int64_t kDaySeconds = 86400;
constexpr int kDecember = 11, kJanuary = 0;
constexpr int kSeasonStartDay = 20, kSeasonEndDay = 6;

std::tm localTime(std::int64_t unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}
} // namespace

DailyRewardTable DailyRewardTable::load(const std::filesystem::path& contentRoot) {
    DailyRewardTable table;
    std::ifstream in(contentRoot / "tables" / "DailyRewards.json");
    if (!in) return table;
    std::stringstream text;
    text << in.rdbuf();
    // A failed read may leave some days behind, so both failures end in an empty list.
    if (!mq::fromJsonText(text.str(), table) || table.days.size() != kDays) table.days.clear();
    return table;
}

std::shared_ptr<const DailyRewardTable> DailyRewardTable::shared(const std::filesystem::path& contentRoot) {
    static std::mutex lock;
    static std::shared_ptr<const DailyRewardTable> table;
    static std::filesystem::path from;
    std::lock_guard hold(lock);
    // Another content root replaces the cached table, while earlier holders keep theirs alive. An
    // empty table from a failed load is cached too and not retried for the same root.
    if (!table || from != contentRoot) {
        table = std::make_shared<const DailyRewardTable>(load(contentRoot));
        from = contentRoot;
    }
    return table;
}

std::int64_t localDayNumber(std::int64_t unixSeconds) {
    std::tm date = localTime(unixSeconds);
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    date.tm_isdst = 0;
    // The local date read as a UTC midnight, so that the difference of two is whole days.
    const std::int64_t midnight = timegm(&date);
    // Division truncates toward zero, so dates before 1970 need the shift to round down: -86400
    // gives -1.
    return midnight >= 0 ? midnight / kDaySeconds : (midnight - kDaySeconds + 1) / kDaySeconds;
}

std::optional<int> christmasSeason(std::int64_t unixSeconds) {
    const std::tm local = localTime(unixSeconds);
    const int year = local.tm_year + 1900;
    if (local.tm_mon == kDecember && local.tm_mday >= kSeasonStartDay) return year;
    // 3 January 2025 belongs to season 2024.
    if (local.tm_mon == kJanuary && local.tm_mday <= kSeasonEndDay) return year - 1;
    return std::nullopt;
}

} // namespace model

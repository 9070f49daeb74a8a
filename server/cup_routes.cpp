// The cup event's schedule: three match days, yesterday, today and tomorrow by the
// backend's clock. Each UTC day plays one page of the authored cycle of match days
// (tables/cup/CupDays.json) in turn; its window runs from midnight to the last second
// before the next, and its event id names the date, so that a new day starts a new cup.

#include "accounts.h"
#include "routes.h"

#include "foundation/config.h"
#include "foundation/json_parser.h"
#include "modes/events/model/cup_event_models.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

namespace server {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

/// The authored cycle of match days, read once per content folder.
std::shared_ptr<const std::vector<model::IPLT20DataContainer>> cupDays(const std::string& contentRoot) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const std::vector<model::IPLT20DataContainer>>> loaded;
    std::lock_guard guard(lock);
    auto& entry = loaded[contentRoot];
    if (!entry) {
        auto text = parser::readTextFile(std::filesystem::path(contentRoot) / "tables/cup/CupDays.json");
        auto days = text ? parser::JsonParser::parseJsonToList<model::IPLT20DataContainer>(*text) : std::nullopt;
        if (!days || days->empty()) throw HttpError(status::kServerError, "the cup's match days do not read");
        entry = std::make_shared<const std::vector<model::IPLT20DataContainer>>(std::move(*days));
    }
    return entry;
}

std::string dateText(std::int64_t unixSeconds, const char* format) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

} // namespace

std::vector<model::IPLT20DataContainer> cupSchedule(const std::vector<model::IPLT20DataContainer>& cycle,
                                                    std::int64_t now) {
    std::vector<model::IPLT20DataContainer> days;
    const std::int64_t today = (now >= 0 ? now : now - kDaySeconds + 1) / kDaySeconds;
    const auto count = static_cast<std::int64_t>(cycle.size());
    for (std::int64_t day = today - 1; day <= today + 1; ++day) {
        const std::int64_t page = ((day % count) + count) % count;
        model::IPLT20DataContainer d = cycle[static_cast<std::size_t>(page)];
        const std::int64_t start = day * kDaySeconds;
        d.eventid = "cup_" + dateText(start, "%Y%m%d");
        d.id = d.eventid;
        d.day = static_cast<int>(page) + 1;
        d.matchdate = dateText(start, "%d %b %Y");
        d.starttime = static_cast<int>(start);
        d.endtime = static_cast<int>(start + kDaySeconds - 1);
        if (d.match) {
            d.matches = static_cast<int>(d.match->size());
            for (std::size_t m = 0; m < d.match->size(); ++m) {
                (*d.match)[m].matchindex = static_cast<int>(m);
                (*d.match)[m].matchid = *d.eventid + "_" + std::to_string(m + 1);
            }
        }
        days.push_back(std::move(d));
    }
    return days;
}

namespace {

Reply schedule(Context& ctx, const Request& request) {
    tokenOwner(ctx, request);
    return json(parser::JsonParser::convertListToJson(cupSchedule(*cupDays(ctx.contentRoot), ctx.now())));
}

} // namespace

void addCupRoutes(Routes& routes) { routes.push_back({Verb::Get, Config::VAZ_DATA, schedule}); }

} // namespace server

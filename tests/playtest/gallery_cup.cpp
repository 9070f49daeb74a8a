// Gallery pages of the daily cup: today's match day with its two matches, from the schedule
// that the backend makes of the authored cycle, its quick match's choice of sides, and a side's
// chases.

#include "foundation/json_parser.h"
#include "foundation/time_synchronizer.h"
#include "foundation/user.h"
#include "modes/events/cup/screens/cup_screen.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "playtest/gallery.h"
#include "playtest/gallery_holder.h"
#include "server/routes.h"

#include <functional>
#include <memory>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 1.5;

/// A holder whose day list is the backend's schedule around the clock that the cup reads.
GalleryHolder cupHolder(GalleryShot& shot) {
    GalleryHolder g = galleryPlayerHolder(shot);
    auto text = parser::readTextFile(mq::Assets::shared().root() / "tables/cup/CupDays.json");
    auto cycle = text ? parser::JsonParser::parseJsonToList<model::IPLT20DataContainer>(*text) : std::nullopt;
    if (!cycle) throw std::runtime_error("the cup's match days do not read");
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const auto now = static_cast<std::int64_t>(clock ? clock->RealTimeStamp() : 0);
    for (auto& day : server::cupSchedule(*cycle, now))
        g.container.vazData.push_back(std::make_shared<model::IPLT20DataContainer>(std::move(day)));
    return g;
}

GalleryPage cupPage(std::string name, std::function<void(UIScreenVAZMode&)> then = {}) {
    return {"screens", std::move(name), [then](GalleryShot& shot) {
                GalleryHolder g = cupHolder(shot);
                galleryMenuBar(g);
                auto& screen = galleryOpenScreen<UIScreenVAZMode>(g, shot, "modes/events/cup/cup_screen");
                // The day list as its reply leaves it.
                if (screen.vazMatchSelection) screen.vazMatchSelection->ResetMenu();
                if (then) then(screen);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                g.canvas.destroy();
            }};
}

const bool registered = [] {
    addGalleryPage(cupPage("cup_match_day"));
    addGalleryPage(cupPage("cup_quick_match", [](UIScreenVAZMode& s) { s.CbOnQuickMatchClicked(); }));
    return true;
}();

} // namespace

} // namespace playtest

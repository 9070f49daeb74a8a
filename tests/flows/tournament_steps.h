#pragma once
// A tournament played through the game by touch: the game launched against a backend of the
// test's own, the daily reward claimed, and the steps into and around the tournament screens.

#include "foundation/container.h"
#include "foundation/user.h"
#include "modes/tournaments/screens/tournament_screens.h"
#include "platform/core/world.h"
#include "playtest/driver.h"
#include "scratch_backend.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace flow {

inline constexpr std::uint64_t kTournamentSeed = 5;

class TournamentFlow : public HomeOnBackend {
protected:
    TournamentFlow() : HomeOnBackend(kTournamentSeed) { options.pictures = false; }

    UIScreenTournamentsMain& hub() const {
        return *static_cast<UIScreenTournamentsMain*>(holder()->screen(UIScreenState::TOURNAMENT_MAIN));
    }
    /// The k-th target of a name, top to bottom and left to right as the look lists them.
    void tapNth(const std::string& name, std::size_t k) {
        ASSERT_TRUE(waitForTarget(*driver, name));
        driver->wait(1); // the screen's entrance takes input back first
        std::vector<playtest::Target> found;
        for (const auto& t : driver->look().targets)
            if (t.name == name) found.push_back(t);
        ASSERT_GT(found.size(), k) << name;
        driver->tap({found[k].x, found[k].y});
        driver->wait(0.5);
    }
    /// The squad editor's row at a place: of the eleven (the left list) or of the bench (the right).
    void tapPlace(std::size_t place, bool eleven) {
        const std::string number = std::to_string(place + 1);
        for (const auto& t : driver->look().targets)
            if (t.name == "Slot" && t.text == number && (t.x < 640) == eleven) {
                driver->tap({t.x, t.y});
                driver->wait(0.5);
                return;
            }
        FAIL() << "no place " << number << (eleven ? " in the eleven" : " on the bench");
    }
    /// The tab of the list whose title reads `title`.
    void tapTab(const std::string& title) {
        ASSERT_TRUE(waitForTarget(*driver, "Tab"));
        driver->wait(1);
        for (const auto& t : driver->look().targets)
            if (t.name == "Tab" && t.text.find(title) != std::string::npos) {
                driver->tap({t.x, t.y});
                driver->wait(0.5);
                return;
            }
        FAIL() << "no tab " << title;
    }
    /// From the home screen into the creation screen of the premier league's round robin.
    void openPremierLeague() {
        tapWhenReady(*driver, "Tournaments");
        ASSERT_TRUE(onScreen(*driver, "TOURNAMENT_SELECT"));
        tapTab("Round Robin");
        ASSERT_TRUE(onScreen(*driver, "TOURNAMENT_CREATE"));
    }
    bool notice(const std::string& text) {
        return waitFor(*driver,
                       [&](const playtest::Look& l) { return popupOpen(l, "TournamentSlotPopup") && shows(l, text); });
    }
};

} // namespace flow

// Gallery pages of the tournaments, each over a tournament made and played as the hub plays
// it: the list of the types, the creation screen with a saved slot, the hub, the points table
// and the fixtures after four rounds, the play-offs, the statistics and the trophy cabinet,
// and the popups of the simulation, the newspaper of a finished tournament, the world cup's
// quote and the paid tournament's reward.

#include "foundation/user.h"
#include "modes/tournaments/screens/tournament_results.h"
#include "modes/tournaments/screens/tournament_screens.h"
#include "modes/tournaments/tournament_session.h"
#include "modes/tournaments/tournament_simulation.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"
#include "playtest/gallery_holder.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"

#include <functional>
#include <memory>

namespace playtest {

namespace {

// The time between the building of a page and its picture, so that screens and popups have come to
// rest.
constexpr double kSettleSeconds = 1.5;

/// The first side that the type offers.
tournaments::Side firstSide(TournamentType type) {
    // Goes through the asset's containers in order and takes the first side of the first one that
    // has the type and a list that is not empty. A missing asset or list ends in the fixed side
    // below. The news pages call this again to name the user's side, so it must give the same
    // answer each time.
    const auto a = tournaments::asset();
    if (a && a->tournamentTeamContainers)
        for (const auto& c : *a->tournamentTeamContainers)
            if (c.tournamentType == type && c.tournamentClubTeams && !c.tournamentClubTeams->empty())
                return c.tournamentClubTeams->front();
    return tournaments::Side::VAZ_DELHI;
}

/// A holder whose current tournament of the type was made in the first slot and played for
/// `rounds` of the user's fixtures (each simulated with the ones due before it), or to its end
/// with -1. The user has won a gold and a silver of the round robin.
GalleryHolder tournamentHolder(GalleryShot& shot, TournamentType type, int rounds) {
    // Gives the holder its user first, then makes the tournament, plays it and saves it. The
    // screens are opened only afterwards, by the page's build function.
    GalleryHolder g = galleryHolder(shot, true);
    auto user = std::make_shared<model::User>();
    user->coins = 42500;
    user->cash = 60;
    user->squadpoints = 1450;
    model::TournamentData won;
    // A tournament's id is the name of its enumerator, so a renamed enumerator no longer matches
    // ids written under the old name.
    won.tournamentid = std::string(mq::enumName(TournamentType::VAZ_Round_Robin));
    won.goldtrophycount = 1;
    won.silvertrophycount = 1;
    model::TournamentData cup;
    cup.tournamentid = std::string(mq::enumName(TournamentType::WC_2019));
    // The second entry has an id only, so the world cup has no trophies set next to the round
    // robin's gold and silver.
    user->tournaments = std::vector<model::TournamentData>{won, cup};
    g.container.setUser(user);
    // Has to be set before visitCurrent and saveCurrent, which take the container alone and find
    // the tournament through it.
    g.container._CurrTournamentType = type;
    // Clears all the type's slots, so that the new tournament lands in the first one and nothing
    // left by an earlier run shows on the screens.
    for (int k = 0; k < tournaments::kSlots; ++k) tournaments::deleteSlot(type, k);
    // A fixed seed, so that the simulated results, and with them the tables and statistics, come
    // out the same on each run.
    mq::Random random{11};
    tournaments::TournamentSimulator sim(*tournaments::asset(), g.container, random);
    // A negative result means that no tournament was made. Throwing ends the page there, instead
    // of picturing screens with nothing behind them.
    if (tournaments::createTournament(g.container, type, firstSide(type), 20, sim) < 0)
        throw std::runtime_error("the tournament was not made");
    // The lambda takes auto& because the current tournament may be of more than one class, and the
    // same calls have to compile for each. The loop runs for the given rounds, or with -1 until
    // the tournament is completed; the limit of 100 stops it if it never is.
    tournaments::visitCurrent(g.container, [&](auto& t) {
        // A knock-out of the user's is played as the match would leave it.
        for (int k = 0; (rounds < 0 || k < rounds) && !t.IsTournamentCompleted() && k < 100; ++k) {
            // Read again in each round, as the simulation moves it on. The boundary itself still
            // counts as a league match: with a boundary of 13, fixture 13 takes the first branch
            // and 14 the second.
            const int i = t.GetCurrentActiveMatchIndex();
            if (i <= t.KnockOutBoundry()) {
                t.SimulateNextMatches(sim, i);
            } else {
                // The user's knock-out is played on its own first, and only then are the other
                // matches due simulated, with -1 in place of a fixture's index.
                // SimulateNextMatches needs its result in the fixtures by then.
                sim.SimulateTournamnetnMatch(t.fixtures()[static_cast<std::size_t>(i)], 20);
                t.SimulateNextMatches(sim, -1);
            }
        }
    });
    // Saved after the last round, so that a screen that reads the slot finds the tournament as it
    // was played.
    tournaments::saveCurrent(g.container);
    return g;
}

GalleryPage page(std::string folder, std::string name, TournamentType type, int rounds,
                 std::function<void(GalleryHolder&, GalleryShot&)> build) {
    // Each page makes and plays its own tournament, so pages can run in any order. The type,
    // rounds and build function are captured by value.
    return {std::move(folder), std::move(name), [type, rounds, build](GalleryShot& shot) {
                GalleryHolder g = tournamentHolder(shot, type, rounds);
                galleryMenuBar(g);
                build(g, shot);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                g.canvas.destroy();
                // Slots are stored outside the canvas, so destroying it does not clear them. They
                // are deleted here so that the next page does not find this tournament.
                for (int k = 0; k < tournaments::kSlots; ++k) tournaments::deleteSlot(type, k);
            }};
}

/// A screen of the tournament reached from its hub, which builds the points table it reads.
template <class S>
void fromHub(GalleryHolder& g, GalleryShot& shot, const std::string& layout) {
    // Opens the hub and calls InitCloseAbstart on it before the wanted screen is made, since that
    // screen reads what the hub has built. The hub is then hidden but not destroyed, so the
    // picture shows only the second screen.
    auto& hub = galleryOpenScreen<UIScreenTournamentsMain>(g, shot, "modes/tournaments/tournament_hub");
    hub.InitCloseAbstart();
    hub.object().setActive(false);
    galleryOpenScreen<S>(g, shot, layout);
}

constexpr auto kLeague = TournamentType::VAZ_Round_Robin;
constexpr auto kCup = TournamentType::WC_2019;

// The lambda is called on the spot, so the pages are registered when this constant is initialised.
// The number after the type is how many of the user's fixtures are played before the screen opens:
// 0 for a fresh tournament, -1 for a finished one.
const bool registered = [] {
    addGalleryPage(page("screens", "tournament_select", kLeague, 0, [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenTournamentSelect>(g, shot, "modes/tournaments/tournament_select");
    }));
    // Two rounds are played first, so that the screen has a saved slot with some progress to show.
    addGalleryPage(page("screens", "tournament_create", kLeague, 2, [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenTournamentCreate>(g, shot, "modes/tournaments/tournament_create");
    }));
    addGalleryPage(page("screens", "tournament_hub", kLeague, 4, [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenTournamentsMain>(g, shot, "modes/tournaments/tournament_hub");
    }));
    addGalleryPage(page("screens", "tournament_hub_world_cup", kCup, 3, [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenTournamentsMain>(g, shot, "modes/tournaments/tournament_hub");
    }));
    addGalleryPage(page("screens", "tournament_standing", kLeague, 4, [](GalleryHolder& g, GalleryShot& shot) {
        fromHub<UIScreenTournamentStanding>(g, shot, "modes/tournaments/tournament_standing");
    }));
    addGalleryPage(page("screens", "tournament_fixture", kLeague, 4, [](GalleryHolder& g, GalleryShot& shot) {
        fromHub<UIScreenTournamentFixture>(g, shot, "modes/tournaments/tournament_fixture");
    }));
    // Played to its end, as the play-offs have no sides or results until the league matches are
    // over.
    addGalleryPage(page("screens", "tournament_playoff", kLeague, -1, [](GalleryHolder& g, GalleryShot& shot) {
        fromHub<UIScreenTournamentPlayOff>(g, shot, "modes/tournaments/tournament_playoff");
    }));
    addGalleryPage(page("screens", "tournament_stats", kLeague, 6, [](GalleryHolder& g, GalleryShot& shot) {
        fromHub<UIScreenTournamentStats>(g, shot, "modes/tournaments/tournament_stats");
    }));
    addGalleryPage(page("screens", "tournament_trophy", kLeague, 0, [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenTournamentTrophy>(g, shot, "modes/tournaments/tournament_trophy");
    }));
    addGalleryPage(page("popups", "tournament_simulate", kLeague, 3, [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenTournamentsMain>(g, shot, "modes/tournaments/tournament_hub");
        auto& p = galleryPopup<PopupSimulateMatch>(g, "modes/tournaments/simulate_popup");
        p.ShowSimulateInputPopup();
    }));
    addGalleryPage(page("popups", "tournament_simulate_result", kLeague, 3, [](GalleryHolder& g, GalleryShot& shot) {
        auto& hub = galleryOpenScreen<UIScreenTournamentsMain>(g, shot, "modes/tournaments/tournament_hub");
        // A copy and not a pointer, so it can be used after the visit ends. Each match of the
        // user's that has been played overwrites the one before, which leaves the last in fixture
        // order: after three rounds, the third.
        tournaments::Fixture played;
        tournaments::visitCurrent(g.container, [&](auto& t) {
            for (const auto& f : t.fixtures())
                if (f._IsUserMatch && f._CurrPlayStatus == tournaments::Fixture::PlayStatus::PLAYED) played = f;
        });
        auto& p = galleryPopup<PopupSimulateMatch>(g, "modes/tournaments/simulate_popup");
        // The hub writes the text of the result, which is why the page keeps a reference to it.
        p.ShowSimulateresultPopup(played, hub.GetSimulateWinText(played));
    }));
    addGalleryPage(page("popups", "tournament_news", kLeague, -1, [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenTournamentsMain>(g, shot, "modes/tournaments/tournament_hub");
        auto& p = galleryPopup<TournamentNewsPopup>(g, "modes/tournaments/news_popup");
        // The winner and the runner-up are known only when the tournament is complete, so both
        // news pages play it with -1.
        tournaments::visitCurrent(g.container, [&](auto& t) {
            const auto a = tournaments::asset();
            p.Setpopup(g.container, tournaments::sideName(*a, firstSide(kLeague)), 3, kLeague,
                       t.getTournamentWinnerTeam(), t.getTournamentRunnerUpTeam());
        });
    }));
    addGalleryPage(page("popups", "tournament_news_world_cup", kCup, -1, [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenTournamentsMain>(g, shot, "modes/tournaments/tournament_hub");
        auto& p = galleryPopup<TournamentNewsPopup>(g, "modes/tournaments/news_popup");
        tournaments::visitCurrent(g.container, [&](auto& t) {
            const auto a = tournaments::asset();
            // The side comes from firstSide of the same type that the tournament was made with, so
            // the paper names the side the user played.
            p.Setpopup(g.container, tournaments::sideName(*a, firstSide(kCup)), 2, kCup, t.getTournamentWinnerTeam(),
                       t.getTournamentRunnerUpTeam());
        });
    }));
    // No fixture is played: the popup lies over the list of types, not over the hub.
    addGalleryPage(page("popups", "tournament_world_cup", kCup, 0, [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenTournamentSelect>(g, shot, "modes/tournaments/tournament_select");
        auto& p = galleryPopup<PopupWorldCup>(g, "modes/tournaments/world_cup_popup");
        p.updateData();
    }));
    addGalleryPage(
        page("popups", "tournament_reward", TournamentType::VAZ_2020, -1, [](GalleryHolder& g, GalleryShot& shot) {
            // The reward belongs to a finished tournament, so this one is also played to its end
            // before the hub opens behind the popup.
            galleryOpenScreen<UIScreenTournamentsMain>(g, shot, "modes/tournaments/tournament_hub");
            auto& p = galleryPopup<PopupAsiaCupRewardClaim2020>(g, "modes/tournaments/reward_claim_popup");
            p.UpdateSprite();
        }));
    return true;
}();

} // namespace

} // namespace playtest

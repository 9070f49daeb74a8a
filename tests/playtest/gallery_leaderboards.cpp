// Gallery pages of the leaderboards, over boards of a dozen players as the backend's replies
// fill them: the hub, the league's list, the two choosers, the global list on its runs, the score list on its runs,
// the overall list on its runs, and the global list's one-time notice.

#include "foundation/constants.h"
#include "foundation/user.h"
#include "modes/online/model/league_models.h"
#include "modes/online/screens/leaderboards.h"
#include "online/model/leaderboard_models.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/record.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"
#include "playtest/gallery_holder.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 1.5;
// Used both for the sixth row of the boards and for the signed-in user, so that the two agree.
constexpr const char* kMyName = "Rohan Dalvi";

/// Every list of a reply with twelve players, best first, each figure falling down the list;
/// the player is the sixth.
template <class Reply>
std::shared_ptr<Reply> boardReply() {
    // One name for each of the twelve rows made below; the count here and the loop's limit have to
    // change together.
    static const char* const names[] = {"Aarav Kulkarni", "Ishaan Menon", "Kabir Sethi",  "Vihaan Rao",
                                        "Arjun Pillai",   kMyName,        "Neel Bhatt",   "Dev Malhotra",
                                        "Reyansh Iyer",   "Omkar Shinde", "Tanmay Joshi", "Yash Deshmukh"};
    auto reply = std::make_shared<Reply>();
    // Walks the reply's lists by reflection, so one template fills all three kinds of reply. Each
    // field must be an optional list, as the row type is taken from two levels of value_type.
    mq::forEachField(*reply, [](std::string_view, auto& list) {
        using Row = typename std::decay_t<decltype(list)>::value_type::value_type;
        // The list starts out absent, and a board with an absent list would have no rows.
        auto& rows = list.emplace();
        for (int k = 0; k < 12; ++k) {
            Row row;
            mq::forEachField(row, [k](std::string_view name, auto& member) {
                using M = std::decay_t<decltype(member)>;
                // Members are filled by their type: whole numbers, floats and two named texts.
                // Everything else in a row keeps its default.
                if constexpr (std::is_same_v<M, int>) {
                    // The rating falls from 1500 to 1093. Other whole numbers are multiples of 12
                    // down to 1: those with "run" in the name go from 1032 to 86, the rest from 84
                    // to 7. The order is the same whichever figure a list is sorted by.
                    member = name == "teamrating" ? 1500 - 37 * k : (12 - k) * (name.find("run") != name.npos ? 86 : 7);
                } else if constexpr (std::is_same_v<M, float>) {
                    member = 690.f - 9.5f * static_cast<float>(k);
                } else if constexpr (std::is_same_v<M, Text>) {
                    if (name == "username") member = names[k];
                    // Only the sixth row gets the id of the user made in boardHolder, which marks
                    // it as the player's own; the others become player-0, player-1 and so on.
                    if (name == "userid") member = k == 5 ? "gallery-player" : "player-" + std::to_string(k);
                }
            });
            rows.push_back(row);
        }
    });
    return reply;
}

GalleryHolder boardHolder(GalleryShot& shot) {
    GalleryHolder g = galleryHolder(shot, true);
    auto user = std::make_shared<model::User>();
    user->id = "gallery-player";
    user->username = kMyName;
    // These equal the sixth row's figures, where k is 5: 1500 - 37 * 5 = 1315, and 690 - 9.5 * 5 =
    // 642.5 for the squad points. A change to the falling figures has to be repeated here.
    user->experience = 1315;
    user->squadpoints = 642.5f;
    g.container.setUser(user);
    // The boards are shared by the whole program and outlast the page, which is why boardPage
    // empties them afterwards.
    auto& boards = KWBleaderboardContainer::shared();
    boards.copyGlobal(boardReply<model::GlobalLeaderboardResponse>());
    boards.copyLeague(boardReply<model::LeagueLeaderboardResponse>());
    boards.copyScore(boardReply<model::ScoreLeaderboardResponse>());
    // Built last, once the user it belongs to is in the container.
    galleryMenuBar(g);
    return g;
}

// Runs a page in a fixed order: user and boards, the page's own screen, the wait, the picture,
// then clearing up. The build function is copied into the page, as it runs long after this call
// returns.
GalleryPage boardPage(std::string folder, std::string name, std::function<void(GalleryHolder&, GalleryShot&)> build) {
    return {std::move(folder), std::move(name), [build](GalleryShot& shot) {
                GalleryHolder g = boardHolder(shot);
                build(g, shot);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                // The screen goes before the boards are emptied, so that no open list is left
                // standing on replaced data.
                g.canvas.destroy();
                // The pages after this one see the boards as a fresh game has them.
                auto& boards = KWBleaderboardContainer::shared();
                boards.copyGlobal(std::make_shared<model::GlobalLeaderboardResponse>());
                boards.copyLeague(std::make_shared<model::LeagueLeaderboardResponse>());
                boards.copyScore(std::make_shared<model::ScoreLeaderboardResponse>());
            }};
}

const bool registered = [] {
    addGalleryPage(boardPage("screens", "leaderboard_hub", [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenMainLeaderboard>(g, shot, "modes/online/leaderboard_hub");
    }));
    addGalleryPage(boardPage("screens", "leaderboard_league", [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenLeaderBoard>(g, shot, "modes/online/leaderboard_blank");
    }));
    addGalleryPage(boardPage("screens", "leaderboard_chooser", [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenLeaderboardGlobal>(g, shot, "modes/online/leaderboard_chooser");
    }));
    addGalleryPage(boardPage("screens", "leaderboard_score_chooser", [](GalleryHolder& g, GalleryShot& shot) {
        galleryOpenScreen<UIScreenLeaderboardScore>(g, shot, "modes/online/leaderboard_score_chooser");
    }));
    addGalleryPage(boardPage("screens", "leaderboard_global_runs", [](GalleryHolder& g, GalleryShot& shot) {
        // Marked as visited before the screen opens, so that the one-time notice does not cover
        // the list.
        Constants::IS_LEADERBOARD_VISITED = true;
        auto& list = galleryOpenScreen<UIScreenScrollListViewGlobal>(g, shot, "modes/online/leaderboard_global");
        list.buildTab(LeaderBoardTabs::runs);
    }));
    addGalleryPage(boardPage("screens", "leaderboard_score_runs", [](GalleryHolder& g, GalleryShot& shot) {
        // This list is given its tab through the shared constant, which must be set before the
        // screen opens; the global list is told its tab afterwards.
        Constants::CURR_LEADERBOARD_TAB = LeaderBoardTabs::runs;
        galleryOpenScreen<UIScreenScrollListViewScore>(g, shot, "modes/online/leaderboard_score");
    }));
    addGalleryPage(boardPage("screens", "leaderboard_overall_runs", [](GalleryHolder& g, GalleryShot& shot) {
        auto& list = galleryOpenScreen<UIScreenScrollListViewLeague>(g, shot, "modes/online/leaderboard_overall");
        // Chooses the runs list once the screen is open, as a press on its tab would.
        list.GetGlobalTotalRuns();
    }));
    addGalleryPage(boardPage("popups", "leaderboard_notice", [](GalleryHolder& g, GalleryShot& shot) {
        Constants::IS_LEADERBOARD_VISITED = true;
        galleryOpenScreen<UIScreenScrollListViewGlobal>(g, shot, "modes/online/leaderboard_global")
            .buildTab(LeaderBoardTabs::runs);
        // The notice is put up by hand over a filled list, independent of the visited mark set
        // above.
        auto& p = mq::Template::get("modes/online/leaderboard_notice").instantiate<LeaderboardNoticePopup>(&g.canvas);
        // A popup that the holder did not open is given its holder here, so that it can reach it.
        p._UiScreenHolderRef = mq::Ref<UiScreenHolder>(&g.holder);
    }));
    return true;
}();

} // namespace

} // namespace playtest

// Gallery pages of the play tab's other modes and of the menus' remaining popups: the live
// events, the score chase, the quick match's rival and its search that found no one, the
// choice of a rival, and the cup's introduction, the wager's bets, the shortage of
// coins, the track of rewards for adverts with its popups, the store's confirmations of its offers, the offer to remove
// adverts and the two social popups.

#include "economy/model/store_table.h"
#include "economy/screens/coin_shop.h"
#include "economy/screens/special_reward.h"
#include "economy/screens/store_offers.h"
#include "foundation/time_synchronizer.h"
#include "foundation/user.h"
#include "modes/events/cup/screens/cup_screen.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/online/screens/exhibition_opponent.h"
#include "modes/online/screens/match_making.h"
#include "modes/online/screens/opponent_search.h"
#include "modes/online/screens/play_with_friend.h"
#include "modes/online/screens/score_mode.h"
#include "modes/online/screens/wager_bet_popup.h"
#include "online/model/account_models.h"
#include "online/model/matchmaking_models.h"
#include "online/model/social_models.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "playtest/gallery.h"
#include "playtest/gallery_holder.h"
#include "ui/framework/card_container.h"
#include "ui/framework/remove_ads_popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/social_popups.h"

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace playtest {

namespace {

// Seconds that each page here runs between its last change and its picture, so that transitions
// and layout come to rest; the special reward pages use it as well as the two builders below.
constexpr double kSettleSeconds = 1.5;

/// The rival that the search found: his record and the chase that his squad set.
void foundRival(model::Container& c) {
    auto reply = std::make_shared<model::MatchMakingOpponentResponse>();
    auto& o = reply->opponent.emplace();
    o.username = "Kabir Sethi";
    o.level = 7;
    o.experience = 1410;
    o.squadpoints = 655.5f;
    o.wins = 38;
    o.loses = 21;
    o.createdAt = "2026-03-14T09:30:00.000Z";
    // Like the opponent, the chase is an optional part of the reply and is absent until it is
    // emplaced. 46 runs from 30 balls comes to 9.2 an over of six.
    auto& chase = reply->challenge.emplace();
    chase.runs = 46;
    chase.balls = 30;
    chase.wickets = 3;
    c.opponentResponse = reply;
}

/// The track of rewards for adverts watched: its window in its second day, twelve of twenty
/// videos seen and the first reward claimed.
void specialTrack(model::Container& c) {
    auto track = std::make_shared<model::SpecialRewardResponse>();
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    // Without a clock the time falls back to 0: the window is then dated round zero, but its
    // length and its offsets from now stay the same.
    const int now = clock ? static_cast<int>(clock->RealTimeStamp()) : 0;
    track->days = 3;
    // One day and five hours back is 86400 + 18000 = 104400 seconds, which puts now in the second
    // day. The end lies 259200 seconds after the start, so 154800 seconds, or 43 hours, remain.
    track->starttime = now - 86400 - 5 * 3600;
    track->endtime = track->starttime + 3 * 86400;
    track->adscount = 12;
    track->totalads = 20;
    auto& rewards = track->specialrewards.emplace();
    // Each entry holds the adverts needed, the tier and the count; the first names std::tuple and
    // the others take their type from it. With twelve adverts seen, the rewards at 5 and 10 are
    // reached and those at 15 and 20 are not. Only the one at 5 gets the claimed flag, so the
    // track has a claimed reward, a reached but unclaimed one and two still ahead.
    for (auto [ads, tier, count] : {std::tuple{5, 0, 2}, {10, 1, 2}, {15, 2, 1}, {20, 3, 1}})
        rewards.push_back({ads == 5, ads, std::vector<int>{tier}, std::vector<int>{count}});
    c.specialRewardResponse = track;
}

/// A player signed in to the social network whose friends have not installed the game.
void noFriends(model::Container& c) { c.facebookFriend = std::make_shared<model::FacebookFriends>(); }

/// The friends' rows as the screen leaves them once each friend's record against the player has come.
void friendRows(UIScreenPlayWithFriend& screen) {
    if (!screen.rowTemplate || !screen.contentParent) return;
    // The page that adds these rows also loads noFriends, an empty list, so the error text is put
    // away before the rows go in.
    if (screen.errorText) screen.errorText->setActive(false);
    for (auto [name, wins, losses, experience] : {std::tuple{"Ishaan Kulkarni", 4, 2, 1320},
                                                  {"Meera Joshi", 1, 3, 860},
                                                  {"Rahul Deshpande", 0, 0, 240},
                                                  {"Tanvi Mehra", 7, 5, 2110}}) {
        auto& row = screen.rowTemplate->instantiate<PlayWithFriendButtonScript>(screen.contentParent.get());
        model::Datum who;
        who.name = name;
        row.UpdatePanel(who);
        // The row gets the record by pointer, and this local lasts for one turn of the loop, so
        // updateWinStatus has to be done with it by the time it returns.
        const model::FacebookFriendData record{wins, losses, experience};
        row.updateWinStatus(&record);
    }
}

// S is named by the caller, so plain lambdas and functions convert to the std::function
// parameters, and {} can stand for a hook that is not needed: match_making gives {} for fill and
// foundRival for data. An empty hook tests false and is skipped.
template <class S>
GalleryPage screenPage(std::string name, std::string layout, std::function<void(S&)> fill = {},
                       std::function<void(model::Container&)> data = {}) {
    return {"screens", std::move(name), [layout, fill, data](GalleryShot& shot) {
                GalleryHolder g = galleryPlayerHolder(shot);
                // The data goes into the container before the bar and the screen are made, so that
                // it is there for them to read while opening; fill needs the open screen and so
                // comes after.
                if (data) data(g.container);
                galleryMenuBar(g);
                S& screen = galleryOpenScreen<S>(g, shot, layout);
                if (fill) fill(screen);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                g.canvas.destroy();
            }};
}

/// A popup of the menus over a plain screen, as its opener fills it.
template <class P>
GalleryPage popupPage(std::string name, std::string layout, std::function<void(P&, model::Container&)> fill = {}) {
    // Unlike screenPage there is no hook before the opening: the one fill runs once the popup
    // exists, and it gets the container too because the cloud save's fill takes the player from
    // it.
    return {"popups", std::move(name), [layout, fill](GalleryShot& shot) {
                GalleryHolder g = galleryPlayerHolder(shot);
                mq::Template::get("framework/bare_screen").instantiate(&g.canvas, {{"title", "@home"}});
                P& popup = galleryPopup<P>(g, layout);
                if (fill) fill(popup, g.container);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                g.canvas.destroy();
            }};
}

// The lambda is called on the spot to give this constant its value, so the pages are registered
// while the program's globals are initialised. It only lists them; a page is drawn when its own
// lambda runs.
const bool registered = [] {
    addGalleryPage(screenPage<UiScreenLiveEventSelection>("live_events", "modes/events/cup/live_events"));
    addGalleryPage(screenPage<UIScreenScoreMode>("score_mode", "modes/online/score_mode"));
    addGalleryPage(screenPage<UIScreenMatchMaking>("match_making", "modes/online/match_making", {}, foundRival));
    addGalleryPage(screenPage<UIScreenOpponentFinding>("opponent_finding", "modes/online/opponent_finding"));
    addGalleryPage(
        screenPage<UIScreenExhibitionOpponentFinding>("exhibition_opponent", "modes/online/exhibition_opponent"));
    addGalleryPage(
        screenPage<UIScreenPlayWithFriend>("play_with_friend", "modes/online/play_with_friend", friendRows, noFriends));
    addGalleryPage(
        screenPage<UIScreenPlayWithFriend>("play_with_friend_none", "modes/online/play_with_friend", {}, noFriends));
    addGalleryPage(popupPage<PopupVAZIntro>("cup_intro", "modes/events/cup/intro_popup"));
    addGalleryPage(popupPage<OpponentSearchingPopup>("opponent_search", "modes/online/opponent_search_popup"));
    addGalleryPage(popupPage<PopupWagerSystem>("wager_bets", "modes/online/wager_bet_popup"));
    addGalleryPage(popupPage<PopupNotEnoughCoins>(
        "not_enough_coins", "economy/not_enough_coins_popup", [](PopupNotEnoughCoins& p, model::Container&) {
            p.SetDynamicText("You need 1,500 more coins for this pack.", "@shop");
        }));
    addGalleryPage(popupPage<PopupRemoveAds>("remove_ads", "framework/remove_ads_popup",
                                             [](PopupRemoveAds& p, model::Container&) { p.UpdateText("₹ 249"); }));
    addGalleryPage(popupPage<FacebookConnectPopup>("social_connect", "menus/facebook_connect_popup"));
    addGalleryPage(popupPage<PopupCloudSaveConflict>("cloud_save_conflict", "menus/cloud_save_popup",
                                                     [](PopupCloudSaveConflict& p, model::Container& c) {
                                                         // The cloud's player starts as a copy of the
                                                         // container's, which must be set by now, and then
                                                         // differs in four fields: coins, cash, superbat and
                                                         // experience. The container's player keeps his own
                                                         // values for the comparison.
                                                         model::User cloud = *c.user;
                                                         cloud.coins = 9400;
                                                         cloud.cash = 70;
                                                         cloud.superbat = 4;
                                                         cloud.experience = 1180;
                                                         p.setText(*c.user, cloud);
                                                     }));
    // The track of rewards for adverts, and its two popups, as its buttons open them.
    for (int popup : {0, 1, 2})
        addGalleryPage({popup == 0 ? "screens" : "popups",
                        popup == 0   ? "special_reward"
                        : popup == 1 ? "special_reward_info"
                                     : "special_reward_cards",
                        [popup](GalleryShot& shot) {
                            GalleryHolder g = galleryPlayerHolder(shot);
                            specialTrack(g.container);
                            galleryMenuBar(g);
                            auto& screen = galleryOpenScreen<UiScreenSpecialReward>(g, shot, "economy/special_reward");
                            screen.ShowRecord();
                            if (popup == 1) screen.CbOnInfoClicked();
                            // In specialTrack 2 is both the place, counted from zero, and the tier
                            // of the reward at 15 adverts, which twelve adverts have not yet
                            // reached.
                            if (popup == 2) screen.ShowCardinfoPopup(2);
                            // What the screen opened under the sleeping holder goes over the page.
                            for (auto* child : std::vector<mq::Object*>(g.holderObject.children()))
                                child->setParent(&g.canvas, false);
                            // The children were walked in a copied list because setParent takes
                            // each of them out of the holder's own. Moved before this wait, they
                            // settle on the canvas and go with it when it is destroyed.
                            shot.wait(kSettleSeconds);
                            shot.shoot("");
                            g.canvas.destroy();
                        }});
    // The store's confirmations, of the offers that the store's table sells.
    static const auto store = model::StoreTable::load(mq::Assets::shared().root());
    // The table is a static local, so the page lambdas below use it without a capture. It is
    // loaded once, at registration, while they check it when their page is drawn.
    addGalleryPage(popupPage<PopupPurchaseConfirm>("store_confirm_coins", "economy/purchase_confirm_popup",
                                                   [](PopupPurchaseConfirm& p, model::Container&) {
                                                       // The second offer is shown, hence the need for more
                                                       // than one. With no table or a shorter list the
                                                       // popup is shot as it opened.
                                                       if (store && store->coinOfferConent.size() > 1)
                                                           p.ShowCoinOffer(store->coinOfferConent[1]);
                                                   }));
    addGalleryPage(popupPage<PopupPurchaseConfirm>("store_confirm_card_pack", "economy/purchase_confirm_popup",
                                                   [](PopupPurchaseConfirm& p, model::Container&) {
                                                       if (store && !store->cardsPackOfferConent.empty())
                                                           p.ShowCardPackInforOffer(store->cardsPackOfferConent[0]);
                                                   }));
    addGalleryPage(popupPage<PopupStadiumPurchase>(
        "store_ground", "economy/ground_purchase_popup", [](PopupStadiumPurchase& p, model::Container&) {
            // The picture is changed only when the object, its image, the table and at least one
            // ground are all there; otherwise the popup keeps the one it opened with.
            mq::Object* picture = p.object().findDeep("Picture");
            auto* image = picture ? picture->getComponent<mq::Image>() : nullptr;
            if (image && store && !store->stadiumOfferContent.empty())
                image->setSprite(CardContainer::spriteNamed(store->stadiumOfferContent[0].stadiumSprite));
        }));
    addGalleryPage(popupPage<PopupClassicTeamPurchase>("store_classic_team", "economy/classic_team_popup"));
    addGalleryPage(popupPage<PopupAsiaCupPurchase2020>(
        "store_tournament_pack", "economy/tournament_pack_popup",
        [](PopupAsiaCupPurchase2020& p, model::Container&) { p.SetPurchasePopup(TournamentType::ASIA_CUP_2020); }));
    return true;
}();

} // namespace

} // namespace playtest

// Gallery pages of the squad: the MY SQUAD tab, the squad editor with its strip and reserve
// pages, the squad before an online match, the duplicate cards (some and none), and the card
// information popup with its sale, instant-upgrade, coin-shortage and rule popups; in
// English, Hindi and Marathi.

#include "economy/model/currency_controller.h"
#include "foundation/card_catalogue.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"
#include "playtest/gallery_holder.h"
#include "teams/screens/card_info_popup.h"
#include "teams/screens/duplicate_cards.h"
#include "teams/screens/my_squad_screen.h"
#include "teams/screens/squad_screen.h"
#include "ui/framework/card_container.h"
#include "ui/framework/info_popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <functional>
#include <set>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 1.5;
constexpr int kReserves = 6, kDuplicates = 7;

/// A canvas with a holder whose user has a legal eleven, reserves and duplicates.
struct Squad {
    mq::Object& canvas;
    mq::Object& holderObject;
    UiScreenHolder& holder;
    model::Container& container;
};

Squad squad(GalleryShot& shot, int duplicates) {
    auto [canvas, holderObject, holder, container] = galleryHolder(shot, true);
    auto user = std::make_shared<model::User>();
    user->coins = 2500;
    // Five batsmen, a keeper and five who bowl, of every tier, then the reserves.
    using P = Constants::PlayingType;
    const int wanted[] = {static_cast<int>(P::BATSMAN), static_cast<int>(P::WK), static_cast<int>(P::BOWLER),
                          static_cast<int>(P::ALLROUNDER)};
    const int counts[] = {5, 1, 3, 2};
    auto& deck = user->deck.emplace();
    auto& inventory = user->inventory.emplace();
    auto& dupes = user->duplicatecardinventory.emplace();
    std::vector<int> taken(4, 0);
    int reserves = 0;
    if (container.rootCard && container.rootCard->cards)
        for (const auto& card : *container.rootCard->cards) {
            bool placed = false;
            for (int r = 0; r < 4 && !placed; ++r)
                if (card->cardtype == wanted[r] && taken[r] < counts[r] && card->tier == taken[r] % 5) {
                    deck.push_back({1 + taken[r], card->tier, card->id});
                    ++taken[r];
                    placed = true;
                }
            if (placed) continue;
            if (reserves < kReserves && card->tier == reserves % 5) {
                inventory.push_back({1, card->tier, card->id});
                ++reserves;
            } else if (static_cast<int>(dupes.size()) < duplicates &&
                       card->tier == static_cast<int>(dupes.size()) % 5) {
                dupes.push_back(*card->id);
            }
        }
    container.setUser(user);
    return {canvas, holderObject, holder, container};
}

/// What the holder opened goes over the page (the holder itself sleeps here).
void lift(Squad& s) {
    for (auto* child : std::vector<mq::Object*>(s.holderObject.children())) child->setParent(&s.canvas, false);
}

/// A screen made under the holder, set up and opened as the scene does, shown as its enter
/// transition leaves it, under the menu bar.
template <class S>
S& openScreen(Squad& s, GalleryShot& shot, const std::string& layout, const mq::TemplateArguments& arguments = {}) {
    S& screen = mq::Template::get(layout).instantiate<S>(&s.canvas, arguments);
    // Its holder sleeps elsewhere, so the screen is told which it is.
    screen._UiScreeenHolder = mq::Ref<UiScreenHolder>(&s.holder);
    screen.InitScreen();
    mq::Template::get("menus/menu_bar").instantiate(&s.canvas);
    // Shown at once, as its enter transition leaves it.
    screen._TransitionAnimationType = UIScreen::AnimationType::DIRECT;
    screen.OpenAbstart();
    if (screen.mAnim) screen.mAnim->setEnabled(false);
    if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
    screen.setEnabled(false);
    shot.wait(0.1);
    return screen;
}

GalleryPage page(std::string folder, std::string name, std::string language, int duplicates,
                 std::function<void(Squad&, GalleryShot&)> fill) {
    return {std::move(folder), std::move(name), [language, duplicates, fill](GalleryShot& shot) {
                if (!language.empty()) mq::Translations::shared().setLanguage(language);
                Squad s = squad(shot, duplicates);
                fill(s, shot);
                lift(s);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                s.canvas.destroy();
                mq::Translations::shared().setLanguage(mq::Translations::kEnglish);
            }};
}

/// The card information popup of a card of the eleven or of the reserve, over the tab.
PopupCardInfo& cardInfo(Squad& s, GalleryShot& shot, bool fromEleven) {
    auto& tab = openScreen<UIScreenManageCard>(s, shot, "teams/squad_tab");
    const auto& user = *s.container.user;
    tab.ShowCardInfoPopup(fromEleven ? user.userDeck[0] : user.userInventory[0], fromEleven);
    lift(s);

    return *tab.mPopupcardInfo;
}

const bool registered = [] {
    for (auto [suffix, language] : {std::pair{"", ""}, std::pair{"_hindi", "hi"}, std::pair{"_marathi", "mr"}}) {
        const std::string l = suffix;
        addGalleryPage(page("screens", "squad_tab" + l, language, kDuplicates, [](Squad& s, GalleryShot& shot) {
            openScreen<UIScreenManageCard>(s, shot, "teams/squad_tab");
        }));
        addGalleryPage(page("screens", "squad_editor" + l, language, 0, [](Squad& s, GalleryShot& shot) {
            auto& editor = openScreen<UIScreenManageCard>(s, shot, "teams/squad_editor");
            // The rule, as a refused drop shows it.
            if (editor._Playing11ScriptRef) editor._Playing11ScriptRef->CbOnSquadRuleBuutonClicked();
        }));
        addGalleryPage(page("screens", "duplicate_cards" + l, language, kDuplicates, [](Squad& s, GalleryShot& shot) {
            openScreen<DuplicateCardUiscreen>(s, shot, "teams/duplicate_cards");
        }));
        addGalleryPage(page("screens", "my_squad" + l, language, 0, [](Squad& s, GalleryShot& shot) {
            openScreen<UIScreenMySquad>(s, shot, "teams/my_squad");
        }));
        addGalleryPage(page("popups", "card_info" + l, language, 0,
                            [](Squad& s, GalleryShot& shot) { cardInfo(s, shot, false); }));
        addGalleryPage(page("popups", "sell_card" + l, language, 0,
                            [](Squad& s, GalleryShot& shot) { cardInfo(s, shot, false).CbOnSellButtonClicked(); }));
        addGalleryPage(page("popups", "card_sold" + l, language, 0, [](Squad& s, GalleryShot&) {
            auto& note = s.holder.openPopup<popUpSellCardNotification>(mq::Template::get("teams/card_sold_popup"));
            if (note.textCoins) note.textCoins->setText(uiFormat("card_sold_coins", 1000));
        }));
        addGalleryPage(page("popups", "instant_upgrade" + l, language, 0, [](Squad& s, GalleryShot&) {
            s.holder.openPopup<PopupInstantPurchaseCard>(mq::Template::get("teams/instant_upgrade_popup"));
        }));
        addGalleryPage(page("popups", "squad_rule" + l, language, 0, [](Squad& s, GalleryShot&) {
            s.holder.openPopup<SquadRulePopup>(mq::Template::get("teams/squad_rule_popup"));
        }));
    }
    addGalleryPage(
        page("popups", "card_info_from_eleven", "", 0, [](Squad& s, GalleryShot& shot) { cardInfo(s, shot, true); }));
    addGalleryPage(page("popups", "card_info_coin_shortage", "", 0, [](Squad& s, GalleryShot& shot) {
        s.container.user->coins = 0;
        cardInfo(s, shot, false).CbOnUpgradeButtonClicked();
    }));
    addGalleryPage(page("screens", "duplicate_cards_none", "", 0, [](Squad& s, GalleryShot& shot) {
        openScreen<DuplicateCardUiscreen>(s, shot, "teams/duplicate_cards");
    }));
    // The rival's eleven before a quick match: the catalogue's cards that the user's squad leaves.
    addGalleryPage(page("screens", "opponent_squad", "", 0, [](Squad& s, GalleryShot& shot) {
        auto reply = std::make_shared<model::MatchMakingOpponentResponse>();
        auto& rival = reply->opponent.emplace();
        rival.username = "Kabir Sethi";
        std::set<std::string> mine;
        for (const auto& card : s.container.user->userDeck)
            if (card && card->id) mine.insert(*card->id);
        if (s.container.rootCard && s.container.rootCard->cards)
            for (const auto& card : *s.container.rootCard->cards)
                if (card && card->id && !mine.count(*card->id) && rival.opponentDeck.size() < 11)
                    rival.opponentDeck.push_back(s.container.GetCardById(*card->id));
        s.container.opponentResponse = reply;
        openScreen<UIScreenMySquad>(s, shot, "teams/my_squad",
                                    {{"screen", "OPPONENT_SQUAD"}, {"title", "@opponent_eleven"}, {"own", "false"}});
    }));
    return true;
}();

} // namespace

} // namespace playtest

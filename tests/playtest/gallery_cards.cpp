// Gallery pages of the player card: the five tiers' fronts side by side, and a front
// beside the backs of two cards (one at its top level).

#include "foundation/card.h"
#include "foundation/constants.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "playtest/gallery.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"

#include <memory>
#include <string>

namespace playtest {

namespace {

using Role = Constants::PlayingType;

// A static initialiser registers two pages, each of which sets up a canvas and then places card
// widgets on it. A row of the sample table becomes a model::Card in makeCard, and placeCard passes
// that card to the screen holder, which fills the widget. The canvas has to come first, since it
// is the parent of each widget.
struct SampleCard {
    const char* name;
    int tier, role, batting, bowling, level, maxLevel, nationality, bathand;
};

/// One card of each tier, with every role among them.
constexpr SampleCard kSamples[] = {
    {"R. Kulkarni", 0, static_cast<int>(Role::BOWLER), 41, 58, 1, 10, 3, 1},
    {"T. Brennan", 1, static_cast<int>(Role::WK), 63, 12, 4, 10, 2, 1},
    {"S. Okafor", 2, static_cast<int>(Role::ALLROUNDER), 72, 69, 6, 12, 8, 0},
    {"A. Deshmukh", 3, static_cast<int>(Role::BATSMAN), 88, 21, 9, 15, 3, 1},
    {"M. Whitlock", 4, static_cast<int>(Role::BOWLER), 34, 97, 20, 20, 1, 0},
};

// Makes a new card on each call, so two widgets showing the same sample do not share a model.
std::shared_ptr<model::Card> makeCard(const SampleCard& s) {
    auto card = std::make_shared<model::Card>();
    card->name = s.name;
    card->tier = s.tier;
    card->cardtype = s.role;
    card->batting = s.batting;
    card->bowling = s.bowling;
    card->level = s.level;
    card->maxupgradelevel = s.maxLevel;
    card->nationality = s.nationality;
    card->bathand = s.bathand;
    // Attributes follow the ratings: a batsman's shots, a bowler's deliveries.
    card->power = s.batting * 9 / 10;
    // The product is taken before the division because these are integers: a batting of 88 gives
    // 704 / 10 = 70, plus 6 is 76, while 8 / 10 alone would be 0.
    card->shottime = s.batting * 8 / 10 + 6;
    card->shotaccuracy = s.batting * 7 / 10 + 10;
    card->ground = s.batting * 8 / 10 + 4;
    card->loft = s.batting * 6 / 10 + 8;
    card->unorthodox = s.batting / 2;
    // A bowling of 97 gives 77 + 6 = 83 here, then 87 for pace and 58 + 5 = 63 for the last.
    card->bowltechnique = s.bowling * 8 / 10 + 6;
    card->bowlpace = s.bowling * 9 / 10;
    card->bowlspinswing = s.bowling * 6 / 10 + 5;
    return card;
}

/// A canvas with the stadium backdrop and the game's screen holder, which fills card widgets.
struct CardTable {
    // Both references point to objects made in the shot's world, so a table is good only while
    // those exist.
    mq::Object& canvas;
    UiScreenHolder& holder;
};

CardTable cardTable(GalleryShot& shot) {
    mq::Object& canvas = shot.world.create("GalleryCanvas");
    canvas.addComponent<mq::Canvas>();
    mq::Object& backdrop = shot.world.create("Backdrop", &canvas);
    backdrop.addComponent<mq::RectTransform>().stretch();
    backdrop.addComponent<mq::Image>().setSprite(CardContainer::spriteNamed("ui/backdrop"));
    mq::Object& holderObject = shot.world.create("CardHolder");
    auto& holder = holderObject.addComponent<UiScreenHolder>();
    // The holder's object is switched off, and the holder is used only through the direct call in
    // placeCard.
    holderObject.setActive(false);
    return {canvas, holder};
}

CardContainer& placeCard(CardTable& table, const SampleCard& sample, mq::Vec2 at, float scale) {
    auto& widget = mq::Template::get("framework/player_card").instantiate<CardContainer>(&table.canvas);
    mq::RectTransform& rect = mq::rectOf(widget.object());
    rect.setAnchoredPosition(at);
    // The scale is the widget's own, so it changes the card's size but not the spacing given by
    // its anchored position.
    widget.object().setLocalScale(mq::Vec3{scale, scale, 1});
    table.holder.SetNormalCard(widget, makeCard(sample), false);
    return widget;
}

const bool registered = [] {
    addGalleryPage({"screens", "player_cards", [](GalleryShot& shot) {
                        CardTable table = cardTable(shot);
                        // The middle sample sits at 0 and the others 360 apart, from -720 to 720.
                        // The bound has to match the rows of kSamples.
                        for (int i = 0; i < 5; ++i)
                            placeCard(table, kSamples[i], {static_cast<float>(i - 2) * 360.0f, 0}, 1.1f);
                        shot.wait(0.6);
                        shot.shoot("");
                    }});
    addGalleryPage({"screens", "player_card_backs", [](GalleryShot& shot) {
                        CardTable table = cardTable(shot);
                        // This flag is static, so it is set before the cards are placed and
                        // cleared after the picture, or it would carry over into later pages.
                        CardContainer::_ShowBackCard = true;
                        CardContainer& front = placeCard(table, kSamples[3], {-520, 0}, 1.5f);
                        CardContainer& back = placeCard(table, kSamples[3], {0, 0}, 1.5f);
                        CardContainer& maxed = placeCard(table, kSamples[4], {520, 0}, 1.5f);
                        (void)front;
                        // The first card is not clicked, so the same sample is seen from both
                        // sides.
                        back.CbOnShopcardClicked();
                        maxed.CbOnShopcardClicked();
                        shot.wait(1);
                        shot.shoot("");
                        CardContainer::_ShowBackCard = false;
                    }});
    return true;
}();

} // namespace

} // namespace playtest

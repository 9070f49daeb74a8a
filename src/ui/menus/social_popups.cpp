/*
 * Connects the social popups' authored buttons to their numbered answers and fills the save
 * conflict popup with the figures of both records, so that the player can compare them before
 * choosing.
 */
#include "ui/menus/social_popups.h"

#include "foundation/user.h"
#include "platform/core/fields.h"
#include "platform/ui/text.h"

#include <string>

void FacebookConnectPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupCloudSaveConflict::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, LocalCardsText, LocalCoinsText, LocalSuperbatText, LocalTeamRatingText, CloudCardsText, CloudCoinsText,
              CloudSuperbatText, CloudTeamRatingText);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Both records have the same type, so the argument order alone decides which column each one
// fills: this device's first, the cloud's second.
void PopupCloudSaveConflict::setText(const model::User& localuser, const model::User& clouduser) {
    auto fill = [](const model::User& user, mq::Text* cards, mq::Text* coins, mq::Text* superbats, mq::Text* rating) {
        // The deck is counted on top of the reserve: 14 cards in inventorycount and 11 in the deck
        // show as 25.
        if (cards) cards->setText(std::to_string(user.inventorycount + sizeOf(user.deck)));
        if (coins) coins->setText(std::to_string(user.coins));
        if (superbats) superbats->setText(std::to_string(user.superbat));
        // The team rating shown is the user's experience value.
        if (rating) rating->setText(std::to_string(user.experience));
    };
    fill(localuser, LocalCardsText.get(), LocalCoinsText.get(), LocalSuperbatText.get(), LocalTeamRatingText.get());
    fill(clouduser, CloudCardsText.get(), CloudCoinsText.get(), CloudSuperbatText.get(), CloudTeamRatingText.get());
}

void PopupLeagueNotEnoughCoins::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

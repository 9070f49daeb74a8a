#pragma once
// The phone's store, in its desktop form: nothing is charged. purchase() puts a sheet up in
// a later frame that names the product; the player's BUY answers, a frame later, with a
// receipt carrying a fresh order id, and CANCEL (or the back key) with a cancel. The screen
// that draws the sheet listens to sheetChanged and reads sheet(). Tests script the answer,
// failures included.

#include "platform/core/static_event.h"

#include <optional>
#include <string>
#include <string_view>

namespace mq {

/// The sheet on screen.
struct StoreSheet {
    std::string product;
    /// What the sheet calls the product.
    std::string title;
};

/// A completed purchase: the product's identifier and the store's id of this order.
struct StoreReceipt {
    std::string product;
    std::string orderId;
};

class Store {
public:
    enum class Answer { Buy, Cancel, Fail };

    /// Asks the player to take a product; one purchase at a time (a second is refused with a
    /// failure while the first is open).
    static void purchase(std::string_view product, std::string_view title);
    /// The sheet being shown; null when none.
    static const StoreSheet* sheet();
    /// The player's answer on the sheet.
    static void answer(Answer answer);
    /// An id that no earlier one of any run has, for a request that must be granted once
    /// however often it is sent.
    static std::string newPurchaseId();

    static StaticEvent<const StoreReceipt&>& purchaseSucceeded();
    /// The product of a purchase that the player cancelled.
    static StaticEvent<const std::string&>& purchaseCancelled();
    /// The product of a purchase that the store could not complete.
    static StaticEvent<const std::string&>& purchaseFailed();
    static StaticEvent<>& sheetChanged();

    /// What tests make the store do.
    struct Script {
        /// Answered at once when the sheet would go up, without the player.
        std::optional<Answer> answer;
        /// Every purchase fails.
        bool failAll = false;
    };
    static Script& script();
};

} // namespace mq

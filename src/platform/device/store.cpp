/*
 * Runs one purchase at a time as a chain of later-frame steps over a single shared state.
 * purchase() marks the store busy and schedules the sheet, answer() takes the sheet down, and
 * settle() frees the store and schedules the event with the outcome. A scripted answer goes
 * straight from the scheduled step to settle(), with no sheet. Each step is tied to the state's
 * anchor.
 */
#include "platform/device/store.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/device/later.h"

#include <memory>
#include <random>

namespace mq {

namespace {
struct State {
    std::optional<StoreSheet> sheet;
    /// From purchase() until its answer, the sheet's frame before it included.
    bool busy = false;
    Store::Script script;
    /// Owns the answers in flight, so that a reset drops them.
    std::unique_ptr<Lifetime> anchor = std::make_unique<Lifetime>();
};
State& state() {
    static State s;
    return s;
}

// Assigning a fresh State destroys the old anchor, and the steps tied to it are dropped with it.
[[maybe_unused]] const bool gReset = onProcessReset([] { state() = State(); });

/// Random hex after a prefix: unique across runs, as the real store's order ids are.
std::string uniqueId(const char* prefix) {
    // Appends 24 hex digits, 96 random bits, so "order-" gives an id of 30 characters.
    static std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id = prefix;
    for (int i = 0; i < 24; ++i) id += kHex[device() % 16];
    return id;
}

std::string newOrderId() { return uniqueId("order-"); }

void settle(const std::string& product, Store::Answer answer) {
    auto& s = state();
    // The store is free from here, before the event is raised, so a listener can start the next
    // purchase from inside its handler.
    s.busy = false;
    device_detail::nextFrame(
        [product, answer] {
            switch (answer) {
            case Store::Answer::Buy:
                Store::purchaseSucceeded().raise(StoreReceipt{product, newOrderId()});
                break;
            case Store::Answer::Cancel:
                Store::purchaseCancelled().raise(product);
                break;
            case Store::Answer::Fail:
                Store::purchaseFailed().raise(product);
                break;
            }
        },
        s.anchor.get());
}
} // namespace

void Store::purchase(std::string_view product, std::string_view title) {
    auto& s = state();
    const std::string id(product);
    // A refusal leaves busy and the open sheet alone, so the purchase under way goes on; only the
    // new product gets a failure event.
    if (s.busy || s.script.failAll) {
        log::warn("store: the purchase of \"{}\" cannot start", id);
        device_detail::nextFrame([id] { purchaseFailed().raise(id); }, s.anchor.get());
        return;
    }
    s.busy = true;
    device_detail::nextFrame(
        [id, title = std::string(title)] {
            // The script is read when this step runs, not when purchase() was called, so an answer
            // set in between still counts.
            auto& st = state();
            if (st.script.answer) return settle(id, *st.script.answer);
            st.sheet = StoreSheet{id, title};
            sheetChanged().raise();
        },
        s.anchor.get());
}

// Points into the state, so it must not be kept past answer() or a reset.
const StoreSheet* Store::sheet() { return state().sheet ? &*state().sheet : nullptr; }

void Store::answer(Answer answer) {
    auto& s = state();
    // A second press finds no sheet and does nothing, so one sheet gives one outcome.
    if (!s.sheet) return;
    // Copied first because the reset destroys the sheet's strings. The sheet is gone before
    // sheetChanged is raised, so listeners that read sheet() get null.
    const std::string product = s.sheet->product;
    s.sheet.reset();
    sheetChanged().raise();
    settle(product, answer);
}

Store::Script& Store::script() { return state().script; }

std::string Store::newPurchaseId() { return uniqueId("buy-"); }

#define MQ_STORE_EVENT(Name, ...)                                                                                      \
    StaticEvent<__VA_ARGS__>& Store::Name() {                                                                          \
        static StaticEvent<__VA_ARGS__> event;                                                                         \
        return event;                                                                                                  \
    }
MQ_STORE_EVENT(purchaseSucceeded, const StoreReceipt&)
MQ_STORE_EVENT(purchaseCancelled, const std::string&)
MQ_STORE_EVENT(purchaseFailed, const std::string&)
MQ_STORE_EVENT(sheetChanged)
#undef MQ_STORE_EVENT

} // namespace mq

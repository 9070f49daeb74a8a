/*
 * Holds bought appearance items in one save record until a user can be given them. Keeping and
 * reading go through that record, while applying changes only the user passed in, so clearing the
 * save is a separate call.
 */
#include "teams/model/pending_appearance.h"

#include "foundation/save_game_system.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::PendingAppearance)

namespace model {

void keepPendingAppearance(const std::vector<std::pair<CustomizationType, CustomAppearancePattern>>& items) {
    // Starts from the items already kept, so the record written below holds old and new together.
    PendingAppearance kept = pendingAppearance().value_or(PendingAppearance{});
    for (const auto& [kind, pattern] : items) kept.items.push_back({kind, pattern});
    SaveGameSystem::SaveGame(kept, kPendingAppearanceSave);
}

std::optional<PendingAppearance> pendingAppearance() {
    auto kept = SaveGameSystem::LoadGame<PendingAppearance>(kPendingAppearanceSave);
    // A record without items counts as nothing kept.
    if (kept && kept->items.empty()) return std::nullopt;
    return kept;
}

void clearPendingAppearance() { SaveGameSystem::DeleteSaveGame(kPendingAppearanceSave); }

bool applyPendingAppearance(User& user, const PendingAppearance& pending) {
    bool given = false;
    for (const auto& item : pending.items)
        if (!IsItemPurchased(user, item.kind, item.pattern.type, item.pattern.value)) {
            addBought(user, item.kind, item.pattern);
            given = true;
        }
    return given;
}

} // namespace model

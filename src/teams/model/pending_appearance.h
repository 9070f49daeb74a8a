#pragma once
// Bought items that the backend has not listed yet: the price was taken and the user
// saved with the item, but the custom-appearance post failed and the player went
// offline. They are kept in the "pendingappearance" save and sent with the next custom
// appearance after a login; the login's user, which lacks them, gets them back first.

#include "foundation/user.h"
#include "platform/core/record.h"
#include "teams/model/customisation.h"

#include <optional>
#include <utility>
#include <vector>

namespace model {

struct PendingAppearanceItem {
    CustomizationType kind = CustomizationType::JERSEY;
    CustomAppearancePattern pattern;
    MQ_RECORD(PendingAppearanceItem, kind, pattern)
};

struct PendingAppearance {
    std::vector<PendingAppearanceItem> items;
    MQ_RECORD(PendingAppearance, items)
};

inline constexpr const char* kPendingAppearanceSave = "pendingappearance";

/// Adds items to the kept ones.
void keepPendingAppearance(const std::vector<std::pair<CustomizationType, CustomAppearancePattern>>& items);
/// What is kept; none when nothing is.
std::optional<PendingAppearance> pendingAppearance();
void clearPendingAppearance();
/// Gives the user every kept item he does not own; whether any was given.
bool applyPendingAppearance(User& user, const PendingAppearance& pending);

} // namespace model

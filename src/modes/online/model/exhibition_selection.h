#pragma once
// The match lengths an exhibition against the computer offers, with their entry prices
// (content/tables/ExhibitionOvers.json). Row 0 is the default choice; a row with both
// prices 0 is paid by watching a rewarded video, or by its `noAdsCoins` when none is ready.

#include "platform/core/record.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace model {

struct OverCurrency {
    int ingameCurrency = 0;
    int premiumCurrency = 0;
    /// Overs per innings.
    int overIndex = 2;
    int noAdsCoins = 0;
    MQ_RECORD(OverCurrency, ingameCurrency, premiumCurrency, overIndex, noAdsCoins)

    bool isFree() const { return ingameCurrency == 0 && premiumCurrency == 0; }
};

struct ExhibitionMatchSelectionDataContainer {
    std::vector<OverCurrency> overData;
    MQ_RECORD(ExhibitionMatchSelectionDataContainer, overData)

    /// The table under the content folder, read once; null (and logged) when it does not read.
    static std::shared_ptr<const ExhibitionMatchSelectionDataContainer>
    shared(const std::filesystem::path& contentRoot);
};

} // namespace model

#pragma once
// The tables of the rain rule and its revised targets. The resources of an innings,
// in percent of a full one, are expanded at load from a formula
// (content/tables/match/RainRule.json): 100 with every over and wicket left, 0 with no
// overs left, and falling with both the overs used and the wickets lost. The same
// file holds the chance of rain in each innings and the ranges of its over and of the
// overs it takes away, chosen so that a shortened innings always leaves overs to play.

#include "platform/core/record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// A match length offered at set-up, with its prices.
struct OverCurrency {
    int ingameCurrency = 0;
    int premiumCurrency = 0;
    int overIndex = 0;
    int noAdsCoins = 0;
    MQ_RECORD(OverCurrency, ingameCurrency, premiumCurrency, overIndex, noAdsCoins)
};

/// One resource row: looked up by wickets lost (the member's name notwithstanding) and overs remaining.
struct DlSResourceContainer {
    std::string name;
    int _WicketRemaining = 0;
    int _Overremaning = 0;
    /// Percent of a full innings.
    float _ResourceValue = 0;
    MQ_RECORD(DlSResourceContainer, name, _WicketRemaining, _Overremaning, _ResourceValue)
};

/// The resource table of one match length.
struct DlSResource {
    std::string name;
    int _OverId = 0;
    std::vector<DlSResourceContainer> _DlSResourceContainerList;
    MQ_RECORD(DlSResource, name, _OverId, _DlSResourceContainerList)
};

/// The resource tables and the revised-target formulas.
struct ExhibitionMatchSelectionDataContainer {
    std::vector<OverCurrency> overData;
    std::vector<DlSResource> _DlSResourceData;
    /// The average first-innings total the formula scales by.
    int _G50Constant = 200;

    /// The resource with so many wickets lost and overs remaining in a match of that length; 0 (and an error) when
    /// absent.
    float GetResource(int WicketLost_, int overRemaining_, int overId_) const;
    /// The chase target after rain ends the first innings.
    int GetFirstInningTarget(int teamRun, int _WicketLost, int ballPlayed_, int OverId_) const;
    /// The chase target after rain shortens the second innings to deductedover overs.
    int GetSecondInningTarget(int firstteamRun, int intruptovernumber_, int intruptoverWikcetLost_, int deductedover,
                              int OverId_) const;
};

/// A range of whole numbers, the upper end excluded.
struct DLSMinMaxHolder {
    int _Min = 0;
    int _Max = 0;
    MQ_RECORD(DLSMinMaxHolder, _Min, _Max)
};

/// The rain of one innings in a match of OVER_ID overs: after how many completed overs
/// the thunder comes, and how many overs the rain takes away.
struct DLSOverHolder {
    int OVER_ID = 0;
    DLSMinMaxHolder _DLSOverRandom;
    DLSMinMaxHolder _DLSOverRecuction;
    MQ_RECORD(DLSOverHolder, OVER_ID, _DLSOverRandom, _DLSOverRecuction)
};

/// The chance, in percent, that rain in an innings cuts it.
struct DLSProbConrainer {
    int DLS = 0;
    int NO_DLS = 0;
    MQ_RECORD(DLSProbConrainer, DLS, NO_DLS)
};

/// Everything the rain rule reads, from its content file.
struct RainRuleTables {
    ExhibitionMatchSelectionDataContainer selection;
    /// Index = innings.
    std::vector<DLSProbConrainer> _DLSProbConrainerList;
    std::vector<DLSOverHolder> _DLS1stInnOverHolderList;
    std::vector<DLSOverHolder> _DLS2ndInnOverHolderList;
    /// The wait before play resumes, in seconds, and the cash that skips it.
    float _StopTimer = 15;
    int _CashApunt = 2;

    static std::optional<RainRuleTables> load(const std::filesystem::path& contentRoot);
    static std::optional<RainRuleTables> expand(const std::string& text, const std::string& file);
};

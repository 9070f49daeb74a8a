/*
 * Turns the rain rule's JSON text into lookup tables and works out revised targets from them. load
 * reads the file and hands its text to expand, which checks the parameters, computes a resource
 * row for each wicket and over count, and has readRain check the ranges of each innings. A failed
 * check logs the file and line and gives no tables at all, so a caller never gets a half-filled
 * set. During a match the two target methods only look rows up through GetResource; the formula
 * itself is not run again.
 */
#include "match/engine/rain_rule.h"

#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <cmath>

namespace {

struct ResourceParams {
    std::vector<int> lengths;
    /// How fast a full side's resources build up, per over.
    double decayPerOver = 0;
    /// How steeply lost wickets cut what the overs left are worth.
    double wicketExponent = 1;
    MQ_RECORD(ResourceParams, lengths, decayPerOver, wicketExponent)
};

// The rain settings as the file writes them. Both lists must hold exactly two numbers, the lower
// end and the excluded upper end; readRain checks this before it reads them.
struct InningsRain {
    int overs = 0;
    std::vector<int> rainAfterOvers;
    std::vector<int> oversTaken;
    MQ_RECORD(InningsRain, overs, rainAfterOvers, oversTaken)
};

// The whole content file in its raw form. It lives only while expand runs, and the rest of the
// program sees RainRuleTables instead.
struct RainParams {
    ResourceParams resources;
    int G50 = 0;
    std::vector<int> chancePercent;
    std::vector<InningsRain> firstInnings, secondInnings;
    float waitSeconds = 0;
    int cashToSkipWait = 0;
    MQ_RECORD(RainParams, resources, G50, chancePercent, firstInnings, secondInnings, waitSeconds, cashToSkipWait)
};

constexpr int kWickets = 10;

/// Percent of a full innings left with u overs to come and w wickets lost, in a match of n overs.
float resource(const ResourceParams& p, int n, int u, int w) {
    // The part of the innings that the wickets in hand leave: with an exponent of 1, five lost
    // give 0.5.
    const double share = std::pow(1.0 - static_cast<double>(w) / kWickets, p.wicketExponent);
    // This also guards the division by share below, which is 0 once all ten wickets are lost.
    if (u <= 0 || share <= 0) return 0;
    // Dividing by the value of a complete innings makes n overs left with no wicket lost come to
    // exactly 100. The decay must be positive, or this would not be a usable divisor; expand
    // checks that.
    const double full = 1.0 - std::exp(-p.decayPerOver * n);
    return static_cast<float>(100.0 * share * (1.0 - std::exp(-p.decayPerOver * u / share)) / full);
}

// Counts lines from 1 for the error messages, and answers 1 when the needle is not in the text.
int lineOf(const std::string& text, const std::string& needle) {
    auto at = text.find(needle);
    if (at == std::string::npos) return 1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

std::optional<DLSOverHolder> readRain(const InningsRain& r, bool secondInnings, const std::string& text,
                                      const std::string& file) {
    auto fail = [&](const char* why) -> std::optional<DLSOverHolder> {
        mq::log::error("{}:{}: rain of a {}-over innings: {}", file,
                       lineOf(text, "\"overs\": " + std::to_string(r.overs)), r.overs, why);
        return std::nullopt;
    };
    if (r.rainAfterOvers.size() != 2 || r.oversTaken.size() != 2) return fail("each range needs two ends");
    DLSOverHolder holder;
    holder.OVER_ID = r.overs;
    holder._DLSOverRandom = {r.rainAfterOvers[0], r.rainAfterOvers[1]};
    holder._DLSOverRecuction = {r.oversTaken[0], r.oversTaken[1]};
    // The upper ends are excluded, so the narrowest range allowed is one such as 3 to 4, which
    // holds only the 3.
    if (holder._DLSOverRandom._Min < 1 || holder._DLSOverRandom._Max <= holder._DLSOverRandom._Min ||
        holder._DLSOverRecuction._Min < 0 || holder._DLSOverRecuction._Max <= holder._DLSOverRecuction._Min)
        return fail("a range is empty or starts before the first over");
    // The interruption comes one over after the thunder, at most rainAfterOvers' upper end.
    const int latestInterruption = holder._DLSOverRandom._Max;
    if (latestInterruption >= r.overs) return fail("the rain must come before the innings' last over");
    // The most overs that can be lost is one less than the excluded upper end. In a 20-over chase
    // that loses 5 to 11, the shortest innings is 20 - 10 = 10 overs, so the latest interruption
    // may be after 9. A first innings is not held to this.
    const int shortest = r.overs - (holder._DLSOverRecuction._Max - 1);
    if (secondInnings && shortest <= latestInterruption)
        return fail("the shortened innings must leave overs to play after the rain");
    return holder;
}

} // namespace

// expand writes rows for 0 to 9 wickets lost and 0 to overId_ overs left. Anything outside them,
// ten wickets down included, ends at the error line and returns 0.
float ExhibitionMatchSelectionDataContainer::GetResource(int WicketLost_, int overRemaining_, int overId_) const {
    for (const auto& table : _DlSResourceData) {
        if (table._OverId != overId_) continue;
        for (const auto& row : table._DlSResourceContainerList)
            if (row._Overremaning == overRemaining_ && row._WicketRemaining == WicketLost_) return row._ResourceValue;
    }
    mq::log::error("GetResource Value not Found Error");
    return 0;
}

// Moves the first side's runs by the gap between the resources it used and those the chasing side
// will have. Say 120 runs came in 60 balls of a 20-over match, with 45 percent unused and 60
// percent for a 10-over chase: 55 was used, the gap is 5 percent, and with a G50 of 200 the target
// is 120 + 10 = 130.
int ExhibitionMatchSelectionDataContainer::GetFirstInningTarget(int teamRun, int _WicketLost, int ballPlayed_,
                                                                int OverId_) const {
    // Only completed overs count, so 63 balls make 10. Fewer than six balls still count as one
    // over, and the inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const int overs = std::clamp(ballPlayed_ / 6, 1, std::max(1, OverId_));
    const float used = 100.0f - GetResource(_WicketLost, OverId_ - overs, OverId_);
    const float chase = GetResource(0, overs, OverId_);
    const float target = (chase - used) / 100.0f * static_cast<float>(_G50Constant) + static_cast<float>(teamRun);
    mq::log::error("FirstInningTarget DLS target Is - {}", target);
    return static_cast<int>(std::ceil(target));
}

// Scales the first side's runs by the resources the chase keeps; deductedover is the new length of
// the innings, not the overs lost. With 20 overs cut to 15 after 8, the rows for 12 and 7 overs
// left are compared. If they hold 60 and 40 percent, 80 percent remains and 150 runs become 120.
// Fractions are rounded up.
int ExhibitionMatchSelectionDataContainer::GetSecondInningTarget(int firstteamRun, int intruptovernumber_,
                                                                 int intruptoverWikcetLost_, int deductedover,
                                                                 int OverId_) const {
    const int w = intruptoverWikcetLost_;
    const float before = GetResource(w, OverId_ - intruptovernumber_, OverId_);
    const float after = GetResource(w, deductedover - intruptovernumber_, OverId_);
    const float target = (after - before + 100.0f) / 100.0f * static_cast<float>(firstteamRun);
    mq::log::error("SecondInningTarget DLS target Is - {}", target);
    return static_cast<int>(std::ceil(target));
}

std::optional<RainRuleTables> RainRuleTables::expand(const std::string& text, const std::string& file) {
    RainParams params;
    try {
        mq::readJson(mq::Json::parse(text), params);
    } catch (const mq::Json::parse_error& e) {
        // The error position can lie past the end when the text breaks off, so it is limited to
        // the text's size before lines are counted.
        auto upTo = text.begin() + static_cast<long>(std::min<std::size_t>(e.byte, text.size()));
        mq::log::error("{}:{}: {}", file, 1 + std::count(text.begin(), upTo, '\n'), e.what());
        return std::nullopt;
    }
    if (params.resources.lengths.empty() || params.resources.decayPerOver <= 0 || params.G50 <= 0) {
        mq::log::error("{}:{}: the resources need match lengths, a positive decay and a positive G50", file,
                       lineOf(text, "\"resources\""));
        return std::nullopt;
    }
    if (params.chancePercent.size() != 2) {
        mq::log::error("{}:{}: give the chance of rain for each of the two innings", file,
                       lineOf(text, "\"chancePercent\""));
        return std::nullopt;
    }

    RainRuleTables tables;
    tables.selection._G50Constant = params.G50;
    for (int overs : params.resources.lengths) {
        DlSResource table;
        table.name = std::to_string(overs) + " overs";
        table._OverId = overs;
        // Overs left include 0, so a 20-over match gets 10 times 21, or 210 rows.
        for (int w = 0; w < kWickets; ++w)
            for (int u = 0; u <= overs; ++u)
                table._DlSResourceContainerList.push_back({std::to_string(w) + " down, " + std::to_string(u) + " left",
                                                           w, u, resource(params.resources, overs, u, w)});
        tables.selection._DlSResourceData.push_back(std::move(table));
    }
    // The list keeps the file's order, first innings first, because it is indexed by innings. A
    // chance of 30 is stored as 30 and 70.
    for (int chance : params.chancePercent) tables._DLSProbConrainerList.push_back({chance, 100 - chance});
    for (const auto& r : params.firstInnings) {
        // One bad entry rejects the whole file, not just that match length.
        auto holder = readRain(r, false, text, file);
        if (!holder) return std::nullopt;
        tables._DLS1stInnOverHolderList.push_back(*holder);
    }
    for (const auto& r : params.secondInnings) {
        auto holder = readRain(r, true, text, file);
        if (!holder) return std::nullopt;
        tables._DLS2ndInnOverHolderList.push_back(*holder);
    }
    tables._StopTimer = params.waitSeconds;
    tables._CashApunt = params.cashToSkipWait;
    return tables;
}

std::optional<RainRuleTables> RainRuleTables::load(const std::filesystem::path& contentRoot) {
    auto path = contentRoot / "tables/match/RainRule.json";
    auto text = parser::readTextFile(path);
    if (!text) {
        mq::log::error("{}:1: cannot be read", path.string());
        return std::nullopt;
    }
    return expand(*text, path.string());
}

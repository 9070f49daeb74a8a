/*
 * Turns a short JSON description into a full table with one row for each match length, pitch and
 * over. load reads the text and expand does the rest: it parses, checks the shares and names,
 * turns the names into enum values, and only then multiplies pitches by lengths. The result is all
 * or nothing, because each error is logged with file and line and ends the expansion without a
 * table. Readers then look up an entry by match length with find.
 */
#include "match/engine/ai_bowler_selection.h"

#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <algorithm>

namespace {

struct LengthParams {
    int overs = 0;
    int quota = 0;
    MQ_RECORD(LengthParams, overs, quota)
};

struct PitchParams {
    std::string pitch;
    std::vector<std::string> opening, middle, closing;
    MQ_RECORD(PitchParams, pitch, opening, middle, closing)
};

/// What the content file holds.
struct SelectionParams {
    std::vector<LengthParams> lengths;
    /// The share of an innings, in percent, that counts as its opening and its closing overs.
    int openingPercent = 0;
    int closingPercent = 0;
    std::vector<PitchParams> pitches;
    MQ_RECORD(SelectionParams, lengths, openingPercent, closingPercent, pitches)
};

/// The types a pitch prefers in the three parts of an innings.
struct PitchPlan {
    PitchType pitch;
    std::vector<BowlerType> opening, middle, closing;
};

/// The five types that bowl (the keeper's type is not one of them).
const std::vector<BowlerType>& bowlingTypes() {
    // The order matters: overPriorities fills each second list in this order.
    static const std::vector<BowlerType> types{BowlerType::FAST, BowlerType::MEDIUM_FAST, BowlerType::Medium,
                                               BowlerType::OFF_SPIN, BowlerType::LEG_SPIN};
    return types;
}

/// The line of the file on which a text first appears, for error messages.
int lineOf(const std::string& text, const std::string& needle) {
    auto at = text.find(needle);
    if (at == std::string::npos) return 1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

std::optional<std::vector<BowlerType>> readTypes(const std::vector<std::string>& names, const std::string& text,
                                                 const std::string& file) {
    std::vector<BowlerType> types;
    for (const auto& name : names) {
        auto type = mq::enumFromName<BowlerType>(name);
        // Two checks are needed: a name can be a valid BowlerType and still be the keeper's, which
        // must not enter a bowling list.
        if (!type || std::find(bowlingTypes().begin(), bowlingTypes().end(), *type) == bowlingTypes().end()) {
            mq::log::error("{}:{}: \"{}\" is not a bowling type", file, lineOf(text, "\"" + name + "\""), name);
            return std::nullopt;
        }
        types.push_back(*type);
    }
    // An empty list is refused so that each over has at least one first-choice type.
    if (types.empty()) {
        mq::log::error("{}:{}: a pitch names no bowling type for a part of the innings", file, lineOf(text, "[]"));
        return std::nullopt;
    }
    return types;
}

/// The types of the given list, then the bowling types it leaves out.
ProrietyByOver overPriorities(int over, const std::vector<BowlerType>& preferred) {
    ProrietyByOver row;
    // Overs are 0-based in the code and 1-based in the name, so over 0 becomes "Over 1".
    row.overName = "Over " + std::to_string(over + 1);
    row.priorietyList_1 = preferred;
    // With FAST and Medium preferred, the second list becomes MEDIUM_FAST, OFF_SPIN, LEG_SPIN.
    for (auto type : bowlingTypes())
        if (std::find(preferred.begin(), preferred.end(), type) == preferred.end()) row.priorietyList_2.push_back(type);
    return row;
}

} // namespace

// Needs an exact match of the overs; if a length is listed twice, the first entry wins. The
// pointer refers into aiBowlerData, so it must not be kept after that vector changes or is
// destroyed.
const BowlerData* AIBowlerSelectionDataContainer::find(int overType) const {
    for (const auto& entry : aiBowlerData)
        if (entry.overType == overType) return &entry;
    return nullptr;
}

std::optional<AIBowlerSelectionDataContainer> AIBowlerSelectionDataContainer::expand(const std::string& text,
                                                                                     const std::string& file) {
    SelectionParams params;
    try {
        mq::readJson(mq::Json::parse(text), params);
    } catch (const mq::Json::parse_error& e) {
        // The byte position is capped at the text's size, so that counting line breaks cannot run
        // past the end when the error is at the end of the input.
        auto upTo = text.begin() + static_cast<long>(std::min<std::size_t>(e.byte, text.size()));
        mq::log::error("{}:{}: {}", file, 1 + std::count(text.begin(), upTo, '\n'), e.what());
        return std::nullopt;
    }
    if (params.lengths.empty() || params.pitches.empty()) {
        mq::log::error("{}:1: not a computer bowler table: it needs lengths and pitches", file);
        return std::nullopt;
    }
    // A sum of exactly 100 is allowed, for example 50 and 50, which leaves no middle overs.
    if (params.openingPercent < 0 || params.closingPercent < 0 || params.openingPercent + params.closingPercent > 100) {
        mq::log::error("{}:{}: the opening and closing shares must lie within the innings", file,
                       lineOf(text, "openingPercent"));
        return std::nullopt;
    }
    // The pitches are checked and converted once, before the lengths, so the loops below can reuse
    // each plan without handling bad names.
    std::vector<PitchPlan> plans;
    for (const auto& pitch : params.pitches) {
        auto type = mq::enumFromName<PitchType>(pitch.pitch);
        if (!type) {
            mq::log::error("{}:{}: \"{}\" is not a pitch", file, lineOf(text, "\"" + pitch.pitch + "\""), pitch.pitch);
            return std::nullopt;
        }
        // The three parts are read before any is tested, so one run logs the errors of all three.
        auto opening = readTypes(pitch.opening, text, file);
        auto middle = readTypes(pitch.middle, text, file);
        auto closing = readTypes(pitch.closing, text, file);
        if (!opening || !middle || !closing) return std::nullopt;
        plans.push_back({*type, *opening, *middle, *closing});
    }

    AIBowlerSelectionDataContainer table;
    for (const auto& length : params.lengths) {
        // Zero overs would give an entry without rows, and a zero quota would allow no bowler a
        // single over.
        if (length.overs <= 0 || length.quota <= 0) {
            mq::log::error("{}:{}: a match length needs positive overs and quota", file,
                           lineOf(text, "\"overs\": " + std::to_string(length.overs)));
            return std::nullopt;
        }
        BowlerData entry;
        entry.name = std::to_string(length.overs) + " overs";
        entry.overType = length.overs;
        entry.bowlingQuota = length.quota;
        // Rounded up, so that even a two-over match opens and closes with its preferred types.
        const int openingOvers = (length.overs * params.openingPercent + 99) / 100;
        const int closingOvers = (length.overs * params.closingPercent + 99) / 100;
        for (const auto& plan : plans) {
            DataByPitch pitch;
            pitch.pitchName = std::string(mq::enumName(plan.pitch));
            pitch.pitchType = plan.pitch;
            for (int over = 0; over < length.overs; ++over) {
                // The opening test comes first and so wins where rounding makes the parts overlap:
                // in a one-over match at 50 and 50 both parts are 1 over long, and over 0 gets the
                // opening types.
                const auto& preferred = over < openingOvers                   ? plan.opening
                                        : over >= length.overs - closingOvers ? plan.closing
                                                                              : plan.middle;
                // Rows are added in playing order, so a row's position in the list is its 0-based
                // over.
                pitch.prorietyByOver.push_back(overPriorities(over, preferred));
            }
            entry.dataByPitch.push_back(std::move(pitch));
        }
        table.aiBowlerData.push_back(std::move(entry));
    }
    return table;
}

std::optional<AIBowlerSelectionDataContainer>
AIBowlerSelectionDataContainer::load(const std::filesystem::path& contentRoot) {
    auto path = contentRoot / "tables/match/AIBowlerSelection.json";
    auto text = parser::readTextFile(path);
    if (!text) {
        mq::log::error("{}:1: cannot be read", path.string());
        return std::nullopt;
    }
    return expand(*text, path.string());
}

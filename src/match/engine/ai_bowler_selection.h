#pragma once
// The computer's bowler table: for each match length the most overs one bowler may
// bowl and, for each pitch and over, two priority lists of bowling types. It is
// expanded at load from a few parameters (content/tables/match/AIBowlerSelection.json):
// each pitch names its preferred types for the opening, middle and closing overs, and
// each over's second list holds the types that its first list leaves out, so the two
// lists together always name all five bowling types.

#include "foundation/game_enums.h"
#include "platform/core/record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// One over's bowling types, first choice and second choice.
struct ProrietyByOver {
    std::string overName;
    std::vector<BowlerType> priorietyList_1;
    std::vector<BowlerType> priorietyList_2;
    MQ_RECORD(ProrietyByOver, overName, priorietyList_1, priorietyList_2)
};

/// The over-by-over priorities of one pitch.
struct DataByPitch {
    std::string pitchName;
    PitchType pitchType = PitchType::DEAD;
    std::vector<ProrietyByOver> prorietyByOver;
    MQ_RECORD(DataByPitch, pitchName, pitchType, prorietyByOver)
};

/// The entry of one match length.
struct BowlerData {
    std::string name;
    /// The match length in overs.
    int overType = 0;
    /// The most overs one bowler may be given.
    int bowlingQuota = 0;
    std::vector<DataByPitch> dataByPitch;
    MQ_RECORD(BowlerData, name, overType, bowlingQuota, dataByPitch)
};

struct AIBowlerSelectionDataContainer {
    std::vector<BowlerData> aiBowlerData;

    /// The entry of a match length; null when the table has none.
    const BowlerData* find(int overType) const;

    /// Reads the parameters and expands them; nothing (and an error with file and line) when they are wrong.
    static std::optional<AIBowlerSelectionDataContainer> load(const std::filesystem::path& contentRoot);
    /// Expands parameters given as JSON text; `file` names them in errors.
    static std::optional<AIBowlerSelectionDataContainer> expand(const std::string& text, const std::string& file);
};

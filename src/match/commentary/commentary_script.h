#pragma once
// The commentators' script (content/audio/commentary.xml): every line by id in both
// languages, and the lines that may be heard over each cut-scene piece with their delay.
// The spoken clips are made from it at build time, one file per line and language; a
// line without a file is silence.

#include "match/commentary/commentary_types.h"
#include "match/cutscenes/cutscene_types.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class AudioClip;
}

struct CommentaryScript {
    struct CutsceneLines {
        float delay = 0;
        std::vector<std::string> lines;
    };
    /// Line ids in script order.
    std::vector<std::string> lines;
    std::map<CutsceneValue, CutsceneLines> cutscenes;

    /// The script of the content folder, read once; empty (and logged) when it cannot be read.
    static const CommentaryScript& shared();
    bool has(const std::string& id) const;
};

/// The spoken clip of a line in a language; null for NONE, a line without a file, or no sound files.
std::shared_ptr<const mq::AudioClip> commentaryClip(CommentryLanguage language, const std::string& lineId);

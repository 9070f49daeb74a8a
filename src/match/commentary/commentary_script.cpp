/*
 * Reads the commentary script into memory and finds the sound file for a line. The XML is parsed
 * on the first call of shared, and later calls return the same object. commentaryClip works apart
 * from it: it builds a path from language and id and keeps the result in its own cache.
 */
#include "match/commentary/commentary_script.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/scene/assets.h"
#include "ui/framework/audio_handler.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {
std::vector<std::string> words(const std::string& list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}
} // namespace

const CommentaryScript& CommentaryScript::shared() {
    static const CommentaryScript script = [] {
        CommentaryScript s;
        const auto file = mq::Assets::shared().root() / "audio" / "commentary.xml";
        pugi::xml_document doc;
        // The empty script returned here is what the static keeps, so a failed read is not tried
        // again in this run.
        if (!doc.load_file(file.c_str())) {
            mq::log::error("commentary: cannot read {}", file.string());
            return s;
        }
        auto root = doc.child("commentary");
        for (auto line : root.children("line")) s.lines.push_back(line.attribute("id").value());
        for (auto c : root.children("cutscene")) {
            auto value = mq::enumFromName<CutsceneValue>(c.attribute("value").value());
            if (!value) {
                mq::log::error("commentary: {} names no cut-scene piece \"{}\"", file.string(),
                               c.attribute("value").value());
                continue;
            }
            // Assignment lets a later entry for the same piece replace an earlier one. A delay of
            // 1.5 with the lines "A B" gives 1.5 and the two ids A and B.
            s.cutscenes[*value] = {c.attribute("delay").as_float(0), words(c.attribute("lines").value())};
        }
        return s;
    }();
    return script;
}

bool CommentaryScript::has(const std::string& id) const {
    return std::find(lines.begin(), lines.end(), id) != lines.end();
}

std::shared_ptr<const mq::AudioClip> commentaryClip(CommentryLanguage language, const std::string& lineId) {
    if (language == CommentryLanguage::NONE) return nullptr;
    static std::map<std::pair<CommentryLanguage, std::string>, std::shared_ptr<const mq::AudioClip>> loaded;
    auto key = std::make_pair(language, lineId);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    // HINDI with NO_BALL looks for commentary/hi/NO_BALL.wav. A missing file is cached as null
    // too, so the disk is checked once per language and id.
    const auto file = AudioHandler::soundFolder() / "commentary" /
                      (language == CommentryLanguage::HINDI ? "hi" : "en") / (lineId + ".wav");
    std::shared_ptr<const mq::AudioClip> clip;
    if (std::filesystem::exists(file)) clip = mq::AudioClip::load(file);
    loaded.emplace(key, clip);
    return clip;
}

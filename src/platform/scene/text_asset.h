#pragma once
// A text file shipped with the game and read by name, such as a table that code parses
// itself: Assets::shared().get<TextAsset>("tables/cards") reads content/tables/cards.json.

#include <string>

namespace mq {

struct TextAsset {
    static constexpr const char* kAssetKind = "text";
    /// The file shown in messages about its contents.
    std::string file;
    std::string text;
};

} // namespace mq

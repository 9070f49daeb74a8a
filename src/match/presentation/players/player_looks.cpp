/*
 * Turns card, prop table and country values into choices of face, head wear, skin tone, shirt
 * number and glyph cells. Randomness comes from the caller's generator, and the shirt number drawn
 * for a card is stored in that card. letteringCells looks characters up in a map such as the one
 * letteringFont builds, and reaches the last two cells through the map's size.
 */
#include "match/presentation/players/player_looks.h"

#include "foundation/card.h"
#include "platform/core/random.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace mq::players {

FaceChoice chooseFace(int headType, int beardType) {
    FaceChoice c;
    // A card without a face type (0, or a value outside the faces) keeps the face the model shows.
    if (headType < 1 || headType > kFaceCount) return c;
    c.face = headType - 1;
    // Beard type 2 gives child 0 and type 7 gives child 5; larger types are held at 5 too.
    if (beardType > 1) c.beard = std::clamp(beardType - 1, 0, kBeardCount - 1);
    return c;
}

std::vector<PropContainer> headWearRows(std::span<const PropContainer> table) {
    std::vector<PropContainer> rows;
    for (auto& r : table)
        if (r.props == Props::CAPS || r.props == Props::GOGGLES) rows.push_back(r);
    return rows;
}

std::optional<int> drawHeadWear(std::span<const PropContainer> rows, float v, int objectCount, Random& random) {
    float sum = 0;
    // With shares 0.3 and 0.2, a draw of 0.4 passes row 0 (sum 0.3) and stops at row 1 (sum 0.5),
    // so with 4 objects one of 1 to 3 is picked. A draw of 0.6 runs off the end and gives none.
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        sum += rows[k].probablity;
        if (v < sum) {
            if (k >= objectCount) return std::nullopt;
            return random.range(k, objectCount);
        }
    }
    return std::nullopt;
}

bool isValidForCap(int actorType) {
    constexpr int kFirstSquadFigure = 23, kLastSquadFigure = 34;
    return actorType < kFirstSquadFigure || actorType > kLastSquadFigure;
}

std::optional<SkinTone> skinToneOf(Countries country) {
    switch (country) {
    case Countries::BANGLADESH:
    case Countries::INDIA:
    case Countries::PAKISTAN:
    case Countries::SRILANKA:
    case Countries::WESTINDIES:
        return SkinTone::Dark;
    case Countries::AUSTRALIA:
    case Countries::ENGLAND:
    case Countries::NEWZEALAND:
    case Countries::SOUTHAFRICA:
        return SkinTone::Fair;
    default:
        return std::nullopt;
    }
}

SkinTone randomSkinTone(Random& random) {
    // The comparison is strict, so 51 to 99 give Fair: 49 of the 100 values.
    constexpr int kFairAbove = 50;
    return random.range(0, 100) > kFairAbove ? SkinTone::Fair : SkinTone::Dark;
}

std::span<const FontValue> letteringFont() {
    static const auto font = [] {
        std::vector<FontValue> f;
        int cell = 0;
        for (char c = 'A'; c <= 'Z'; ++c) f.push_back({static_cast<char16_t>(c), cell++});
        for (char c = '0'; c <= '9'; ++c) f.push_back({static_cast<char16_t>(c), cell++});
        f.push_back({u' ', cell++});
        // The cells of the letter I at a name's end and at its start close the sheet.
        f.push_back({0, cell++});
        f.push_back({0, cell++});
        return f;
    }();
    return font;
}

std::string shirtName(std::string_view name) {
    std::string s(name.substr(0, kMaxNameLength));
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string shirtNumber(std::string_view number) { return std::string(number.substr(0, kMaxNumberLength)); }

std::vector<float> letteringCells(std::string_view text, std::span<const FontValue> map) {
    auto cellOf = [&](char c) {
        for (auto& v : map)
            if (v.character == static_cast<char16_t>(static_cast<unsigned char>(c))) return v.characterIndex;
        return 0;
    };
    int size = static_cast<int>(map.size());
    auto firstI = text.find('I');
    std::vector<float> cells;
    for (char c : text) {
        if (c != 'I') {
            cells.push_back(static_cast<float>(cellOf(c)));
        } else if (firstI == text.size() - 1) {
            cells.push_back(static_cast<float>(size - 2));
        } else if (firstI == 0) {
            cells.push_back(static_cast<float>(size - 1));
        } else {
            cells.push_back(static_cast<float>(cellOf(c)));
        }
    }
    return cells;
}

int drawShirtNumber(Random& random) { return random.range(1, 100); }

int shirtNumberOf(model::Card& card, Random& random) {
    if (card.jerseynumber == 0) card.jerseynumber = drawShirtNumber(random);
    return card.jerseynumber;
}

} // namespace mq::players

#pragma once
// How a player model is dressed from the card it stands for: which face and beard it
// shows, whether it draws a cap or goggles from its side's prop table, its skin tone by
// country, and the glyph cells of the name and number lettered on the back of the shirt.
// These are the rules; PlayerFigure (player_figure.h) shows the result.
#include "foundation/game_enums.h"
#include "platform/core/enum.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mq {
class Random;
}
namespace model {
struct Card;
}

namespace mq::players {

/// Face props: beard styles, two hair styles, and the head wear CAPS and GOGGLES.
MQ_ENUM(Props, ZUNA, TEKSIN, FRENCH, FULLGROWN, HAIR_1, HAIR_2, STUBBLE, CAPS, GOGGLES, CLEANSHAVE, COUNT)

/// One row of a side's prop table: a prop and its share of 1.0.
struct PropContainer {
    Props props = Props::CAPS;
    float probablity = 0;
};

inline constexpr int kFaceCount = 6;
inline constexpr int kBeardCount = 6;

/// What a card's `headtype` and `beardtype` (both counted from 1) show.
struct FaceChoice {
    /// The face (0-5) to show, or none: a head type outside 1..6 leaves the face as it is.
    std::optional<int> face;
    /// The beard child of that face (0-5); none for a clean-shaven card (beard type 1 or less).
    std::optional<int> beard;
};
FaceChoice chooseFace(int headType, int beardType);

/// The prop table's head-wear rows (CAPS and GOGGLES) in table order.
std::vector<PropContainer> headWearRows(std::span<const PropContainer> table);

/// Head wear drawn for a draw `v` in 0..1: walking the rows, the first row k whose running
/// sum of shares exceeds v picks an object drawn from k to `objectCount` - 1; none when the
/// sum never exceeds v (or k is past the objects).
std::optional<int> drawHeadWear(std::span<const PropContainer> rows, float v, int objectCount, Random& random);

/// Actor types (of the cut-scene catalogue) that may wear head wear from the table: the
/// squad figures 23..34 never do.
bool isValidForCap(int actorType);

MQ_ENUM(SkinTone, Fair, Dark)
/// The skin tone of a side in the score mode; none for a side that keeps the authored skin.
std::optional<SkinTone> skinToneOf(Countries country);
/// A tone at random: fair when a draw from 0..99 is above 50.
SkinTone randomSkinTone(Random& random);

/// One glyph of the lettering sheet.
struct FontValue {
    char16_t character = 0;
    int characterIndex = 0;
};
/// The lettering's glyph sheet: A-Z, 0-9 and a space, then the two cells of the letter I
/// at the end of a name (map size - 2) and at its start (map size - 1).
std::span<const FontValue> letteringFont();

inline constexpr std::size_t kMaxNameLength = 10;
inline constexpr std::size_t kMaxNumberLength = 2;
/// The name as lettered: upper case, its first ten characters.
std::string shirtName(std::string_view name);
/// The number as lettered: its first two characters.
std::string shirtNumber(std::string_view number);
/// The glyph cell of each character. The first I of the text decides for every I of it:
/// at the last character, cell (map size - 2); at the first, cell (map size - 1); elsewhere
/// its own cell. A character that has no row takes cell 0.
std::vector<float> letteringCells(std::string_view text, std::span<const FontValue> map);
/// A shirt number for a card that has none (0): drawn from 1..99, to be kept in the card.
int drawShirtNumber(Random& random);
/// The number on a card's shirt. A card without one is given one from 1..99, which it
/// keeps for the rest of the run.
int shirtNumberOf(model::Card& card, Random& random);

} // namespace mq::players

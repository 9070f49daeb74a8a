#pragma once
// A kit read from the art of a jersey: the figures are coloured, not textured, so a
// jersey (or a ball) picture is worn as its colours. Every jersey picture paints its
// shirt first, then the panels of the trousers and sleeves, then the collar and cuffs;
// the first three colours it fills with are those three. A ball's picture gives its
// leather as its first colour.

#include "match/presentation/players/national_kits.h"

#include <string_view>

namespace match {

struct JerseyArtKit {
    static constexpr const char* kAssetKind = "jersey kit";
    /// Shirt, trousers and trim; a picture with fewer colours repeats its last one.
    mq::players::NationalKit kit;
};

/// The colours of an SVG picture's text, in the order it fills with them (at most three, distinct).
JerseyArtKit kitFromArt(std::string_view svg);

/// The kit of a jersey's (or ball's) art by its address ("jerseys/team_aus_high"); null
/// when there is no such picture.
const JerseyArtKit* findArtKit(std::string_view address);

/// Registers the asset kind (art/NAME.svg read as a kit).
void registerJerseyKits();

} // namespace match

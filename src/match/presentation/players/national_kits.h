#pragma once
// The playing kits of the national sides: a shirt colour, a second colour for the
// trousers' panels and sleeves, and a trim for collars, cuffs, lettering and caps.
// Every side of ExhibitionCountry has one; the colours are our own.
#include "foundation/game_enums.h"
#include "platform/core/math.h"

#include <span>
#include <string_view>

namespace mq::players {

struct NationalKit {
    ExhibitionCountry country = ExhibitionCountry::India;
    /// Shirt and helmet.
    Vec4 primary{1};
    /// Trousers.
    Vec4 secondary{1};
    /// Collar, cuffs, belt, lettering and the cap's peak.
    Vec4 trim{1};
};

std::span<const NationalKit> nationalKits();
/// The kit of a side; the list's first kit for a side that has none.
const NationalKit& nationalKit(ExhibitionCountry country);

} // namespace mq::players

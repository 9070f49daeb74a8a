#include "match/presentation/stadium/stadium_stands.h"

#include "match/presentation/stadium/venue.h"

#include <algorithm>

namespace match {

using mq::Vec2;
using mq::Vec4;

namespace {

// Metres: a row of seats rises and runs back by these; the wall below the first row.
constexpr float kRowRise = 0.44f, kRowDepth = 0.84f, kFrontWall = 1.2f;
// A deck's second tier begins after this many rows, above a facade of boxes this tall.
constexpr int kLowerDeckRows = 14;
constexpr float kDeckFacade = 3.2f;
// The wall at the back of a stand rises this far above its last row, and is this thick.
constexpr float kBackWall = 1.4f, kWallThickness = 0.4f;
// One deep tier steepens from the first row's rise to the last's, as a bowl does.
constexpr float kBowlFirstRise = 0.36f, kBowlLastRise = 0.6f;
// A cantilevered tier: the lower one holds this share of the rows (at most kMaxLowerRows); the
// upper begins this far above the lower's last row, reaches forward over this share of the
// lower's depth, and rises more steeply, above a facade this tall.
constexpr float kLowerShare = 0.45f;
constexpr int kMaxLowerRows = 12;
constexpr float kClearance = 3.0f, kOverhangShare = 0.45f, kUpperRise = 0.56f, kUpperFacade = 1.5f;
// A bank: the picket fence in front of it, its slope for each row's depth, the flat crest
// where the trees stand, and the hedge behind them.
constexpr float kFence = 0.9f, kBankSlope = 0.3f, kCrest = 3.0f, kHedge = 1.2f;
// On the grass people sit on every second row, fewer than on seats.
constexpr int kBankRowStep = 2;
constexpr float kBankCrowdShare = 0.35f;

Vec4 rgb(int hex) { return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, 1}; }

/// A tier of `rows` rows from (r, y), each rising by `rise(row)`: its treads and risers in two
/// bands of colour four rows deep, its rows for the crowd. Returns where it ends.
template <typename Rise>
Vec2 tier(StandProfile& p, Vec2 at, int rows, const StandColours& c, Rise rise, int firstRow = 0) {
    for (int row = 0; row < rows; ++row) {
        const Vec4 seat = ((firstRow + row) / 4) % 2 ? c.seatsAlt : c.seats;
        const float up = rise(row);
        p.faces.push_back({at, {at.x + kRowDepth, at.y}, seat, {0, 1}});
        p.faces.push_back({{at.x + kRowDepth, at.y}, {at.x + kRowDepth, at.y + up}, seat * 0.72f, {1, 0}});
        p.rows.push_back(at);
        at += Vec2(kRowDepth, up);
    }
    return at;
}

/// The wall behind the last row, down to the ground outside, and the stops behind the seats.
void backWall(StandProfile& p, Vec2 at, const StandColours& c) {
    p.faces.push_back({at, {at.x, at.y + kBackWall}, c.structure, {1, 0}});
    p.faces.push_back(
        {{at.x + kWallThickness, 0}, {at.x + kWallThickness, at.y + kBackWall}, c.structure * 0.7f, {-1, 0}});
    p.faces.push_back({{at.x, at.y + kBackWall}, {at.x + kWallThickness, at.y + kBackWall}, c.structure, {0, 1}});
    p.stops.push_back({at, {at.x, at.y + kBackWall}, false, {1, 0}});
    p.back = {at.x + kWallThickness, at.y + kBackWall};
}

void frontWall(StandProfile& p, float front, const StandColours& c) {
    p.faces.push_back({{front, 0}, {front, kFrontWall}, c.structure * 0.8f, {1, 0}});
    p.stops.push_back({{front, 0}, {front, kFrontWall}, false, {1, 0}});
}

/// Seats in decks of kLowerDeckRows, a facade with a dark band of boxes between them; with
/// `bowl`, one tier that steepens towards the back instead.
void decks(StandProfile& p, const StandSection& s, float front, const StandColours& c, bool bowl) {
    frontWall(p, front, c);
    Vec2 at{front, kFrontWall}, deckFront = at;
    const int rows = s.tiers;
    for (int row = 0; row < rows;) {
        if (row == kLowerDeckRows && !bowl) {
            p.stops.push_back({deckFront, at, true, {1, 1}});
            p.faces.push_back({at, {at.x, at.y + kDeckFacade}, c.structure, {1, 0}});
            p.faces.push_back({{at.x - 0.02f, at.y + 0.9f}, {at.x - 0.02f, at.y + 2.3f}, rgb(0x20283A), {1, 0}});
            p.stops.push_back({at, {at.x, at.y + kDeckFacade}, false, {1, 0}});
            at.y += kDeckFacade;
            deckFront = at;
        }
        const int run = bowl ? rows : std::min(rows, row < kLowerDeckRows ? kLowerDeckRows : rows) - row;
        at = tier(
            p, at, run, c,
            [&](int r) {
                if (!bowl) return kRowRise;
                return kBowlFirstRise + (kBowlLastRise - kBowlFirstRise) * r / std::max(1, rows - 1);
            },
            row);
        row += run;
    }
    p.stops.push_back({deckFront, at, true, {1, 1}});
    backWall(p, at, c);
    p.ends.push_back({{front, 0}, {p.back.x, 0}, p.back, {front, kFrontWall}});
    p.endColour = c.structure * 0.85f;
}

/// A lower tier, and over its back rows an upper one standing out on its cantilever: the
/// underside of the upper tier is a dark soffit, its front a facade in the stand's colour.
void overhang(StandProfile& p, const StandSection& s, float front, const StandColours& c) {
    frontWall(p, front, c);
    const int lower = std::clamp(static_cast<int>(s.tiers * kLowerShare), 1, kMaxLowerRows);
    const Vec2 start{front, kFrontWall};
    const Vec2 lowerBack = tier(p, start, lower, c, [](int) { return kRowRise; });
    p.stops.push_back({start, lowerBack, true, {1, 1}});
    const float soffit = lowerBack.y + kClearance;
    const float upperFront = lowerBack.x - (lowerBack.x - front) * kOverhangShare;
    // The wall at the back of the lower tier, in the shade of the upper one.
    p.faces.push_back({lowerBack, {lowerBack.x, soffit}, c.structure * 0.45f, {1, 0}});
    p.stops.push_back({lowerBack, {lowerBack.x, soffit}, false, {1, 0}});
    p.faces.push_back({{lowerBack.x, soffit}, {upperFront, soffit}, c.structure * 0.35f, {0, -1}});
    p.stops.push_back({{lowerBack.x, soffit}, {upperFront, soffit}, false, {0, -1}});
    p.faces.push_back({{upperFront, soffit}, {upperFront, soffit + kUpperFacade}, c.structure, {1, 0}});
    p.faces.push_back(
        {{upperFront - 0.02f, soffit + 0.35f}, {upperFront - 0.02f, soffit + 0.8f}, c.seatsAlt * 0.8f, {1, 0}});
    p.stops.push_back({{upperFront, soffit}, {upperFront, soffit + kUpperFacade}, false, {1, 0}});
    const Vec2 upperStart{upperFront, soffit + kUpperFacade};
    const Vec2 top = tier(
        p, upperStart, std::max(1, s.tiers - lower), c, [](int) { return kUpperRise; }, lower);
    p.stops.push_back({upperStart, top, true, {1, 1}});
    backWall(p, top, c);
    const float lowerOuter = lowerBack.x + kWallThickness;
    p.ends.push_back({{front, 0}, {lowerOuter, 0}, {lowerOuter, soffit}, {front, kFrontWall}});
    p.ends.push_back({{lowerOuter, 0}, {p.back.x, 0}, {p.back.x, soffit}, {lowerOuter, soffit}});
    p.ends.push_back({{upperFront, soffit}, {p.back.x, soffit}, p.back, upperStart});
    p.endColour = c.structure * 0.85f;
}

/// An open grass bank behind a white picket fence, people sitting on it here and there, a row
/// of trees along its crest and a hedge behind them.
void bank(StandProfile& p, const StandSection& s, float front, const StandColours& c) {
    const Vec4 fence = rgb(0xEDEDE4), hedge = mq::lerp(c.grass, rgb(0x1F3A1C), 0.55f);
    p.faces.push_back({{front, 0}, {front, kFence}, fence, {1, 0}});
    p.stops.push_back({{front, 0}, {front, kFence}, false, {1, 0}});
    const float depth = s.tiers * kRowDepth;
    const Vec2 foot{front + 0.3f, 0}, crest{front + 0.3f + depth, depth * kBankSlope};
    // The slope in a few bands, the grass a shade lighter as it rises into the sun.
    constexpr int kBands = 3;
    for (int b = 0; b < kBands; ++b) {
        const Vec2 from = mq::lerp(foot, crest, static_cast<float>(b) / kBands);
        const Vec2 to = mq::lerp(foot, crest, static_cast<float>(b + 1) / kBands);
        p.faces.push_back({from, to, c.grass * (0.9f + 0.04f * b), {1, 1}});
    }
    p.faces.push_back({{front, 0}, foot, c.grass * 0.85f, {0, 1}});
    p.stops.push_back({foot, crest, true, {1, 1}});
    for (int row = 1; row < s.tiers; row += kBankRowStep)
        p.rows.push_back(mq::lerp(foot, crest, static_cast<float>(row) / s.tiers));
    p.crowdShare = kBankCrowdShare;
    const Vec2 behind{crest.x + kCrest, crest.y};
    p.faces.push_back({crest, behind, c.grass * 0.95f, {0, 1}});
    p.faces.push_back({behind, {behind.x, behind.y + kHedge}, hedge, {1, 0}});
    p.faces.push_back({{behind.x, behind.y + kHedge}, {behind.x + 0.6f, behind.y + kHedge}, hedge * 1.1f, {0, 1}});
    p.faces.push_back({{behind.x + 0.6f, 0}, {behind.x + 0.6f, behind.y + kHedge}, hedge * 0.8f, {-1, 0}});
    p.stops.push_back({behind, {behind.x, behind.y + kHedge}, false, {1, 0}});
    p.back = {behind.x + 0.6f, behind.y + kHedge};
    p.trees.push_back({crest.x + kCrest / 2, crest.y});
    p.ends.push_back({foot, {crest.x, 0}, crest, crest});
    p.ends.push_back({{crest.x, 0}, {p.back.x, 0}, {p.back.x, behind.y}, crest});
    p.endColour = c.grass * 0.8f;
}

} // namespace

StandProfile standProfile(const StandSection& section, float front, const StandColours& colours) {
    StandProfile p;
    p.front = front;
    switch (mq::enumFromName<StandKind>(section.kind).value_or(StandKind::DECK)) {
    case StandKind::DECK:
        decks(p, section, front, colours, false);
        break;
    case StandKind::SINGLE:
        decks(p, section, front, colours, true);
        break;
    case StandKind::OVERHANG:
        overhang(p, section, front, colours);
        break;
    case StandKind::BANK:
        bank(p, section, front, colours);
        break;
    }
    return p;
}

} // namespace match

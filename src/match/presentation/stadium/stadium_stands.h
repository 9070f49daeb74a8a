#pragma once
// The cross-section of a stand, worked out once from its row of tables/venues.json and swept
// round its arc: the surfaces that are drawn, the surfaces that stop a ball, the rows where the
// crowd sits, and where a roof and its lamps go. Every kind of stand is a profile of its own: a
// deck of seats with a second deck above a facade, one deep tier, an upper tier cantilevered
// over the lower one, or an open grass bank under trees.

#include "platform/core/enum.h"
#include "platform/core/math.h"

#include <vector>

namespace match {

/// What a stand is made of, by its name in the venue table.
MQ_ENUM(StandKind, DECK, SINGLE, OVERHANG, BANK)

/// A roof's line along its stand: plain, a row of peaked fabric canopies, or one long wave.
MQ_ENUM(RoofShape, FLAT, TENTS, WAVE)

/// How a ground is lit at night: tall pylons with big square heads, slender masts with narrow
/// heads, or rows of lamps along the lips of its roofs.
MQ_ENUM(FloodlightKind, PYLONS, MASTS, ROOF)

struct StandSection;

/// One surface of a stand's profile between two points (radius, height), facing `facing`
/// (x inward, y up), as the stadium's bands take it.
struct StandFace {
    mq::Vec2 from, to;
    mq::Vec4 colour;
    mq::Vec2 facing;
};

/// A surface that stops the ball; `seats` is one the ball lands on (ground to it).
struct StandStop {
    mq::Vec2 from, to;
    bool seats = false;
    mq::Vec2 facing;
};

/// The colours a stand is drawn in.
struct StandColours {
    mq::Vec4 seats, seatsAlt, structure, grass;
};

struct StandProfile {
    std::vector<StandFace> faces;
    std::vector<StandStop> stops;
    /// Where the crowd sits (radius, height of each row's tread), and the share of its seats taken
    /// compared with the venue's (a bank holds a few on the grass).
    std::vector<mq::Vec2> rows;
    float crowdShare = 1;
    /// The closed ends of the stand, as quads in (radius, height), and their colour.
    std::vector<std::vector<mq::Vec2>> ends;
    mq::Vec4 endColour;
    /// The outer top of the stand, where a roof's back stands on it.
    mq::Vec2 back;
    /// The front of the seats, where a roof reaches over them.
    float front = 0;
    /// Where trees stand along the top of a bank (radius, height); empty for other stands.
    std::vector<mq::Vec2> trees;
};

/// The profile of a section whose front wall stands `front` metres from the middle.
StandProfile standProfile(const StandSection& section, float front, const StandColours& colours);

} // namespace match

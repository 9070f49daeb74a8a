#pragma once
// The venues: one parametric stadium dressed by a row of tables/venues.json for each
// stadium type (its shape, stands, colours and floodlights), and the stadium scenes
// that each venue serves by day, by night and in the rain.

#include "foundation/game_enums.h"
#include "platform/core/math.h"
#include "platform/core/record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace match {

/// One stand between two angles (degrees from +z towards +x), of some tiers of seats.
struct StandSection {
    float from = 0, to = 0;
    int tiers = 10;
    bool roof = false;
    MQ_RECORD(StandSection, from, to, tiers, roof)
};

struct Venue {
    std::string name;
    /// The StadiumType by its name.
    std::string type;
    /// "round" or "oval".
    std::string shape = "round";
    /// How much longer than wide the bowl is (along z); 1 for a round ground.
    float stretch = 1;
    /// Metres between the boards and the first row of seats.
    float standGap = 4;
    std::vector<StandSection> stands;
    /// Colours as "#RRGGBB".
    std::string seats, seatsAlt, roof, structure, boards, grass;
    int floodlightTowers = 4;
    /// Share of the seats that are taken, 0..1.
    float crowdDensity = 0.8f;
    std::vector<std::string> dayScenes, nightScenes, rainScenes;
    MQ_RECORD(Venue, name, type, shape, stretch, standGap, stands, seats, seatsAlt, roof, structure, boards, grass,
              floodlightTowers, crowdDensity, dayScenes, nightScenes, rainScenes)

    StadiumType stadiumType() const;
    /// A colour of the row by its member's name ("seats", "roof", ...); grey if unreadable.
    static mq::Vec4 colour(const std::string& hex);
    /// The file name part of a venue: its type in lower case ("old_trafford").
    std::string key() const;
};

/// A stadium scene: the venue it shows and in which light.
struct StadiumScene {
    const Venue* venue = nullptr;
    StadiumTime time = StadiumTime::DAY;
};

struct VenueTable {
    std::vector<Venue> venues;
    MQ_RECORD(VenueTable, venues)

    /// The venue of a stadium type; null when the table has none.
    const Venue* find(StadiumType type) const;
    /// The venue and light that a stadium scene shows; nothing for a scene that is no stadium.
    std::optional<StadiumScene> resolve(SceneName scene) const;
    /// The scene that shows a venue in a light (its first one); nothing when there is none.
    std::optional<SceneName> sceneOf(StadiumType type, StadiumTime time) const;

    /// Reads the file and checks every type, scene and colour; throws mq::ContentError
    /// naming the file and line of the first wrong name.
    static VenueTable load(const std::filesystem::path& file);
    /// The shipped table, read once.
    static const VenueTable& shared();
};

/// Whether a scene is the nets rather than a match ground.
inline bool isNetsScene(SceneName scene) { return scene == SceneName::NET; }

} // namespace match

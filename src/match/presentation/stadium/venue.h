#pragma once
// The venues: one parametric stadium dressed by a row of tables/venues.json for each
// stadium type (its shape, stands, colours and floodlights), and the stadium scenes
// that each venue serves by day, by night and in the rain. And the look of each of those
// times of day, a row of tables/lights.json each: the sky's gradient, the ambient light
// from above, from the horizon and from below, the fog, and the sun's colour, strength,
// shadows and height.

#include "foundation/game_enums.h"
#include "platform/core/math.h"
#include "platform/core/record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace match {

/// One stand between two angles (degrees from +z towards +x), of some tiers of seats (on a
/// bank, of as many rows' depth of grass).
struct StandSection {
    float from = 0, to = 0;
    int tiers = 10;
    bool roof = false;
    /// What the stand is made of (a StandKind by its name).
    std::string kind = "DECK";
    /// The line of its roof (a RoofShape by its name).
    std::string roofShape = "FLAT";
    /// Its own colours of seats as "#RRGGBB"; the venue's where empty.
    std::string seats, seatsAlt;
    MQ_RECORD(StandSection, from, to, tiers, roof, kind, roofShape, seats, seatsAlt)
};

struct Venue {
    std::string name;
    /// The StadiumType by its name.
    std::string type;
    /// "round", "oval" (longer straight than square) or "wide" (long square boundaries).
    std::string shape = "round";
    /// How much longer than wide the bowl is (along z); 1 for a round ground.
    float stretch = 1;
    /// How much wider than long the bowl is (across x): long square boundaries; 1 for none.
    float widen = 1;
    /// Metres between the boards and the first row of seats.
    float standGap = 4;
    std::vector<StandSection> stands;
    /// Colours as "#RRGGBB".
    std::string seats, seatsAlt, roof, structure, boards, grass;
    /// How the outfield is mown (a Mowing by its name).
    std::string mowing = "STRIPES";
    /// How the ground is lit (a FloodlightKind by its name), by how many towers or lamp
    /// clusters, and how tall a tower is in metres.
    std::string floodlights = "PYLONS";
    int floodlightTowers = 4;
    float floodlightHeight = 52;
    /// Share of the seats that are taken, 0..1.
    float crowdDensity = 0.8f;
    std::vector<std::string> dayScenes, nightScenes, rainScenes;
    /// What stands beyond the stands and tells the ground from the others (a Landmark by its
    /// name), and its direction in degrees from +z towards +x.
    std::string landmark = "NONE";
    float landmarkAngle = 180;
    /// Which of its forms a landmark of several takes (a city's towers).
    int landmarkForm = 0;
    /// Whether a board greets the crowd by the ground's name (a ground that stands for no place
    /// in particular has none).
    bool welcome = true;
    MQ_RECORD(Venue, name, type, shape, stretch, widen, standGap, stands, seats, seatsAlt, roof, structure, boards,
              grass, mowing, floodlights, floodlightTowers, floodlightHeight, crowdDensity, dayScenes, nightScenes,
              rainScenes, landmark, landmarkAngle, landmarkForm, welcome)

    StadiumType stadiumType() const;
    /// A colour of the row by its member's name ("seats", "roof", ...); grey if unreadable.
    static mq::Vec4 colour(const std::string& hex);
    /// The file name part of a venue: its type in lower case ("old_trafford").
    std::string key() const;
    /// How the bowl is drawn out across (x) and along (z) the ground.
    mq::Vec2 bowlScale() const { return {widen, stretch}; }
};

/// A stadium scene: the venue it shows and in which light.
struct StadiumScene {
    const Venue* venue = nullptr;
    StadiumTime time = StadiumTime::DAY;
};

struct VenueTable {
    std::vector<Venue> venues;
    /// The league's sponsors, whose names the boards carry round every ground.
    std::vector<std::string> sponsors;
    MQ_RECORD(VenueTable, venues, sponsors)

    /// The venue of a stadium type; null when the table has none.
    const Venue* find(StadiumType type) const;
    /// The venue and light that a stadium scene shows; nothing for a scene that is no stadium.
    std::optional<StadiumScene> resolve(SceneName scene) const;
    /// The scene that shows a venue in a light (its first one); nothing when there is none.
    std::optional<SceneName> sceneOf(StadiumType type, StadiumTime time) const;
    /// What a ground's boards say: its welcome in the language in force, the league's name
    /// and the sponsors, in an order of the ground's own; as many as the boards hold.
    std::vector<std::string> boardMessages(const Venue& venue) const;

    /// Reads the file and checks every type, scene and colour; throws mq::ContentError
    /// naming the file and line of the first wrong name.
    static VenueTable load(const std::filesystem::path& file);
    /// The shipped table, read once.
    static const VenueTable& shared();
};

struct TimeOfDayLight {
    /// The StadiumTime by its name.
    std::string time;
    /// Colours as "#RRGGBB".
    std::string skyTop, skyHorizon, skyBottom, ambientSky, ambientEquator, ambientGround, fog, sun;
    /// The sun's brightness (1 is full), the darkness of its shadows (0..1) and the glow round it in the sky (0..1).
    float sunIntensity = 1, shadowStrength = 0, sunGlow = 0;
    /// Metres from the camera where the fog begins and where it hides everything.
    float fogStart = 0, fogEnd = 0;
    /// Degrees of the sun above the horizon.
    float elevation = 45;
    MQ_RECORD(TimeOfDayLight, time, skyTop, skyHorizon, skyBottom, ambientSky, ambientEquator, ambientGround, fog, sun,
              sunIntensity, shadowStrength, sunGlow, fogStart, fogEnd, elevation)
};

struct LightTable {
    std::vector<TimeOfDayLight> lights;
    MQ_RECORD(LightTable, lights)

    /// The light of a time of day; one without a row of its own (RANDOM) has the day's.
    const TimeOfDayLight& of(StadiumTime time) const;

    /// Reads the file and checks that each of the day, the night and the rain has one row, with
    /// colours that read and numbers in their ranges; throws mq::ContentError naming the file
    /// and line of the first fault.
    static LightTable load(const std::filesystem::path& file);
    /// The shipped table, read once.
    static const LightTable& shared();
};

/// Whether a scene is the nets rather than a match ground.
inline bool isNetsScene(SceneName scene) { return scene == SceneName::NET; }

} // namespace match

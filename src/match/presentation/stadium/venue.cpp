/*
 * Reads the venue and light tables from JSON, refuses rows that break their rules, and answers
 * lookups between stadium types, scenes and times of day. Rows keep enums and colours as text, so
 * load checks the names once and the lookups convert or compare the text as they go. resolve goes
 * from a scene to its venue and light, sceneOf goes back, and boardMessages builds the boards'
 * text from the venue and the shared sponsor list. The results of find and resolve point into the
 * table, so it has to outlive them.
 */
#include "match/presentation/stadium/venue.h"

#include "match/presentation/stadium/content_file.h"
#include "match/presentation/stadium/stadium_landmarks.h"
#include "match/presentation/stadium/stadium_stands.h"
#include "match/presentation/stadium/stadium_textures.h"
#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"
#include "ui/framework/ui_text.h"

#include <cctype>
#include <set>

MQ_RECORD_IMPL(match::VenueTable)
MQ_RECORD_IMPL(match::LightTable)

namespace match {

namespace {
const mq::Vec4 kUnreadable{0.5f, 0.5f, 0.5f, 1};
constexpr StadiumTime kTimes[] = {StadiumTime::DAY, StadiumTime::NIGHT, StadiumTime::RAINY};

// The seven characters are the # and six hex digits; the length test holds the tables to that one
// form whatever else the parser accepts.
bool readsAsColour(const std::string& hex) {
    mq::Vec4 c;
    return hex.size() == 7 && mq::Fields::parse(hex, c);
}
} // namespace

// A type name that is no StadiumType reads as GENERIC here, which would make such a row answer for
// the generic ground; load therefore rejects it by name.
StadiumType Venue::stadiumType() const { return mq::enumFromName<StadiumType>(type).value_or(StadiumType::GENERIC); }

mq::Vec4 Venue::colour(const std::string& hex) {
    mq::Vec4 c;
    return mq::Fields::parse(hex, c) ? c : kUnreadable;
}

std::string Venue::key() const {
    std::string k = type;
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a
    // non-ASCII byte may be.
    for (auto& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return k;
}

const Venue* VenueTable::find(StadiumType type) const {
    for (const auto& v : venues)
        if (v.stadiumType() == type) return &v;
    return nullptr;
}

// Compares the scene's enum name with the text in each venue's three lists; the list that holds it
// gives the light. The first match wins, and load's rule that a scene appears once makes the order
// of rows irrelevant.
std::optional<StadiumScene> VenueTable::resolve(SceneName scene) const {
    auto name = mq::enumName(scene);
    for (const auto& v : venues) {
        const std::pair<const std::vector<std::string>*, StadiumTime> lights[] = {{&v.dayScenes, StadiumTime::DAY},
                                                                                  {&v.nightScenes, StadiumTime::NIGHT},
                                                                                  {&v.rainScenes, StadiumTime::RAINY}};
        for (const auto& [list, time] : lights)
            for (const auto& s : *list)
                if (s == name) return StadiumScene{&v, time};
    }
    return std::nullopt;
}

std::optional<SceneName> VenueTable::sceneOf(StadiumType type, StadiumTime time) const {
    const Venue* v = find(type);
    if (!v) return std::nullopt;
    // A time other than night or rain takes the day's list, RANDOM included.
    const auto& list = time == StadiumTime::NIGHT   ? v->nightScenes
                       : time == StadiumTime::RAINY ? v->rainScenes
                                                    : v->dayScenes;
    if (list.empty()) return std::nullopt;
    return mq::enumFromName<SceneName>(list.front());
}

std::vector<std::string> VenueTable::boardMessages(const Venue& venue) const {
    std::vector<std::string> order = sponsors;
    // The seed comes from the stadium type alone, so a ground shows its sponsors in the same order
    // each time; type value 2 seeds 2 * 104729 + 3 = 209461. The shuffle below walks down from the
    // last entry and swaps it with one at or before it.
    mq::Random random(static_cast<std::uint64_t>(venue.stadiumType()) * 104729 + 3);
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.range(0, i + 1))]);
    std::vector<std::string> out;
    // The welcome and the league's name go in before the sponsors, so when the eight places run
    // out it is sponsors that are dropped.
    if (venue.welcome) out.push_back(uiFormat("board_welcome", uiVenueName(venue.name)));
    out.push_back(uiText("board_league"));
    for (const auto& s : order)
        if (out.size() < kBoardMessages) out.push_back(s);
    return out;
}

VenueTable VenueTable::load(const std::filesystem::path& file) {
    ContentFile content(file);
    VenueTable table;
    content.read(table);
    std::set<std::string> types, scenes;
    content.check(!table.venues.empty(), "venues", "no venue");
    // Two places are the welcome and the league's name, so six sponsors fill the eight. A venue
    // without a welcome may end at seven messages, and the board sheet then starts again from the
    // first.
    content.check(table.sponsors.size() + 2 >= kBoardMessages, "sponsors", "the boards need six sponsors or more");
    for (const auto& v : table.venues) {
        content.check(mq::enumFromName<StadiumType>(v.type).has_value(), v.type, "no such stadium type");
        content.check(types.insert(v.type).second, v.type, "a second row for the same stadium type");
        content.check(v.shape == "round" || v.shape == "oval" || v.shape == "wide", v.name,
                      "shape is \"round\", \"oval\" or \"wide\"");
        content.check(v.stretch >= 1 && v.stretch < 1.5f, v.name, "stretch runs from 1 (round) to below 1.5");
        content.check(v.widen >= 1 && v.widen < 1.5f, v.name, "widen runs from 1 (round) to below 1.5");
        // Shape and numbers must agree both ways: oval with stretch 1.2 and widen 1 passes, oval
        // with widen 1.1 fails, and round needs both at 1.
        content.check((v.shape == "oval") == (v.stretch > 1) && (v.shape == "wide") == (v.widen > 1), v.name,
                      "an oval bowl is stretched along the ground, a wide one widened across it, a round one neither");
        content.check(!v.stands.empty(), v.name, "a venue needs a stand");
        bool roofed = false;
        for (const auto& s : v.stands) {
            // A stand cannot run through 0 degrees: one from 350 to 10 has to be written as
            // 350..360 and 0..10.
            content.check(s.from < s.to && s.from >= 0 && s.to <= 360 && s.tiers > 0, v.name,
                          "a stand runs between two angles of 0..360, with tiers");
            auto kind = mq::enumFromName<StandKind>(s.kind);
            content.check(kind.has_value(), s.kind, "no such kind of stand");
            content.check(!(kind == StandKind::BANK && s.roof), v.name, "a grass bank has no roof");
            content.check(mq::enumFromName<RoofShape>(s.roofShape).has_value(), s.roofShape, "no such roof shape");
            for (const auto* hex : {&s.seats, &s.seatsAlt})
                content.check(hex->empty() || readsAsColour(*hex), *hex, "a colour is written #RRGGBB");
            roofed = roofed || s.roof;
        }
        content.check(mq::enumFromName<Mowing>(v.mowing).has_value(), v.mowing, "no such mowing");
        auto lights = mq::enumFromName<FloodlightKind>(v.floodlights);
        content.check(lights.has_value(), v.floodlights, "no such kind of floodlights");
        content.check(lights != FloodlightKind::ROOF || roofed, v.name, "lamps on the roofs need a roofed stand");
        content.check(v.floodlightHeight >= 30 && v.floodlightHeight <= 80, v.name,
                      "floodlightHeight runs from 30 to 80 metres");
        content.check(mq::enumFromName<Landmark>(v.landmark).has_value(), v.landmark, "no such landmark");
        content.check(v.landmarkAngle >= 0 && v.landmarkAngle < 360, v.name, "landmarkAngle runs from 0 to below 360");
        content.check(v.landmarkForm >= 0 && v.landmarkForm < kLandmarkForms, v.name, "no such landmarkForm");
        for (const auto* hex : {&v.seats, &v.seatsAlt, &v.roof, &v.structure, &v.boards, &v.grass})
            content.check(readsAsColour(*hex), *hex, "a colour is written #RRGGBB");
        for (const auto* list : {&v.dayScenes, &v.nightScenes, &v.rainScenes}) {
            content.check(!list->empty(), v.name, "every venue has a scene for each light");
            for (const auto& s : *list) {
                content.check(mq::enumFromName<SceneName>(s).has_value(), s, "no such scene");
                // The set spans all venues and lights, so a repeat anywhere in the table is
                // caught.
                content.check(scenes.insert(s).second, s, "a scene belongs to one venue and light only");
            }
        }
    }
    content.finish();
    return table;
}

const VenueTable& VenueTable::shared() {
    // The static is filled on the first call; if load throws, it stays unfilled and the next call
    // tries again.
    static const VenueTable table = load(mq::Assets::shared().root() / "tables" / "venues.json");
    return table;
}

const TimeOfDayLight& LightTable::of(StadiumTime time) const {
    const TimeOfDayLight* day = nullptr;
    for (const auto& l : lights) {
        if (l.time == mq::enumName(time)) return l;
        if (l.time == mq::enumName(StadiumTime::DAY)) day = &l;
    }
    // RANDOM has no row and lands here. The day's row must exist, which load enforces for the
    // tables it returns.
    return *day;
}

LightTable LightTable::load(const std::filesystem::path& file) {
    ContentFile content(file);
    LightTable table;
    content.read(table);
    std::set<std::string> times;
    for (const auto& l : table.lights) {
        auto time = mq::enumFromName<StadiumTime>(l.time);
        content.check(time.has_value() && time != StadiumTime::RANDOM, l.time, "no such time of day");
        content.check(times.insert(l.time).second, l.time, "a second row for the same time of day");
        for (const auto* hex : {&l.skyTop, &l.skyHorizon, &l.skyBottom, &l.ambientSky, &l.ambientEquator,
                                &l.ambientGround, &l.fog, &l.sun})
            content.check(readsAsColour(*hex), *hex, "a colour is written #RRGGBB");
        content.check(l.sunIntensity >= 0, l.time, "sunIntensity is not below 0");
        content.check(l.shadowStrength >= 0 && l.shadowStrength <= 1, l.time, "shadowStrength runs from 0 to 1");
        content.check(l.sunGlow >= 0 && l.sunGlow <= 1, l.time, "sunGlow runs from 0 to 1");
        content.check(l.fogStart >= 0 && l.fogStart < l.fogEnd, l.time, "the fog ends beyond where it starts");
        content.check(l.elevation > 0 && l.elevation <= 90, l.time, "elevation runs from above 0 to 90 degrees");
    }
    // Duplicates were refused above; this finds the missing rows, the day's above all, which
    // LightTable::of falls back on.
    for (auto time : kTimes) {
        std::string name(mq::enumName(time));
        content.check(times.count(name) == 1, "lights", "no row for " + name);
    }
    content.finish();
    return table;
}

const LightTable& LightTable::shared() {
    static const LightTable table = load(mq::Assets::shared().root() / "tables" / "lights.json");
    return table;
}

} // namespace match

/*
 * Colours the fielding side from a table of dresses that is read from content on first use and
 * then shared. FielderDressChanger waits for the colour manager's update event, picks the fielding
 * side from the game mode and the running exhibition, and passes its country or club to the
 * manager. Changecolour skips that choice and puts one named dress straight on its figures. Both
 * depend on dress names resolving in the shared table.
 */
#include "match/presentation/dressing/fielder_dress_changer.h"

#include "foundation/constants.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/presentation/dressing/player_color_manager.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/content_file.h"
#include "modes/online/model/exhibition_match_data.h"
#include "platform/core/fields.h"
#include "platform/core/record_json.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"

MQ_RECORD_IMPL(match::DressAttributeTables)

namespace match {

namespace {
// Held in a function-local static so that it exists whenever it is first asked for, even during
// the start-up of other static objects.
std::unique_ptr<DressAttributeTables>& sharedTables() {
    static std::unique_ptr<DressAttributeTables> tables;
    return tables;
}
// A process reset drops the tables, so the next shared() reads them anew. A reference taken from
// shared() before the reset must not be used after it.
const bool kTablesReset = mq::onProcessReset([] { sharedTables().reset(); });

// The result points into the map of the tables passed in, so it is valid only as long as they are;
// an unknown name gives null.
const DressAttributes* dressNamed(const DressAttributeTables& t, const Text& name) {
    auto it = t.dresses.find(textOr(name));
    return it == t.dresses.end() ? nullptr : &it->second;
}
} // namespace

const DressAttributeTables& DressAttributeTables::shared() {
    auto& tables = sharedTables();
    if (!tables) {
        ContentFile file(mq::Assets::shared().root() / "tables" / "match" / "DressAttributes.json");
        // Read into a local object and published only after finish(). Should reading or checking
        // throw, the shared pointer stays empty and the next call starts over.
        auto read = std::make_unique<DressAttributeTables>();
        file.read(*read);
        // Both lists are checked against the dresses before finish(), so a misspelt dress is
        // reported when the tables load and not later as a side without colours.
        for (const auto& e : read->exhibitionCountyrAttrHolder)
            file.check(dressNamed(*read, e.dressAtrr) != nullptr, textOr(e.dressAtrr), "no such dress");
        for (const auto& e : read->exhibitionClubAttrHolder)
            file.check(dressNamed(*read, e.dressAtrr) != nullptr, textOr(e.dressAtrr), "no such dress");
        file.finish();
        tables = std::move(read);
    }
    return *tables;
}

// The first entry for the side decides, and later duplicates are not looked at.
const DressAttributes* DressAttributeTables::of(ExhibitionCountry country) const {
    for (const auto& e : exhibitionCountyrAttrHolder)
        if (e.countryType == country) return dressNamed(*this, e.dressAtrr);
    return nullptr;
}

const DressAttributes* DressAttributeTables::of(ExhibitionClubTeams club) const {
    for (const auto& e : exhibitionClubAttrHolder)
        if (e.clubType == club) return dressNamed(*this, e.dressAtrr);
    return nullptr;
}

void FielderDressChanger::describe(mq::Fields& f) {
    f("refStateController", refStateController);
    f("playerColorManager", playerColorManager);
    f.operation("UpdateFielderDress", [this] { UpdateFielderDress(); });
    f.operation("UpdateExhibitionCountryColor", [this] { UpdateExhibitionCountryColor(); });
    f.operation("UpdateExhibitionClubColor", [this] { UpdateExhibitionClubColor(); });
}

void FielderDressChanger::onEnable() {
    // The scene's hook: once each kit pass is on the models, the fielders take their colours.
    listen(PlayerColorManager::OnUpdateColor(), [this] { UpdateFielderDress(); });
}

void FielderDressChanger::onStart() { findPeers(); }

// References already set are kept and only missing ones are looked up, so this can run before
// every use. The manager on the same object comes before one found elsewhere in the world;
// inactive components are searched too.
void FielderDressChanger::findPeers() {
    if (!refStateController) refStateController = world().findComponent<StateController>(true);
    if (!playerColorManager) playerColorManager = object().getComponent<PlayerColorManager>();
    if (!playerColorManager) playerColorManager = world().findComponent<PlayerColorManager>(true);
}

void FielderDressChanger::UpdateTotalPlayerColor() {
    findPeers();
    PlayerColorManager* manager = playerColorManager.get();
    if (!manager) return;
    // In the modes listed first the manager colours the fielders itself. An exhibition between
    // users does so only while the user bowls, and one against the computer goes by country or
    // club. Other modes leave the colours alone.
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::Score:
    case GameMode::WAGER_MATCH:
    case GameMode::LEAGUE:
    case GameMode::SCENARIO:
    case GameMode::ASIA_CUP_2018:
        manager->updateFielderMaterial();
        break;
    case GameMode::EXHIBITION_MATCH:
        if (!Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER) {
            if (Constants::IS_BOWLING_MODE) manager->updateFielderMaterial();
        } else if (Constants::IS_EXHIBITION_COUNTRY) {
            UpdateExhibitionCountryColor();
        } else {
            UpdateExhibitionClubColor();
        }
        break;
    default:
        break;
    }
}

namespace {
/// The running exhibition's set-up: the live match's record, or the saved one's.
const model::ExhibitionChallengeData* runningSetUp(const StateController* c) {
    // The live match's record wins over the handler's. The pointer is borrowed from whichever owns
    // it, so use it at once and do not store it; null means that no exhibition is set up.
    if (!c) return nullptr;
    if (c->_GameData && c->_GameData->exhibitionChallengeData) return c->_GameData->exhibitionChallengeData.get();
    const auto* data = c->exhibitionMatchHandler ? c->exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    return data ? &data->exhibitionChallangeData : nullptr;
}
} // namespace

void FielderDressChanger::UpdateExhibitionCountryColor() {
    findPeers();
    const auto* setUp = runningSetUp(refStateController.get());
    if (!setUp || !playerColorManager) return;
    // The side in the field is wanted: the user's own country in bowling mode, the opponent's
    // otherwise.
    auto country = Constants::IS_BOWLING_MODE ? setUp->ourCountryType : setUp->oppCountryType;
    // The country goes to every fielding dress table of the manager, so the fielders do not end up
    // in mixed colours.
    for (const auto& table : playerColorManager->fieldingDressTables())
        playerColorManager->UpdateDressColor(table, country);
}

void FielderDressChanger::UpdateExhibitionClubColor() {
    findPeers();
    const auto* setUp = runningSetUp(refStateController.get());
    if (!setUp || !playerColorManager) return;
    // Same rule as for countries, but with the club types, which select the club overload of
    // UpdateDressColor().
    auto club = Constants::IS_BOWLING_MODE ? setUp->ourClubType : setUp->oppClubType;
    for (const auto& table : playerColorManager->fieldingDressTables())
        playerColorManager->UpdateDressColor(table, club);
}

void Changecolour::describe(mq::Fields& f) {
    f("dressattr", dressattr);
    f("figures", figures);
}

void Changecolour::UpdateTexture() {
    const DressAttributes* dress = dressNamed(DressAttributeTables::shared(), dressattr);
    if (!dress) return;
    // The table's names differ from the figure's: skin becomes face, pant becomes trouser and shoe
    // becomes shoes. The pattern colour and pattern art are not used here.
    auto vec = [](const model::Colour& c) { return mq::Vec4(c.r, c.g, c.b, c.a); };
    mq::players::DressColours colours;
    colours.tshirt = vec(dress->tshirt), colours.helmet = vec(dress->helmet), colours.shoes = vec(dress->shoe);
    colours.pad = vec(dress->pad), colours.gloves = vec(dress->gloves), colours.face = vec(dress->skin);
    colours.trouser = vec(dress->pant);
    // Entries whose figure is gone are skipped, so one lost reference does not stop the others
    // from being dressed.
    for (auto& figure : figures)
        if (figure) figure->setDressColours(colours);
}

// Sharing ownership keeps the team tables alive for as long as this component holds them.
void GameFlagHandler::onCreate() { teamTables = model::TeamTables::shared(); }

} // namespace match

/*
 * Decides what both sides wear and puts it on the models of every loaded scene. A dressing pass
 * gathers the match state into one set of inputs, has match::planDressing turn them into a plan of
 * jerseys, ball, bat and flags, and then recolours the figures, the balls and the ground's flags
 * from that plan. The pass runs on start, on the texture update event, and on a sub-state change
 * when the bowling side or the number of figures differs from the last pass. One frame after the
 * recolouring it raises OnUpdateColor for whoever follows the new colours. The catalogues and the
 * last special jersey are process-wide, and the reset hook clears them.
 */
#include "match/presentation/dressing/player_color_manager.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "match/bowling/bowling_looks.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/match_sides.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/presentation/dressing/fielder_dress_changer.h"
#include "match/presentation/dressing/jersey_kit.h"
#include "match/presentation/dressing/jersey_numbers.h"
#include "match/presentation/dressing/prop_controller.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/ground_dressing.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/core/fields.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"
#include "teams/model/customisation.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

using mq::players::PlayerFigure;
using mq::players::PlayerRole;

struct Catalogues {
    std::shared_ptr<model::CustomisationCatalogue> customisation;
    std::shared_ptr<model::TornamentDataHolderScriptable> tournaments;
    std::map<std::string, std::shared_ptr<mq::Texture>, std::less<>> flags;
};
// Loads both catalogues on first use. The customisation pointer alone marks them as loaded, so the
// two must be filled and cleared together.
Catalogues& catalogues() {
    static Catalogues c;
    if (!c.customisation) {
        c.customisation = model::CustomisationCatalogue::load(mq::Assets::shared().root());
        c.tournaments = model::TornamentDataHolderScriptable::load(mq::Assets::shared().root());
    }
    return c;
}
// Runs on a process reset. The next use of catalogues() then reads everything from the assets root
// again, and flag pictures are no longer held here.
const bool kCataloguesReset = mq::onProcessReset([] {
    catalogues() = {};
    PlayerColorManager::_CurrBagloreJersey().reset();
});

/// The index of the fixture being played in a tournament run: the one under way, else
/// the user's first one not yet played; -1 when there is none.
int fixtureNow(const model::TornamentData_IPLTOURNAMENT& run) {
    if (!run._MatchDataList) return -1;
    const auto& fixtures = *run._MatchDataList;
    using Status = model::MatchData_IPLTOURNAMENT::PlayStatus;
    // The whole list is searched for a fixture under way before an unplayed one is considered.
    // With the user's unplayed fixture at index 1 and a PLAYING one at index 2, the result is 2.
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        if (fixtures[i]._CurrPlayStatus == Status::PLAYING) return static_cast<int>(i);
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        if (fixtures[i]._IsUserMatch && fixtures[i]._CurrPlayStatus == Status::NOT_PLAYED) return static_cast<int>(i);
    return -1;
}

/// A flag's picture from the art, kept for the run; null when there is none.
std::shared_ptr<mq::Texture> flagTexture(const std::string& address) {
    if (address.empty()) return nullptr;
    auto& kept = catalogues().flags;
    if (auto it = kept.find(address); it != kept.end()) return it->second;
    auto texture = mq::Texture::load((mq::Assets::shared().root() / "art" / (address + ".svg")).string());
    // The result is kept even when it is null, so an address without a picture is looked for on
    // disk once and not on every pass.
    kept.emplace(address, texture);
    return texture;
}

// The pointer is borrowed from the controller. It is null both without a controller and without a
// container, so callers need one check for the two cases.
model::Container* dataHolder(const StateController* c) { return c ? c->container.get() : nullptr; }

// Each item is an index followed by its class, in the order jersey, ball, bat, flag. All eight are
// plain ints, so the compiler won't notice a swapped pair.
match::WornKit wornKit(int jersey, int jerseyClass, int ball, int ballClass, int bat, int batClass, int flag,
                       int flagClass) {
    return {{jersey, jerseyClass}, {ball, ballClass}, {bat, batClass}, {flag, flagClass}};
}

// Kits count as equal when these three colours match. The updaters use this to leave figures alone
// that already wear the right kit.
bool sameKit(const mq::players::NationalKit& a, const mq::players::NationalKit& b) {
    return a.primary == b.primary && a.secondary == b.secondary && a.trim == b.trim;
}

/// Every figure of every scene, with inactive ones.
std::vector<PlayerFigure*> allFigures(const mq::World& world) {
    std::vector<PlayerFigure*> figures;
    for (auto* scene : world.scenes())
        for (auto* root : scene->roots())
            for (auto* f : root->getComponentsInChildren<PlayerFigure>(true)) figures.push_back(f);
    return figures;
}

// Colours the helmet and the shirt of one figure. The keys must match the table's spelling
// exactly; a part the table lacks is passed over, and a null dress leaves the table as it was.
void colourTable(const mq::players::DressTable& table, const match::DressAttributes* dress) {
    if (!dress) return;
    auto colour = [](const model::Colour& c) { return mq::Vec4(c.r, c.g, c.b, c.a); };
    if (auto it = table.find("HELMATE"); it != table.end()) it->second.setColour(colour(dress->helmet));
    if (auto it = table.find("Body"); it != table.end()) it->second.setColour(colour(dress->tshirt));
}

bool fields(PlayerRole role) {
    return role == PlayerRole::Bowler || role == PlayerRole::Fielder || role == PlayerRole::WicketKeeper;
}

} // namespace

mq::StaticEvent<>& PlayerColorManager::OnUpdateColor() {
    static mq::StaticEvent<> e;
    return e;
}

void PlayerColorManager::describe(mq::Fields& f) {
    f("refStateContainer", refStateContainer);
    f("_groundTextureUpdater", _groundTextureUpdater);
}

void PlayerColorManager::onEnable() {
    listen(ActionGameDecision::UpdatePlayerTexture(), [this] { UpdateAllfielderColor(); });
    // The sides change roles at the toss, at the innings break and for the man of the match.
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState) {
        // Both values were recorded by the last pass, so most-used sub-state changes that alter
        // neither don't dress again. If 13 figures were dressed and 15 now exist, the pass runs so
        // that the two new ones get their kit.
        if (dressedBowling_ != Constants::IS_BOWLING_MODE || PlayerFigure::countIn(world()) != dressedFigures_)
            UpdateAllfielderColor();
    });
}

void PlayerColorManager::onStart() {
    // A controller already wired through the fields is kept; otherwise the world is searched,
    // inactive objects included.
    if (!refStateContainer) refStateContainer = world().findComponent<StateController>(true);
    UpdateAllfielderColor();
}

void PlayerColorManager::UpdateAllfielderColor() { run(dressingPass()); }

// Takes a snapshot of the match state for the planner. Every source is optional: where the
// controller, the container or one of its records is missing, the default in DressInputs stands.
match::DressInputs PlayerColorManager::inputs() const {
    match::DressInputs in;
    in.mode = Constants::CURR_GAME_MODE;
    in.userBowls = Constants::IS_BOWLING_MODE;
    in.vsComputer = Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER;
    in.offline = Constants::IS_OFFLINE_MODE_ACTIVATED;
    in.quality = DeviceInfo::GetQuality();
    const StateController* c = refStateContainer.get();
    const auto sides = match::sideCountries(c);
    in.userCountry = sides.user.value_or(in.userCountry);
    in.opponentCountry = sides.opponent.value_or(in.opponentCountry);
    auto* holder = dataHolder(c);
    if (holder && holder->exhibitionData)
        in.tournament = holder->exhibitionData->_ExhibitionType == ExhibitionType::TOURNAMENT;
    if (holder && holder->_TournamentDataContainer_Ref) {
        const auto& t = *holder->_TournamentDataContainer_Ref;
        if (t._TournamentUserTeam) in.userClub = t._TournamentUserTeam->clubType;
        if (t._TournamentOppTeam) in.opponentClub = t._TournamentOppTeam->clubType;
    }
    if (holder) {
        in.tournamentType = holder->_CurrTournamentType;
        // This pointer is borrowed from the container. dressingPass uses the inputs only before it
        // waits for the next frame, and that should stay so, since the run could be replaced in
        // between.
        in.tournamentRun = holder->_Curr_TornamentData_IPLTOURNAMENT.get();
        if (in.tournamentRun) in.fixture = fixtureNow(*in.tournamentRun);
    }
    // Feeds back the special jersey an earlier pass stored, so the planner can take it into
    // account.
    in.earlierSpecialJersey = _CurrBagloreJersey();
    if (holder && holder->user) {
        const auto& u = *holder->user;
        in.user = wornKit(u.jersey_pattern, u.jersey_pattern_type, u.ball_pattern, u.ball_pattern_type, u.bat_pattern,
                          u.bat_pattern_type, u.flag, u.flag_type);
        if (u.boughtbatpattern) in.boughtBats = *u.boughtbatpattern;
    }
    if (holder && holder->opponentResponse && holder->opponentResponse->opponent) {
        const auto& o = *holder->opponentResponse->opponent;
        in.opponent = wornKit(o.jersey_pattern, o.jersey_pattern_type, o.ball_pattern, o.ball_pattern_type,
                              o.bat_pattern, o.bat_pattern_type, o.flag, o.flag_type);
    }
    return in;
}

// A given country takes precedence over the jersey's art. With neither a country nor known art the
// kit stays empty, and the updaters then leave that side's figures as they are.
SideDress PlayerColorManager::sideDress(const std::string& jersey, std::optional<ExhibitionCountry> country) const {
    SideDress side{jersey, std::nullopt};
    // The national sides wear their kit's own colours; every other jersey is worn as its art.
    if (country)
        side.kit = mq::players::nationalKit(*country);
    else if (const auto* art = match::findArtKit(jersey))
        side.kit = art->kit;
    return side;
}

mq::Task PlayerColorManager::dressingPass() {
    auto in = inputs();
    auto& random = world().random();
    // The draws come from the world's random stream, not from looksRandom(), so a change in how
    // many the planner makes shifts the numbers that later users of the world's stream get.
    plan_ = match::planDressing(in, *catalogues().customisation, catalogues().tournaments.get(),
                                [&random](int n) { return random.range(0, n); });
    bool national = plan_.path == match::DressPath::NationalKit;
    // The batting side is the one that does not bowl. When the user bowls, batting takes the
    // opponent's country and fielding the user's; when the user bats, it is the other way round.
    // Off the national path no country is passed, and the jersey's art decides.
    batting_ = sideDress(plan_.battingJersey,
                         national ? std::optional(in.userBowls ? in.opponentCountry : in.userCountry) : std::nullopt);
    fielding_ = sideDress(plan_.fieldingJersey,
                          national ? std::optional(in.userBowls ? in.userCountry : in.opponentCountry) : std::nullopt);
    // Recorded even when the plan is to dress nothing; otherwise the sub-state listener would see
    // a difference and start a pass at every change.
    dressedBowling_ = in.userBowls;
    dressedFigures_ = PlayerFigure::countIn(world());
    // An empty name means this plan chose no special jersey, and the earlier one is then kept.
    if (!plan_.specialJersey.empty()) _CurrBagloreJersey() = plan_.specialJersey;
    if (plan_.path != match::DressPath::Nothing) {
        updateFielderMaterial();
        updateBatsmanMaterial();
        dressBall();
        dressBat();
        dressFlags();
    }
    // The event waits one frame, so its listeners run after the kits have been set. It is raised
    // on the Nothing path too.
    co_await mq::nextFrame();
    OnUpdateColor().raise();
}

// Covers bowler, fielders and keeper in all scenes, inactive figures included, so a model switched
// on later already wears the right kit.
void PlayerColorManager::updateFielderMaterial() {
    if (!fielding_.kit) return;
    for (auto* figure : allFigures(world()))
        if (fields(figure->look().role) && !sameKit(figure->look().kit, *fielding_.kit)) figure->setKit(*fielding_.kit);
}

void PlayerColorManager::updateBatsmanMaterial() {
    if (!batting_.kit) return;
    for (auto* figure : allFigures(world()))
        if (figure->look().role == PlayerRole::Batsman && !sameKit(figure->look().kit, *batting_.kit))
            figure->setKit(*batting_.kit);
}

// The ball takes only the primary colour of its art. A ball without known art keeps its present
// leather.
void PlayerColorManager::dressBall() {
    const auto* art = match::findArtKit(plan_.ball);
    if (!art) return;
    for (auto* scene : world().scenes())
        for (auto* root : scene->roots())
            for (auto* look : root->getComponentsInChildren<match::MatchBallLook>(true))
                look->SetLeather(art->kit.primary);
}

void PlayerColorManager::dressBat() {
    // A bat's picture is its wood, then its sticker: the blade and the grip take them.
    const auto* art = match::findArtKit(plan_.bat);
    if (!art) return;
    for (auto* figure : allFigures(world()))
        if (figure->look().role == PlayerRole::Batsman) figure->setBatColours(art->kit.primary, art->kit.secondary);
}

void PlayerColorManager::UpdateDressColor(const mq::players::DressTable& table, ExhibitionCountry country) const {
    colourTable(table, match::DressAttributeTables::shared().of(country));
}

void PlayerColorManager::UpdateDressColor(const mq::players::DressTable& table, ExhibitionClubTeams club) const {
    colourTable(table, match::DressAttributeTables::shared().of(club));
}

// Figures without a PlayerColorAssigner are left out, so the list can be shorter than the number
// of fielding figures and its positions don't identify a player.
std::vector<mq::players::DressTable> PlayerColorManager::fieldingDressTables() const {
    std::vector<mq::players::DressTable> tables;
    for (auto* figure : allFigures(world()))
        if (fields(figure->look().role))
            if (auto* assigner = figure->object().getComponent<mq::players::PlayerColorAssigner>())
                tables.push_back(assigner->GetMaterialHash());
    return tables;
}

mq::Vec4 PlayerColorManager::letteringColour(const std::string& jersey) const {
    const auto& jerseys = catalogues().customisation->jerseys;
    model::Colour c = jerseys.standard.DefaultJeryseyColor();
    // The search does not stop at a match, so the last one wins: a jersey listed in both
    // containers gets the premium colour, and within a container a later row beats an earlier one.
    // A jersey found nowhere keeps the standard default.
    for (const auto* container : {&jerseys.standard, &jerseys.premium})
        for (const auto& row : container->JerseyColorData().value_or(std::vector<model::JerseyColorData>{}))
            if (row.texName && std::find(row.texName->begin(), row.texName->end(), jersey) != row.texName->end())
                c = row.jeryseyColor;
    return {c.r, c.g, c.b, c.a};
}

// One value shared by all managers, so it outlives the component and the scene. An empty optional
// means no special jersey has been stored since the start or the last reset.
std::optional<std::string>& PlayerColorManager::_CurrBagloreJersey() {
    static std::optional<std::string> jersey;
    return jersey;
}

void PlayerColorManager::dressFlags() {
    // Looked up only when the field isn't wired, and tried again on the next pass if no updater
    // was found.
    if (!_groundTextureUpdater) _groundTextureUpdater = world().findComponent<match::GroundTextureUpdater>(true);
    if (_groundTextureUpdater)
        _groundTextureUpdater->UpdateFlag(flagTexture(plan_.ownFlag), flagTexture(plan_.otherFlag));
}

std::string PlayerColorManager::getLogo(int logoIndex, int logoClass) {
    return catalogues().customisation->logoOf(logoIndex, logoClass);
}

// Each component is added under the string given here, which is its key in the registry, so
// renaming a class must leave the string alone wherever data refers to it.
void registerDressingModule() {
    mq::ComponentRegistry::shared().add<PlayerColorManager>("PlayerColorManager");
    mq::ComponentRegistry::shared().add<match::FielderDressChanger>("FielderDressChanger");
    mq::ComponentRegistry::shared().add<match::GameFlagHandler>("GameFlagHandler");
    mq::ComponentRegistry::shared().add<match::Changecolour>("Changecolour");
    mq::ComponentRegistry::shared().add<match::JerseyNumberHandler>("JerseyNumberHandler");
    mq::ComponentRegistry::shared().add<match::JerseyText>("JerseyText");
    mq::ComponentRegistry::shared().add<match::PropController>("PropController");
    mq::ComponentRegistry::shared().add<match::PlayerSkinChanger>("PlayerSkinChanger");
    mq::ComponentRegistry::shared().add<match::PlayerChristmasGift>("PlayerChristmasGift");
    mq::ComponentRegistry::shared().add<match::CorrectSkinTextureAssigner>("CorrectSkinTextureAssigner");
    match::registerJerseyKits();
}

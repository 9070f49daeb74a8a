/*
 * Gives a cricket model its looks apart from the shirt: head wear, face, beard and skin tone. Head
 * wear takes two steps in a fixed order: LoadPropData picks the rows of the model's side into
 * _capgogProps, then UpdateProps draws from them, and a texture update runs both again. Skin tone
 * is settled at start, by game mode or by copying the bowler, while the face skin follows the
 * jersey event. The components reach the model through its PlayerFigure and leave it alone when
 * there is none.
 */
#include "match/presentation/dressing/prop_controller.h"

#include "foundation/application_config.h"
#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "match/bowling/bowler_controller.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/presentation/dressing/jersey_numbers.h"
#include "match/presentation/players/face_skins.h"
#include "match/presentation/players/player_figure.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "teams/model/customisation.h"

namespace match {

namespace {

using mq::players::HeadWear;
using mq::players::PlayerFigure;
using mq::players::PropContainer;
using mq::players::SkinTone;

PlayerFigure* figureOf(mq::Object& model) { return model.getComponentInChildren<PlayerFigure>(true); }

// The catalogue is read from the asset root on the first call and kept for the rest of the run, so
// later changes to its files go unseen.
const model::CustomPropContainer& propTables() {
    static std::shared_ptr<model::CustomisationCatalogue> catalogue;
    if (!catalogue) catalogue = model::CustomisationCatalogue::load(mq::Assets::shared().root());
    return catalogue->props;
}

// An absent list gives no rows. Props crosses between the two enums by number, so both must keep
// the same values.
std::vector<PropContainer> rowsOf(const List<model::PropContainer>& list) {
    std::vector<PropContainer> rows;
    for (const auto& r : list.value_or(std::vector<model::PropContainer>{}))
        rows.push_back({static_cast<mq::players::Props>(static_cast<int>(r.props)), r.probablity});
    return rows;
}

/// Head wear in the order of the model's cap-and-goggles objects.
constexpr HeadWear kCapGogs[] = {HeadWear::Cap, HeadWear::Goggles};

} // namespace

void PropController::describe(mq::Fields& f) {
    f("refStateController", refStateController);
    f("isBowler", isBowler);
    f("isWicketKeeper", isWicketKeeper);
    f("isBatsman", isBatsman);
}

void PropController::onEnable() {
    listen(ActionGameDecision::UpdatePlayerTexture(), [this] { InitProp(); });
    // A batsman's pass refreshes his tables and actor type, but UpdateProps() returns before it
    // draws any head wear for him.
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState curr) {
        if (curr == SubState::INGAME_OUT && isBatsman) InitProp();
    });
}

void PropController::InitProp() {
    if (!refStateController) refStateController = world().findComponent<StateController>(true);
    LoadPropData();
    UpdateProps();
}

// A side's table that the mode's case doesn't fill keeps what an earlier call put there.
void PropController::LoadPropData() {
    const auto& tables = propTables();
    const bool userBowls = Constants::IS_BOWLING_MODE;
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::EXHIBITION_MATCH:
        if (Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER) {
            const StateController* c = refStateController.get();
            const auto* setUp = c && c->_GameData ? c->_GameData->exhibitionChallengeData.get() : nullptr;
            if (!setUp) break;
            if (Constants::IS_EXHIBITION_COUNTRY) {
                for (const auto& side : tables.CountryProps().value_or(std::vector<model::CountryContainer>{})) {
                    // Two separate tests with no else, so that when both sides are the same
                    // country its one row fills both tables.
                    if (side._countriesType == setUp->ourCountryType) _ourCustomProps = rowsOf(side.probablity);
                    if (side._countriesType == setUp->oppCountryType) _oppoCustomProps = rowsOf(side.probablity);
                }
            } else {
                for (const auto& side : tables.ClubProps().value_or(std::vector<model::ClubContainer>{})) {
                    if (side._clubType == setUp->ourClubType) _ourCustomProps = rowsOf(side.probablity);
                    if (side._clubType == setUp->oppClubType) _oppoCustomProps = rowsOf(side.probablity);
                }
            }
            break;
        }
        [[fallthrough]];
    case GameMode::NetPractice:
    case GameMode::Score:
    case GameMode::WAGER_MATCH:
    case GameMode::LEAGUE:
    case GameMode::SCENARIO:
        // Just the fielding side's table is filled, ours when the user bowls and the opponents'
        // when he bats, since batsmen draw no head wear.
        if (userBowls)
            _ourCustomProps = rowsOf(tables.UserProps());
        else
            _oppoCustomProps = rowsOf(tables.OpponentProps());
        break;
    case GameMode::VAZ:
    case GameMode::FTUE:
    case GameMode::ASIA_CUP_2018:
        break;
    }
    // True when the model is on the user's side. With the user bowling, a fielder gives true !=
    // false, so ours, and a batsman true != true, so the opponents'; with the user batting the two
    // swap.
    const bool ours = userBowls != isBatsman;
    _capgogProps = mq::players::headWearRows(ours ? _ourCustomProps : _oppoCustomProps);
}

void PropController::UpdateProps() {
    auto& random = looksRandom();
    // Taken before the checks below, so a model that can't wear anything still uses up one value
    // of the random sequence.
    const float v = random.value();
    _MyActorType = 34;
    if (auto* text = object().getComponent<JerseyText>()) _MyActorType = static_cast<int>(text->_Myid());
    if (isBowler || isBatsman || isWicketKeeper || !IsIAmValidForCap(_MyActorType)) return;
    // The result is an index into kCapGogs, 0 for the cap and 1 for the goggles. Without one, the
    // head wear stays as it was.
    auto worn = mq::players::drawHeadWear(_capgogProps, v, static_cast<int>(std::size(kCapGogs)), random);
    PlayerFigure* figure = figureOf(object());
    if (!worn || !figure) return;
    figure->setHeadWear(kCapGogs[*worn]);
    isWearingCap = true;
}

void PropController::UpdateProps(const model::Card& card) {
    if (auto* figure = figureOf(object())) figure->showFace(card.headtype, card.beardtype);
}

PlayerSkinsContainer::SkinMap PlayerSkinsContainer::GetfairSkinTexture() {
    return {{KEY_HASH_FACE_SKIN, SkinTone::Fair}, {KEY_HASH_HAND_SKIN, SkinTone::Fair}};
}

PlayerSkinsContainer::SkinMap PlayerSkinsContainer::GetDarkSkinTexture() {
    return {{KEY_HASH_FACE_SKIN, SkinTone::Dark}, {KEY_HASH_HAND_SKIN, SkinTone::Dark}};
}

PlayerSkinsContainer::SkinMap PlayerSkinsContainer::GetRandomSkinTexture(mq::Random& random) {
    return mq::players::randomSkinTone(random) == SkinTone::Fair ? GetfairSkinTexture() : GetDarkSkinTexture();
}

void PlayerSkinChanger::describe(mq::Fields& f) {
    f("isBatsman", isBatsman);
    f("isFielderBowler", isFielderBowler);
    f("skinChanger", skinChanger);
}

void PlayerSkinChanger::onStart() {
    // The fielding double copies the bowler's model.
    if (isFielderBowler && !skinChanger)
        if (auto* bowler = world().findComponent<BowlerController>(true))
            skinChanger = bowler->object().getComponent<PlayerSkinChanger>();
    // The double can copy only once the bowler's tone is set; until then it goes on to the rule of
    // the game mode.
    if (isFielderBowler && skinChanger && skinChanger->isSkinChanged) {
        apply(skinChanger->GetFaceTexture() == SkinTone::Fair ? PlayerSkinsContainer::GetfairSkinTexture()
                                                              : PlayerSkinsContainer::GetDarkSkinTexture());
        return;
    }
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::NetPractice:
    case GameMode::WAGER_MATCH:
    case GameMode::LEAGUE:
        apply(PlayerSkinsContainer::GetRandomSkinTexture(looksRandom()));
        break;
    // A model not flagged as a batsman takes the rival country's tone. A country without a tone
    // leaves the skin alone and isSkinChanged as it was.
    case GameMode::Score: {
        auto tone =
            mq::players::skinToneOf(isBatsman ? Constants::SELECTED_HOME_COUNTRY : Constants::SELECTED_RIVAL_COUNTRY);
        if (tone)
            apply(*tone == SkinTone::Fair ? PlayerSkinsContainer::GetfairSkinTexture()
                                          : PlayerSkinsContainer::GetDarkSkinTexture());
        break;
    }
    default:
        break;
    }
}

// The tone is kept even when the model has no figure, so a fielding double can still read it. The
// map must hold the face key, as at() throws without it.
void PlayerSkinChanger::apply(const PlayerSkinsContainer::SkinMap& skins) {
    tone_ = skins.at(PlayerSkinsContainer::KEY_HASH_FACE_SKIN);
    if (auto* figure = figureOf(object())) figure->setSkinTone(tone_);
    isSkinChanged = true;
}

void CorrectSkinTextureAssigner::onEnable() {
    listen(JerseyNumberHandler::OnUpdateJerseyEvent(),
           [this](ActorType type, const std::string&, const std::string&, const mq::Vec4&, const JerseyTextData&,
                  const model::Card* card) {
               if (type == actorType && card) UpdateFaceSkin(*card);
           });
}

void CorrectSkinTextureAssigner::UpdateFaceSkin(const model::Card& card) {
    const bool highEnd = mq::players::highEndFaceSkins();
    // Each level has its own list, so a change of graphics level paints the other set on first use
    // and keeps this one.
    auto& skins = highEnd ? skinTextures_HighEnd : skinTextures_LowEnd;
    // The painted skins, made when first worn.
    if (skins.empty()) {
        auto painted = mq::players::faceSkinTextures(highEnd);
        skins.assign(painted.begin(), painted.end());
    }
    // A head type of 0 (or past the faces) names no face: the model keeps the one it shows.
    const int face = card.headtype - 1;
    // The test for a negative must come before the cast to size_t, which would turn -1 into a huge
    // index. With six skins, head type 6 takes element 5 and 7 is turned away.
    if (face < 0 || face >= static_cast<int>(skins.size())) return;
    if (auto* figure = figureOf(object())) figure->setFaceSkin(card.headtype, skins[static_cast<std::size_t>(face)]);
}

// Offline, or without a container, the head wear isn't touched. Otherwise it is set either way, so
// out of season the helmet replaces whatever was worn. A missing config passes time 0 to
// IsItChristmas.
void PlayerChristmasGift::onStart() {
    const auto* container = world().findComponent<model::Container>(true);
    if (!container || Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    const auto& config = container->appConfig;
    const double now = config && config->appConfig ? config->appConfig->currenttime : 0;
    if (auto* figure = figureOf(object()))
        figure->setHeadWear(utils::GameUtils::IsItChristmas(now) ? HeadWear::FestiveCap : HeadWear::Helmet);
}

} // namespace match

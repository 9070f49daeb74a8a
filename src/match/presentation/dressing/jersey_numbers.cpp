/*
 * Gives every player model the name, number and face of the card that its role stands for.
 * JerseyNumberHandler first fits the models with a JerseyText and its companion components, then
 * on cut-scenes and sub-state changes looks up each role's card and raises one shared event. Each
 * JerseyText answers only for its own role. Fielders' cards are found through the index list in
 * the match data, so InitFielderId() has to run before their roles are fired. Net practice takes
 * its cards from the state controller instead and dresses just the batsman and the bowler.
 */
#include "match/presentation/dressing/jersey_numbers.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/batting/batsman_figure.h"
#include "match/bowling/bowler_controller.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/presentation/dressing/player_color_manager.h"
#include "match/presentation/dressing/prop_controller.h"
#include "match/presentation/players/player_figure.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "teams/model/customisation.h"

#include <algorithm>
#include <cctype>

namespace match {

namespace {

std::string upper(std::string s) {
    // The cast to unsigned char matters: toupper() is undefined for negative values, which bytes
    // of accented names can be where char is signed.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

/// Every component of a type in every scene, inactive ones too, in the scenes' order.
template <class T>
std::vector<T*> everyComponent(const mq::World& world) {
    std::vector<T*> found;
    for (auto* scene : world.scenes())
        for (auto* root : scene->roots())
            for (auto* c : root->getComponentsInChildren<T>(true)) found.push_back(c);
    return found;
}

bool netPractice() { return Constants::CURR_GAME_MODE == GameMode::NetPractice; }

// Inactive figures are found too, so a hidden model can be lettered before it is shown.
mq::players::PlayerFigure* figureOf(mq::Object& model) {
    return model.getComponentInChildren<mq::players::PlayerFigure>(true);
}

constexpr std::uint64_t kLooksSeed = 0x5EA5;

/// The roles dressed at every update, after the batsman and the bowler.
constexpr ActorType kFieldingRoles[] = {ActorType::FILEDFER_1, ActorType::FILEDFER_2, ActorType::FILEDFER_3,
                                        ActorType::FILEDFER_4, ActorType::FILEDFER_5, ActorType::FILEDFER_6,
                                        ActorType::FILEDFER_7, ActorType::FILEDFER_8, ActorType::FILEDFER_9};

} // namespace

// One generator with a fixed seed serves all callers, so the same order of draws gives the same
// looks in every run. An extra draw shifts all the later ones.
mq::Random& looksRandom() {
    static mq::Random random(kLooksSeed);
    return random;
}
// Assigns a fresh generator in place, so references obtained earlier stay valid and the sequence
// starts again.
const bool kLooksReset = mq::onProcessReset([] { looksRandom() = mq::Random(kLooksSeed); });

OnUpdateJersey& JerseyNumberHandler::OnUpdateJerseyEvent() {
    static OnUpdateJersey e;
    return e;
}

void JerseyNumberHandler::describe(mq::Fields& f) { f("_StateController", _StateController); }

void JerseyNumberHandler::onCreate() {
    // Lettering values that are already present are kept; the players' font fills in only when
    // there are none.
    if (_JerseyTextData.fontValues.empty()) {
        auto font = mq::players::letteringFont();
        _JerseyTextData.fontValues.assign(font.begin(), font.end());
    }
}

// Fits the models in two steps: it lists them with their roles, then adds the components. It may
// be called again at any time, since a model that already has a JerseyText is passed over, and a
// later call thus reaches only newcomers. If an object is listed twice, its first role stands.
void JerseyNumberHandler::dressModels() {
    struct Model {
        mq::Object* holder;
        ActorType role;
        bool batsman, bowler, keeper, bowlersDouble;
    };
    std::vector<Model> models;
    for (auto* b : everyComponent<BatsmanFigure>(world()))
        models.push_back({&b->object(), b->striker ? ActorType::BATSMAN : ActorType::NON_STRIKER_BATSMAN, true, false,
                          false, false});
    for (auto* b : everyComponent<BowlerController>(world()))
        models.push_back({&b->object(), ActorType::BOWLER, false, true, false, false});
    for (auto* k : everyComponent<WicketKeeperScript>(world()))
        models.push_back({&k->object(), ActorType::WICKET_KEEPER, false, false, true, false});
    // The fielders in the order of the scene, and the bowler's double, who wears the bowler's card.
    int fielder = 0;
    // Roles are handed out in scene order, and the count includes fielders dressed earlier, so a
    // repeated call does not give a newcomer a role that was already taken by one before it. After
    // nine fielders the rest get no role.
    for (auto* f : everyComponent<FielderScript>(world())) {
        if (f->IsBowler()) {
            models.push_back({&f->object(), ActorType::BOWLER, false, true, false, true});
        } else if (fielder < static_cast<int>(std::size(kFieldingRoles))) {
            models.push_back({&f->object(), kFieldingRoles[fielder++], false, false, false, false});
        }
    }
    // The cut-scenes' own stand-ins for the fielders and the batting side's squad wear the
    // cards of their parts too (the player of the match is presented on the first fielder's).
    if (auto* director = CutsceneManager::Instance())
        for (const auto& actor : director->actorData) {
            // The roles are tested as integer ranges, which relies on the enumerators of each
            // group standing next to each other in ActorType. Inserting one inside a group changes
            // who is dressed.
            const int t = static_cast<int>(actor.actorType);
            const bool fielder =
                t >= static_cast<int>(ActorType::FILEDFER_1) && t <= static_cast<int>(ActorType::FILEDFER_11);
            const bool squad = t >= static_cast<int>(ActorType::FIELDER_1_BOWLING_TEAM) &&
                               t <= static_cast<int>(ActorType::NEXT_BATSMAN_BOWLING_TEAM);
            if (actor.actor && (fielder || squad) && actor.actor->getComponent<mq::players::PlayerFigure>())
                models.push_back({actor.actor.get(), actor.actorType, false, false, false, false});
        }
    for (const auto& m : models) {
        // JerseyText doubles as the mark of a model already fitted, so it has to be the component
        // tested and added for every entry.
        if (m.holder->getComponent<JerseyText>()) continue;
        m.holder->addComponent<JerseyText>().Myid = m.role;
        auto& props = m.holder->addComponent<PropController>();
        props.isBatsman = m.batsman;
        props.isBowler = m.bowler;
        props.isWicketKeeper = m.keeper;
        auto& skin = m.holder->addComponent<PlayerSkinChanger>();
        skin.isBatsman = m.batsman;
        // This is set for the bowler's fielding double and not for the bowler's own model,
        // although both have the BOWLER role.
        skin.isFielderBowler = m.bowlersDouble;
        m.holder->addComponent<CorrectSkinTextureAssigner>().actorType = m.role;
        if (m.batsman) m.holder->addComponent<PlayerChristmasGift>();
    }
}

// Called on enabling and again at start, because the state controller may not be there the first
// time. The second call just replaces the callback with an equal one.
void JerseyNumberHandler::answerPresentation() {
    StateController* c = _StateController.get();
    if (!c) return;
    // The callback is stored in the controller and may outlive this component, so it holds a Ref
    // that is tested before use instead of a bare `this`.
    mq::Ref<JerseyNumberHandler> self(this);
    c->presentation.dressManOfTheMatch = [self](const model::Card& card) {
        if (!self) return;
        // The cut-scenes' stand-ins may have come since the scene started.
        self->dressModels();
        self->UpdateManofthrMatch(card);
    };
}

void JerseyNumberHandler::onStart() {
    answerPresentation();
    dressModels();
}

void JerseyNumberHandler::onEnable() {
    answerPresentation();
    // Both handlers are registered through listen() on every enabling, next to the presentation
    // callback.
    listen(ActionGameDecision::OnCutscenePlay(), [this](CutsceneType type) { onCutscenePlay(type); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState curr) { onSubStateChanged(curr); });
}

void JerseyNumberHandler::onCutscenePlay(CutsceneType type) {
    switch (type) {
    case CutsceneType::TOSS_CUTSCENE:
    case CutsceneType::PLAYERS_ENTRY_CUTSCENE:
    case CutsceneType::PLAYERS_ENTRY_CUTSCENE_ASIA_CUP:
    case CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBatting_98:
    case CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99:
        // The order matters: UpdateJerseyNumber() reads the fielders' list that InitFielderId()
        // has just written. Reversed, fielders would wear the previous list's cards, or none at
        // all when it was empty.
        InitFielderId();
        UpdateJerseyNumber();
        break;
    default:
        break;
    }
}

void JerseyNumberHandler::onSubStateChanged(SubState curr) {
    switch (curr) {
    case SubState::PREGAME_ShowOpeningBatsmanCardUI:
    case SubState::GameDecision_ShowBatsManCard:
        // Only the striker's card is about to be shown, so the other models are left as they are.
        FireActorEvent(ActorType::BATSMAN);
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        InitFielderId();
        UpdateJerseyNumber();
        break;
    case SubState::PREGAME_ShowOpeningBowlerCardUI:
    case SubState::GameDecision_ShowBowlerCard:
        // Uses the fielders' list as it stands, without rebuilding it.
        UpdateJerseyNumber();
        break;
    default:
        break;
    }
}

namespace {
// Borrowed pointers to the decks by what each side is doing now. Either may be null, for example
// when there is no opponent's reply; at() accepts that.
struct Decks {
    const std::vector<model::CardRef>* batting = nullptr;
    const std::vector<model::CardRef>* fielding = nullptr;
};

Decks decksOf(const StateController& c) {
    Decks d;
    const std::vector<model::CardRef>* user = c._GameData ? &c._GameData->userDeckList : nullptr;
    const std::vector<model::CardRef>* opponent = nullptr;
    if (c.container && c.container->opponentResponse && c.container->opponentResponse->opponent)
        opponent = &c.container->opponentResponse->opponent->opponentDeck;
    // In bowling mode the opponent bats and the user fields; otherwise it is the other way round.
    // The card look-ups depend on this choice, so they must be repeated after the sides change
    // over.
    d.batting = Constants::IS_BOWLING_MODE ? opponent : user;
    d.fielding = Constants::IS_BOWLING_MODE ? user : opponent;
    return d;
}

std::shared_ptr<model::Card> at(const std::vector<model::CardRef>* deck, int index) {
    // Every unusable index ends here as null: no deck, below zero or past the end. Callers can
    // therefore pass match indices unchecked.
    if (!deck || index < 0 || index >= static_cast<int>(deck->size())) return nullptr;
    return (*deck)[static_cast<std::size_t>(index)];
}

// Without an events handler the keeper is taken to be the card at index 0.
int keeperIndex(const StateController& c) { return c._EventsHandler ? c._EventsHandler->GetOppenentTeamWkIndex() : 0; }
} // namespace

// Finds the card behind a role from the decks and the indices in the match data. Null means that
// the role has no card now, and the caller then fires nothing for it.
std::shared_ptr<model::Card> JerseyNumberHandler::GetActorCard(ActorType type) const {
    const StateController* c = _StateController.get();
    if (!c || !c->_GameData) return nullptr;
    const Gamedata& g = *c->_GameData;
    const Decks d = decksOf(*c);
    const int t = static_cast<int>(type);
    switch (type) {
    case ActorType::BATSMAN:
        return at(d.batting, g.strikerBatsmanIndex);
    case ActorType::NON_STRIKER_BATSMAN:
        return at(d.batting, g.nonStrikerBatsmanIndex);
    case ActorType::BOWLER:
    case ActorType::FILEDFER_11:
        // A negative bowler index, as before a bowler is chosen, counts as card 0. InitFielderId()
        // clamps it the same way, so the card worn by the bowler is also the one left out of the
        // fielders.
        return at(d.fielding, std::max(0, g.oppBowlerIndex));
    case ActorType::FILEDFER_10:
    case ActorType::WICKET_KEEPER:
        return at(d.fielding, keeperIndex(*c));
    // The next batsman takes the striker's card, and needs its own case because the range below
    // ends at FIELDER_11_BOWLING_TEAM.
    case ActorType::NEXT_BATSMAN_BOWLING_TEAM:
        return at(d.batting, g.strikerBatsmanIndex);
    default:
        break;
    }
    if (t >= static_cast<int>(ActorType::FILEDFER_1) && t <= static_cast<int>(ActorType::FILEDFER_9)) {
        // The first nine fielders go through the index list. If it is 0,1,2,3,4,5,7,8,9,
        // FILEDFER_7 has k = 6 and gets deck card 7. A list that is too short gives null.
        std::size_t k = static_cast<std::size_t>(t - static_cast<int>(ActorType::FILEDFER_1));
        return k < g._FielderIndexList.size() ? at(d.fielding, g._FielderIndexList[k]) : nullptr;
    }
    if (t >= static_cast<int>(ActorType::FIELDER_1_BOWLING_TEAM) &&
        t <= static_cast<int>(ActorType::FIELDER_11_BOWLING_TEAM))
        return at(d.batting, t - static_cast<int>(ActorType::FIELDER_1_BOWLING_TEAM));
    return nullptr;
}

// Hands over the shared generator, so a number drawn there belongs to the repeatable sequence of
// looksRandom().
int JerseyNumberHandler::GetcardNumber(model::Card& card) { return mq::players::shirtNumberOf(card, looksRandom()); }

// Lists the deck positions of the fielding side except the bowler and the keeper, who have roles
// of their own. With 11 cards, bowler 10 and keeper 6, that leaves 0 to 5 and 7 to 9, nine entries
// for the nine fielding roles. Without a fielding deck the list becomes empty.
void JerseyNumberHandler::InitFielderId() {
    StateController* c = _StateController.get();
    if (netPractice() || !c || !c->_GameData) return;
    const Decks d = decksOf(*c);
    const int bowler = std::max(0, c->_GameData->oppBowlerIndex), keeper = keeperIndex(*c);
    std::vector<int> list;
    const int count = d.fielding ? static_cast<int>(d.fielding->size()) : 0;
    for (int i = 0; i < count; ++i)
        if (i != bowler && i != keeper) list.push_back(i);
    c->_GameData->_FielderIndexList = std::move(list);
}

void JerseyNumberHandler::UpdateJerseyNumber() {
    FireActorEvent(ActorType::BATSMAN);
    FireActorEvent(ActorType::BOWLER);
    // Net practice stops here; the other roles are not dressed there.
    if (netPractice()) return;
    FireActorEvent(ActorType::WICKET_KEEPER);
    FireActorEvent(ActorType::NON_STRIKER_BATSMAN);
    for (ActorType type : kFieldingRoles) FireActorEvent(type);
    // Steps through the squad's roles by number, the last being the next batsman, and so needs
    // them to be consecutive in ActorType.
    for (int t = static_cast<int>(ActorType::FIELDER_1_BOWLING_TEAM);
         t <= static_cast<int>(ActorType::NEXT_BATSMAN_BOWLING_TEAM); ++t)
        FireActorEvent(static_cast<ActorType>(t));
}

// Looks up the role's card and number, then raises the event. The local shared pointer keeps the
// card alive while listeners work with the plain pointer, which they must not keep.
void JerseyNumberHandler::FireActorEvent(ActorType type) {
    std::shared_ptr<model::Card> card;
    std::string number;
    if (!netPractice()) {
        card = GetActorCard(type);
        if (card) number = std::to_string(GetcardNumber(*card));
    } else if (const StateController* c = _StateController.get()) {
        // In net practice the number is read straight from the card, and any role but the bowler
        // gets the current batsman's card.
        card = type == ActorType::BOWLER ? c->GetCurrentBowlerCard() : c->GetCurrentBatsmanCard();
        if (card) number = std::to_string(card->jerseynumber);
    }
    // With no card nothing is raised, so the model keeps its present name and number instead of
    // being blanked.
    if (!card) return;
    FireEvent(type, upper(textOr(card->name)), number, card.get());
}

void JerseyNumberHandler::FireEvent(ActorType type, const std::string& name, const std::string& number,
                                    const model::Card* card) {
    OnUpdateJerseyEvent().raise(type, name, number, _JerSeyColor, _JerseyTextData, card);
    if (type != ActorType::BOWLER || netPractice()) return;
    // The bowler's fielding double listens only while it is out on the field.
    auto* fielders = world().findComponent<FielderManager>(true);
    FielderScript* bowlerFielder = fielders ? fielders->BowlerFielder() : nullptr;
    // An active double has already had the event as a listener. An inactive one has not, so it is
    // updated directly below and comes onto the field already in the bowler's name.
    if (!bowlerFielder || bowlerFielder->object().activeInHierarchy()) return;
    mq::Object& model = bowlerFielder->object();
    if (auto* props = model.getComponent<PropController>(); props && card) props->UpdateProps(*card);
    if (auto* text = model.getComponent<JerseyText>())
        text->UpdateJersey(ActorType::BOWLER, name, number, _JerSeyColor, _JerseyTextData, card);
}

void JerseyNumberHandler::UpdateManofthrMatch(const model::Card& momCard) {
    // The player of the match borrows the first fielder's role, so every model with that role
    // shows this card until FILEDFER_1 is fired again.
    FireEvent(ActorType::FILEDFER_1, upper(textOr(momCard.name)), std::to_string(momCard.jerseynumber), &momCard);
}

void JerseyNumberHandler::UpdateOutBAtsmanNameOnly(const model::Card& card) {
    mq::log::error("Out Batsmna Name is:- {}", textOr(card.name));
    const std::string name = upper(textOr(card.name)), number = std::to_string(card.jerseynumber);
    // Both batting roles get the dismissed player's card, so whichever of the two models is shown
    // carries the right name. The card goes along as well, so face and props change too. The next
    // update of these roles puts their own cards back.
    FireEvent(ActorType::NON_STRIKER_BATSMAN, name, number, &card);
    FireEvent(ActorType::BATSMAN, name, number, &card);
}

void JerseyText::describe(mq::Fields& f) { f("Myid", Myid); }

void JerseyText::onEnable() {
    listen(JerseyNumberHandler::OnUpdateJerseyEvent(),
           [this](ActorType id, const std::string& name, const std::string& number, const mq::Vec4& colour,
                  const JerseyTextData& data,
                  const model::Card* card) { UpdateJersey(id, name, number, colour, data, card); });
    // Once the kits are on: the lettering's colour for the jersey this model now wears.
    listen(PlayerColorManager::OnUpdateColor(), [this] {
        auto* manager = world().findComponent<PlayerColorManager>(true);
        auto* figure = figureOf(object());
        if (!manager || !figure) return;
        // The side is judged by the figure's look, not by Myid: a figure with the batsman's look
        // reads the batting jersey, any other the fielding one.
        const bool batting = figure->look().role == mq::players::PlayerRole::Batsman;
        const std::string& jersey = batting ? manager->batting().jersey : manager->fielding().jersey;
        // The colour is remembered in myColor and set on the figure here, after the kits, because
        // it depends on which jersey was put on.
        myColor = manager->letteringColour(jersey);
        figure->setLetteringColour(myColor);
    });
}

void JerseyText::UpdateJersey(ActorType id, const std::string& name, const std::string& number, const mq::Vec4&,
                              const JerseyTextData& data, const model::Card* card) {
    // The event reaches every JerseyText, and this test is what confines it to the models of one
    // role. Several models may share a role, such as the bowler and his double.
    if (id != Myid) return;
    // Passes the remembered colour, not the one that came with the event.
    ApplyJerseyText(name, number, myColor, data);
    if (!card) return;
    // With a PropController the card goes through it; a model without one has just its head and
    // beard set on the figure.
    if (auto* props = object().getComponent<PropController>())
        props->UpdateProps(*card);
    else if (auto* figure = figureOf(object()))
        figure->showFace(card->headtype, card->beardtype);
    // Kept as the card spells it: the shirt may read "SMITH" while the credited name stays
    // "Smith".
    _MyName = textOr(card->name);
    // The fielder or keeper is credited under the card's name.
    if (auto* fielder = object().getComponent<FielderScript>()) fielder->_PlayerName = _MyName;
    if (auto* keeper = object().getComponent<WicketKeeperScript>()) keeper->_PlayerName = _MyName;
}

void JerseyText::ApplyJerseyText(const std::string& name, const std::string& number, const mq::Vec4&,
                                 const JerseyTextData&) {
    auto* figure = figureOf(object());
    if (!figure) return;
    // Only the text changes here. Colour is applied separately when the kits are updated, so
    // neither call undoes the other.
    figure->setLettering(mq::players::shirtName(name), mq::players::shirtNumber(number));
}

} // namespace match

/*
 * Runs the match's cut-scenes: a request by type becomes a holder, an ordered list of pieces that
 * play one after another as timelines on lent match players. A request passes from PlayCutscene
 * through AssignToRefHolder to startPiece; the timeline's stop event then leads through endOfPiece
 * to advance, which starts the next piece or ends the cut-scene. The current holder is the shared
 * state, and replacing it is how a new request cancels an old one, so code that raises events
 * compares it again afterwards. onStart must first load the catalogue, fill the cast and build the
 * pieces, in that order.
 */
#include "match/cutscenes/cutscene_manager.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "match/commentary/commentary_manager.h"
#include "match/cutscenes/cutscene_catalogue.h"
#include "match/cutscenes/cutscene_object.h"
#include "match/cutscenes/cutscene_props.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/presentation/players/national_kits.h"
#include "match/presentation/stadium/crowd.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/timeline.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/scene/assets.h"

#include <algorithm>
#include <utility>

namespace {
// The one live manager, kept in a function so that the pointer exists before its first use,
// whatever the order of static set-up. Null before onCreate and after onDestroy, so users of
// Instance() must test it.
CutsceneManager*& instanceSlot() {
    static CutsceneManager* instance = nullptr;
    return instance;
}
// The slot outlives a world, so a process reset clears it; otherwise the next run would begin with
// a pointer to a manager that is gone.
[[maybe_unused]] const bool instanceReset = mq::onProcessReset([] { instanceSlot() = nullptr; });

/// The cut-scenes that show no skip prompt.
const std::vector<CutsceneType>& defaultNoSkipTypes() {
    // Only the default: onCreate copies it when noSkipTypes is still empty, so a list filled
    // beforehand is used whole and is not merged with this one.
    static const std::vector<CutsceneType> types{CutsceneType::TOSS_CUTSCENE,
                                                 CutsceneType::PLAYER_SELECTION,
                                                 CutsceneType::EVENT_TROPHY_CELEBRATION,
                                                 CutsceneType::EVENT_95_MATCH_WINNING_83,
                                                 CutsceneType::EVENT_95_MATCH_WINNING_BOLWING,
                                                 CutsceneType::EVENT_94_MAN_OF_THE_MATCH_82,
                                                 CutsceneType::BATSMAN_WALKING_OFF,
                                                 CutsceneType::CAUGHT,
                                                 CutsceneType::BOWLED,
                                                 CutsceneType::PLAYERS_ENTRY_CUTSCENE_ASIA_CUP,
                                                 CutsceneType::EVENT_109_ASIA_CUP_Winning_Celbration_90,
                                                 CutsceneType::EVENT_109_Both_Team_Hand_Shake_96,
                                                 CutsceneType::EVENT_110_Victory_Thanks_97,
                                                 CutsceneType::EVENT_113_PSL_Two_Team_Entry_Cutscene_100,
                                                 CutsceneType::EVENT_114_PSL_Trophy_WIn_101,
                                                 CutsceneType::EVENT_116_TournamentWinningCutscene_Vaz2020_103,
                                                 CutsceneType::EVENT_120_VAZ2020_Entry_107};
    return types;
}

} // namespace

CutsceneManager* CutsceneManager::Instance() { return instanceSlot(); }

// Like the events below, a static inside its accessor: built at the first call and shared by the
// whole program, so a listener may subscribe before a manager exists.
mq::StaticEvent<bool>& CutsceneManager::OnTossCutscene_IsPlayersCall() {
    static mq::StaticEvent<bool> event;
    return event;
}
mq::StaticEvent<const CutsceneHolder&>& CutsceneManager::OnCutscenePlayed() {
    static mq::StaticEvent<const CutsceneHolder&> event;
    return event;
}
mq::StaticEvent<const CutsceneHolder&>& CutsceneManager::OnCutsceneDone() {
    static mq::StaticEvent<const CutsceneHolder&> event;
    return event;
}
mq::StaticEvent<const CutsceneHolder&>& CutsceneManager::OnCutsceneSkipped() {
    static mq::StaticEvent<const CutsceneHolder&> event;
    return event;
}
mq::StaticEvent<CutsceneType>& CutsceneManager::CbOnCutsceneFinished() {
    static mq::StaticEvent<CutsceneType> event;
    return event;
}
mq::StaticEvent<>& CutsceneManager::OnDrsBatsmanDiscuss() {
    static mq::StaticEvent<> event;
    return event;
}

// Publishes the instance here rather than in onStart, so that it can be found while the catalogue
// and the pieces are still to be loaded.
void CutsceneManager::onCreate() {
    instanceSlot() = this;
    if (noSkipTypes.empty()) noSkipTypes = defaultNoSkipTypes();
}

void CutsceneManager::describe(mq::Fields& f) {
    f("yPosition", yPosition);
    f("catalogue", catalogue);
    f("cameraObject", cameraObject);
    f("cutsceneCamera", cutsceneCamera);
    f("cameraObjectPath", cameraObjectPath);
    f("refStateController", refStateController);
}

// The timeline events are global, for every timeline in the program; the handlers drop those that
// are not the current piece's through isPlayingTimeline.
void CutsceneManager::onEnable() {
    listen(mq::Timeline::anyStarted(), [this](mq::Timeline& t) { onSequenceStarted(t); });
    listen(mq::Timeline::anyStopped(), [this](mq::Timeline& t) { onSequenceStopped(t); });
    listen(CutsceneObject::OnCutsceneObjCallback(), [this](std::string_view text) { onMessage(text); });
    listen(ActionGameDecision::OnCutsceneSkipClicked(), [this] { SkipCurrentCutscene(); });
}

void CutsceneManager::onStart() {
    if (!refStateController) refStateController = world().findComponent<StateController>();
    if (!cameraObject && !cameraObjectPath.empty()) {
        // The first name is a root object and the rest a path below it: "A/B/C" finds root A and
        // then B/C inside it. Without a slash the whole text is the root's name and the root
        // itself is the camera.
        const auto slash = cameraObjectPath.find('/');
        mq::Object* root = world().find(cameraObjectPath.substr(0, slash));
        cameraObject = root && slash != std::string::npos ? root->find(cameraObjectPath.substr(slash + 1)) : root;
        if (!cameraObject) mq::log::warn("cut-scenes: no match camera \"{}\"", cameraObjectPath);
    }
    loadCatalogue();
    buildStandIns();
    SetActorsDefaultValues();
    InstianteAllCutscenes();
    SwapUmpire();
    wirePresentation();
}

// Stops the running piece first, while the actors can still be put back, then empties the
// presentation's hooks so that the state controller sees nobody there to ask.
void CutsceneManager::onDestroy() {
    StopCutsceneifPlaying();
    if (refStateController) {
        auto& p = refStateController->presentation;
        p.playCutscene = nullptr;
        p.stopCutscene = nullptr;
        p.resumeCutscene = nullptr;
        p.playOpeningChain = nullptr;
    }
    // Cleared only if the slot is still this manager's: another one created in the meantime has
    // already put itself there.
    if (instanceSlot() == this) instanceSlot() = nullptr;
}

// Hands the state controller functions to call instead of a pointer to this class. Each holds a
// weak-style reference and tests it, since the controller may keep a copy of a function longer
// than this manager lives.
void CutsceneManager::wirePresentation() {
    if (!refStateController) {
        mq::log::warn("cut-scenes: no StateController in the scene; nothing asks for cut-scenes");
        return;
    }
    mq::Ref<CutsceneManager> self(this);
    auto& p = refStateController->presentation;
    p.playCutscene = [self](CutsceneType type, std::function<void()> onEnd) {
        // With the manager gone the end is reported at once, because a caller that gave onEnd
        // waits for it before going on.
        if (!self) {
            if (onEnd) onEnd();
            return;
        }
        if (!onEnd) {
            self->PlayCutscene(type);
            return;
        }
        // Only a request with onEnd goes through the event path; it marks the cut-scene as EVENT,
        // whose end calls back. The wrapper drops the controller argument, which onEnd does not
        // take.
        self->PlayEventCutscene(type, [onEnd = std::move(onEnd)](StateController&) { onEnd(); });
    };
    p.stopCutscene = [self] {
        if (self) self->StopPlayingCutscene();
    };
    p.resumeCutscene = [self] {
        if (self) self->ResumeCutscene();
    };
    p.playOpeningChain = [self] {
        if (self && self->refStateController) self->CutsceneStadiumView(*self->refStateController);
    };
}

// Fills the holders and the actor entries from the catalogue. actorData keeps the order of
// catalogue_->actors, one entry for each, and the methods below match the two by index, so neither
// may be sorted or thinned out alone. Without a catalogue both stay as they were and requests end
// through endWithoutHolder.
void CutsceneManager::loadCatalogue() {
    registerCutsceneCatalogueKind();
    std::string error;
    catalogue_ = mq::Assets::shared().find<CutsceneCatalogue>(catalogue, &error);
    if (!catalogue_) {
        mq::log::error("cut-scenes: no catalogue \"{}\": {}", catalogue, error);
        return;
    }
    cutscenes.clear();
    for (auto& h : catalogue_->holders) {
        CutsceneHolder& holder = cutscenes.emplace_back();
        holder.name = std::string(mq::enumName(h.type));
        holder.maincutsceneType = h.main;
        holder._type = h.type;
        holder.values = h.pieces;
    }
    actorData.clear();
    for (auto& a : catalogue_->actors) actorData.push_back({a.type, nullptr});
    resolveActors();
}

// Puts match players into the entries. It runs at load and again before each piece, because a
// player may appear in the scene only later.
void CutsceneManager::resolveActors() {
    if (!catalogue_) return;
    // Only a stand-in, or an entry whose player is gone, is replaced. A match player already
    // lent stays lent even when he is not the one at his entry's path: the umpires change ends
    // at set-up, and each then plays in the other's entry.
    const auto standInIndex = [this](const mq::Object* actor) {
        return std::find_if(standIns_.begin(), standIns_.end(),
                            [actor](const mq::Ref<mq::Object>& s) { return s.get() == actor; });
    };
    const auto lent = [this](const mq::Object* actor) {
        return std::any_of(actorData.begin(), actorData.end(),
                           [actor](const CutsceneActorsData& e) { return e.actor.get() == actor; });
    };
    for (std::size_t i = 0; i < actorData.size() && i < catalogue_->actors.size(); ++i) {
        mq::Object* held = actorData[i].actor.get();
        const auto standIn = standInIndex(held);
        if (held && standIn == standIns_.end()) continue;
        mq::Object* found = world().find(catalogue_->actors[i].object);
        // A player already lent to another entry is not taken twice; after the umpires have
        // changed ends, the path of one entry leads to the man in the other.
        if (!found || lent(found)) continue;
        // The match's own player has appeared: he replaces the stand-in.
        if (held) {
            // Taken off the list before the figure is destroyed, so that hideStandIns no longer
            // counts him and the entry passes straight to the real player.
            standIns_.erase(standIn);
            held->destroy();
        }
        actorData[i].actor = found;
    }
}

// Builds a figure for each entry without a match player, so that a piece finds somebody in every
// role. The figures wait at their authored places with renderers off until HidePlayers shows those
// that a piece uses.
void CutsceneManager::buildStandIns() {
    if (!catalogue_) return;
    for (std::size_t i = 0; i < actorData.size() && i < catalogue_->actors.size(); ++i) {
        if (actorData[i].actor) continue;
        const auto& a = catalogue_->actors[i];
        // The parent of the figures is made with the first of them, so a match with a full cast
        // gets no empty object.
        if (!cast_) cast_ = &world().create("CutsceneCast", &object());
        mq::players::FigureLook look;
        switch (a.type) {
        case ActorType::BATSMAN:
        case ActorType::NON_STRIKER_BATSMAN:
            look.role = mq::players::PlayerRole::Batsman;
            break;
        case ActorType::BOWLER:
            look.role = mq::players::PlayerRole::Bowler;
            break;
        case ActorType::UMPIRE:
        case ActorType::UMPIRE_2:
            look.role = mq::players::PlayerRole::Umpire;
            break;
        case ActorType::WICKET_KEEPER:
            look.role = mq::players::PlayerRole::WicketKeeper;
            break;
        default:
            look.role = mq::players::PlayerRole::Fielder;
            break;
        }
        const auto kits = mq::players::nationalKits();
        const bool batting = look.role == mq::players::PlayerRole::Batsman;
        // Batsmen wear the first kit and everybody else the second. With a single kit, min(1, 0)
        // gives 0 and all share it; with none the look keeps its own default.
        if (!kits.empty()) look.kit = kits[batting ? 0 : std::min<std::size_t>(1, kits.size() - 1)];
        // Varies the figures by their index: the heads run from 1 to 6 and begin again, so entry 6
        // has head 1 like entry 0.
        look.headType = 1 + static_cast<int>(i % 6);
        // The product is taken modulo 90 before 3 is added, so numbers lie between 3 and 92: entry
        // 1 gets 10, and entry 13 gets 91 % 90 + 3 = 4. As 7 and 90 share no factor, the first 90
        // entries all differ.
        look.number = std::to_string(3 + i * 7 % 90);
        auto& figure = mq::players::PlayerFigure::build(world(), look, cast_.get());
        mq::Object& standIn = figure.object();
        // Takes the last part of the path: "Batting/Striker" gives StandIn_Striker. Without a
        // slash, rfind's npos plus 1 wraps to 0 and the whole name is used.
        standIn.setName("StandIn_" + a.object.substr(a.object.rfind('/') + 1));
        standIn.setPosition(a.at);
        standIn.setRotation(mq::euler(0, a.facing, 0));
        actorData[i].actor = &standIn;
        standIns_.emplace_back(&standIn);
    }
    hideStandIns();
}

void CutsceneManager::hideStandIns() {
    for (auto& s : standIns_)
        if (s) EnableRenderers(*s, false);
}

// One position for each entry, with zero for an empty one, so that index i here is index i in
// actorData; TogglePlayerRenderers relies on it. The places stay right after SwapUmpire, since the
// two men exchange places as well as entries.
void CutsceneManager::SetActorsDefaultValues() {
    actorsDefaultValues.clear();
    for (auto& entry : actorData) actorsDefaultValues.push_back(entry.actor ? entry.actor->position() : mq::Vec3(0));
}

// Makes one inactive object for each variant of each piece, carrying its timeline and its
// CutsceneObject. They are reused for every request; startPiece switches one on and advance
// switches it off.
void CutsceneManager::InstianteAllCutscenes() {
    allCutscenes.clear();
    if (!catalogue_) return;
    for (auto& piece : catalogue_->pieces) {
        CutscenePrefabs& prefab = allCutscenes.emplace_back();
        prefab.name = std::string(mq::enumName(piece.value));
        prefab.type = piece.value;
        for (std::size_t v = 0; v < piece.timelines.size(); ++v) {
            const std::string& timelineName = piece.timelines[v];
            auto asset = mq::AnimationAssets::timeline(timelineName);
            // A variant without its asset is left out, so prefab.objects can be shorter than the
            // timelines. The follow and the prop are therefore looked up by v, the catalogue's
            // index, and not by the place in objects.
            if (!asset) continue;
            mq::Object& o = world().createInactive(timelineName, &object());
            auto& timeline = o.addComponent<mq::Timeline>();
            timeline.setAsset(asset);
            timeline.camera = cutsceneCamera;
            auto& pieceObject = o.addComponent<CutsceneObject>();
            pieceObject.name = timelineName;
            pieceObject.cutscene = &timeline;
            pieceObject.keepsWidth = piece.value == CutsceneValue::TOSS_CUTSCENE;
            prefab.objects.emplace_back(&pieceObject);
            if (v < piece.follows.size() && !piece.follows[v].empty()) {
                pieceObject.follow = piece.follows[v];
                // The group's name is read as an actor type to find the place its camera was
                // authored for. A name that is no actor type still sets follow but leaves
                // followFrom at its default.
                const auto role = mq::enumFromName<ActorType>(pieceObject.follow);
                for (auto& actor : catalogue_->actors)
                    if (role && actor.type == *role) {
                        pieceObject.followFrom = actor.at;
                        break;
                    }
            }
            if (v < piece.props.size() && !piece.props[v].name.empty())
                match::makeCutsceneProp(piece.props[v].name, o, timeline, piece.props[v].holder);
        }
    }
}

// May let the two umpires change ends: each takes the other's place and the other's entry, so a
// piece that asks for UMPIRE gets whoever now stands at that end. currentUmpire is the man in that
// entry, or null if there is none.
void CutsceneManager::SwapUmpire() {
    mq::Object* umpire = nullptr;
    mq::Object* second = nullptr;
    for (auto& entry : actorData) {
        if (entry.actorType == ActorType::UMPIRE && entry.actor) umpire = entry.actor.get();
        if (entry.actorType == ActorType::UMPIRE_2 && entry.actor) second = entry.actor.get();
    }
    currentUmpire = umpire;
    // 51 draws of 100 keep the umpires as authored; the other 49 exchange them.
    constexpr int kKeepAtMost = 50;
    // The draw stands first in the condition, so one is used up even when an umpire is missing and
    // later draws do not depend on the cast.
    if (world().random().range(0, 100) <= kKeepAtMost || !umpire || !second) return;
    // Both places are read before either man moves; otherwise the second would be sent to where he
    // already stands.
    const mq::Vec3 umpirePosition = umpire->position(), secondPosition = second->position();
    const mq::Quat umpireRotation = umpire->rotation(), secondRotation = second->rotation();
    for (auto& entry : actorData) {
        if (entry.actorType == ActorType::UMPIRE && entry.actor.get() == umpire) {
            umpire->setPosition(secondPosition);
            umpire->setRotation(secondRotation);
            entry.actor = second;
            currentUmpire = second;
        } else if (entry.actorType == ActorType::UMPIRE_2 && entry.actor.get() == second) {
            second->setPosition(umpirePosition);
            second->setRotation(umpireRotation);
            entry.actor = umpire;
        }
    }
}

// Replaces whatever runs. The match camera goes off first, and the old cut-scene is stopped before
// the new holder is assigned, so that its stop events find no current holder and cannot move the
// new one on.
void CutsceneManager::PlayCutscene(CutsceneType type) {
    if (cameraObject) cameraObject->setActive(false);
    StopCutsceneifPlaying();
    AssignToRefHolder(type);
    if (screen) screen->disable3dGroundText();
    isSkipped = false;
}

void CutsceneManager::PlayEventCutscene(CutsceneType type, CbOnEventCutsceneFinished callback) {
    // In this mode nothing plays, yet the callback still runs at once, so the caller's flow goes
    // on as after a finished cut-scene.
    if (Constants::CURR_GAME_MODE == GameMode::FTUE) {
        if (callback && refStateController) callback(*refStateController);
        return;
    }
    Constants::CURR_MAIN_CUTSCENE_TYPE = MainCutsceneType::EVENT;
    // Stored before the start, because a type without a holder calls back from inside
    // PlayCutscene. The callback of a cut-scene still running is replaced here and is not called.
    cbOnEventCutsceneFinished = std::move(callback);
    PlayCutscene(type);
}

void CutsceneManager::PlayEventCutscene(CutsceneType type) {
    Constants::CURR_MAIN_CUTSCENE_TYPE = MainCutsceneType::EVENT;
    PlayCutscene(type);
}

void CutsceneManager::PlayCutscene() { PlayEventCutscene(CutsceneType::DRS_LBW_START); }

// Stops only the piece: the holder stays current, so the stop counts as an ordinary end and the
// next piece follows. StopCutsceneifPlaying, in contrast, ends the whole cut-scene.
void CutsceneManager::StopPlayingCutscene() {
    CutsceneObject* piece = playingObject();
    if (!refCurrentCutsceneHolder || !piece || !piece->cutscene || !piece->cutscene->playing()) return;
    mq::log::info("ForceFully Stop Cutscene {}", mq::enumName(refCurrentCutsceneHolder->_type));
    piece->Stop();
}

void CutsceneManager::StopCutsceneifPlaying() {
    // The old holder is taken out first: its pieces' stops then find nothing current, so
    // it neither advances nor calls back.
    std::shared_ptr<CutsceneHolder> old = std::move(refCurrentCutsceneHolder);
    refCurrentCutsceneHolder.reset();
    if (!old) return;
    bool wasPlaying = false;
    for (auto& ref : old->cutsceneObjects) {
        CutsceneObject* piece = ref.get();
        if (!piece) continue;
        // Read before Stop, after which no timeline would still be playing. A cut-scene that had
        // nothing running restores no actors and raises no event.
        wasPlaying = wasPlaying || (piece->cutscene && piece->cutscene->playing());
        piece->Stop();
        piece->ResetActorPosiitons(actorData);
        piece->object().setActive(false);
    }
    if (wasPlaying) {
        restoreActors();
        OnCutsceneDone().raise(*old);
    }
}

void CutsceneManager::ResumeCutscene() {
    if (CutsceneObject* piece = playingObject()) piece->Resume();
}

// Asks for the end of the current piece. The copy of the holder keeps it alive while listeners
// run, and if one of them has started another cut-scene, that one must not be skipped in its
// place.
void CutsceneManager::SkipCurrentCutscene() {
    std::shared_ptr<CutsceneHolder> holder = refCurrentCutsceneHolder;
    if (holder) {
        OnCutsceneSkipped().raise(*holder);
        mq::log::info("OnCutsceneEnded Playing Type:{} index: {}", mq::enumName(holder->_type),
                      holder->currPlayingIndex);
    }
    if (!holder || holder != refCurrentCutsceneHolder) return;
    if (Constants::CURR_CUTSCENE_TYPE == CutsceneType::MATCH_START_FINISHED) return;
    // A toss won by the player needs his choice, so it cannot be skipped.
    if (Constants::CURR_CUTSCENE_TYPE == CutsceneType::TOSS_CUTSCENE && Constants::isPlayerWonToss) return;
    if (Constants::CURR_MAIN_CUTSCENE_TYPE == MainCutsceneType::EVENT) {
        if (CutsceneObject* piece = playingObject()) piece->Skip();
        return;
    }
    // The stop inside advance leads to endOfPiece, which would advance too. The flag makes it
    // clean up and return, so one skip moves the index by one and not by two.
    isSkipped = true;
    advance();
}

mq::Timeline* CutsceneManager::GetCutSceneSequencerObject(CutsceneValue value) const {
    for (auto& prefab : allCutscenes)
        if (prefab.type == value)
            return prefab.objects.empty() || !prefab.objects[0] ? nullptr : prefab.objects[0]->Cutscene();
    return nullptr;
}

CutsceneType CutsceneManager::_CurrCutSceneType() const {
    return refCurrentCutsceneHolder ? refCurrentCutsceneHolder->_type : CutsceneType::NONE;
}

// Makes the holder for a request and starts it. Each request gets a new copy, so comparing holder
// pointers tells two requests apart even when both are of the same type.
void CutsceneManager::AssignToRefHolder(CutsceneType type) {
    Constants::CURR_CUTSCENE_TYPE = type;
    const CutsceneHolder* authored = nullptr;
    for (auto& h : cutscenes)
        if (h._type == type) {
            authored = &h;
            break;
        }
    if (!authored) {
        endWithoutHolder(type);
        return;
    }
    auto holder = std::make_shared<CutsceneHolder>();
    holder->name = authored->name;
    holder->_type = authored->_type;
    holder->maincutsceneType = authored->maincutsceneType;
    holder->values = authored->values;
    // One slot for each value, empty at first. A value with no prefab, or whose prefab has no
    // objects, leaves its slot null, and startPiece passes over it.
    holder->cutsceneObjects.resize(holder->values.size());
    const bool entry = refStateController && refStateController->IsEntryTypeCutScenePlaying(type);
    for (std::size_t j = 0; j < holder->values.size(); ++j) {
        for (auto& prefab : allCutscenes) {
            if (prefab.type != holder->values[j]) continue;
            const int n = static_cast<int>(prefab.objects.size());
            if (n == 1) {
                holder->cutsceneObjects[j] = prefab.objects[0];
            } else if (n > 1) {
                // Gives an index from 0 to n - 1, so three variants draw 0, 1 or 2. It is drawn
                // for an entry too, where the bowler decides and the number goes unused.
                const int drawn = world().random().range(0, n);
                // The players' entry has a pace variant (0) and a spin variant (1).
                holder->cutsceneObjects[j] = prefab.objects[entry ? (spinBowlerOn() ? 1 : 0) : drawn];
            }
            break;
        }
    }
    refCurrentCutsceneHolder = holder;
    startPiece();
}

// Types above Medium count as spin and Medium itself as pace. Without a controller or a bowler's
// card the answer is false, which picks the pace variant.
bool CutsceneManager::spinBowlerOn() const {
    if (!refStateController) return false;
    auto card = refStateController->GetCurrentBowlerCard();
    return card && card->bowlertype > static_cast<int>(BowlerType::Medium);
}

// Does what the end of a real cut-scene would do, so that the match does not wait for one that
// never starts: the match camera, switched off by PlayCutscene, comes back, and the chain or the
// callback goes on. With no holder to ask, the main type comes from Constants.
void CutsceneManager::endWithoutHolder(CutsceneType type) {
    mq::log::warn("cut-scenes: no cut-scene for {}; it ends at once", mq::enumName(type));
    if (cameraObject) cameraObject->setActive(true);
    if (Constants::CURR_MAIN_CUTSCENE_TYPE == MainCutsceneType::START_UP_MATCH)
        continueChain(type);
    else
        endEventCutscene();
}

// Null with no holder, with an index past the last piece, and for a slot that has no object, so
// each caller tests the result.
CutsceneObject* CutsceneManager::playingObject() const {
    const auto& h = refCurrentCutsceneHolder;
    if (!h || h->currPlayingIndex < 0 || h->currPlayingIndex >= static_cast<int>(h->cutsceneObjects.size()))
        return nullptr;
    return h->cutsceneObjects[h->currPlayingIndex].get();
}

bool CutsceneManager::isPlayingTimeline(const mq::Timeline& timeline) const {
    const CutsceneObject* piece = playingObject();
    return piece && piece->cutscene.get() == &timeline;
}

// Shows the actors bound to the piece's timeline and puts the others away, at height yPosition
// with renderers off. restoreActors undoes it from the placements noted before the piece.
void CutsceneManager::HidePlayers() {
    CutsceneObject* piece = playingObject();
    if (!piece || !piece->cutscene) return;
    const auto& groups = piece->cutscene->groups();
    const bool toss = Constants::CURR_CUTSCENE_TYPE == CutsceneType::TOSS_CUTSCENE;
    for (auto& entry : actorData) {
        mq::Object* actor = entry.actor.get();
        if (!actor) continue;
        bool used = false;
        // Counts from group 1, so an actor bound to group 0 alone is treated as unused.
        for (std::size_t g = 1; g < groups.size(); ++g) used = used || groups[g].actor.get() == actor;
        if (!used) {
            mq::Vec3 p = actor->position();
            p.y = yPosition;
            actor->setPosition(p);
            EnableRenderers(*actor, false);
        } else {
            EnableRenderers(*actor, true);
            if (toss) setKit(*actor, false);
        }
    }
}

void CutsceneManager::ResetActorPositions() {
    if (CutsceneObject* piece = playingObject()) piece->ResetActorPosiitons(actorData);
}

void CutsceneManager::ResetPlayers() { restoreActors(); }

void CutsceneManager::TogglePlayerRenderers(ActorType actor, bool isEnabled) {
    for (std::size_t i = 0; i < actorData.size(); ++i) {
        if (actorData[i].actorType != actor || !actorData[i].actor) continue;
        if (i < actorsDefaultValues.size()) actorData[i].actor->setPosition(actorsDefaultValues[i]);
        EnableRenderers(*actorData[i].actor, isEnabled);
    }
}

void CutsceneManager::EnableRenderers(mq::Object& object, bool isEnable) {
    for (auto* r : object.getComponentsInChildren<mq::Renderer>(true)) r->setEnabled(isEnable);
}

// Must run before a piece moves anybody; it drops the earlier notes, so the last piece's actors
// have to be restored by then.
void CutsceneManager::notePlacements() {
    placements_.clear();
    for (auto& entry : actorData)
        if (entry.actor) placements_.push_back({entry.actor, entry.actor->position(), entry.actor->rotation()});
}

void CutsceneManager::restoreActors() {
    // Every lent actor goes back to where it stood before the piece, seen and in full kit.
    for (auto& p : placements_) {
        mq::Object* actor = p.actor.get();
        if (!actor) continue;
        actor->setPosition(p.position);
        actor->setRotation(p.rotation);
        EnableRenderers(*actor, true);
    }
    placements_.clear();
    hideStandIns();
    for (auto& kit : kits_)
        if (kit) kit->ResetKit();
    kits_.clear();
}

void CutsceneManager::setKit(mq::Object& actor, bool on) {
    // The actor is the match's holder of a model or a stand-in figure itself.
    auto* kit = actor.getComponentInChildren<mq::players::PlayerKitToggler>(true);
    if (!kit) return;
    // Only kits switched off are remembered, since those are the ones restoreActors has to reset.
    if (!on) kits_.emplace_back(kit);
    kit->UpdateKit(on);
}

void CutsceneManager::startPiece() {
    std::shared_ptr<CutsceneHolder> holder = refCurrentCutsceneHolder;
    if (!holder) return;
    mq::log::info("Total cutscene object {}", holder->cutsceneObjects.size());
    mq::log::info("refCurrentCutsceneHolder.currPlayingIndex {}", holder->currPlayingIndex);
    CutsceneObject* piece = playingObject();
    if (!piece) {
        mq::log::warn("cut-scenes: {} has no piece {}; it is passed over", mq::enumName(holder->_type),
                      mq::enumName(holder->playingValue()));
        // Goes on to the next piece, which comes back here: with slots {null, A} the index moves
        // from 0 to 1 and A plays. If every slot is empty the cut-scene simply ends.
        advance();
        return;
    }
    mq::log::info("Playing {}", piece->name);
    resolveActors();
    notePlacements();
    piece->object().setActive(true);
    piece->InitPlayers(actorData, refStateController.get());
    piece->InitCommentaryState(CommentaryManager::Instance() ? CommentaryManager::Instance()->language
                                                             : CommentaryManager::storedLanguage());
    piece->PlayCutscene(false);
    // Starting the timeline raises events, and a listener may have asked for another cut-scene;
    // the rest would then announce the wrong one.
    if (holder != refCurrentCutsceneHolder) return;
    isSkipped = false;
    ActionGameDecision::OnCutscenePlay().raise(holder->_type);
}

// False in the sub-states listed in _NonTogglHudState, where a cut-scene neither hides the HUD nor
// brings it back. Both ends of a piece ask this.
bool CutsceneManager::hudToggles() const {
    const SubState now = refStateController ? refStateController->CurrentSubState() : SubState::None;
    return std::find(_NonTogglHudState.begin(), _NonTogglHudState.end(), now) == _NonTogglHudState.end();
}

// Sets up the screen, the crowd and the cast once the piece's timeline runs. HidePlayers reads the
// timeline's groups, so it has to follow the InitPlayers call in startPiece.
void CutsceneManager::onSequenceStarted(mq::Timeline& timeline) {
    if (!isPlayingTimeline(timeline)) return;
    std::shared_ptr<CutsceneHolder> holder = refCurrentCutsceneHolder;
    OnCutscenePlayed().raise(*holder);
    if (holder != refCurrentCutsceneHolder) return;
    // The stands rise for the pieces of a win.
    if (auto* crowd = world().findComponent<match::CrowdAnimation>()) crowd->onCutscenePlayed(holder->playingValue());
    const bool noSkip = std::find(noSkipTypes.begin(), noSkipTypes.end(), holder->_type) != noSkipTypes.end();
    if (screen) {
        screen->EnableSkipButton(!noSkip);
        if (!noSkip) screen->UpdateTapToContinuePosition(holder->_type);
        if (hudToggles()) screen->ToggleHUD(false);
    }
    HidePlayers();
}

void CutsceneManager::onSequenceStopped(mq::Timeline& timeline) {
    if (!isPlayingTimeline(timeline)) return;
    run(endOfPiece(refCurrentCutsceneHolder));
}

// Cleans up after a piece and moves on. The holder is taken by value so that it lives through the
// listeners, and it is compared after each event: if one has begun a new cut-scene, its camera,
// HUD and actors must be left alone.
mq::Task CutsceneManager::endOfPiece(std::shared_ptr<CutsceneHolder> holder) {
    if (screen) screen->EnableSkipButton(false);
    OnCutsceneDone().raise(*holder);
    mq::log::info("OnCutsceneEnded Playing Type:{} index: {}", mq::enumName(holder->_type), holder->currPlayingIndex);
    if (holder != refCurrentCutsceneHolder) co_return;
    CbOnCutsceneFinished().raise(holder->_type);
    if (holder != refCurrentCutsceneHolder) co_return;
    if (screen && hudToggles()) screen->ToggleHUD(true);
    if (cameraObject) cameraObject->setActive(true);
    // Done before advance, because the next piece notes the actors' places afresh; left until
    // later, the places of this piece would become the ones they return to.
    ResetActorPositions();
    ResetPlayers();
    if (isSkipped) co_return;
    advance();
    co_await mq::endOfFrame();
}

// Leaves the current piece for the next one or ends the cut-scene. With two pieces the index goes
// from 0 to 1 and the second starts; at 2 it equals the count and the main type decides what
// follows.
void CutsceneManager::advance() {
    std::shared_ptr<CutsceneHolder> holder = refCurrentCutsceneHolder;
    if (!holder) return;
    mq::log::info("Playing Type:{} index: {}", mq::enumName(holder->_type), holder->currPlayingIndex);
    CutsceneObject* piece = playingObject();
    // Still playing only when a skip cuts it short; after a natural end it has stopped already.
    // The stop raises events, hence the check of the holder on the next line.
    if (piece && piece->cutscene && piece->cutscene->playing()) piece->Stop();
    if (holder != refCurrentCutsceneHolder) return;
    if (piece) piece->object().setActive(false);
    ++holder->currPlayingIndex;
    if (holder->currPlayingIndex < static_cast<int>(holder->values.size())) {
        startPiece();
        return;
    }
    switch (holder->maincutsceneType) {
    case MainCutsceneType::EVENT:
        holder->currPlayingIndex = 0;
        endEventCutscene();
        break;
    case MainCutsceneType::START_UP_MATCH:
        continueChain(holder->_type);
        break;
    // Nothing is called here: the holder stays current with its index past the end, so
    // playingObject gives null.
    case MainCutsceneType::END_MATCH:
        break;
    }
    isSkipped = false;
}

// Marks the cut-scene finished and calls back at most once. Without a state controller the
// callback is dropped, as it takes one by reference.
void CutsceneManager::endEventCutscene() {
    Constants::CURR_CUTSCENE_TYPE = CutsceneType::FINISHED;
    // The holder is forgotten before the callback, so that a caller waiting for an empty
    // holder (the review, after its cut-scenes) goes on.
    refCurrentCutsceneHolder.reset();
    // Taken out before the call: the callback may ask for the next cut-scene at once.
    CbOnEventCutsceneFinished callback = std::exchange(cbOnEventCutsceneFinished, nullptr);
    if (callback && refStateController) callback(*refStateController);
}

/*
 * Sets out the fielding side from two preset catalogues and decides, once per shot, which fielder
 * goes for the ball. onCreate loads the catalogues and gathers the fielders, and SetupField then
 * moves them to a preset's positions. After a shot the angles come in through SetMyAngle and the
 * intended states through CacheMyState; the last expected state report runs HandleFielding, which
 * picks one fielder or calls a boundary and hands out the final states. INGAME_TAPTOCONTINUE
 * empties the report lists and flags, which has to happen before the next ball's reports can
 * count. lateUpdate keeps the bowler and the double who fields for him from being drawn together.
 */
#include "match/fielding/fielder_manager.h"

#include "foundation/constants.h"
#include "match/batting/batsman_controller.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/state_controller.h"
#include "match/presentation/players/player_figure.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/scene/assets.h"
#include "platform/scene/text_asset.h"
#include "platform/ui/text/translations.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace match {
namespace {
using State = FielderScript::FIELDERSTATE;

/// Metres from the field centre: the rope, for the boundary call.
constexpr float kRope = 82.f;
/// Metres: a lofted ball stopped after rising above this is "safe".
constexpr float kSafeHeight = 8.f;
/// Degrees: a fielder this close to the ball's line backs up; others turn to watch.
constexpr float kBackUpAngle = 40.f;
/// Where the bowler-as-fielder is parked while the bowler bowls.
const mq::Vec3 kParked{0, 1000, 0};

// Set by onCreate and cleared by onDestroy, so instance() gives null while no manager exists.
FielderManager* gInstance = nullptr;
/// Where the ball belongs in the scene while no fielder holds it (null: the scene's root).
mq::Ref<mq::Object> gBallHome;
// False until rememberBallHome has seen a ball outside every fielder; until then TakeBallBack uses
// null, the scene's root.
bool gBallHomeKnown = false;

// Returns a view into the same text, so nothing is copied and the text has to outlive the result.
// The cast matters: std::isspace is undefined for a negative char. A carriage return counts as
// space, so lines ending in CR LF read too.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// True only when the whole trimmed text is one number: "12.5" reads, "12.5m" and "" do not.
bool readFloat(std::string_view s, float& out) {
    s = trim(s);
    if (s.empty()) return false;
    // std::from_chars takes a leading minus but not a leading plus.
    if (s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// A missing sample counts as 1000 seconds. The searches below start from 1000 and compare with a
// strict less-than, so a fielder without a pick point is not chosen.
float sampleTime(const TrajctoryRef& s) { return s ? s->time : 1000.f; }
} // namespace

FielderManager* FielderManager::instance() { return gInstance; }

// Reads "x,z;x,z" into ground points with height 0. "10,-20;5,30" gives (10, 0, -20) and (5, 0,
// 30). Every entry needs its comma, so a blank line, or a semicolon with nothing after it, returns
// false. On failure `out` may hold the entries read so far, so callers should use it only on true.
bool FielderManager::GetFielderArray(std::string_view line, std::vector<mq::Vec3>& out) {
    out.clear();
    if (trim(line).empty()) return false;
    while (true) {
        size_t semi = line.find(';');
        std::string_view entry = line.substr(0, semi);
        size_t comma = entry.find(',');
        if (comma == std::string_view::npos) return false;
        std::string_view rest = entry.substr(comma + 1);
        // Anything after a second comma is dropped: "5,30,9" reads as x 5, z 30.
        std::string_view second = rest.substr(0, rest.find(','));
        float x = 0, z = 0;
        if (!readFloat(entry.substr(0, comma), x) || !readFloat(second, z)) return false;
        out.emplace_back(x, 0.f, z);
        if (semi == std::string_view::npos) return true;
        line.remove_prefix(semi + 1);
    }
}

// Reads pairs of lines, a preset's name and then its positions. startLineIndex counts from 1, and
// zero or less means the first line. The first bad line ends the read with false, while the
// records before it stay in `out`.
bool FielderManager::ParseTextCatalogue(std::string_view text, int startLineIndex,
                                        std::vector<FieldingPresetContainer>& out) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        size_t nl = text.find('\n', start);
        // The piece after the last newline is a line as well, even when it is empty.
        lines.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    FieldingPresetContainer current;
    std::vector<mq::Vec3> points;
    for (size_t i = static_cast<size_t>(std::max(startLineIndex - 1, 0)); i < lines.size(); ++i) {
        // Name or positions is settled by the line's place in the whole text, not by its distance
        // from the start: i = 1, the second line, is a name and i = 2 its positions. The start
        // line therefore has to be an even one, counted from 1, for the read to begin at a name.
        if (i % 2 == 1) {
            auto name = mq::enumFromName<FielderPreset>(trim(lines[i]));
            if (!name) {
                mq::log::error("Field presets: line {}: no preset is named \"{}\"", i + 1, trim(lines[i]));
                return false;
            }
            current = FieldingPresetContainer{};
            current._FielderPresetName = *name;
        } else {
            if (!GetFielderArray(lines[i], points)) {
                mq::log::error("Field presets: line {}: not a position line", i + 1);
                return false;
            }
            // Positions beyond kFielderCount are dropped; a shorter line keeps its own count,
            // which SetupField uses as its limit.
            current.count = std::min<int>(static_cast<int>(points.size()), kFielderCount);
            for (int k = 0; k < current.count; ++k) current._FielderPosList[k] = points[k];
            out.push_back(current);
        }
    }
    return true;
}

// Reads the grid presets. Malformed text gives a discarded value instead of an exception, because
// the last argument of parse turns exceptions off. As with the text catalogue, a bad record stops
// the read and leaves the earlier ones in `out`.
bool FielderManager::ParseJsonCatalogue(std::string_view text, std::vector<NewFieldingPresetContainer>& out) {
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.contains("_FieldingPresetContainerList") ||
        !root["_FieldingPresetContainerList"].is_array()) {
        mq::log::error("Field presets: the JSON catalogue does not read");
        return false;
    }
    for (auto& p : root["_FieldingPresetContainerList"]) {
        NewFieldingPresetContainer c;
        auto name = p.value("_Presetname", std::string());
        auto value = mq::enumFromName<FielderPresetNew>(trim(name));
        if (!value || !p.contains("_PlayerPosList") || !p["_PlayerPosList"].is_array()) {
            mq::log::error("Field presets: no preset is named \"{}\"", name);
            return false;
        }
        c._FielderPresetName = *value;
        c._PowerPlayType = static_cast<PowerPlayType>(p.value("_PowerPlayType", 0));
        for (auto& v : p["_PlayerPosList"]) {
            if (!v.contains("x") || !v.contains("y") || !v["x"].is_number() || !v["y"].is_number()) {
                mq::log::error("Field presets: {} has a position that is not a number", name);
                return false;
            }
            // The catalogue's y is the distance along the ground, so it becomes z, and height is
            // 0: {"x": 12, "y": 40} stands at (12, 0, 40).
            c._FielderPosList.emplace_back(v["x"].get<float>(), 0.f, v["y"].get<float>());
        }
        out.push_back(std::move(c));
    }
    return true;
}

// Both lists are emptied first, so a second call does not double the records. The JSON is read
// only once the text catalogue has been read in full; a list left empty makes SetupField for its
// kind move nobody.
void FielderManager::CacheFielderData() {
    FieldingPresetContainerList.clear();
    _NewFieldingPresetContainerList.clear();
    std::string error;
    auto* text = mq::Assets::shared().find<mq::TextAsset>(_FieldingTextFile, &error);
    if (!text) {
        mq::log::error("Field presets: {}", error);
        return;
    }
    if (!ParseTextCatalogue(text->text, _StartLineIndex, FieldingPresetContainerList)) return;
    auto* json = mq::Assets::shared().find<mq::TextAsset>(_FielderJSON, &error);
    if (!json) {
        mq::log::error("Field presets: {}", error);
        return;
    }
    ParseJsonCatalogue(json->text, _NewFieldingPresetContainerList);
}

// The order counts: the fielders are collected, then given their manager, then the catalogues are
// loaded, and only then can SetupField find records and call InitFielder. Only direct children are
// taken, and their order decides who gets which position, since SetupField pairs the k-th fielder
// with the k-th point.
void FielderManager::onCreate() {
    gInstance = this;
    if (!refStateController) refStateController = world().findComponent<StateController>(true);
    if (refStateController) refStateController->_FielderMangerRef = this;
    _FielderList.clear();
    for (mq::Object* child : object().children())
        if (auto* f = child->getComponent<FielderScript>()) _FielderList.emplace_back(f);
    for (auto& f : _FielderList) f->SetFielderManager(*this, refStateController.get());
    if (_BowlerFielder) _BowlerFielder->SetFielderManager(*this, refStateController.get());
    CacheFielderData();
    // The match sets its own field when it starts; until then the side stands in the first classic field.
    SetupField(FielderPreset::Balance_01);
}

void FielderManager::onDestroy() {
    // If another manager has registered itself in the meantime, its pointer is left alone.
    if (gInstance == this) gInstance = nullptr;
}

// Looks up through all the ball's ancestors. If one is a fielder, the ball is in a hand and the
// home remembered earlier is kept; otherwise the hand would be taken for the ball's home.
void FielderManager::rememberBallHome(mq::Object& ball) {
    for (mq::Object* p = ball.parent(); p; p = p->parent())
        if (p->getComponent<FielderScript>()) return;
    gBallHome = ball.parent();
    gBallHomeKnown = true;
}

void FielderManager::TakeBallBack(mq::Object& ball) {
    mq::Object* home = gBallHomeKnown ? gBallHome.get() : nullptr;
    ball.setParent(home, true);
    // The local scale goes back to 1, so no scale given to the ball while it was held carries
    // over.
    ball.setLocalScale(mq::Vec3(1));
}

// Covers the bowler's double as well, since allFielders includes him.
void FielderManager::TakeBallBackFromFielders() {
    for (FielderScript* f : allFielders())
        if (f->holdsBall()) TakeBallBack(*f->ball());
}

void FielderManager::onEnable() {
    // After the shot the bowler's double fields in his place, from where the bowler's
    // follow-through stands; the bowler takes his body back for the next delivery.
    listen(BowlerController::OnBowlerBodyTaken, [this](mq::Object& bowler, mq::ClipPtr clip, float normalizeTime) {
        ActivateBowlerFielder(bowler, std::move(clip), normalizeTime);
    });
    listen(BowlerController::OnBowlerBodyReturned, [this](mq::Object&) { DeActivateBowlerFielder(); });
    // The computer sets its field for each of its deliveries.
    listen(BallFollowPath::OnSetupFieldNew, [this](FielderPresetNew preset) { SetupField(preset); });
    // The two overloads also record which kind of preset is in force, so the latest call decides
    // which field is restored after the ball.
    listen(BallFollowPath::OnSetupField, [this](FielderPreset preset) { SetupField(preset); });
    // A new striker: the grid fields are laid out for his hand.
    listen(BatsmanController::OnBatsmanSetDelegateEvent(), [this](PlayerHandType) {
        // SetupField reads the striker's hand from BatsmanController, not from the event. Classic
        // presets are not mirrored, so they need no new layout.
        if (mUsesNewPresets) SetupField(CurrNewFielderPreset);
    });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState current) {
        // The match sets its opening field once, as the pre-game begins.
        if ((current == SubState::PREGAME_FTUE_UI || current == SubState::PREGAME_SHOW_INDIVIDUAL_STADIUM_VIEW) &&
            !mOpeningFieldSet) {
            // Either of two sub-states can come first. The flag lets the first one set the field
            // and keeps the other from undoing a field chosen since.
            mOpeningFieldSet = true;
            if (refStateController && refStateController->_UseNewGridBatting)
                SetupField(FielderPresetNew::Attack_01);
            else
                SetupField(FielderPreset::Balance_01);
        }
        // Lets SetMyAngle work out a new alert angle for this shot.
        if (current == SubState::INGAME_OnShoot) _AngleCheckDone = false;
        if (current == SubState::INGAME_ShowPitch || current == SubState::INGAME_StartBowling ||
            current == SubState::Ingame_BeforNextdelivery)
            TakeBallBackFromFielders();
        if (current == SubState::INGAME_TAPTOCONTINUE) {
            // The ball leaves the hands before SetupField moves the fielders, as a ball parented
            // to a fielder would travel with him.
            TakeBallBackFromFielders();
            FielderScript::IS_FIELDING() = false;
            // Whoever caught or threw the last ball is no part of the next.
            FielderScript::CATCH_FIELDERNAME().clear();
            // Back to their places for the next ball.
            if (mUsesNewPresets)
                SetupField(CurrNewFielderPreset);
            else
                SetupField(CurrFielderPreset);
            // Both lists are compared with expectedReports by equality, so reports left from the
            // last ball would push the count past the match. mHandleFieldingcalled has to fall
            // too, or CacheMyState would drop every new report.
            mFielderStateCachecontainerList.clear();
            _AngleList.clear();
            _IsCurrPickPointSet = false;
            _AngleCheckDone = false;
            mHandleFieldingcalled = false;
        }
    });
}

// The bowler's double comes last, and is included even while he is inactive; empty references are
// skipped.
std::vector<FielderScript*> FielderManager::allFielders() const {
    std::vector<FielderScript*> out;
    for (auto& f : _FielderList)
        if (f) out.push_back(f.get());
    if (_BowlerFielder) out.push_back(_BowlerFielder.get());
    return out;
}

// Counts only fielders who are active and enabled now, so nobody waits for a parked double: nine
// fielders and an active double make ten reports, nine without him. It is counted afresh on each
// report.
size_t FielderManager::expectedReports() const {
    size_t n = 0;
    for (FielderScript* f : allFielders())
        if (f->isActiveAndEnabled()) ++n;
    return n;
}

// The preset is recorded even when no record carries it; in that case nobody moves and OnFieldSet
// is not raised. The first matching record wins. Fielders beyond its count stay where they are,
// and the bowler's double is not placed here because he is not in _FielderList.
void FielderManager::SetupField(FielderPreset preset) {
    CurrFielderPreset = preset;
    mUsesNewPresets = false;
    for (auto& record : FieldingPresetContainerList) {
        if (record._FielderPresetName != preset) continue;
        for (int k = 0; k < record.count && k < static_cast<int>(_FielderList.size()); ++k) {
            if (!_FielderList[k]) continue;
            _FielderList[k]->object().setPosition(record._FielderPosList[k]);
            _FielderList[k]->InitFielder();
        }
        OnFieldSet().raise();
        return;
    }
}

// Works as the classic overload does, but from the grid catalogue and for the striker's hand at
// the time of the call.
void FielderManager::SetupField(FielderPresetNew preset) {
    CurrNewFielderPreset = preset;
    mUsesNewPresets = true;
    bool mirror = BatsmanController::CURR_PLAYERHANDTYPE == PlayerHandType::LEFT_HAND;
    for (auto& record : _NewFieldingPresetContainerList) {
        if (record._FielderPresetName != preset) continue;
        for (size_t k = 0; k < record._FielderPosList.size() && k < _FielderList.size(); ++k) {
            if (!_FielderList[k]) continue;
            mq::Vec3 p = record._FielderPosList[k];
            // For a left-hander the field flips across the z axis: (30, 0, 12) becomes (-30, 0,
            // 12). The record itself is unchanged, so repeated calls do not flip it back.
            if (mirror) p.x = -p.x;
            _FielderList[k]->object().setPosition(p);
            _FielderList[k]->InitFielder();
        }
        OnFieldSet().raise();
        return;
    }
}

void FielderManager::ActivateBowlerFielder(const mq::Object& bowler, mq::ClipPtr clip, float normalizeTime) {
    if (!_BowlerFielder) return;
    mq::Object& o = _BowlerFielder->object();
    // Kept for lateUpdate, which needs to know whose body the double stands in for.
    mDoubledBowler = bowler.getComponent<BowlerController>();
    o.setPosition(bowler.position());
    o.setRotation(bowler.rotation());
    _BowlerFielder->SetBowlerFielder(std::move(clip), normalizeTime);
    // He takes the bowler's place in mid-stride, so he looks it: the bowler's name and number
    // on his back, his face, skin and head wear.
    const auto* from = bowler.getComponentInChildren<mq::players::PlayerFigure>(true);
    auto* to = o.getComponentInChildren<mq::players::PlayerFigure>(true);
    // By now the double is placed and set going, so a missing figure costs only the copied look.
    if (!from || !to) return;
    to->setLettering(from->look().name, from->look().number);
    to->setSkinTone(from->look().tone);
    to->showFace(from->look().headType, from->look().beardType);
    to->setHeadWear(from->headWear());
}

// Runs each frame to settle which of the two is seen. While the bowler's own body is drawn, the
// double's renderers are off; otherwise the double is seen and the body follows him.
void FielderManager::lateUpdate() {
    FielderScript* fielder = _BowlerFielder.get();
    BowlerController* bowler = mDoubledBowler.get();
    const bool fielding = fielder && fielder->object().activeInHierarchy();
    const bool bodySeen = fielding && bowler && bowler->isBowlerRenderOn();
    // The double is moved first, so the pose copied to the hidden body below is this frame's.
    if (fielding) fielder->VeerOffTheLanes(world().clock().deltaTime());
    // The hidden body goes where his double goes, so that the replay shows him there.
    if (fielding && bowler && !bodySeen) {
        bowler->object().setPosition(fielder->object().position());
        bowler->object().setRotation(fielder->object().rotation());
    }
    // A non-empty mDoubleHidden means the double is hidden now. Nothing is done when that already
    // agrees with bodySeen, so renderers are switched only on a change.
    if (bodySeen == !mDoubleHidden.empty()) return;
    if (!bodySeen) {
        for (auto& r : mDoubleHidden)
            if (r) r->setEnabled(true);
        mDoubleHidden.clear();
        return;
    }
    // The ball in his hand stays seen.
    for (auto* r : fielder->object().getComponentsInChildren<mq::Renderer>(true))
        if (r->enabled() && !r->object().getComponentInParent<BallFollowPath>(true)) {
            // Only renderers that were on are recorded, so restoring them does not turn on one
            // that was off beforehand.
            r->setEnabled(false);
            mDoubleHidden.emplace_back(r);
        }
}

// Gives back the renderers lateUpdate turned off, so the double is not still hidden the next time
// he is used. mDoubledBowler stays set, but lateUpdate acts on it only while the double is active.
void FielderManager::DeActivateBowlerFielder() {
    if (!_BowlerFielder) return;
    for (auto& r : mDoubleHidden)
        if (r) r->setEnabled(true);
    mDoubleHidden.clear();
    _BowlerFielder->object().setActive(false);
    _BowlerFielder->object().setPosition(kParked);
}

// Gathers one angle per active fielder, then widens a common alert angle until at least one
// fielder is inside it. From a minimum of 20 with angles 70 and 95 it goes 20, 40, 80 and stops,
// as 70 is below 80; everyone gets 80. mMinFielderAngle has to be above zero, since doubling zero
// never widens it.
void FielderManager::SetMyAngle(float angle) {
    _AngleList.push_back(angle);
    if (_AngleCheckDone || _AngleList.size() != expectedReports()) return;
    float a = mMinFielderAngle;
    while (true) {
        bool any = false;
        for (float v : _AngleList) any = any || v < a;
        if (any || a >= 360) break;
        // The cap at 360 ends the loop when no angle is small enough.
        a = std::clamp(a + a, 0.f, 360.f);
    }
    for (FielderScript* f : allFielders()) f->SetFielderAlertAngle(a);
    _AngleCheckDone = true;
}

// The last expected report runs HandleFielding inside that fielder's own call. Each fielder has to
// report once per ball, because a second report would count as somebody else's. Reports after the
// decision are dropped.
void FielderManager::CacheMyState(State state, FielderScript& fielder, float angle, const TrajctoryRef& pickPoint) {
    if (mHandleFieldingcalled) return;
    mFielderStateCachecontainerList.push_back({state, &fielder, angle, pickPoint});
    if (mFielderStateCachecontainerList.size() == expectedReports()) HandleFielding();
}

bool FielderManager::IsGoingToCatchAnyFielder() const { return IsStaeAvailbaleInList(State::FOR_CATCH); }

// Returns an index into the cached reports, not into _FielderList, or -1 when no catcher has a
// usable time. On a tie the earlier report wins: times 2.4, 1.9 and 1.9 give index 1.
int FielderManager::GetMininmumTimePlayerForCatch() const {
    int best = -1;
    float bestTime = 1000;
    for (size_t i = 0; i < mFielderStateCachecontainerList.size(); ++i) {
        auto& r = mFielderStateCachecontainerList[i];
        if (r._FIELDERSTATE != State::FOR_CATCH || !r._FielderScript) continue;
        float t = sampleTime(r._FielderScript->CurrPickPoint());
        if (t < bestTime) {
            bestTime = t;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The same search over several states. HandleFielding takes -1 to mean that nobody reaches the
// ball.
int FielderManager::GetMininmumTimePlayerForStates(const std::vector<State>& states) const {
    int best = -1;
    float bestTime = 1000;
    for (size_t i = 0; i < mFielderStateCachecontainerList.size(); ++i) {
        auto& r = mFielderStateCachecontainerList[i];
        if (std::find(states.begin(), states.end(), r._FIELDERSTATE) == states.end() || !r._FielderScript) continue;
        float t = sampleTime(r._FielderScript->CurrPickPoint());
        if (t < bestTime) {
            bestTime = t;
            best = static_cast<int>(i);
        }
    }
    if (best == -1) mq::log::debug("index == -1");
    return best;
}

// Searches only up to and including the first bounce, so a later hop does not count. With no
// bounce index inside the trajectory it gives the first sample, and with no trajectory null.
TrajctoryRef FielderManager::GetMaxHeightInTrajectory() const {
    if (_CurrentBallTrajectory.empty()) return nullptr;
    int last = KWBBallPhysics::FIRST_BOUNCE_INDEX;
    if (last < 0 || last >= static_cast<int>(_CurrentBallTrajectory.size())) return _CurrentBallTrajectory[0];
    TrajctoryRef best = _CurrentBallTrajectory[0];
    for (int i = 0; i <= last; ++i)
        if (_CurrentBallTrajectory[i] && _CurrentBallTrajectory[i]->pos.y > best->pos.y)
            best = _CurrentBallTrajectory[i];
    return best;
}

// The answer changes once HandleFielding has run: only the chosen fielder's record keeps the state
// he reported, and the others are overwritten.
bool FielderManager::IsStaeAvailbaleInList(State state) const {
    for (auto& r : mFielderStateCachecontainerList)
        if (r._FIELDERSTATE == state) return true;
    return false;
}

// Also true when no report has come in yet.
bool FielderManager::IsAllFielderIdle() const {
    for (auto& r : mFielderStateCachecontainerList)
        if (r._FIELDERSTATE != State::IDLE) return false;
    return true;
}

int FielderManager::GetMininmumAnglePlayerForCatch() const {
    return GetMininmumAnglePlayerForStates({State::FOR_CATCH});
}

int FielderManager::GetMininmumAnglePlayerForStates(const std::vector<State>& states) const {
    int found = -1;
    for (size_t i = 0; i < mFielderStateCachecontainerList.size(); ++i) {
        auto& r = mFielderStateCachecontainerList[i];
        if (r._Angle < 360 && std::find(states.begin(), states.end(), r._FIELDERSTATE) != states.end())
            found = static_cast<int>(i);
    }
    return found;
}

// Decides four or six by where the ball first lands, measured from the origin. A lofted ball
// landing at 60 m is a four, and one landing at 85 m is a six.
void FielderManager::boundaryCall(bool lofted) {
    if (_CurrentBallTrajectory.empty()) return;
    int index = KWBBallPhysics::FIRST_BOUNCE_INDEX;
    bool bounced = index >= 0 && index < static_cast<int>(_CurrentBallTrajectory.size());
    trajectoryContainer = bounced ? _CurrentBallTrajectory[index] : nullptr;
    // Without a bounce the distance is set to the rope itself, which is not inside it: a lofted
    // ball then counts as a six, and a grounded one raises no event.
    float d = trajectoryContainer ? mq::magnitude(trajectoryContainer->pos) : kRope;
    if (lofted) {
        if (d < kRope) {
            mq::log::debug("Lofted Four");
            OnLoftedShot_Four().raise();
        } else {
            mq::log::debug("Lofted Six");
            OnLoftedShot_Six().raise();
        }
    } else if (d < kRope) {
        OnGroundedShot_Four().raise();
        mq::log::debug("Grounded Four");
    }
}

// A possible catch comes before everything else; after that, lofted and grounded shots both look
// for the earliest stop or pick-up, and finding none makes it a boundary. The flag is raised first
// so that a report arriving while the events below run cannot start a second decision.
void FielderManager::HandleFielding() {
    mHandleFieldingcalled = true;
    // Taken from the first reporter before the branches, because both the height check and
    // boundaryCall read it.
    if (!mFielderStateCachecontainerList.empty() && mFielderStateCachecontainerList.front()._FielderScript)
        _CurrentBallTrajectory = mFielderStateCachecontainerList.front()._FielderScript->_CurrentBallTrajectory;
    finalFielderContainer = FinalFielderContainer{};
    _IsCurrPickPointSet = false;

    const std::vector<State> pickStates{State::FOR_STOP_AND_PICKUP, State::PICKUP_THROW};
    int chosen = -1;
    if (IsGoingToCatchAnyFielder()) {
        OnGoingToCatch().raise();
        mq::log::debug("Going To Catch");
        chosen = GetMininmumTimePlayerForCatch();
    } else if (Constants::IS_LOFTED_SHOT) {
        mq::log::debug("Lofted Shot");
        OnLoftedShot().raise();
        chosen = GetMininmumTimePlayerForStates(pickStates);
        if (chosen == -1) {
            // Already set while boundaryCall raises its event.
            finalFielderContainer.isBoundary = true;
            boundaryCall(true);
        } else if (auto top = GetMaxHeightInTrajectory(); top && top->pos.y > kSafeHeight) {
            // The limit itself is not enough: a top of 9.5 m is safe, one of exactly 8 m is not.
            mq::log::debug("Lofted Shot Safe");
            OnLoftedShot_Safe().raise();
        }
    } else {
        OnGroundedShot().raise();
        mq::log::debug("Grounded Shot");
        chosen = GetMininmumTimePlayerForStates(pickStates);
        if (chosen == -1) {
            finalFielderContainer.isBoundary = true;
            boundaryCall(false);
        }
    }

    FielderScript* chosenFielder = nullptr;
    for (size_t i = 0; i < mFielderStateCachecontainerList.size(); ++i) {
        auto& r = mFielderStateCachecontainerList[i];
        if (static_cast<int>(i) == chosen && r._FielderScript) {
            chosenFielder = r._FielderScript.get();
            _Curr_Pick_Point = chosenFielder->CurrPickPoint();
            finalFielderContainer.pickPoint = _Curr_Pick_Point;
            finalFielderContainer.finalFielder = chosenFielder;
            finalFielderContainer.fielderState = r._FIELDERSTATE;
            finalFielderContainer.worldPos = chosenFielder->PlayerWorldPos_Collect();
            _IsCurrPickPointSet = true;
            continue;
        }
        bool bowler = r._FielderScript && r._FielderScript->IsBowler();
        // Everyone not chosen gets a supporting state: at 25 degrees he backs up, at 40 he only
        // watches. The bowler's double never backs up from here.
        r._FIELDERSTATE =
            r._Angle < kBackUpAngle && !bowler ? State::PlayerInAngle_ButNotCollectingBall : State::PlayerNotInAngle;
    }
    if (chosenFielder) {
        finalFielderContainer.isBoundary = false;
        FielderScript::IS_FIELDING() = true;
    } else {
        finalFielderContainer.isBoundary = true;
        // Set for a boundary too, so the flag says that the decision is made, not that there is a
        // point; _Curr_Pick_Point then keeps its earlier value.
        _IsCurrPickPointSet = true;
    }
    // States go out in a pass of their own, after finalFielderContainer and IS_FIELDING are
    // complete, so a fielder who acts at once on his new state finds the whole decision in place.
    for (auto& r : mFielderStateCachecontainerList) {
        if (!r._FielderScript) continue;
        // The double is sent to collect the throw only when somebody else fields the ball. If he
        // was chosen himself, or it is a boundary, he gets the state in his record.
        if (r._FielderScript->IsBowler() && chosenFielder && chosenFielder != r._FielderScript.get())
            r._FielderScript->SetCurrentFiederState(State::FOR_COLLECTING_THROW_BOLWER);
        else
            r._FielderScript->SetCurrentFiederState(r._FIELDERSTATE);
    }
    mq::log::debug("finalFielderContainer.isBoundary {}", finalFielderContainer.isBoundary ? "True" : "False");
}

// Reaches the bowler's double too, active or not; the same holds for the two setters below.
void FielderManager::SetFilederSpeed(float speed) {
    for (FielderScript* f : allFielders()) f->SetSpeed(speed);
}
// Holds until SetMyAngle completes its next check and hands out its own angle.
void FielderManager::SetFilederalertAngle(float angle) {
    for (FielderScript* f : allFielders()) f->SetFielderAlertAngle(angle);
}
void FielderManager::SetFilederDecsionDealy(float delay) {
    for (FielderScript* f : allFielders()) f->SetDecisionDelay(delay);
}

// onCreate already uses the file names and the start line, so a later change to them has no effect
// until CacheFielderData runs again.
void FielderManager::describe(mq::Fields& f) {
    f("_FieldingTextFile", _FieldingTextFile);
    f("_FielderJSON", _FielderJSON);
    f("_StartLineIndex", _StartLineIndex);
    f("_BowlerFielder", _BowlerFielder);
    f("mMinFielderAngle", mMinFielderAngle);
}

} // namespace match

// Turns a preset's name into a label for the player: "Attack_03" becomes the translated word for
// an attacking field followed by "3". A kind without a translation key is shown as it is written,
// and a name without an underscore gives the kind alone.
std::string match::presetLabel(std::string_view presetName) {
    // "Balance_01" is the first balanced field: the kind as a captain says it, then its number.
    const std::size_t cut = presetName.find('_');
    const std::string_view kind = presetName.substr(0, cut);
    // In the language in force.
    const char* key = kind == "Balance"                          ? "field_balanced"
                      : kind == "Attack"                         ? "field_attacking"
                      : kind == "Defense" || kind == "Defensive" ? "field_defensive"
                                                                 : nullptr;
    std::string out = key ? mq::Translations::shared().get(key) : std::string(kind);
    if (cut == std::string_view::npos) return out;
    // Leading zeros go but the last character stays, so "01" gives "1" and "00" gives "0".
    std::string_view number = presetName.substr(cut + 1);
    while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
    return out + " " + std::string(number);
}

#pragma once
// The fielding side: the nine fielders under this component's object, the bowler who
// fields once the ball is hit, the two field catalogues, and the choice of who goes for
// a hit ball. When the hit ball's whole path is known every fielder measures his angle
// to the ball's direction; the manager widens an alert cone (60, 120 or 240 degrees)
// until someone is inside it; each fielder then waits his reaction time and reports
// what he could do with the earliest sample of the path he could reach; with the last
// report (nine fielders and the bowler) the manager picks the earliest taker, sends the
// others to back up or to turn and watch, and calls four or six when nobody can reach it.

#include "match/bowling/ball_path.h"
#include "match/fielding/fielder_script.h"
#include "match/fielding/fielding_types.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <string>
#include <vector>

class StateController;

namespace mq {
class Renderer;
}

namespace match {

class BowlerController;

class FielderManager : public mq::Component {
public:
    using FielderPreset = ::FielderPreset;
    using FieldingPresetContainer = match::FieldingPresetContainer;

    /// One fielder's report for the current ball.
    struct FielderStateCachecontainer {
        FielderScript::FIELDERSTATE _FIELDERSTATE = FielderScript::FIELDERSTATE::IDLE;
        mq::Ref<FielderScript> _FielderScript;
        float _Angle = 360;
        TrajctoryRef _PickPoint;
    };

    /// The outcome of the current ball's decision.
    struct FinalFielderContainer {
        mq::Ref<FielderScript> finalFielder;
        FielderScript::FIELDERSTATE fielderState = FielderScript::FIELDERSTATE::IDLE;
        /// Where and when the ball is taken (null when nobody fields it).
        TrajctoryRef pickPoint;
        /// Where the chosen fielder's root stands to take it.
        mq::Vec3 worldPos{0};
        bool isBoundary = false;
    };

    // Raised only from the decision.
    static mq::StaticEvent<>& OnGoingToCatch();
    static mq::StaticEvent<>& OnLoftedShot();
    static mq::StaticEvent<>& OnLoftedShot_Safe();
    static mq::StaticEvent<>& OnLoftedShot_Four();
    static mq::StaticEvent<>& OnLoftedShot_Six();
    static mq::StaticEvent<>& OnGroundedShot();
    static mq::StaticEvent<>& OnGroundedShot_Four();
    /// Raised after every placement of the field (the radar refreshes its label).
    static mq::StaticEvent<>& OnFieldSet();

    /// The manager of the match scene, or null.
    static FielderManager* instance();

    // Authored.
    /// The catalogues: a plain-text asset (name lines and position lines) and a JSON asset.
    std::string _FieldingTextFile = "tables/fielding/classic_fields";
    std::string _FielderJSON = "tables/fielding/grid_fields";
    /// Counted from 1: the first line of the text catalogue that is read.
    int _StartLineIndex = 2;
    mq::Ref<FielderScript> _BowlerFielder;
    mq::Ref<StateController> refStateController;

    std::vector<mq::Ref<FielderScript>> _FielderList;
    std::vector<FieldingPresetContainer> FieldingPresetContainerList;
    std::vector<NewFieldingPresetContainer> _NewFieldingPresetContainerList;
    std::vector<FielderStateCachecontainer> mFielderStateCachecontainerList;
    std::vector<float> _AngleList;
    bool _AngleCheckDone = false;
    float mMinFielderAngle = 60;
    TrajctoryRef _Curr_Pick_Point = makeSample(mq::Vec3(0), 0);
    FielderPreset CurrFielderPreset = FielderPreset::Balance_01;
    FielderPresetNew CurrNewFielderPreset = FielderPresetNew::Attack_01;
    /// The last field placed came from the newer catalogue (the radar names it).
    bool mUsesNewPresets = false;
    /// The opening field of the match has been set.
    bool mOpeningFieldSet = false;
    /// True once the current ball's decision is made (also when nobody fields it).
    bool _IsCurrPickPointSet = false;
    bool mHandleFieldingcalled = false;
    FinalFielderContainer finalFielderContainer;
    TrajctoryList _CurrentBallTrajectory;
    /// The path's first-bounce sample used by the boundary call.
    TrajctoryRef trajectoryContainer;

    FielderScript* BowlerFielder() const { return _BowlerFielder.get(); }
    /// The bowler whose double fields, and the double's renderers hidden while his body is seen.
    mq::Ref<BowlerController> mDoubledBowler;
    std::vector<mq::Ref<mq::Renderer>> mDoubleHidden;

    /// Loads both catalogues; called once at creation.
    void CacheFielderData();
    /// One position line ("x,z;x,z;...") to points; false on a malformed entry.
    static bool GetFielderArray(std::string_view fieldingtext, std::vector<mq::Vec3>& out);
    /// Reads a text catalogue from startLineIndex (counted from 1). Stops at the first
    /// malformed line, keeping what was read before it; false then.
    static bool ParseTextCatalogue(std::string_view text, int startLineIndex,
                                   std::vector<FieldingPresetContainer>& out);
    /// Reads a JSON catalogue; stops at the first malformed preset, false then.
    static bool ParseJsonCatalogue(std::string_view text, std::vector<NewFieldingPresetContainer>& out);

    /// Places the field; a name missing from the catalogue changes nothing.
    void SetupField(FielderPreset preset);
    void SetupField(FielderPresetNew preset);
    /// The bowler-as-fielder takes over from the bowler (his place, his turn, his clip).
    void ActivateBowlerFielder(const mq::Object& bowler, mq::ClipPtr clip, float normalizeTime);
    /// Hides the bowler-as-fielder and parks him at (0, 1000, 0).
    void DeActivateBowlerFielder();
    /// The bowler's double is seen only while the bowler's own body is not: a replay, a
    /// review or a cut-scene's end shows the body again where the double stands.
    void lateUpdate() override;

    void SetMyAngle(float angle);
    void CacheMyState(FielderScript::FIELDERSTATE state, FielderScript& fielder, float angle,
                      const TrajctoryRef& pickPoint);
    void HandleFielding();

    bool IsGoingToCatchAnyFielder() const;
    int GetMininmumTimePlayerForCatch() const;
    int GetMininmumTimePlayerForStates(const std::vector<FielderScript::FIELDERSTATE>& states) const;
    /// The highest sample up to the first bounce (sample 0 when the path has no bounce).
    TrajctoryRef GetMaxHeightInTrajectory() const;
    bool IsStaeAvailbaleInList(FielderScript::FIELDERSTATE state) const;
    bool IsAllFielderIdle() const;
    int GetMininmumAnglePlayerForCatch() const;
    int GetMininmumAnglePlayerForStates(const std::vector<FielderScript::FIELDERSTATE>& states) const;

    void SetFilederSpeed(float speed);
    void SetFilederalertAngle(float angle);
    void SetFilederDecsionDealy(float delay);

    /// Remembers where the ball belongs in the scene before a fielder takes it into his hand.
    static void rememberBallHome(mq::Object& ball);
    /// Gives the ball back to the scene (where it belonged) at its present world placement.
    static void TakeBallBack(mq::Object& ball);
    /// Takes the ball back from any fielder who still holds it (before the next delivery).
    void TakeBallBackFromFielders();

    /// Every fielder and then the bowler-as-fielder (when there is one).
    std::vector<FielderScript*> allFielders() const;
    /// The reports a decision waits for: one from every fielder on the field, the bowler's double included.
    size_t expectedReports() const;

    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;
    void describe(mq::Fields& f) override;

private:
    void boundaryCall(bool lofted);
};

} // namespace match

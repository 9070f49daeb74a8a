#pragma once
// The rain rule of exhibition matches at a rainy stadium. At the start of each
// innings a draw decides whether rain will come, after which over, whether it will
// cut the innings and by how many overs. The thunder comes at the end of that over;
// when the rain is a real interruption, play stops at the end of the next one, the
// user waits (or skips the wait with a rewarded advert or cash) and a revised target
// is set: the first innings ends there, the second is shortened. The draw lives in the
// running match's snapshot, so that a resumed match keeps it.

#include "foundation/game_enums.h"
#include "match/engine/rain_rule.h"
#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class StateController;
namespace mq {
class ParticleSystem;
}
namespace model {
struct ExhibitionMatchData;
}

class DLSScript : public mq::Component {
public:
    MQ_NESTED_ENUM(DRSCutsceneTYpe, NONE, THUNDER_STORM, DLS_CUTSCENE)

    void onCreate() override;
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

    /// The draw for this innings; a resumed match marks the rule spent.
    void CheckForDlsRandomApply_Start(bool reumeMatch_);
    /// The rain event due now that an over has ended.
    DRSCutsceneTYpe HandleAppliedDRS();
    /// Plays the due event.
    void PlayDls();
    /// The revised overs and target.
    void ApplyDLMethod();

    /// Raised true when the rain stops play (the covers go on) and false when the stop is over:
    /// play goes on, or the rain has ended the innings.
    static mq::StaticEvent<bool>& OnPlayStoppedByRain();

    // The wait panel's and the status panel's buttons.
    void CbOnAdUI_WatchADCliked();
    void CbOnAdUI_PaycashCliked();
    void CbOnAdUI_Continue();
    void CbonSkipAdClicked();
    void CbOnokStatusButtonOkCliked();

    mq::Ref<StateController> _StateController;
    std::shared_ptr<const RainRuleTables> tables;
    /// The content folder's rain tables, read once.
    static std::shared_ptr<const RainRuleTables> sharedTables();
    std::string _DlsStatusText;
    DRSCutsceneTYpe _DRSCutsceneTYpe = DRSCutsceneTYpe::NONE;
    /// Seconds left of the wait; -1 before it starts.
    float mAdTimerCounter = -1;
    bool mStartTimer = false;
    bool _AdIswatching = false;
    bool _IsApiCallRunning = false;
    /// Rain is falling, and how heavily (the particles' start size).
    bool mStartRainRandom = false;
    float rainStartSize = 0;
    /// The rule's own rain, hidden until the thunder; its authored drop size is that of the
    /// heaviest rain, and lighter rain scales it down.
    mq::Ref<mq::ParticleSystem> _RainParticleSystem;

    /// What the two panels show.
    struct Panels {
        bool waitShown = false, statusShown = false;
        bool continueEnabled = false, watchEnabled = false, payEnabled = false;
        /// The wait's text and its radial fill, 0..1.
        std::string timerText;
        float fill = 0;
    } panels;

    // Services of the other parts of the match: the cut-scene player (calls back when
    // the cut-scene ends), the advert gate, the popups and the user's cash and its post.
    std::function<void(CutsceneType, std::function<void()>)> playEventCutscene;
    std::function<bool()> isRewardedAdAvailable;
    std::function<void(std::function<void()> completed)> showRewardedAd;
    std::function<void(const std::string& heading, const std::string& text)> showMessage;
    std::function<bool()> isPopupOpen;
    std::function<int()> getCash;
    std::function<void(int amount)> deductCash;
    std::function<void(std::function<void(bool succeeded)>)> postUserData;

private:
    model::ExhibitionMatchData* matchData() const;
    void startRain(float size);
    void stopRain();
    /// Shows the particles as the rain is now.
    void showRain();
    void endWait();
    void onSubStateChanged(SubState previous, SubState current);
    void cutscene(CutsceneType type, std::function<void()> then);

    mq::Subscription subStateChanges_;
    std::optional<mq::Vec2> heaviestDrops_;
};

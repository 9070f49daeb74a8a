#pragma once
// One piece of a cut-scene: the component on each piece's object, around its timeline.
// It binds the match's player models to the timeline's actor groups by name, switches
// the commentary-language tracks on, gives the actors back afterwards, and passes every
// marker of the timeline to the director through OnCutsceneObjCallback (after pausing
// for the markers that wait for the player).

#include "match/commentary/commentary_types.h"
#include "match/cutscenes/cutscene_types.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq {
class Timeline;
struct TimelineMarker;
} // namespace mq
class StateController;

class CutsceneObject : public mq::Component {
public:
    /// Every marker of every piece, by its text.
    static mq::StaticEvent<std::string_view>& OnCutsceneObjCallback();

    /// Plays from the start at speed 1 (the flag changes nothing: a piece's own wrap decides).
    void PlayCutscene(bool isLooping);
    void Stop();
    void Pause();
    void Resume();
    /// Jumps to the next section of the piece.
    void Skip();
    /// Runs the rest of the piece at speed 20.
    void SkipTo();
    /// Lends the actors to the piece's groups and notes where each stood.
    void InitPlayers(const std::vector<CutsceneActorsData>& actorData, StateController* stateController);
    /// Switches on the tracks named after the language.
    void InitCommentaryState(CommentryLanguage language);
    /// Rewinds the piece and puts the actors back where they stood, unbound.
    void ResetActorPosiitons(const std::vector<CutsceneActorsData>& actorData);

    mq::Timeline* Cutscene() const { return cutscene.get(); }

    void onCreate() override;
    void lateUpdate() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

    std::string name;
    mq::Ref<mq::Timeline> cutscene;
    mq::Ref<StateController> refStateController;
    /// One slot per actor group after the timeline's own.
    std::vector<mq::Vec3> defaultPositions;
    std::vector<mq::Quat> defaultRotations;
    /// The group whose player the camera finds wherever he stands: its path is authored for
    /// him at `followFrom` (on the grass), and each run carries it by how far from there he is
    /// when the run starts. Empty: the camera keeps its authored path.
    std::string follow;
    mq::Vec3 followFrom{0};
    /// The piece is framed for a 16:9 picture across: in a narrower window its camera sees
    /// more above and below instead of less at the sides.
    bool keepsWidth = false;
    static constexpr float kFramedAspect = 16.f / 9;
    /// The vertical field of view (degrees) that shows at `aspect` what `fieldOfView` shows
    /// across at kFramedAspect; unchanged for a window as wide or wider.
    static float fieldOfViewKeepingWidth(float fieldOfView, float aspect);

private:
    void keepWidth();
    float widenedTo_ = -1;
    void onMarker(const mq::TimelineMarker& marker);

    /// The carry of this run, and the piece's time at which the camera was last carried.
    std::optional<mq::Vec3> carry_;
    double carriedAt_ = -1;
};

#pragma once
// The figure of a batsman at the crease: a player figure with the batsman's animator
// under the object, dressed for the card at the crease and mirrored for a left-hander.
// The striker's also carries his body colliders (pads and body) and, for the picture,
// brings his strokes onto the ball: in the moments around the contact both hands are
// carried by what separates the clip's bat from the ball (two-bone IK, the grip kept),
// so that the ball is seen on the bat; where the arms fall short he is a little further
// across, or his legs bend, his feet on the ground, and what is still wanting the bat
// makes up by turning in his hands about the bottom hand (the toe dips to a low ball).
// Either batsman's drawn body keeps clear of the other players'.

#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <optional>
#include <string>

namespace model {
struct Card;
}
namespace mq {
class Animator;
namespace players {
class PlayerFigure;
}
} // namespace mq

namespace match {

class BatsmanFigure : public mq::Component {
public:
    /// The animator controller of the figure.
    std::string controller = "players/batsman";
    /// The striker's figure carries body colliders.
    bool striker = true;
    /// The state the figure starts in.
    std::string startState = "BatsmanBattingIdle";

    mq::Ref<mq::Object> figureObject;
    mq::Ref<mq::Animator> animator;

    /// Shows the batsman of a card (null keeps the face); a left-hander is mirrored.
    void Dress(const model::Card* card, PlayerHandType hand);
    /// Undoes on the figure's mesh whatever mirror the batsman's object has now: call it
    /// whenever that changes (the clips play a left-hander mirrored, mirrored object or not).
    void FollowMirror();
    /// Carries both hands, and so the bat, by a world offset (weight 0 leaves the clip's pose).
    /// Live, `ball` is where the offset takes the blade at full weight: where the hands cannot
    /// be carried so far, the bat turns in them towards it. The replay gives instead the turn
    /// recorded live (`BatTurn`), or none.
    void ReachBat(const mq::Vec3& offset, float weight, std::optional<mq::Vec3> ball = std::nullopt,
                  std::optional<mq::Vec3> turn = std::nullopt);
    /// The offset by which the hands are carried now (the replay records it).
    mq::Vec3 BatReach() const { return reach_ * reachWeight_; }
    /// The bat's turn in the hands in the last pose: its axis, its length the angle in radians.
    mq::Vec3 BatTurn() const { return turn_; }

    /// How far the drawn body stands aside from his object now.
    mq::Vec3 Aside() const { return aside_; }

    void onCreate() override;
    /// The drawn body of a batsman who runs steps aside from another player's in its way
    /// (the keeper waiting at the stumps for a throw, the bowler's double fielding in
    /// mid-pitch) and back once clear:
    /// the figure is carried off the batsman's object, which the running, the run-outs and
    /// the replay read, never the object itself.
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    void ikPass(mq::Animator& animator);

    mq::Ref<mq::players::PlayerFigure> figure_;
    bool left_ = false;
    mq::Vec3 reach_{0};
    float reachWeight_ = 0;
    std::optional<mq::Vec3> ball_, givenTurn_;
    mq::Vec3 turn_{0};
    mq::Vec3 aside_{0};
    mq::Vec3 lastPlace_{0};
    float sinceRun_ = 1e9f;
};

} // namespace match

// What the delivery asks of the struck ball, answered by the ball's shot component.
#include "match/bowling/delivery_peers.h"
#include "match/running/cricket_shots.h"
#include "match/running/running_module.h"
#include "platform/core/world.h"

namespace match {

namespace {

CricketShots* ballShot() {
    if (!mq::World::exists()) return nullptr;
    // The ball keeps its shot component for its whole life: look it up once for each ball.
    static mq::Ref<CricketShots> shot;
    if (!shot || &shot->world() != &mq::World::current()) shot = mq::World::current().findComponent<CricketShots>(true);
    return shot.get();
}

class CricketShotsDelivery final : public DeliveryShot {
public:
    /// The ball is reset (a new delivery, or a fielder has it in hand): its flight is
    /// over, and the watch for a boundary or a dead ball stops with it.
    void reset() override {
        if (auto* s = ballShot()) {
            s->IsShoot(false);
            s->IsShooting(false);
            s->ResetKWBPhysics();
        }
    }
    /// The bat met the ball: the shot component launches it on its next step.
    void markShot() override {
        if (auto* s = ballShot()) s->IsShoot(true);
    }
    void keeperBallShoot(const mq::Vec3& v) override {
        if (auto* s = ballShot()) s->WicketKeeperBallshootEvent(v);
    }
    /// The path that a ball past the bat goes on along: what the fielders and the keeper
    /// are told of when the keeper is not taking it.
    void publishPrediction(const TrajctoryList& path) override {
        if (auto* s = ballShot()) s->mMainBallTrajoryList = path;
    }
    void setShotDirection(const mq::Vec3& direction) override {
        if (auto* s = ballShot()) s->SetShotDirection(direction);
    }
    void battingAISetDirection(float minAngle, float maxAngle, float shotPerc, int grade,
                               PlayerHandType hand) override {
        if (auto* s = ballShot())
            s->BattingAISetDirection(minAngle, maxAngle, shotPerc, static_cast<ShotType>(grade), hand);
    }
};

} // namespace

void installDeliveryShotLink() {
    static CricketShotsDelivery link;
    DeliveryShot::install(&link);
}

} // namespace match

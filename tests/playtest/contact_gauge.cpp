/*
 * Catches the frame in which the batsman's shot first reports as played and measures there how far
 * ball and blade stand apart. The gauge registers itself with the world as a system; late() then
 * finds the match's objects, clears the old gap while a delivery starts and stores the new one.
 */
#include "playtest/contact_gauge.h"

#include "match/batting/batsman_controller.h"
#include "match/batting/batsman_figure.h"
#include "match/bowling/ball_follow_path.h"
#include "match/engine/state_controller.h"
#include "match/presentation/players/figure_mesh.h"
#include "match/presentation/players/player_figure.h"

namespace playtest {

namespace {
/// A clean stroke meets the ball with the middle of the blade; an edge with any of it.
float gapToBlade(const match::BatsmanController& batsman, const mq::Object& bat, const mq::Vec3& ball) {
    const bool edge = batsman.UsesGridBatting() &&
                      batsman._CurrGridBattingShotContainer._GridShotOutput != GridShotOutput::PerfectShot;
    if (!edge) return mq::distance(ball, bat.transformPoint(mq::players::kBatSweetSpot));
    const mq::Vec3 toe = bat.transformPoint(mq::players::kBatToe),
                   shoulder = bat.transformPoint(mq::players::kBatShoulder);
    const mq::Vec3 along = shoulder - toe;
    // Share of the way from toe to shoulder nearest the ball, held to the blade's ends: a blade
    // 0.5 m long and a ball 0.6 m along it give 0.3 / 0.25 = 1.2, cut to 1, the shoulder.
    const float t = mq::clamp01(glm::dot(ball - toe, along) / std::max(glm::dot(along, along), 1e-6f));
    return mq::distance(ball, toe + along * t);
}
} // namespace

ContactGauge::ContactGauge(mq::World& world) : world_(world) { world_.addSystem(*this); }

ContactGauge::~ContactGauge() {
    // The world may be gone or replaced by now, so its existence is tested before it is compared.
    if (mq::World::exists() && &mq::World::current() == &world_) world_.removeSystem(*this);
}

void ContactGauge::late() {
    if (!controller_) controller_ = world_.findComponent<StateController>();
    if (!batsman_) batsman_ = world_.findComponent<match::BatsmanController>();
    if (!ball_) ball_ = world_.findComponent<match::BallFollowPath>();
    StateController* controller = controller_.get();
    match::BatsmanController* batsman = batsman_.get();
    if (!controller || !batsman) {
        met_ = false;
        return;
    }
    if (controller->CurrentSubState() == SubState::INGAME_StartBowling) gap_.reset();
    const bool met = batsman->IsShotPlayedByBatsman();
    // Only the change to played is measured. If the ball, figure or bat is lacking in that frame,
    // the gap stays empty, as met_ is set all the same.
    if (met && !met_) {
        match::BallFollowPath* ball = ball_.get();
        mq::Object* figure = batsman->_Figure ? batsman->_Figure->figureObject.get() : nullptr;
        auto* look = figure ? figure->getComponent<mq::players::PlayerFigure>() : nullptr;
        if (ball && look && look->bat()) gap_ = gapToBlade(*batsman, *look->bat(), ball->object().position());
    }
    met_ = met;
}

} // namespace playtest

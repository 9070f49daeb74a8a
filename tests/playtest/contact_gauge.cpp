#include "playtest/contact_gauge.h"

#include "match/batting/batsman_controller.h"
#include "match/batting/batsman_figure.h"
#include "match/bowling/ball_follow_path.h"
#include "match/engine/state_controller.h"
#include "match/presentation/players/figure_mesh.h"
#include "match/presentation/players/player_figure.h"

namespace playtest {

ContactGauge::ContactGauge(mq::World& world) : world_(world) { world_.addSystem(*this); }

ContactGauge::~ContactGauge() {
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
    if (met && !met_) {
        match::BallFollowPath* ball = ball_.get();
        mq::Object* figure = batsman->_Figure ? batsman->_Figure->figureObject.get() : nullptr;
        auto* look = figure ? figure->getComponent<mq::players::PlayerFigure>() : nullptr;
        if (ball && look && look->bat())
            gap_ = mq::distance(ball->object().position(), look->bat()->transformPoint(mq::players::kBatSweetSpot));
    }
    met_ = met;
}

} // namespace playtest

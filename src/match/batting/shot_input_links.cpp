// The ball's shot component behind batting's shot input.
#include "match/batting/batsman_controller.h"
#include "match/batting/shot_input.h"
#include "match/running/cricket_shots.h"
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

} // namespace

void installShotInputLinks() {
    auto& in = ShotInput::get();
    in.attach = [](BatsmanController& b) {
        if (auto* s = ballShot()) b.shot = s;
    };
    in.mouseBegin = [](const mq::Vec3& p) {
        if (auto* s = ballShot()) s->mouseBegin(p);
    };
    in.mouseMove = [](const mq::Vec3& p, bool joystick) {
        if (auto* s = ballShot()) s->mouseMove(p, joystick);
    };
    in.SetShotSelectionResult = [] {
        if (auto* s = ballShot()) s->SetShotSelectionResult();
    };
    in.currentShotSelection = [] {
        auto* s = ballShot();
        return s ? s->_CurrShotSelctionResult : ShotSelectionResult::NA;
    };
}

} // namespace match

#include "match/keeping/keeper_links.h"

#include "match/engine/state_controller.h"
#include "match/keeping/wicket_script.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

#include <cmath>

namespace keeper_links {

namespace {
/// Where the striker's stumps and the striker stand when the scene has neither.
constexpr mq::Vec3 kDefaultStumps{0.29f, 0, -9.22f};
constexpr mq::Vec3 kDefaultStriker{-0.2f, 0, -8.6f};

void absent(const char* what) { mq::log::debug("No {} in the match scene", what); }
} // namespace

float angleFromVector(float x, float y) {
    float a = std::atan2(y, x) * mq::kRad2Deg;
    return a < 0 ? a + 360 : a;
}

const match::TrajctoryList& ballInPlayPath() {
    static const match::TrajctoryList none;
    return none;
}

mq::Vec3 ballRestPoint() {
    const auto& path = ballInPlayPath();
    if (path.empty() || !path.back()) return kDefaultStumps + mq::Vec3(0, 0, 20);
    return path.back()->pos;
}

int firstBounceIndex() { return -1; }

mq::Vec3 strikerStumps(const StateController* controller) {
    if (controller && controller->stumpScript) return controller->stumpScript->object().position();
    return kDefaultStumps;
}

mq::Vec3 strikerPosition() { return kDefaultStriker; }

bool batGoingToHit() { return false; }

mq::Object* matchBall() { return nullptr; }

bool isWide() { return false; }

bool ballLandedBeyondRope() { return false; }

void resetBall(StateController* controller, bool toStart) {
    if (controller && controller->presentation.resetBall)
        controller->presentation.resetBall(toStart);
    else
        absent("ball");
}

void ballCaught() { absent("shot"); }
void calculateRunByKeeper() { absent("shot"); }
void fireCatchState() { absent("shot"); }

bool runInProgress() { return false; }
void checkForRunOut(float, bool) { absent("running between the wickets"); }
void runLoopComplete() {}

std::optional<mq::Vec3> bowlerFielderPosition() { return std::nullopt; }

void setCatchFielderName(const std::string&) {}

std::string keeperName(const mq::Object& keeper) { return keeper.name(); }

} // namespace keeper_links

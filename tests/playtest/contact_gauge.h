#pragma once
// The moment of contact as the picture shows it: in the frame in which the bat meets the
// ball, how far the ball, where it is drawn, stands from the drawn blade: from its middle
// for a clean stroke, from the nearest point between its toe and its shoulder for an edge.
// It reads the world after the physics has placed the interpolated ball for the picture
// and before anything is put back, every frame, drawn or not.

#include "platform/core/handle.h"
#include "platform/core/world.h"

#include <optional>

class StateController;
namespace match {
class BatsmanController;
class BallFollowPath;
} // namespace match

namespace playtest {

class ContactGauge final : public mq::System {
public:
    /// Watches the current world from now on.
    explicit ContactGauge(mq::World& world);
    ~ContactGauge() override;
    ContactGauge(const ContactGauge&) = delete;
    ContactGauge& operator=(const ContactGauge&) = delete;

    /// Metres from the ball's centre to the blade in the frame in which the bat met the ball; none until then in a
    /// delivery, and none for a ball it never met.
    std::optional<float> gap() const { return gap_; }

    void late() override;

private:
    mq::World& world_;
    /// Found once a match scene is up; empty again once it is gone.
    mq::Ref<StateController> controller_;
    mq::Ref<match::BatsmanController> batsman_;
    mq::Ref<match::BallFollowPath> ball_;
    bool met_ = false;
    std::optional<float> gap_;
};

} // namespace playtest

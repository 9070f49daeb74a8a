#pragma once
// Props of the cut-scenes: things that a piece shows beside the players it borrows, made once
// with the piece under its object (so seen only while it plays) and held in both hands of the
// player of one of its actor groups.
//
// The trophy: a gold cup with two handles on a stem and a navy plinth with a gold band, 0.55 m
// tall, held by its handles (players/TrophyLift lifts it).

#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <span>
#include <string>
#include <string_view>

namespace mq {
class Timeline;
namespace players {
class PlayerKitToggler;
}
} // namespace mq

namespace match {

/// Keeps a prop in the hands of the actor of one group of its piece: each frame, once the
/// poses are done, between his palms, upright and turned as he faces. He holds it without
/// his kit (bat, helmet, pads), which he has back when he lets go. Without an actor in that
/// group the prop is not seen.
class HeldProp : public mq::Component {
public:
    /// The piece's group whose actor holds the prop.
    std::string holder;
    /// The prop's own origin from the middle of the palms that hold it, in the prop's frame (metres).
    mq::Vec3 grip{0};
    mq::Ref<mq::Timeline> timeline;
    /// What the prop draws with; switched off while nobody holds it.
    mq::Ref<mq::Object> model;

    void lateUpdate() override;
    void onDisable() override;
    /// Whether someone holds the prop in the last pose.
    bool held() const { return held_; }

private:
    void letGo();

    bool held_ = false;
    /// The kit of the player who holds it, taken off.
    mq::Ref<mq::players::PlayerKitToggler> kit_;
};

/// The props that the catalogue may name.
std::span<const std::string_view> cutscenePropNames();

/// Makes a prop of that name under a piece's object, held by the actor of `holder` in the
/// piece's timeline. Null for a name that is not a prop.
HeldProp* makeCutsceneProp(std::string_view name, mq::Object& piece, mq::Timeline& timeline, std::string_view holder);

} // namespace match

#pragma once
// Tweens: a property moves from its value when the tween starts to a target over
// a time, with easing, delay, repeats, ping-pong and scaled or real time.
// Guarantees: the last step lands exactly on the target (or, after an even number
// of ping-pong plays, exactly on the start); a new tween of the same property of
// the same object replaces the running one; a tween dies, without its completion
// callback, when its object is destroyed. Started in one frame, a tween first
// moves in the next.
//
//   tween::scale(panel, Vec3(1), 0.1f).ease(Ease::OutBack).realTime().onComplete([this] { opened(); });

#include "platform/core/enum.h"
#include "platform/core/world.h"

#include <functional>
#include <memory>
#include <vector>

namespace mq {

class Graphic;
class RectTransform;

MQ_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InSine,
        OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
        InBounce, OutBounce, InOutBounce)

/// The eased share of the way at t in 0..1 (0 and 1 map exactly to 0 and 1).
float easeValue(Ease ease, float t);

class Tweens;

/// Refers to a started tween; its setters shape it before its first step. Cheap to copy.
class Tween {
public:
    Tween() = default;
    Tween& ease(Ease e);
    Tween& delay(float seconds);
    /// Plays again this many times (-1: for ever).
    Tween& repeat(int times);
    /// Each repeat goes back the other way.
    Tween& pingPong(bool on = true);
    /// Runs on real time, through a pause.
    Tween& realTime(bool on = true);
    Tween& onComplete(std::function<void()> fn);
    int id() const { return id_; }
    bool running() const;
    void cancel();

private:
    friend class Tweens;
    Tween(Tweens* owner, int id) : owner_(owner), id_(id) {}
    Tweens* owner_ = nullptr;
    int id_ = 0;
};

/// Steps every tween of a world in its animation phase.
class Tweens final : public System {
public:
    /// What a tween drives; one running tween per object and property.
    enum class Property { Position, AnchoredPosition, Size, Scale, Rotation, Alpha, Color, Value };

    explicit Tweens(World& world);
    ~Tweens() override;
    static Tweens& current();
    static bool exists();

    /// A tween of up to four numbers: `read` gives the start when the tween starts,
    /// `write` takes each step's value. `target` names the property's owner for
    /// replacement (null: never replaced by another).
    Tween start(Object& owner, Property property, const void* target, std::function<Vec4()> read,
                std::function<void(Vec4)> write, Vec4 to, float seconds);
    void cancel(int id);
    /// Cancels every tween of an object (and, with children, of its subtree).
    void cancel(const Object& owner, bool children = false);
    bool running(int id) const;
    int count() const;

    void animate() override;

private:
    friend class Tween;
    struct Record;
    Record* find(int id);
    World* world_;
    std::vector<std::unique_ptr<Record>> records_;
    int nextId_ = 1;
};

/// Starting tweens on the current world's Tweens.
namespace tween {
/// Local position (for an interface object: moves its anchored position by the same amount).
Tween position(Object& o, Vec3 to, float seconds);
Tween anchoredPosition(RectTransform& r, Vec2 to, float seconds);
/// The rectangle's size delta.
Tween size(RectTransform& r, Vec2 to, float seconds);
Tween scale(Object& o, Vec3 to, float seconds);
/// Local Euler angles in degrees, each axis straight from its start value.
Tween rotation(Object& o, Vec3 toEuler, float seconds);
/// Turns by `degrees` about a local axis from wherever the object points when it starts.
Tween rotateBy(Object& o, Vec3 axis, float degrees, float seconds);
/// A canvas group's alpha when the object has one, else the alpha of its graphics.
Tween alpha(Object& o, float to, float seconds);
Tween color(Graphic& g, Vec4 to, float seconds);
/// A plain number, owned by an object.
Tween value(Object& owner, float from, float to, float seconds, std::function<void(float)> write);
Tween value(Object& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> write);
void cancel(int id);
void cancel(const Object& owner);
} // namespace tween

} // namespace mq

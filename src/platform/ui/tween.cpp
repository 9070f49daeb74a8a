/*
 * Runs property animations as records that a Tweens system steps once per animate call. The
 * functions in namespace tween wrap a property in a read and a write closure over Vec4 and hand
 * them to Tweens::start, which returns a Tween holding just the system and an id. Setters look the
 * record up by that id, so they do nothing once it is dead. Cancelling, replacing and finishing
 * mark a record dead; animate erases dead records after its loop and then runs the completion
 * callbacks.
 */
#include "platform/ui/tween.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace mq {

namespace {
// The system constructed last, which the functions in namespace tween use; not owned.
Tweens* gCurrent = nullptr;
}

float easeValue(Ease ease, float t) {
    using namespace tweeny;
    // The ends are answered without the easing function, so rounding cannot move them. In between,
    // the Back and Elastic curves go outside 0..1, and a written value may pass its target.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return easing::quadraticIn.run(t, 0.f, 1.f);
    case Ease::OutQuad:
        return easing::quadraticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuad:
        return easing::quadraticInOut.run(t, 0.f, 1.f);
    case Ease::InCubic:
        return easing::cubicIn.run(t, 0.f, 1.f);
    case Ease::OutCubic:
        return easing::cubicOut.run(t, 0.f, 1.f);
    case Ease::InOutCubic:
        return easing::cubicInOut.run(t, 0.f, 1.f);
    case Ease::InQuart:
        return easing::quarticIn.run(t, 0.f, 1.f);
    case Ease::OutQuart:
        return easing::quarticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuart:
        return easing::quarticInOut.run(t, 0.f, 1.f);
    case Ease::InSine:
        return easing::sinusoidalIn.run(t, 0.f, 1.f);
    case Ease::OutSine:
        return easing::sinusoidalOut.run(t, 0.f, 1.f);
    case Ease::InOutSine:
        return easing::sinusoidalInOut.run(t, 0.f, 1.f);
    case Ease::InExpo:
        return easing::exponentialIn.run(t, 0.f, 1.f);
    case Ease::OutExpo:
        return easing::exponentialOut.run(t, 0.f, 1.f);
    case Ease::InOutExpo:
        return easing::exponentialInOut.run(t, 0.f, 1.f);
    case Ease::InBack:
        return easing::backIn.run(t, 0.f, 1.f);
    case Ease::OutBack:
        return easing::backOut.run(t, 0.f, 1.f);
    case Ease::InOutBack:
        return easing::backInOut.run(t, 0.f, 1.f);
    case Ease::InElastic:
        return easing::elasticIn.run(t, 0.f, 1.f);
    case Ease::OutElastic:
        return easing::elasticOut.run(t, 0.f, 1.f);
    case Ease::InOutElastic:
        return easing::elasticInOut.run(t, 0.f, 1.f);
    case Ease::InBounce:
        return easing::bounceIn.run(t, 0.f, 1.f);
    case Ease::OutBounce:
        return easing::bounceOut.run(t, 0.f, 1.f);
    case Ease::InOutBounce:
        return easing::bounceInOut.run(t, 0.f, 1.f);
    }
    return t;
}

// The state of one tween. The owner reference tells when the object is gone, while target is
// compared as an address and never dereferenced. The from value stays unset until the first step
// after the delay.
struct Tweens::Record {
    int id = 0;
    Ref<Object> owner;
    Property property = Property::Value;
    const void* target = nullptr;
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    std::function<void()> complete;
    Vec4 from{0}, to{0};
    float seconds = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::Linear;
    // Plays still to come after the present one. Zero ends the tween, and a negative count is
    // never decremented, so it repeats until the tween is cancelled, replaced or loses its owner.
    int repeats = 0;
    bool pingPong = false, realTime = false, started = false, forward = true, dead = false;
    std::int64_t bornFrame = 0;
};

Tweens::Tweens(World& world) : world_(&world) {
    world.addSystem(*this);
    gCurrent = this;
}

Tweens::~Tweens() {
    world_->removeSystem(*this);
    // A system created later may have taken over as current, and destroying this one must not
    // clear it.
    if (gCurrent == this) gCurrent = nullptr;
}

Tweens& Tweens::current() {
    assert(gCurrent && "no tweens system");
    return *gCurrent;
}
bool Tweens::exists() { return gCurrent != nullptr; }

Tween Tweens::start(Object& owner, Property property, const void* target, std::function<Vec4()> read,
                    std::function<void(Vec4)> write, Vec4 to, float seconds) {
    // The replaced tween is marked dead, not erased, because a write inside animate may call this
    // while the loop walks records_ by index. Its completion callback does not run.
    if (target)
        for (auto& r : records_)
            if (!r->dead && r->target == target && r->property == property) r->dead = true;
    auto r = std::make_unique<Record>();
    r->id = nextId_++;
    r->owner = &owner;
    r->property = property;
    r->target = target;
    r->read = std::move(read);
    r->write = std::move(write);
    r->to = to;
    // A negative duration counts as zero; without repeats such a tween reaches its target on its
    // first step after the delay.
    r->seconds = std::max(0.f, seconds);
    r->bornFrame = world_->clock().frameCount();
    // Copied out because r is null after the move below.
    int id = r->id;
    records_.push_back(std::move(r));
    return Tween(this, id);
}

// Skips dead records that are not yet erased, so a finished or cancelled tween cannot be reshaped.
Tweens::Record* Tweens::find(int id) {
    for (auto& r : records_)
        if (r->id == id && !r->dead) return r.get();
    return nullptr;
}

void Tweens::cancel(int id) {
    if (Record* r = find(id)) r->dead = true;
}

// Marks records dead at once, so count and running reflect it before the next animate erases them.
// Their completion callbacks do not run.
void Tweens::cancel(const Object& owner, bool children) {
    for (auto& r : records_) {
        Object* o = r->owner.get();
        if (o && (o == &owner || (children && o->isChildOf(owner)))) r->dead = true;
    }
}

bool Tweens::running(int id) const {
    for (auto& r : records_)
        if (r->id == id && !r->dead) return true;
    return false;
}

int Tweens::count() const {
    return int(std::count_if(records_.begin(), records_.end(), [](auto& r) { return !r->dead; }));
}

// Steps the records in the order they were started, so where two tweens write the same thing, the
// later one has the last word in a frame.
void Tweens::animate() {
    const Clock& clock = world_->clock();
    // Held back until the loop and the erase are over, so a callback may freely start or cancel
    // tweens and already sees its own as not running.
    std::vector<std::function<void()>> completions;
    // Index loop: a write may start tweens, which only append.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // The vector may reallocate when a write starts a tween, but each record has its own
        // allocation, so this reference stays valid.
        Record& r = *records_[i];
        Object* owner = r.owner.get();
        if (r.dead || !owner || owner->isDestroying()) {
            r.dead = true;
            continue;
        }
        // Tweens started by a write in this same pass are reached by the loop too; this keeps them
        // waiting until the next frame.
        if (r.bornFrame >= clock.frameCount()) continue;
        r.elapsed += r.realTime ? clock.realDeltaTime() : clock.deltaTime();
        if (!r.started) {
            if (r.elapsed < r.delay) continue;
            // Time beyond the delay counts towards the play: with a delay of 0.1 and 0.12 elapsed,
            // the tween starts 0.02 seconds in.
            r.elapsed -= r.delay;
            r.started = true;
            // Read once, after the delay, so changes made to the property while waiting become
            // part of the start value.
            r.from = r.read();
        }
        bool finished = false;
        // A long frame may span several plays, and the remainder carries over. With 0.5 seconds,
        // 1.2 elapsed and 3 repeats, two passes leave 0.2 elapsed and 1 repeat.
        while (r.elapsed >= r.seconds) {
            if (r.repeats == 0) {
                finished = true;
                break;
            }
            if (r.repeats > 0) --r.repeats;
            r.elapsed = r.seconds > 0 ? r.elapsed - r.seconds : 0;
            if (r.pingPong)
                r.forward = !r.forward;
            else
                r.write(r.from); // a plain repeat starts over from the start value
            if (r.seconds <= 0) break;
        }
        if (finished) {
            // Written without easing or blending, so the end value is exact. With one ping-pong
            // repeat the last play runs backwards and ends on from.
            r.write(r.forward ? r.to : r.from);
            r.dead = true;
            if (r.complete) completions.push_back(std::move(r.complete));
            continue;
        }
        float t = easeValue(r.ease, r.elapsed / r.seconds);
        // The eased share is mirrored, not the time, so the way back has the same character:
        // InQuad a quarter of the way through gives 0.0625, hence 0.9375, still a slow departure.
        if (!r.forward) t = 1 - t;
        r.write(r.from + (r.to - r.from) * t);
    }
    std::erase_if(records_, [](auto& r) { return r->dead; });
    for (auto& fn : completions) fn();
}

Tween& Tween::ease(Ease e) {
    if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->ease = e;
    return *this;
}
// Counts from the tween's first stepped frame. Once the tween has started, a new delay has no
// effect.
Tween& Tween::delay(float seconds) {
    if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->delay = seconds;
    return *this;
}
// Counts the plays after the first, so repeat(2) plays three times.
Tween& Tween::repeat(int times) {
    if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->repeats = times;
    return *this;
}
Tween& Tween::pingPong(bool on) {
    if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->pingPong = on;
    return *this;
}
Tween& Tween::realTime(bool on) {
    if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->realTime = on;
    return *this;
}
// Holds one callback; a second call replaces the first.
Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->complete = std::move(fn);
    return *this;
}
bool Tween::running() const { return owner_ && owner_->running(id_); }
void Tween::cancel() {
    if (owner_) owner_->cancel(id_);
}

namespace tween {
using P = Tweens::Property;

Tween position(Object& o, Vec3 to, float seconds) {
    // An interface object is moved through its anchored position, by the difference taken at this
    // call and not when the tween starts. Local x 10, target 30 and anchored x 5 give an anchored
    // target of 25; z is dropped. It also replaces a running anchoredPosition tween.
    if (auto* r = o.getComponent<RectTransform>()) {
        Vec3 now = o.localPosition();
        return anchoredPosition(*r, r->anchoredPosition() + Vec2(to - now), seconds);
    }
    // The closures use ref unchecked because animate confirms that the owner is alive before it
    // steps a record.
    Ref<Object> ref(&o);
    return Tweens::current().start(
        o, P::Position, &o, [ref] { return Vec4(ref->localPosition(), 0); },
        [ref](Vec4 v) { ref->setLocalPosition(Vec3(v)); }, Vec4(to, 0), seconds);
}

Tween anchoredPosition(RectTransform& r, Vec2 to, float seconds) {
    Ref<RectTransform> ref(&r);
    return Tweens::current().start(
        r.object(), P::AnchoredPosition, &r, [ref] { return Vec4(ref->anchoredPosition(), 0, 0); },
        [ref](Vec4 v) {
            if (ref) ref->setAnchoredPosition(Vec2(v));
        },
        Vec4(to, 0, 0), seconds);
}

Tween size(RectTransform& r, Vec2 to, float seconds) {
    Ref<RectTransform> ref(&r);
    return Tweens::current().start(
        r.object(), P::Size, &r, [ref] { return Vec4(ref->sizeDelta(), 0, 0); },
        [ref](Vec4 v) {
            if (ref) ref->setSizeDelta(Vec2(v));
        },
        Vec4(to, 0, 0), seconds);
}

Tween scale(Object& o, Vec3 to, float seconds) {
    Ref<Object> ref(&o);
    return Tweens::current().start(
        o, P::Scale, &o, [ref] { return Vec4(ref->localScale(), 0); }, [ref](Vec4 v) { ref->setLocalScale(Vec3(v)); },
        Vec4(to, 0), seconds);
}

// Angles are blended as plain numbers, not along the shortest turn: an axis that reads 350 at the
// start goes to 10 by turning back through 340 degrees.
Tween rotation(Object& o, Vec3 toEuler, float seconds) {
    Ref<Object> ref(&o);
    return Tweens::current().start(
        o, P::Rotation, &o, [ref] { return Vec4(ref->localEulerAngles(), 0); },
        [ref](Vec4 v) { ref->setLocalEulerAngles(Vec3(v)); }, Vec4(toEuler, 0), seconds);
}

Tween rotateBy(Object& o, Vec3 axis, float degrees, float seconds) {
    Ref<Object> ref(&o);
    // Shared by both closures: read stores the starting rotation here and returns angle 0, and
    // write turns from it by the blended angle. Each step builds on the stored rotation, so errors
    // do not add up.
    auto start = std::make_shared<Quat>(kIdentity);
    return Tweens::current().start(
        o, P::Rotation, &o,
        [ref, start] {
            *start = ref->localRotation();
            return Vec4(0);
        },
        [ref, start, axis](Vec4 v) { ref->setLocalRotation(*start * angleAxis(v.x, axis)); }, Vec4(degrees, 0, 0, 0),
        seconds);
}

// Whether a canvas group or the graphics are driven is decided at this call. Both forms use the
// object as target, so either replaces the other.
Tween alpha(Object& o, float to, float seconds) {
    Ref<Object> ref(&o);
    if (auto* g = o.getComponent<CanvasGroup>()) {
        Ref<CanvasGroup> group(g);
        return Tweens::current().start(
            o, P::Alpha, &o, [group] { return Vec4(group ? group->alpha : 0); },
            [group](Vec4 v) {
                if (group) group->alpha = v.x;
            },
            Vec4(to), seconds);
    }
    // The start comes from one graphic, or is 1 without any, while each step writes the object's
    // graphics alike, so they share one alpha from the first step.
    return Tweens::current().start(
        o, P::Alpha, &o,
        [ref] {
            auto* g = ref->getComponent<Graphic>();
            return Vec4(g ? g->color.a : 1);
        },
        [ref](Vec4 v) {
            for (auto* g : ref->getComponents<Graphic>()) g->color.a = v.x;
        },
        Vec4(to), seconds);
}

Tween color(Graphic& g, Vec4 to, float seconds) {
    Ref<Graphic> ref(&g);
    return Tweens::current().start(
        g.object(), P::Color, &g, [ref] { return ref ? ref->color : Vec4(0); },
        [ref](Vec4 v) {
            // The graphic may be removed while its object lives on; the step then does nothing.
            if (ref) ref->color = v;
        },
        to, seconds);
}

// With a null target, several of these can run on one owner side by side. The owner bounds their
// life, so whatever write captures must last as long as the owner or until the tween is cancelled.
Tween value(Object& owner, float from, float to, float seconds, std::function<void(float)> write) {
    return Tweens::current().start(
        owner, P::Value, nullptr, [from] { return Vec4(from); }, [write](Vec4 v) { write(v.x); }, Vec4(to), seconds);
}

Tween value(Object& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> write) {
    return Tweens::current().start(
        owner, P::Value, nullptr, [from] { return Vec4(from, 0, 0); }, [write](Vec4 v) { write(Vec2(v)); },
        Vec4(to, 0, 0), seconds);
}

// Does nothing without a current system, whereas starting a tween asserts that there is one.
void cancel(int id) {
    if (Tweens::exists()) Tweens::current().cancel(id);
}
void cancel(const Object& owner) {
    if (Tweens::exists()) Tweens::current().cancel(owner);
}
} // namespace tween

} // namespace mq

#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/core/reset.h"

#include <algorithm>
#include <vector>

namespace mq {

namespace {
struct Tracked {
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Timeline>> timelines;
    /// While a step runs, entries are only added (at the end), never removed.
    int stepping = 0;
};
Tracked& tracked() {
    static Tracked t;
    return t;
}
[[maybe_unused]] const bool registered = onProcessReset([] { tracked() = Tracked{}; });

template <class T>
void add(std::vector<Ref<T>>& list, T& item) {
    if (tracked().stepping == 0) std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::find(list.begin(), list.end(), Ref<T>(&item)) == list.end()) list.emplace_back(&item);
}

/// Steps those there were when the step began (one enabled meanwhile waits for the next
/// frame) that are of this world; the list is walked in place, since while a step runs it
/// only grows at its end.
template <class T, class Step>
void stepAll(std::vector<Ref<T>>& list, World& world, Step&& step) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        T* item = list[i].get();
        if (!item || &item->world() != &world) continue;
        step(*item);
    }
}

template <class T>
float deltaFor(const T& item, World& world) {
    return item.realTime ? world.clock().realDeltaTime() : world.clock().deltaTime();
}
} // namespace

AnimationSystem::AnimationSystem(World& world) : world_(world) { world_.addSystem(*this); }
AnimationSystem::~AnimationSystem() { world_.removeSystem(*this); }

void AnimationSystem::track(Animator& animator) { add(tracked().animators, animator); }
void AnimationSystem::track(Timeline& timeline) { add(tracked().timelines, timeline); }

void AnimationSystem::animate() {
    // A handler may enable another animator or start a timeline meanwhile.
    Tracked& t = tracked();
    struct Stepping {
        int& depth;
        explicit Stepping(int& d) : depth(d) { ++depth; }
        ~Stepping() { --depth; }
    };
    {
        Stepping stepping(t.stepping);
        stepAll(t.animators, world_, [this](Animator& a) {
            if (a.isActiveAndEnabled() && !a.object().isDestroying()) a.step(deltaFor(a, world_));
        });
        stepAll(t.timelines, world_, [this](Timeline& timeline) {
            if (timeline.isActiveAndEnabled()) timeline.step(deltaFor(timeline, world_));
        });
    }
    if (t.stepping == 0) {
        std::erase_if(t.animators, [](const Ref<Animator>& r) { return !r; });
        std::erase_if(t.timelines, [](const Ref<Timeline>& r) { return !r; });
    }
}

} // namespace mq

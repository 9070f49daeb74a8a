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
};
Tracked& tracked() {
    static Tracked t;
    return t;
}
[[maybe_unused]] const bool registered = onProcessReset([] { tracked() = Tracked{}; });

template <class T>
void add(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::find(list.begin(), list.end(), Ref<T>(&item)) == list.end()) list.emplace_back(&item);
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
    // Copies: a handler may enable another animator or start a timeline meanwhile.
    auto animators = tracked().animators;
    for (auto& ref : animators) {
        Animator* a = ref.get();
        if (!a || &a->world() != &world_ || !a->isActiveAndEnabled() || a->object().isDestroying()) continue;
        a->step(deltaFor(*a, world_));
    }
    auto timelines = tracked().timelines;
    for (auto& ref : timelines) {
        Timeline* t = ref.get();
        if (!t || &t->world() != &world_ || !t->isActiveAndEnabled()) continue;
        t->step(deltaFor(*t, world_));
    }
    std::erase_if(tracked().animators, [](const Ref<Animator>& r) { return !r; });
    std::erase_if(tracked().timelines, [](const Ref<Timeline>& r) { return !r; });
}

} // namespace mq

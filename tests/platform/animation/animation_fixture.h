#pragma once
// A world with the animation system, and clips and controllers made in the test.

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace mq::testing {

class AnimationFixture : public ::testing::Test {
protected:
    /// A clip that moves the object "box" along x from 0 to `x` over its length.
    ClipPtr clip(const std::string& name, float length, bool loop, float x = 0) {
        auto c = std::make_shared<AnimationClip>();
        c->name = name;
        c->length = length;
        c->loop = loop;
        c->positionKey("box", 0, Vec3(0), TangentMode::Linear);
        c->positionKey("box", length, Vec3(x, 0, 0), TangentMode::Linear);
        c->finish();
        clips_[name] = c;
        return c;
    }
    void add(ClipPtr c) { clips_[c->name] = std::move(c); }
    ControllerPtr controller(const std::string& xml) {
        return readController(xml, "test.controller.xml", [this](std::string_view n) -> ClipPtr {
            auto it = clips_.find(std::string(n));
            return it == clips_.end() ? nullptr : it->second;
        });
    }
    /// An object with a child "box" and an animator running the controller.
    Animator& animated(const std::string& xml) {
        Object& o = world.create("figure");
        world.create("box", &o);
        auto& a = o.addComponent<Animator>();
        a.setController(controller(xml));
        return a;
    }
    Object& box(Animator& a) { return *a.object().find("box"); }
    /// Runs frames of at most a quarter second (the clock caps one frame's scaled time at a third).
    void run(float seconds, int frames = 1) {
        frames = std::max(frames, static_cast<int>(std::ceil(seconds / kLongestFrame)));
        for (int i = 0; i < frames; ++i) world.frame(seconds / static_cast<float>(frames), false);
    }
    static constexpr float kLongestFrame = 0.25f;

    World world;
    AnimationSystem system{world};
    std::map<std::string, ClipPtr> clips_;
};

} // namespace mq::testing

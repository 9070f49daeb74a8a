#pragma once
// The plain shapes that the tools' scenes are made of (the ground, a pitch strip, a
// ball, a target): a box, a sphere or a flat plane of one colour, built when created.

#include "platform/core/component.h"
#include "platform/core/enum.h"

#include <string>

MQ_ENUM(ToolShape, Box, Sphere, Plane)

namespace tools {

class ToolMesh : public mq::Component {
public:
    ToolShape shape = ToolShape::Box;
    /// Metres: a box's size, a sphere's diameter (x), a plane's width and length (x, z).
    mq::Vec3 size{1};
    mq::Vec4 colour{1};
    bool lit = true;

    void onCreate() override;
    void describe(mq::Fields& f) override;
};

} // namespace tools

namespace tools {

/// Turns its object to look at a point when created (the tools' cameras).
class ToolLookAt : public mq::Component {
public:
    mq::Vec3 target{0};

    void onCreate() override;
    void describe(mq::Fields& f) override;
};

} // namespace tools

namespace tools {

/// A player figure under its object, with an animator (running a controller when one is named).
class ToolFigure : public mq::Component {
public:
    /// As the player figures name roles: Batsman, Bowler, Fielder, WicketKeeper, Umpire.
    std::string role = "Batsman";
    /// An animator controller by name ("tools/animation_test"); none when empty.
    std::string controller;

    void onCreate() override;
    void describe(mq::Fields& f) override;
};

} // namespace tools

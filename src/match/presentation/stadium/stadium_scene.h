#pragma once
// The stadium scenes: every venue and light of the scene list (and the nets) is one
// scene file, content/scenes/Stadium.xml, whose ground builds the parametric stadium for
// the scene it was loaded as. The match scene loads it beside itself.

#include "foundation/game_enums.h"
#include "platform/core/component.h"

/// Builds the ground of its scene under its own object, so that it goes with the scene.
class StadiumScene : public mq::Component {
public:
    SceneName scene = SceneName::Generic_Day;

    void onCreate() override;
    void describe(mq::Fields& f) override;
};

/// Registers the ground's components and a scene name for every venue and light.
void registerStadiumModule();

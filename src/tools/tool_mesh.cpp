/*
 * Three components that do their work once, in onCreate, from fields named in describe. One adds a
 * renderer with a generated mesh, one turns its object towards a point, and one builds a player
 * figure with an animator. They share no state and have no per-frame update.
 */
#include "tools/tool_mesh.h"

#include "match/presentation/players/national_kits.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/render/renderer.h"

namespace tools {

void ToolMesh::describe(mq::Fields& f) { MQ_FIELDS(f, shape, size, colour, lit); }

void ToolMesh::onCreate() {
    auto& r = object().addComponent<mq::MeshRenderer>();
    switch (shape) {
    case ToolShape::Box:
        r.mesh = std::make_shared<mq::Mesh>(mq::Mesh::box(size));
        break;
    case ToolShape::Sphere:
        // The field holds a diameter and the mesh takes a radius, so a size.x of 1 gives 0.5.
        r.mesh = std::make_shared<mq::Mesh>(mq::Mesh::sphere(size.x / 2));
        break;
    case ToolShape::Plane:
        r.mesh = std::make_shared<mq::Mesh>(mq::Mesh::plane({size.x, size.z}));
        break;
    }
    r.material = mq::Material::make(colour, lit);
}

} // namespace tools

namespace tools {

void ToolLookAt::describe(mq::Fields& f) { MQ_FIELDS(f, target); }

void ToolLookAt::onCreate() { object().lookAt(target); }

} // namespace tools

namespace tools {

void ToolFigure::describe(mq::Fields& f) { MQ_FIELDS(f, role, controller); }

void ToolFigure::onCreate() {
    mq::players::FigureLook look;
    // A name that matches no role is passed over, and the figure keeps the default role of
    // FigureLook.
    if (auto r = mq::enumFromName<mq::players::PlayerRole>(role)) look.role = *r;
    look.kit = mq::players::nationalKit(ExhibitionCountry::India);
    auto& figure = mq::players::PlayerFigure::build(world(), look, &object());
    auto& animator = figure.object().addComponent<mq::Animator>();
    // The animator is added either way. An empty name, or one that yields no controller, leaves it
    // without one.
    if (!controller.empty())
        if (auto c = mq::AnimationAssets::controller(controller)) animator.setController(c);
}

} // namespace tools

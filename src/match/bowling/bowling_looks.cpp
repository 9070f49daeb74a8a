/*
 * Builds the ball and the landing ring in code, as child objects made in onCreate. Radii and
 * colours are baked into the meshes there, so changing those fields later does not by itself alter
 * what is drawn. The leather can still change through SetLeather, which keeps the field, the mesh
 * and the glow in step.
 */
#include "match/bowling/bowling_looks.h"

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace match {

void MatchBallLook::onCreate() {
    mq::Object& body = world().create("BallMesh", &object());
    auto& shape = body.addComponent<mq::MeshRenderer>();
    shape.mesh = std::make_shared<mq::Mesh>(mq::Mesh::sphere(radius, 14, 10));
    shape.material = mq::Material::make(mq::Vec4(1));
    shape.minPixels = ballMinPixels;
    // Set before SetLeather, which returns early while body_ is empty and would leave the ball
    // without its leather colour.
    body_ = &shape;
    SetLeather(leather);
    // The seam: a thin pale band round the ball's equator.
    mq::Object& seamObject = world().create("Seam", &body);
    auto& band = seamObject.addComponent<mq::MeshRenderer>();
    // Two per cent wider than the ball (0.03672 m against 0.036 m), so that the band stands proud
    // of the leather instead of being buried in it.
    mq::Mesh ring = mq::Mesh::cylinder(radius * 1.02f, radius * 1.02f, radius * 0.18f, 20, false);
    ring.setColour(seam);
    band.mesh = std::make_shared<mq::Mesh>(std::move(ring));
    band.material = mq::Material::make(mq::Vec4(1));
    seamObject.setLocalEulerAngles({0, 0, 90});
}

// Before onCreate has run this only stores the colour, which onCreate then applies.
void MatchBallLook::SetLeather(const mq::Vec4& colour) {
    leather = colour;
    mq::MeshRenderer* shape = body_.get();
    if (!shape || !shape->mesh) return;
    // Recolours a copy, so that anything else holding the old mesh keeps its colours.
    auto mesh = std::make_shared<mq::Mesh>(*shape->mesh);
    mesh->setColour(colour);
    shape->mesh = std::move(mesh);
    // With the default leather and glow, the red channel gives off 0.80 * 0.35 = 0.28.
    shape->ownMaterial().emission = mq::Vec4(mq::Vec3(colour) * glow, 0);
}

void MatchBallLook::describe(mq::Fields& f) {
    f("radius", radius);
    f("ballMinPixels", ballMinPixels);
    f("glow", glow);
    f("leather", leather);
    f("seam", seam);
}

void PitchMarkerLook::onCreate() {
    mq::Object& disc = world().create("MarkerRing", &object());
    auto& shape = disc.addComponent<mq::MeshRenderer>();
    mq::Mesh ring = mq::Mesh::ring(inner, outer, 40);
    ring.setColour(colour);
    shape.mesh = std::make_shared<mq::Mesh>(std::move(ring));
    // Drawn over whatever stands between it and the camera: from behind the bowler's arm the
    // bowler and the umpire hide the length that the player is choosing.
    auto material = mq::Material::make(mq::Vec4(1), false);
    material->blend = mq::BlendMode::Transparent;
    material->depthTest = false;
    material->renderOrder = kOverPlayersOrder;
    shape.material = std::move(material);
    shape.castShadows = false;
    disc.setLocalPosition({0, lift, 0});
}

void PitchMarkerLook::describe(mq::Fields& f) {
    f("inner", inner);
    f("outer", outer);
    f("lift", lift);
    f("colour", colour);
}

} // namespace match

/*
 * Builds a small stage far from the rest of the scene and films it into a texture: a batsman and a
 * ball on a turntable, with a floor, a light and a camera around them. onCreate makes the whole
 * stage and keeps references to its parts; onStart then sets the idle animation going. The Update
 * methods work on those parts afterwards, changing colours in place without rebuilding the figure,
 * and do nothing when the art or the part is missing.
 */
#include "teams/screens/preview_player.h"

#include "match/bowling/bowling_looks.h"
#include "match/presentation/dressing/jersey_kit.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace {

constexpr const char* kController = "players/customization";
/// The figure's home, away from everything else of the scene.
constexpr mq::Vec3 kStage{0, 0, -3000};
/// A ball large enough to read beside the figure.
constexpr float kBallScale = 3;
/// The camera frames a standing batsman from in front (he faces +z) and a little to his left.
constexpr mq::Vec3 kCameraAt{0.9f, 1.2f, 4.3f};
constexpr mq::Vec3 kCameraLooksAt{0, 0.95f, 0};
constexpr float kFocalLength = 42;

} // namespace

void PlayerCustomizationHandler::describe(mq::Fields& f) {
    f("textureWidth", textureWidth);
    f("textureHeight", textureHeight);
}

void PlayerCustomizationHandler::onCreate() {
    mq::World& w = world();
    object().setPosition(kStage);

    mq::Object& table = w.create("Turntable", &object());
    turntable_ = &table;
    // Only the starting look: UpdateJerseyPattern later swaps the kit on this same figure.
    mq::players::FigureLook look;
    look.role = mq::players::PlayerRole::Batsman;
    look.kit = mq::players::nationalKit(ExhibitionCountry::India);
    look.headWear = mq::players::HeadWear::Cap;
    look.name = "Moraquil";
    look.number = "7";
    auto& figure = mq::players::PlayerFigure::build(w, look, &table);
    auto& animator = figure.object().addComponent<mq::Animator>();
    if (auto controller = mq::AnimationAssets::controller(kController)) animator.setController(controller);
    batsmanBatsman = &animator;
    // Clothes and skin are one and the same object, and figure() relies on clothes to find the
    // PlayerFigure component.
    clothes = &figure.object();
    skin = &figure.object();
    batRend = figure.bat();

    mq::Object& ball = w.create("Ball", &table);
    // The height is scaled with the size, 0.036 * 3 = 0.108, so a change of kBallScale moves both
    // together.
    ball.setLocalPosition({0.45f, 0.036f * kBallScale, 0.35f});
    ball.setLocalScale(mq::Vec3(kBallScale));
    ball.addComponent<match::MatchBallLook>();
    ballRend = &ball;

    // Floor, light and camera hang from this object rather than from the turntable, so they stay
    // put while the figure and the ball turn.
    mq::Object& floor = w.create("Floor", &object());
    auto& plinth = floor.addComponent<mq::MeshRenderer>();
    mq::Mesh disc = mq::Mesh::cylinder(1.1f, 1.1f, 0.04f, 40, true);
    disc.setColour({0.09f, 0.15f, 0.30f, 1});
    plinth.mesh = std::make_shared<mq::Mesh>(std::move(disc));
    plinth.material = mq::Material::make(mq::Vec4(1));
    plinth.castShadows = false;
    floor.setLocalPosition({0, -0.02f, 0});

    mq::Object& sun = w.create("Light", &object());
    sun.setEulerAngles({40, 160, 0});
    auto& light = sun.addComponent<mq::Light>();
    light.intensity = 1.1f;
    light.castShadows = false;

    mq::Object& eye = w.create("Camera", &object());
    eye.setLocalPosition(kCameraAt);
    // The position above is local to this object, but the target is in scene coordinates: kStage
    // plus kCameraLooksAt gives (0, 0.95, -3000).
    eye.lookAt(kStage + kCameraLooksAt);
    auto& cam = eye.addComponent<mq::Camera>();
    cam.setFocalLength(kFocalLength);
    cam.clear = mq::Camera::Clear::Colour;
    cam.background = {0.043f, 0.082f, 0.188f, 1};
    texture_ = mq::Texture::renderTarget(textureWidth, textureHeight);
    cam.targetTexture = texture_;
    camera = &cam;
    // The camera starts switched off; whoever shows the texture has to activate this object to get
    // a picture.
    eye.setActive(false);
}

void PlayerCustomizationHandler::onStart() {
    if (batsmanBatsman) batsmanBatsman->play(kIdleState);
}

mq::Object* PlayerCustomizationHandler::turntable() const { return turntable_.get(); }

mq::players::PlayerFigure* PlayerCustomizationHandler::figure() const {
    return clothes ? clothes->getComponent<mq::players::PlayerFigure>() : nullptr;
}

// The pointer's type is not checked: it must be null or point to a match::JerseyArtKit.
void PlayerCustomizationHandler::UpdateJerseyPattern(const void* jerseyKit) {
    const auto* art = static_cast<const match::JerseyArtKit*>(jerseyKit);
    if (auto* f = figure(); f && art) f->setKit(art->kit);
}

void PlayerCustomizationHandler::UpdateBatPattern(const std::string& address) {
    // A bat's picture is its wood, then its sticker: the blade and the grip take them.
    const auto* art = match::findArtKit(address);
    if (auto* f = figure(); f && art) f->setBatColours(art->kit.primary, art->kit.secondary);
}

void PlayerCustomizationHandler::UpdateBallPattern(const std::string& address) {
    const auto* art = match::findArtKit(address);
    if (!art || !ballRend) return;
    if (auto* look = ballRend->getComponent<match::MatchBallLook>()) look->SetLeather(art->kit.primary);
}

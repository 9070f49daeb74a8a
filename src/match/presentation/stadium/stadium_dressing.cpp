/*
 * Runs a stadium's dressing from two sources: per-frame or per-step updates, and match events
 * subscribed to in onEnable. The lights are gathered into a list at start, and both the per-frame
 * camera check and the camera mode event then switch among that list. Boards and sheet animations
 * work by shifting texture offsets, the boards in fixed steps and the sheets in coroutines that
 * update can start again. Flag requests by country or cup side are resolved to a texture and end
 * in one shared setter.
 */
#include "match/presentation/stadium/stadium_dressing.h"

#include "match/engine/match_actions.h"
#include "match/presentation/stadium/content_file.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/render_module.h"
#include "platform/render/renderer.h"
#include "platform/scene/assets.h"

#include <algorithm>
#include <cctype>

namespace match {

namespace {
/// A direction laid flat on the ground.
mq::Vec3 flat(mq::Vec3 v) { return {v.x, 0, v.z}; }
// Larger than any angle between two directions, so the first live light compared always replaces
// it.
constexpr float kNoAngle = 360;
} // namespace

// The function-local static is built on the first call, so listeners and raisers share one event
// whichever comes first.
mq::StaticEvent<Constants::ControlModeType>& DirectionalLightSetting::OnCameraModeClicked() {
    static mq::StaticEvent<Constants::ControlModeType> event;
    return event;
}

void DirectionalLightSetting::onEnable() {
    listen(OnCameraModeClicked(), [this](Constants::ControlModeType mode) { onCameraModeClicked(mode); });
}

// Everything goes dark before the group is chosen, so a time without a group leaves currentLights
// empty and no light on. A child without a light is skipped, so indices in currentLights can
// differ from child indices.
void DirectionalLightSetting::onStart() {
    DisableAllLights();
    currentLights.clear();
    mq::Object* group = time == StadiumTime::DAY     ? dayLights.get()
                        : time == StadiumTime::NIGHT ? nightLights.get()
                        : time == StadiumTime::RAINY ? rainyLights.get()
                                                     : nullptr;
    if (!group) return;
    group->setActive(true);
    for (int i = 0; i < 3 && i < group->childCount(); ++i)
        if (auto* light = group->child(i)->getComponent<mq::Light>()) {
            light->setEnabled(true);
            currentLights.emplace_back(light);
        }
}

void DirectionalLightSetting::DisableAllLights() {
    for (auto* group : {dayLights.get(), nightLights.get(), rainyLights.get()})
        if (group)
            for (auto* child : group->children())
                if (auto* light = child->getComponent<mq::Light>()) light->setEnabled(false);
}

void DirectionalLightSetting::lateUpdate() {
    // The countdown starts at 0, so the first frame searches at once; after a miss the next look
    // comes half a second later. Once the camera is found, the short circuit stops both countdown
    // and search.
    if (!isCutsceneCameraFound && (cutsceneCameraSearchIn -= world().clock().deltaTime()) <= 0) {
        cutsceneCameraSearchIn = kCutsceneCameraSearchSeconds;
        if (auto* found = world().find(kCutsceneCameraName))
            if (auto* camera = found->getComponent<mq::Camera>()) {
                cutsceneCamera = camera;
                gameCameras.emplace_back(camera);
                isCutsceneCameraFound = true;
            }
    }
    // The last enabled camera in the list wins. The cut-scene camera is appended at the end, so it
    // takes precedence over those listed before it. With none enabled, the lights stay as they
    // are.
    const mq::Camera* active = nullptr;
    for (auto& c : gameCameras)
        if (c && c->isActiveAndEnabled()) active = c.get();
    if (active) ToggleLight(*active);
}

void DirectionalLightSetting::ToggleLight(const mq::Camera& camera) {
    mq::Vec3 look = flat(camera.object().forward());
    float best = kNoAngle;
    mq::Light* chosen = nullptr;
    for (auto& light : currentLights) {
        if (!light) continue;
        float a = mq::angle(flat(light->object().forward()), look);
        if (a < best) best = a, chosen = light.get();
    }
    // A second pass is needed because the nearest light is known only after all have been
    // compared; on a tie the earlier one stays.
    for (auto& light : currentLights)
        if (light) light->setEnabled(light.get() == chosen);
}

// PRO keeps the second gathered light, other modes the first. The choice lasts until a lateUpdate
// finds an enabled camera and picks by direction again.
void DirectionalLightSetting::onCameraModeClicked(Constants::ControlModeType mode) {
    DisableAllLights();
    std::size_t keep = mode == Constants::ControlModeType::PRO ? 1 : 0;
    if (keep < currentLights.size() && currentLights[keep]) currentLights[keep]->setEnabled(true);
}

void StadiumAdsAnimation::step() {
    if (!adsMaterial) return;
    // At -1 the time stays 0, which is still greater than the delay, so the direction flips on
    // every step.
    if (timeDelay != -1) time += mq::Clock::kFixedStep;
    if (time > timeDelay) {
        time = 0;
        // The current offset becomes the base of the next scroll, so each move continues from
        // where the last one stopped.
        materialXPosition = adsMaterial->textureOffset.x;
        materialYPosition = adsMaterial->textureOffset.y;
        UpdateAnimState();
    }
    mq::Vec2& offset = adsMaterial->textureOffset;
    if (scrollingMode == Scrolling::LEFT) {
        // With the defaults each step adds 0.1 * 0.5 = 0.05, so half a sheet takes about ten
        // steps; the else branch then pins the offset, removing rounding drift, and holds it until
        // the next flip.
        if (offset.x < materialXPosition + UVOffset.x)
            offset.x += speed * UVOffset.x;
        else
            offset.x = materialXPosition + 0.5f;
    } else if (scrollingMode == Scrolling::UP) {
        if (offset.y < materialYPosition + UVOffset.y)
            offset.y += UVOffset.y * speed;
        else
            offset.y = materialYPosition + UVOffset.y;
    }
}

void StadiumAdsAnimation::UpdateAnimState() {
    scrollingMode = scrollingMode == Scrolling::LEFT ? Scrolling::UP : Scrolling::LEFT;
}

// Missing objects still add a null entry, keeping both lists index-aligned; the play loops
// therefore test each one.
void StadiumConfettiVFX::collect() {
    particleSystems.clear();
    for (auto& o : particleObjects)
        particleSystems.emplace_back(o ? o->getComponentInChildren<mq::ParticleSystem>(true) : nullptr);
}

void StadiumConfettiVFX::onEnable() {
    listen(ActionGameDecision::onFourSixEvent(), [this](GameEvents e) {
        onFourSix(e == GameEvents::SIX ? 6 : e == GameEvents::FOUR ? 4 : 0);
    });
    listen(ActionGameDecision::onChellangeComplete(), [this] { onChellangeComplete(); });
}

void StadiumConfettiVFX::onFourSix(int boundaryRuns) {
    if (boundaryRuns != 4 && boundaryRuns != 6) return;
    for (auto& p : particleSystems)
        if (p) p->play();
}

void StadiumConfettiVFX::onChellangeComplete() {
    for (auto& p : particleSystems)
        if (p) {
            // Nothing in this class clears loop again, so bursts for later boundaries loop too.
            p->loop = true;
            p->play();
        }
}

void StadiumFlag::onEnable() {
    listen(ActionGameDecision::UpdateCountryFlag(), [this](Countries c) { UpdateCountryFlag(c); });
    listen(ActionGameDecision::UpdateVAZFlag(), [this](VAZTeams t) { UpdateVAZFlag(t); });
    listen(ActionGameDecision::EnableFlags(), [this](bool on) { EnableFlags(on); });
}

void StadiumFlag::EnableFlags(bool on) {
    if (flagParent) flagParent->setActive(on);
}

namespace {
// Gives null for an empty name or an unknown asset, which the setter passes on as no texture.
std::shared_ptr<mq::Texture> textureNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    const auto* asset = mq::Assets::shared().find<mq::TextureAsset>(name);
    return asset ? asset->texture : nullptr;
}
} // namespace

void StadiumFlag::UpdateCountryFlag(Countries country) {
    std::string name(mq::enumName(country));
    // Taking unsigned char matters: toupper is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    setFlagTexture(textureNamed(kCountryTextures + name));
}

void StadiumFlag::UpdateVAZFlag(VAZTeams team) {
    // The table is read once, on first use, and kept for later calls. It is filled through a
    // non-const pointer before being stored as const.
    if (!teamDataContainer) {
        auto data = std::make_shared<model::VAZTeamDataContainer>();
        ContentFile(mq::Assets::shared().root() / kTeamDataFile).read(*data);
        teamDataContainer = std::move(data);
    }
    setFlagTexture(textureNamed(teamDataContainer->GetFlagTexture(team).value_or(std::string())));
}

void StadiumFlag::setFlagTexture(std::shared_ptr<mq::Texture> texture) {
    for (auto& r : flagRenderers)
        if (r && r->material) {
            r->material->texture = texture;
            // Back to all ones, so a colour left by setFlagColour does not stay on the new flag.
            r->material->colour = mq::Vec4(1);
        }
}

void StadiumFlag::setFlagColour(const mq::Vec4& colour) {
    for (auto& r : flagRenderers)
        if (r && r->material) r->material->colour = colour;
}

void UVAnimation::onStart() {
    if (!_renderer) _renderer = get<mq::MeshRenderer>();
    run(begin());
}

// The offsets are the size of one cell: 4 columns give 0.25. textureMatrix must be set before this
// delay ends.
mq::Task UVAnimation::begin() {
    co_await mq::seconds(world().random().range(minStartDelay, maxStartDelay));
    animate = true;
    _xOffset = 1 / textureMatrix.x;
    _yOffset = 1 / textureMatrix.y;
    run(frames());
}

void UVAnimation::update() {
    // A positive _xOffset shows that begin has finished, so this cannot start a second loop during
    // the first delay. Setting animate before run prevents another start next frame.
    if (!animate && animateCrowd && _xOffset > 0) {
        animate = true;
        run(frames());
    }
}

// Waits a random delay of its own, so the first start comes after two delays, 0.5 + 0.5 seconds by
// default. Rows and columns must both be at least 1, because the endless loop yields only inside
// the inner one.
mq::Task UVAnimation::frames() {
    co_await mq::seconds(world().random().range(minStartDelay, maxStartDelay));
    int rows = static_cast<int>(textureMatrix.y), columns = static_cast<int>(textureMatrix.x);
    while (true) {
        // Checked once per pass of the sheet, so switching animateCrowd off lets the current pass
        // finish. Clearing animate lets update restart it later.
        if (!_renderer || !animateCrowd) {
            animate = false;
            co_return;
        }
        mq::Vec2 offset(0);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                _renderer->ownMaterial().setTextureOffset(offset);
                co_await mq::seconds(timeBetweenFrames);
                // For 4 columns and 2 rows, x runs 0, 0.25, 0.5, 0.75 and wraps to 0, then y goes
                // from 0 to -0.5 and wraps at -1.
                offset.x += _xOffset;
                if (offset.x >= 1) offset.x = 0;
            }
            offset.y -= _yOffset;
            if (offset.y <= -1) offset.y = 0;
        }
    }
}

// Scaling by deltaTime keeps the speed independent of frame rate: 2 m/s over a 0.5 s frame moves 1
// m.
void Movement::update() { object().setPosition(object().position() + movementVector * world().clock().deltaTime()); }

} // namespace match

/*
 * Sets up shadows and ambient light from a few plain inputs: scene name, time of day and graphics
 * level. The light setter picks a direction by scene name and writes it with a colour into
 * materials held by the container, so whatever draws with those materials shares the result. The
 * handler switches a player's shadow objects on and off, while the follower repositions its own
 * object under its root after each update. Ambient colours go straight into the current
 * environment.
 */
#include "match/presentation/stadium/stadium_shadows.h"

#include "platform/render/light.h"
#include "platform/render/material.h"

namespace match {

namespace {

constexpr int kHigh = 2, kUltra = 3;

// The direction is written as given, without normalising: {0.4, -1, 0.3} goes out as those three
// floats.
void write(mq::Material& m, const mq::Vec3& direction, const mq::Vec4& colour) {
    m.setFloat("_DirectionRotX", direction.x);
    m.setFloat("_DirectionRotY", direction.y);
    m.setFloat("_DirectionRotZ", direction.z);
    m.setColour("_ShadowColor", colour);
}

} // namespace

// Runs once from onStart, so a later change of stadium, time or level reaches the materials only
// when this is called again.
void StadiumLightSetter::apply() {
    if (!shadowContainer) return;
    const ShadowContainer& c = *shadowContainer;
    // The night set at high graphics whatever the time, and at ultra only by night.
    bool nightSet = graphicsLevel == kHigh || (graphicsLevel == kUltra && time != StadiumTime::DAY);
    // Rain counts as night here: level 3 with RAINY takes this branch, level 3 with DAY does not.
    if (nightSet) {
        const std::vector<mq::Vec3>* directions = nullptr;
        switch (stadiumName) {
        case SceneName::mel_bake_Night:
            directions = &c.melboneVectorNightArr;
            break;
        case SceneName::Wankhede_Night:
            directions = &c.wankhedeVectorNightArr;
            break;
        case SceneName::LORDS_BAKE_Night:
            directions = &c.lordsVectorNightArr;
            break;
        case SceneName::PUNE_Night_REVISED:
            directions = &c.puneVectorNightArr;
            break;
        default:
            return;
        }
        // Directions and materials pair up by index and the shorter list sets the end: four
        // directions with three materials write three. An empty material slot is skipped without
        // shifting the later pairs.
        for (std::size_t i = 0; i < directions->size() && i < c.nightHightGraphicsShadowMat.size(); ++i)
            if (c.nightHightGraphicsShadowMat[i])
                write(*c.nightHightGraphicsShadowMat[i], (*directions)[i], c.nightShadowColorHighGraphics);
        return;
    }
    const mq::Vec3* direction = nullptr;
    switch (stadiumName) {
    case SceneName::mel_bake:
        direction = &c.melboneVector;
        break;
    case SceneName::mel_bake_Night:
        direction = &c.melboneVectorNight;
        break;
    case SceneName::Wankhede_Day:
        direction = &c.wankhedeVector;
        break;
    case SceneName::Wankhede_Night:
        direction = &c.wankhedeVectorNight;
        break;
    case SceneName::LORDS_BAKE:
        direction = &c.lordsVector;
        break;
    case SceneName::LORDS_BAKE_Night:
        direction = &c.lordsVectorNight;
        break;
    case SceneName::PUNE_DAY_REVISED:
        direction = &c.puneVector;
        break;
    case SceneName::PUNE_Night_REVISED:
        direction = &c.puneVectorNight;
        break;
    default:
        return;
    }
    // The direction follows the scene name but the colour follows the time, so the two fields must
    // agree.
    if (c.commonShadowMat)
        write(*c.commonShadowMat, *direction, time == StadiumTime::DAY ? c.dayShadowColor : c.nightShadowColor);
}

void ShadowHandler::onStart() {
    DisableAllShadows();
    if (otherShadow) otherShadow->setActive(true);
    if (blobShadow) blobShadow->setActive(true);
}

void ShadowHandler::DisableAllShadows() {
    for (auto* o : {blobShadow.get(), crossShadow.get(), otherShadow.get()})
        if (o) o->setActive(false);
}

// Only switches objects on. To change from one kind to another, call DisableAllShadows first, or
// the earlier shadow stays visible beside the new one.
void ShadowHandler::ToggleShadows() {
    auto show = [](mq::Ref<mq::Object>& o) {
        if (o) o->setActive(true);
    };
    switch (time) {
    case StadiumTime::RAINY:
        show(blobShadow);
        break;
    case StadiumTime::NIGHT:
        show(crossShadow);
        show(blobShadow);
        break;
    case StadiumTime::DAY:
        // By day levels 2 and 3 show otherShadow, levels 0 and 1 the blob.
        show(graphicsLevel >= kHigh ? otherShadow : blobShadow);
        break;
    default:
        break;
    }
}

void ShadowFollow::lateUpdate() {
    if (!root) return;
    mq::Vec3 p = root->position();
    // The height ignores the root's own: a root at y 0.8 still leaves the shadow at 0.01.
    object().setPosition({p.x, kLift, p.z});
    object().setRotation(mq::kIdentity);
}

void StadiumLightmapUpdator::UdpateEnviromentLighting(const SkyboxColorValue& colours) {
    auto& env = mq::Environment::current();
    env.ambientEquator = colours.equatorColor;
    env.ambientGround = colours.groundColor;
    env.ambientSky = colours.skyboxColor;
}

} // namespace match

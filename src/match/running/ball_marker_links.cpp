/*
 * Dresses the ball's two marker sprites and passes match events on to the BallBoundSystem that
 * holds them. onCreate finds that system, gives both sprites a ring drawn in code and hides them,
 * and builds the coloured material for a played shot; onEnable forwards the sub-state, fielder and
 * keeper events; lateUpdate pins the ground sprite under the ball. Without a BallBoundSystem on
 * the object all of it does nothing.
 */
#include "match/running/ball_marker_links.h"

#include "match/engine/state_machine.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/presentation/stadium/match_effects.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/billboards.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

#include <cmath>
#include <vector>

namespace match {

namespace {

constexpr int kRingTexels = 64;
/// The ring's inner and outer radius, and the width of its dark rims, as shares of the
/// sprite's half-width: the rims part it from a pale sky or a bright crowd.
constexpr float kRingInner = 0.5f, kRingOuter = 0.95f, kRim = 0.09f;
constexpr float kRimShade = 0.12f;

/// A white ring with dark rims and soft edges on a clear square.
std::shared_ptr<mq::Texture> ringTexture() {
    static std::shared_ptr<mq::Texture> ring;
    if (ring) return ring;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kRingTexels * kRingTexels * 4), 0);
    const float edge = 1.5f / kRingTexels;
    for (int y = 0; y < kRingTexels; ++y)
        for (int x = 0; x < kRingTexels; ++x) {
            const float u = (x + 0.5f) / kRingTexels * 2 - 1, v = (y + 0.5f) / kRingTexels * 2 - 1;
            const float r = std::sqrt(u * u + v * v);
            // Product of two ramps, one rising at the inner radius and one falling at the outer,
            // each 1.5/64 = 0.023 wide and at one half on the radius itself. It becomes the alpha;
            // core is the same band drawn in by the rim, from 0.59 to 0.86, and becomes the
            // brightness.
            const float inside =
                mq::clamp01((r - kRingInner) / edge + 0.5f) * mq::clamp01((kRingOuter - r) / edge + 0.5f);
            const float core =
                mq::clamp01((r - kRingInner - kRim) / edge + 0.5f) * mq::clamp01((kRingOuter - kRim - r) / edge + 0.5f);
            // Where core is 0 the shade is 0.12 * 255 + 0.5, cut to 31; that covers the clear
            // texels too, so filtering at the edge mixes in dark and not white.
            const auto shade = static_cast<std::uint8_t>(mq::lerp(kRimShade, 1.f, core) * 255 + 0.5f);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * kRingTexels + x) * 4)];
            p[0] = p[1] = p[2] = shade;
            p[3] = static_cast<std::uint8_t>(inside * 255 + 0.5f);
        }
    ring = mq::Texture::fromPixels(kRingTexels, kRingTexels, std::move(px));
    ring->setFilter(mq::Texture::Filter::Mipmap);
    return ring;
}

MarkerFielderState markerState(const FielderScript& fielder) {
    switch (fielder.GetCurrentFiederState()) {
    case FielderScript::FIELDERSTATE::FOR_CATCH:
        return MarkerFielderState::FOR_CATCH;
    case FielderScript::FIELDERSTATE::THROW:
        return MarkerFielderState::THROW;
    default:
        return MarkerFielderState::OTHER;
    }
}

} // namespace

void BallMarkerLinks::onCreate() {
    markers_ = object().getComponent<BallBoundSystem>();
    if (!markers_) return;
    for (auto* sprite : {markers_->_ballBound.get(), markers_->_ballGroundBound.get()}) {
        if (!sprite) continue;
        sprite->setTexture(ringTexture());
        sprite->colour.a = 0;
        sprite->object().setLocalScale(mq::Vec3(0));
    }
    // A clone, since colouring the default material itself would tint whatever else draws with it.
    // shotColour is copied now, so a later change to it does not reach the marker.
    auto red = mq::defaultBillboardMaterial()->clone();
    red->name = "ball marker, shot played";
    red->colour = shotColour;
    markers_->redBound = std::move(red);
}

void BallMarkerLinks::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState current) {
        if (markers_) markers_->onSubStateChanged(current);
    });
    auto fielder = [this](FielderScript* f) {
        if (markers_ && f) markers_->onFielderEvent(markerState(*f));
    };
    listen(FielderScript::OnFielderCollectingBallEvent(), fielder);
    listen(FielderScript::OnFielderThrowEvent(), fielder);
    listen(WicketKeeperScript::OnKeeperThrowCatchEvent(), [this] {
        if (markers_) markers_->onKeeperThrowCatch();
    });
}

void BallMarkerLinks::lateUpdate() {
    if (!markers_ || !markers_->_ballBound || !markers_->_ballGroundBound) return;
    const mq::Object* ball = markers_->_ballBound->object().parent();
    if (!ball) return;
    const mq::Vec3 at = ball->position();
    // Height is replaced, not followed: a ball at (4, 6, -20) puts the marker at (4, 0.03, -20)
    // with the default lift.
    markers_->_ballGroundBound->object().setPosition({at.x, groundLift, at.z});
}

void BallMarkerLinks::describe(mq::Fields& f) {
    f("groundLift", groundLift);
    f("shotColour", shotColour);
}

} // namespace match

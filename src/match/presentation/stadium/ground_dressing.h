#pragma once
// Dressing the ground for a match once the stadium stands: the outfield texture on the
// day and night outfield materials, and the texture of the chosen pitch on the pitch
// material of the time of day.

#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Material;
class Texture;
} // namespace mq

namespace match {

struct PitchTextures {
    std::string name;
    PitchType pitchType = PitchType::GREEN;
    std::shared_ptr<mq::Texture> pithchTexture;
};

/// The colour of one pitch at one stadium.
struct PitchColor {
    std::string name;
    PitchType pitchType = PitchType::GREEN;
    mq::Vec4 color{1};
};

/// The ground materials of one stadium, by day and by night, and the colour of each pitch there.
struct StadiumLightmap {
    std::string name;
    StadiumType stadiumType = StadiumType::GENERIC;
    std::shared_ptr<mq::Material> groundPitchMaterial, groundMaterial, nightGroundPitchMaterial, nightGroundMaterial;
    std::vector<PitchColor> pitchColors;
};

/// The pitch and outfield textures, and the ground materials of the stadiums.
struct PitchTextureContainer {
    static constexpr const char* kMissingStadium = "Stadium Not Found In Pitchcontainer Plz update Texture";

    std::vector<PitchTextures> pitchTextureContainer;
    std::shared_ptr<mq::Texture> _GroundMainTexture;
    std::vector<StadiumLightmap> stadiumTextureContainer;

    /// Dresses the ground of a stadium (Dharamshala's when the stadium has no row) with the
    /// outfield texture and the pitch's texture on the pitch material of the time of day.
    void UpdatePitchColor(StadiumType stadium, PitchType pitch, StadiumTime time) const;
    /// The texture of the first row of a pitch type; null when there is none.
    std::shared_ptr<mq::Texture> GetTexture(PitchType pitch) const;
    /// The colour of a pitch type at a stadium (its first rows); white when it has none.
    mq::Vec4 GetColor(StadiumType stadium, PitchType pitch) const;
};

/// Dresses the ground when the stadium starts, and the two sides' flags when the kit asks.
class GroundTextureUpdater : public mq::Component {
public:
    std::shared_ptr<const PitchTextureContainer> pitchTextures;
    std::shared_ptr<mq::Material> _userflagMaterialAsset, _opponentflagMaterialAsset;
    StadiumType stadiumType = StadiumType::GENERIC;
    PitchType pitchType = PitchType::GREEN;
    StadiumTime time = StadiumTime::DAY;

    void onStart() override;
    /// Either texture may be absent: that side's flag is left as it is.
    void UpdateFlag(std::shared_ptr<mq::Texture> myTexture, std::shared_ptr<mq::Texture> oppTexture);
};

} // namespace match

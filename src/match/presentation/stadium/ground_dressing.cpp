/*
 * Puts textures on the shared ground and flag materials. The container finds a stadium's row by
 * linear search, the first match winning, and writes to the materials that row points at; the
 * updater component calls it once on start with its own stadium, pitch and time, which must
 * therefore be set before then. Flags are changed separately, on request.
 */
#include "match/presentation/stadium/ground_dressing.h"

#include "platform/core/log.h"
#include "platform/render/material.h"

namespace match {

std::shared_ptr<mq::Texture> PitchTextureContainer::GetTexture(PitchType pitch) const {
    for (const auto& row : pitchTextureContainer)
        if (row.pitchType == pitch) return row.pithchTexture;
    return nullptr;
}

mq::Vec4 PitchTextureContainer::GetColor(StadiumType stadium, PitchType pitch) const {
    for (const auto& row : stadiumTextureContainer)
        if (row.stadiumType == stadium) {
            for (const auto& colour : row.pitchColors)
                if (colour.pitchType == pitch) return colour.color;
            break;
        }
    return mq::Vec4(1);
}

// Const covers the tables only: the materials are reached through shared pointers, so everything
// else that uses them sees the new textures.
void PitchTextureContainer::UpdatePitchColor(StadiumType stadium, PitchType pitch, StadiumTime time) const {
    auto rowOf = [&](StadiumType type) -> const StadiumLightmap* {
        for (const auto& row : stadiumTextureContainer)
            if (row.stadiumType == type) return &row;
        return nullptr;
    };
    const StadiumLightmap* row = rowOf(stadium);
    // A row without a day outfield material counts as missing, even for a night match. The
    // fallback row is not held to that, hence the null checks on each material below.
    if (!row || !row->groundMaterial) {
        mq::log::error("{}", kMissingStadium);
        row = rowOf(StadiumType::DHARAMSHALA);
    }
    if (!row) return;
    for (const auto& ground : {row->groundMaterial, row->nightGroundMaterial})
        if (ground) ground->texture = _GroundMainTexture;
    // Both outfields are dressed whatever the time, but only one pitch material; any time other
    // than DAY takes the night one.
    const auto& pitchMaterial = time == StadiumTime::DAY ? row->groundPitchMaterial : row->nightGroundPitchMaterial;
    if (pitchMaterial) pitchMaterial->texture = GetTexture(pitch);
}

void GroundTextureUpdater::onStart() {
    mq::log::info("Constants.stadiumType {}", mq::enumName(stadiumType));
    if (pitchTextures) pitchTextures->UpdatePitchColor(stadiumType, pitchType, time);
}

void GroundTextureUpdater::UpdateFlag(std::shared_ptr<mq::Texture> myTexture, std::shared_ptr<mq::Texture> oppTexture) {
    // A flag's picture is shown as it is, untinted by the cloth's own colour.
    auto put = [](const std::shared_ptr<mq::Material>& flag, std::shared_ptr<mq::Texture> texture) {
        if (!texture || !flag) return;
        flag->texture = std::move(texture);
        flag->colour = mq::Vec4(1);
    };
    put(_userflagMaterialAsset, std::move(myTexture));
    put(_opponentflagMaterialAsset, std::move(oppTexture));
}

} // namespace match

#pragma once
// The pictures of the ground, painted in code at load: mown grass, the pitch in its three
// conditions, the crowd's sprite sheet, the boards' messages and the nets' mesh. Each is
// made once per process and shared.

#include "foundation/game_enums.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Texture;
}

namespace match {

/// Grass with two mown stripes across one tile (tile it to stripe the outfield); `wet` darkens it.
std::shared_ptr<mq::Texture> grassTexture(bool wet);
/// The pitch strip from end to end (v along the pitch): green, dry and cracked, or dusty.
std::shared_ptr<mq::Texture> pitchTexture(PitchType pitch);
/// Spectators on a sheet of two columns by four rows (see CrowdAnimation for the frames);
/// white shirts, to be tinted per card. The top row, left, is the resting frame.
std::shared_ptr<mq::Texture> crowdSheet();
/// Two columns by four rows of board messages, light letters on a dark ground.
std::shared_ptr<mq::Texture> boardSheet(const std::vector<std::string>& messages);
/// A square of netting: thin light cords on transparency.
std::shared_ptr<mq::Texture> netTexture();
/// The game's mark for the logo wipe: the letters on a gold bar.
std::shared_ptr<mq::Texture> logoTexture();

} // namespace match

#pragma once
// The pictures of the ground, painted in code at load: mown grass, the pitch in its three
// conditions, the crowd's sprite sheet, the boards' messages and the nets' mesh. Each is
// made once per process and shared. The logo of the wipe alone is a picture in the content.

#include "foundation/game_enums.h"
#include "platform/core/enum.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Texture;
}

namespace match {

/// How a ground's outfield is mown: stripes along the pitch or across it, a chequer of both,
/// or rings round the middle.
MQ_ENUM(Mowing, STRIPES, ACROSS, CHECKS, RINGS)

/// Grass with two mown stripes across one tile (tile it to stripe the outfield), or with
/// `checks` a chequer of two by two; `wet` darkens it.
std::shared_ptr<mq::Texture> grassTexture(bool wet, bool checks = false);
/// The pitch strip from end to end (v along the pitch): green, dry and cracked, or dusty.
std::shared_ptr<mq::Texture> pitchTexture(PitchType pitch);
/// Spectators on a sheet of two columns by four rows (see CrowdAnimation for the frames);
/// white shirts, to be tinted per card. The top row, left, is the resting frame.
std::shared_ptr<mq::Texture> crowdSheet();
/// How many messages the boards' sheet holds.
inline constexpr std::size_t kBoardMessages = 8;
/// Two columns by four rows of board messages, light letters on a dark ground; fewer messages
/// than the sheet holds come round again.
std::shared_ptr<mq::Texture> boardSheet(const std::vector<std::string>& messages);
/// A square of netting: thin light cords on transparency.
std::shared_ptr<mq::Texture> netTexture();
/// The game's logo for the logo wipe (content/textures/effects/game_logo.svg): the gold ball and
/// the name in the heading face, on transparency, four times as wide as it is tall.
inline constexpr const char* kGameLogo = "effects/game_logo";
std::shared_ptr<mq::Texture> logoTexture();

} // namespace match

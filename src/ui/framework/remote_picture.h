#pragma once
// A player's picture fetched from its address and shown over an image's own sprite.

#include "platform/core/handle.h"

#include <memory>
#include <string>

namespace mq {
class Image;
class Lifetime;
class Sprite;
} // namespace mq

/// Sends for the picture at `address` and shows it over the image's sprite once it has
/// arrived and decoded. A picture that fails to arrive or to decode shows `fallback` in its
/// place, when there is one; otherwise the image keeps what it shows. A reply that comes
/// after `owner` or the image is gone changes nothing. Without a network nothing is sent.
void showRemotePicture(mq::Ref<mq::Image> image, const std::string& address, std::shared_ptr<mq::Sprite> fallback,
                       const mq::Lifetime& owner);

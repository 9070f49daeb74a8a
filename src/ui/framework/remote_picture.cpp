/*
 * Sends one request and settles the image from its reply. The callback holds a checked reference
 * to the image and its own share of the fallback, so neither needs the caller's frame.
 */
#include "ui/framework/remote_picture.h"

#include "platform/net/http_client.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

#include <cstdint>

void showRemotePicture(mq::Ref<mq::Image> image, const std::string& address, std::shared_ptr<mq::Sprite> fallback,
                       const mq::Lifetime& owner) {
    if (!image || address.empty() || !mq::HttpClient::exists()) return;
    mq::HttpRequest request;
    request.url = address;
    mq::HttpClient::current().send(
        std::move(request),
        [image, fallback = std::move(fallback)](const mq::HttpResponse& reply) {
            if (!image) return;
            std::shared_ptr<mq::Texture> texture;
            // A network error, a status such as 404, an empty body or undecodable bytes leave the
            // texture null, so they share the fallback branch below.
            if (!reply.networkError && reply.status == 200 && !reply.body.empty())
                texture =
                    mq::Texture::decode(reinterpret_cast<const std::uint8_t*>(reply.body.data()), reply.body.size());
            if (texture)
                image->setOverrideSprite(mq::Sprite::of(texture));
            else if (fallback)
                image->setOverrideSprite(fallback);
        },
        &owner);
}

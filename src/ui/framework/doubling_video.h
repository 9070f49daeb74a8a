#pragma once
// The rewarded video that a result screen offers to double its reward.

#include "platform/core/handle.h"

#include <functional>
#include <string>

namespace mq {
class Template;
}
class BackendRequests;
class Popup;

/// Offline, the connection popup says so and nothing is shown. Otherwise the tap is
/// reported, and a rewarded video of `placement` plays if there is one: `watched` runs once
/// it is over (the caller ties it to its own lifetime). With none, `noAdPopup`'s notice
/// opens over the requests' holder, held in `open` until it is answered. True when a video
/// was asked for.
bool OfferDoublingVideo(BackendRequests& requests, const std::string& placement, const mq::Template* noAdPopup,
                        mq::Ref<Popup>& open, std::function<void()> watched);

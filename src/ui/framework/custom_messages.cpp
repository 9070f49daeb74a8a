/*
 * Looks up confirmation popup texts by location in a table parsed from a JSON text asset.
 */
#include "ui/framework/custom_messages.h"

#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"
#include "platform/scene/text_asset.h"

MQ_RECORD_IMPL(MessageContainer)
MQ_RECORD_IMPL(CustomMessageContainer)

MessageContainer CustomMessageContainer::GetMessage(CustomPopupLocations location) const {
    // The scan follows table order, so an earlier record hides a later one with the same location.
    for (const MessageContainer& m : messageContainers)
        if (m.customPopupLocation == location) return m;
    return {};
}

std::shared_ptr<const CustomMessageContainer> CustomMessageContainer::shipped() {
    auto table = std::make_shared<CustomMessageContainer>();
    std::string error;
    const auto* text = mq::Assets::shared().find<mq::TextAsset>(kTable, &error);
    // A missing asset logs the finder's own message, a failed parse "does not read".
    if (!text || !mq::fromJsonText(text->text, *table))
        mq::log::error("{}: {}", kTable, text ? "does not read" : error);
    return table;
}

#pragma once
// The texts of the confirmation popups, by where they are asked (content/tables/
// CustomMessages.json). Confirmation flows hand them to quitPopUp::UpdateText.

#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <memory>
#include <string>
#include <vector>

MQ_ENUM(CustomPopupLocations, NONE, EXHIBITION_NEW_MATCH, COINS_2x)

struct MessageContainer {
    std::string messageTitle;
    CustomPopupLocations customPopupLocation = CustomPopupLocations::NONE;
    std::string messageString, btnYesString, btnNoString;
    MQ_RECORD(MessageContainer, messageTitle, customPopupLocation, messageString, btnYesString, btnNoString)
};

struct CustomMessageContainer {
    /// The shipped table's name.
    static constexpr const char* kTable = "tables/CustomMessages";

    std::vector<MessageContainer> messageContainers;
    MQ_RECORD(CustomMessageContainer, messageContainers)

    /// The first record for that place, or an empty one (location NONE) when there is none.
    MessageContainer GetMessage(CustomPopupLocations location) const;
    /// The shipped table; empty, with the problem in the log, when it does not read.
    static std::shared_ptr<const CustomMessageContainer> shipped();
};

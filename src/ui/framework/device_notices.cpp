/*
 * Wraps the device's share and link calls so that the player gets a translated toast: after every
 * share, but for links only when opening fails.
 */
#include "ui/framework/device_notices.h"

#include "platform/device/share.h"
#include "platform/device/toast.h"
#include "platform/ui/text/translations.h"

#include <string>

void shareWithNotice(std::string_view text) {
    const bool shared = mq::Share::text(text);
    mq::Toast::show(mq::Translations::shared().get(shared ? "share_copied" : "share_failed"));
}

void openLinkWithNotice(std::string_view url) {
    if (mq::Links::open(url)) return;
    // The address follows the message, so the player can still read it.
    mq::Toast::show(mq::Translations::shared().get("link_not_opened") + " " + std::string(url), mq::ToastLength::Long);
}

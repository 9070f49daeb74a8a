// What the desktop does in place of a phone's share sheet and browser is told to the player:
// a shared text is on the clipboard, and a link that no browser opened shows its address.

#include "foundation/config.h"
#include "platform/device/share.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool showsPart(const playtest::Look& look, const std::string& part) {
    return std::any_of(look.texts.begin(), look.texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

/// No browser to start, or one that starts: the opener answers as told and keeps the addresses.
struct Browser {
    std::vector<std::string> asked;
    explicit Browser(bool starts) {
        mq::Links::setLauncher([this, starts](const std::string& url) {
            asked.push_back(url);
            return starts;
        });
    }
    ~Browser() { mq::Links::setLauncher({}); }
};

} // namespace

TEST(DeviceNotices, SharingTheDailyRewardSaysTheTextIsOnTheClipboard) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    flow::launchToMenu(driver, false);
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupDailyReward"); }));
    flow::tapWhenReady(driver, "Button");
    flow::tapWhenReady(driver, "Share");
    driver.wait(0.2);
    EXPECT_TRUE(showsPart(driver.look(), "Copied to the clipboard"));
    EXPECT_FALSE(mq::Share::last().empty());
    driver.wait(3);
    EXPECT_FALSE(showsPart(driver.look(), "Copied to the clipboard")) << "the notice goes after a while";
}

TEST(DeviceNotices, FeedbackShowsTheAddressOnlyWhenNoBrowserOpensIt) {
    for (bool starts : {true, false}) {
        SCOPED_TRACE(starts ? "a browser starts" : "no browser");
        playtest::probeScreensAndPopups();
        playtest::Driver driver({});
        flow::launchToMenu(driver, false);
        Browser browser(starts); // after the launch, which starts the process's state afresh
        flow::claimTheDailyReward(driver);
        flow::tapWhenReady(driver, "Settings");
        flow::tapWhenReady(driver, "Feedback");
        driver.wait(0.2);
        EXPECT_EQ(browser.asked, std::vector<std::string>{Config::URL_ANDROID()});
        EXPECT_EQ(showsPart(driver.look(), Config::URL_ANDROID()), !starts);
    }
}

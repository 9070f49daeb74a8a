// A screen's requests over real HTTP on loopback: two in flight at once both reach their
// own reactions, though the second replaced the provider; the spinner is up while one is
// sent and down before its reaction; a failure hands the reaction FAILURE and then opens
// the connection popup, whose answers retry (only with the network up) or go offline; a
// reply that comes after its screen is gone reaches nothing; and a delayed send raises
// the spinner at once.
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "framework_fixture.h"
#include "online/http/rest_api_manager.h"
#include "online/model/account_models.h"
#include "online/provider/user_provider.h"
#include "platform/net/http_client.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_module.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/framework_module.h"
#include "ui/framework/scene_loading.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

using namespace framework_test;
using provider::APIRESPONSE;

namespace {

// These bounds turn a reply that never comes into a failed check instead of a hang: one limits
// each wait for the network, the other the number of frames in a pump.
constexpr double kSettleLimit = 10;
constexpr int kFrameLimit = 600;

/// A backend that answers the gift and the notice, and fails every result post.
class TinyBackend {
public:
    TinyBackend() {
        server_.Get(Config::GIFTUSER, [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"coins":5,"cash":0})", "application/json");
        });
        server_.Get(Config::NOTIFICATIONSYSTEM, [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ismessageset":false})", "application/json");
        });
        // The pattern matches any path, so whatever a test posts comes back as a 500.
        server_.Post(".*", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Takes whatever port is free, so test runs side by side do not collide. Binding before
        // listening makes the port known in time for url().
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Listening blocks, so it needs a thread of its own. The constructor then waits until the
        // server runs, so no test can send too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TinyBackend() {
        // The listening call returns only once the server is stopped; joining first would wait
        // forever.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

struct BackendRequestsTest : ::testing::Test, FrameworkFixture {
    // Declared before the client and so destroyed after it: the server is still there while the
    // client goes away.
    TinyBackend backend;
    mq::HttpClient http;
    NotingScreen* owner = nullptr;
    std::unique_ptr<BackendRequests> requests;
    std::vector<APIRESPONSE> codes;
    bool networkUp = true;

    BackendRequestsTest() {
        // The modules are registered before any screen or template is built, as building them
        // needs the component types to be known.
        mq::registerSceneModule();
        mq::registerUiModule();
        registerFrameworkModule();
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        world.addSystem(http);
        // The port differs from run to run, so the base address can only be set once the backend
        // is up.
        Config::setApiBaseUrl(backend.url());
        mq::Object& data = world.create("Data");
        auto& container = data.addComponent<model::Container>();
        container.user = std::make_shared<model::User>();
        data.addComponent<http::RestApiManager>();
        // The hook reads networkUp at each call, so a test can cut the network half way through.
        // It captures this fixture, so the destructor has to clear it.
        utils::GameUtils::reachability() = [this] { return networkUp; };

        scene({{UIScreenState::MAIN_MENU, UIScreen::AnimationType::DIRECT},
               {UIScreenState::PLAY, UIScreen::AnimationType::DIRECT}});
        frame();
        // The template is looked up under the content root set above, so the root must come first.
        holder->mConnectionErrorGenericPopup = &mq::Template::get("framework/connection_popup");
        holder->OpenScreen(UIScreenState::MAIN_MENU);
        owner = &screen(UIScreenState::MAIN_MENU);
        requests = std::make_unique<BackendRequests>(*owner, owner->_UiScreeenHolder);
    }
    // Undoes what reaches beyond this object. The world sits in a base class and outlives the
    // client member, so the client must be taken out of it here, or the world would keep a
    // dangling system.
    ~BackendRequestsTest() override {
        requests.reset();
        utils::GameUtils::reachability() = nullptr;
        world.removeSystem(http);
    }

    BackendRequests::Reaction noting() {
        return [this](APIRESPONSE code) { codes.push_back(code); };
    }
    // Each pass waits for the real network and then runs a frame, which lets the reply reach its
    // reaction. The condition is tested before each pass, so no further frame runs once it holds
    // and the checks that follow see the state of that very frame.
    void pump(const std::function<bool()>& done) {
        for (int i = 0; i < kFrameLimit && !done(); ++i) {
            if (http.inFlight() > 0) http.settle(kSettleLimit);
            frame();
        }
    }
    // Reads the spinner through the back button flag, which is off while the spinner is up.
    bool spinnerUp() const { return !UiScreenHolder::GLOBAL_HANDLE_BACK_BUTTON; }
    // The retry posts again with a fresh postRetry, so a failed retry can open the popup once
    // more. The counter is held by reference and must outlive the popup. There is an answer for
    // retry and one for going offline, but none for the back key.
    ConnectionRetry postRetry(int& retries) {
        return {Constants::serverConnectionError,
                [this, &retries] {
                    ++retries;
                    requests->postUserData(noting(), postRetry(retries));
                },
                requests->goOffline()};
    }
};

} // namespace

TEST_F(BackendRequestsTest, TwoRequestsInFlightEachReachTheirOwnReactionThoughTheSecondReplacedTheProvider) {
    std::vector<std::string> answers;
    ASSERT_TRUE(
        requests->send([](provider::UserProvider& p) { p.getGift(); },
                       [&](APIRESPONSE code) { answers.push_back("gift " + std::string(mq::enumName(code))); }));
    // Kept only to compare addresses; it is not used again after the second send has replaced the
    // provider.
    provider::UserProvider* first = requests->provider();
    EXPECT_TRUE(spinnerUp());
    ASSERT_TRUE(
        requests->send([](provider::UserProvider& p) { p.getNotification(); },
                       [&](APIRESPONSE code) { answers.push_back("notice " + std::string(mq::enumName(code))); }));
    EXPECT_NE(requests->provider(), first);
    // No frame has run since the sends, so both are certain to be still open.
    EXPECT_EQ(http.inFlight(), 2);

    pump([&] { return answers.size() == 2; });
    // Either reply may arrive first, so the order is taken out before comparing.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"gift GIFT_GET_SUCCESS", "notice NOTIFICATION_GET_SUCCESS"}));
    ASSERT_TRUE(requests->container()->giftResponse);
    // The 5 comes from the backend's gift body, which shows that the reply was parsed into the
    // shared container even though its provider had been replaced.
    EXPECT_EQ(requests->container()->giftResponse->coins, 5);
    EXPECT_FALSE(spinnerUp());
}

TEST_F(BackendRequestsTest, AFailureReachesTheReactionThenThePopupWhoseRetryWaitsForTheNetwork) {
    int retries = 0;
    // Starts as true so that a reaction that never ran would fail the check below.
    bool spinnerAtReaction = true;
    ASSERT_TRUE(requests->postUserData(
        [&](APIRESPONSE code) {
            codes.push_back(code);
            spinnerAtReaction = spinnerUp();
            EXPECT_EQ(requests->connectionPopup(), nullptr) << "the reaction comes before the popup";
        },
        postRetry(retries)));
    pump([&] { return !codes.empty(); });
    EXPECT_EQ(codes, std::vector<APIRESPONSE>{APIRESPONSE::FAILURE});
    EXPECT_FALSE(spinnerAtReaction);
    // The pump stopped on the frame of the reaction, so the popup has to open within that same
    // frame.
    ConnectionPopupScript* popup = requests->connectionPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_DisplayText->source(), Constants::serverConnectionError);

    // A second failure while it is open opens no second popup.
    requests->showConnectionPopup(ConnectionRetry::dismissable(Constants::internetConnectionError));
    // The id is 1 with one popup open; a second one would have raised it.
    EXPECT_EQ(Popup::CURR_POPUP_ID, 1);

    networkUp = false;
    // Button 0 retries, 1 goes offline and 2 stands for the back key.
    popup->OnButtonClicked(0);
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(requests->connectionPopup(), popup) << "no network: the popup stays";
    popup->OnButtonClicked(2);
    EXPECT_EQ(requests->connectionPopup(), popup) << "the back key has no answer here";

    networkUp = true;
    // With the network back, this one call closes the popup, posts again and raises the spinner.
    popup->OnButtonClicked(0);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(requests->connectionPopup(), nullptr);
    EXPECT_TRUE(spinnerUp()) << "the retry is being sent";
    pump([&] { return codes.size() == 2; });
    EXPECT_EQ(codes.back(), APIRESPONSE::FAILURE);
    ASSERT_NE(requests->connectionPopup(), nullptr) << "the retry's own failure opens it again";

    // Going offline sets the flag, picks the offline menu as the screen after loading and names
    // the menu scene as the next to load.
    requests->connectionPopup()->OnButtonClicked(1);
    EXPECT_TRUE(Constants::IS_OFFLINE_MODE_ACTIVATED);
    EXPECT_EQ(UIScreen::afterLoadingScreen, UIScreenState::OFFLINE_MAIN_MENU);
    EXPECT_EQ(SceneHandler::NEXTLOADSCENE, SceneName::Menu);
}

TEST_F(BackendRequestsTest, AReplyAfterItsScreenIsGoneReachesNothing) {
    ASSERT_TRUE(requests->postUserData(noting(), ConnectionRetry::dismissable(Constants::serverConnectionError)));
    // The request is still in flight; the frame after this completes the destruction before the
    // reply is pumped.
    owner->object().destroy();
    frame();
    pump([&] { return http.inFlight() == 0; });
    // Another second gives a late reaction or popup the chance to show up before the checks.
    run(1);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
}

TEST_F(BackendRequestsTest, ADelayedSendRaisesTheSpinnerAtOnceAndSendsAfterThePause) {
    // The send is a routine that the owning screen runs. The checks after it come before any
    // frame, so the spinner is up from the start while the provider does not exist until the pause
    // is over.
    owner->start(requests->sendAfter(
        0.1f, [](provider::UserProvider& p) { p.getGift(); }, noting()));
    EXPECT_TRUE(spinnerUp());
    EXPECT_EQ(http.inFlight(), 0);
    EXPECT_EQ(requests->provider(), nullptr);
    run(0.2f);
    EXPECT_NE(requests->provider(), nullptr);
    pump([&] { return !codes.empty(); });
    EXPECT_EQ(codes, std::vector<APIRESPONSE>{APIRESPONSE::GIFT_GET_SUCCESS});
    EXPECT_FALSE(spinnerUp());
}

// The false result tells the caller that no reaction will follow. A spinner raised before the
// container was checked would have nothing to take it down.
TEST_F(BackendRequestsTest, WithoutADataHolderNothingIsSentAndNoSpinnerShows) {
    holder->mContainer = {};
    EXPECT_FALSE(requests->send([](provider::UserProvider& p) { p.getGift(); }, noting()));
    EXPECT_FALSE(requests->postUserData(noting()));
    EXPECT_FALSE(spinnerUp());
    EXPECT_EQ(http.inFlight(), 0);
}

// The social login as the game drives it: the profile goes into the signed-in user and the
// friends into the data holder, after which the screen's callback and the static event fire;
// a login that is refused, or a reply that is not the expected JSON, ends in the cancel event.
#include "foundation/container.h"
#include "foundation/user.h"
#include "online/model/social_models.h"
#include "online/social/facebook_initialization.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/device/social_login.h"
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Social : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("mq_social_" + std::to_string(::getpid()));
    std::unique_ptr<mq::World> world;
    FacebookInitialization* social = nullptr;
    model::Container* container = nullptr;
    // The first two count the static events, cancelled and stored; the third counts the calls of
    // the callback that a test sets on the component itself.
    int cancelled = 0, stored = 0, called = 0;
    // The handlers write to this fixture, so the subscriptions are held here and dropped in
    // TearDown before anything else goes.
    std::vector<mq::Subscription> subscriptions;

    void SetUp() override {
        mq::resetProcessState();
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
        {
            // The inner block closes the stream, so the whole table is on the disk before its path
            // is handed over.
            std::ofstream table(folder / "friends.json");
            table << R"({"friends":[{"id":"f-1","name":"Asha Varekar"},{"id":"f-2","name":"Kabir Dhonde"}]})";
        }
        mq::SocialLogin::setFriendsTable(folder / "friends.json");
        world = std::make_unique<mq::World>();
        auto& holder = world->create("Container");
        container = &holder.addComponent<model::Container>();
        container->user = std::make_shared<model::User>();
        // A marker: a login that succeeds must replace this name, and one that fails must leave
        // it.
        container->user->username = "Guest";
        social = &world->create("Social").addComponent<FacebookInitialization>();
        social->container = mq::Ref<model::Container>(container);
        subscriptions.push_back(FacebookInitialization::_onFacebookCancelEvent.subscribe([this] { ++cancelled; }));
        subscriptions.push_back(FacebookInitialization::OnFaceBookCallBack.subscribe([this] { ++stored; }));
        frames(2);
    }
    void TearDown() override {
        subscriptions.clear();
        world.reset();
        fs::remove_all(folder);
        mq::resetProcessState();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world->frame(0.02f, false);
    }
};

} // namespace

TEST_F(Social, TheLoginFillsTheUserAndTheFriendsThenTellsTheScreen) {
    social->_OnFacebookFreindResultDelegate = [this] { ++called; };
    social->FacebookLogin();
    // Login, profile and friends are answered over several frames, so the test steps more of them
    // than one reply would need.
    frames(6);
    ASSERT_EQ(stored, 1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(textOr(container->user->fbid).size(), 32u) << "the desktop identity's id";
    EXPECT_NE(textOr(container->user->username), "Guest");
    ASSERT_TRUE(container->facebookFriend && container->facebookFriend->data);
    // ASSERT and not EXPECT, because the next line reads the second entry.
    ASSERT_EQ(container->facebookFriend->data->size(), 2u);
    EXPECT_EQ(textOr((*container->facebookFriend->data)[1].name), "Kabir Dhonde");

    // Logged in already: the queries run again without a login; no callback set, only the event.
    social->_OnFacebookFreindResultDelegate = {};
    // With the callback emptied, the second round raises the event count to 2 and leaves the
    // callback count at 1.
    social->GetFriendsListData();
    frames(3);
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(called, 1);
}

TEST_F(Social, ARefusedLoginOrAProfileThatDoesNotReadIsCancelled) {
    mq::SocialLogin::script().refuses = true;
    social->FacebookLogin();
    frames(3);
    EXPECT_EQ(cancelled, 1);
    // The id is still unset, so the refusal came before anything was written to the user.
    EXPECT_FALSE(container->user->fbid);

    mq::SocialLogin::script().refuses = false;
    // The login itself now succeeds and only the answer to the profile query is replaced, so the
    // failure falls in the step after the login.
    mq::SocialLogin::script().graph[FacebookInitialization::kProfileQuery] = R"({"error":{"message":"no"}})";
    social->FacebookLogin();
    frames(4);
    // The count runs on from the refused login: 1 + 1 = 2. The stored event stays at 0, so the
    // chain ends at the profile and does not go on to report friends.
    EXPECT_EQ(cancelled, 2) << "an error object is no profile";
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(textOr(container->user->username), "Guest");
}

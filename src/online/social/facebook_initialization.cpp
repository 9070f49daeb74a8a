/*
 * Runs a social login as a chain of asynchronous requests, each started from the reply to the one
 * before: login, profile query, friend-list query. Replies write into the shared `container`, and
 * the chain ends with the stored callback and a static event. A failure at login or in a reply
 * raises the cancel event instead and stops the chain there. A raw pointer set in `onCreate` gives
 * other code access to the component, so `LogInForFriends` works only between its creation and
 * destruction.
 */
#include "online/social/facebook_initialization.h"

#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "online/model/social_models.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/device/social_login.h"

#include <utility>

namespace {
FacebookInitialization* gInstance = nullptr;
}

FacebookInitialization* FacebookInitialization::instance() { return gInstance; }

bool FacebookInitialization::LogInForFriends(model::Container* into, OnFacebookFreindResult listed) {
    FacebookInitialization* social = instance();
    if (!social) return false;
    // Both members are set before the login starts, because an existing session goes straight to
    // the profile query and the reply handlers read them.
    social->container = mq::Ref<model::Container>(into);
    social->_OnFacebookFreindResultDelegate = std::move(listed);
    social->FacebookLogin();
    return true;
}

void FacebookInitialization::describe(mq::Fields& f) { MQ_FIELDS(f, container); }

void FacebookInitialization::onCreate() { gInstance = this; }

void FacebookInitialization::onDestroy() {
    // With two components, the one created last holds the pointer; destroying the earlier one must
    // not clear it.
    if (gInstance == this) gInstance = nullptr;
}

void FacebookInitialization::onStart() {
    // An SDK that is already initialised is only activated, not initialised a second time.
    if (mq::SocialLogin::isInitialized()) {
        mq::SocialLogin::activateApp();
        return;
    }
    mq::SocialLogin::initialize([] {
        if (mq::SocialLogin::isInitialized())
            mq::SocialLogin::activateApp();
        else
            mq::log::info("Failed to Initialize the Facebook SDK");
    });
}

void FacebookInitialization::FacebookLogin() {
    if (mq::SocialLogin::isLoggedIn()) {
        profileQuery();
        return;
    }
    mq::SocialLogin::logIn(
        {"public_profile", "email", "user_friends"},
        [this](bool loggedIn) {
            if (!loggedIn || !mq::SocialLogin::isLoggedIn()) {
                _onFacebookCancelEvent();
                mq::log::info("User cancelled login");
                return;
            }
            if (auto token = mq::SocialLogin::accessToken()) {
                mq::log::info("{}", token->userId);
                for (const auto& permission : token->permissions) mq::log::info("{}", permission);
            }
            profileQuery();
        },
        this);
}

void FacebookInitialization::profileQuery() {
    mq::SocialLogin::graphQuery(
        kProfileQuery, [this](std::optional<std::string> reply) { onProfile(reply); }, this);
}

void FacebookInitialization::onProfile(const std::optional<std::string>& reply) {
    if (!reply) {
        _onFacebookCancelEvent();
        mq::log::info("HandlePhotoResult login error");
        return;
    }
    mq::log::info("{}", *reply);
    model::FacebookModel profile;
    // A reply that is not the profile is no reply.
    if (!mq::fromJsonText(*reply, profile) || !profile.id || profile.id->empty()) {
        _onFacebookCancelEvent();
        mq::log::info("HandlePhotoResult login error");
        return;
    }
    if (container && container->user) {
        auto& user = *container->user;
        user.username = profile.name;
        user.fbid = profile.id;
        // Without picture data the old URL is overwritten with an empty Text, so no picture of an
        // earlier account remains.
        user.gravatarURL = profile.picture && profile.picture->data ? profile.picture->data->url : Text{};
    }
    // Stored even when there is no container or user to fill in; reaching this line takes only a
    // profile with a non-empty id.
    PlayerPrefsPlus::StoreData(kNameSetKey, 1);
    GetFriendsListData();
}

void FacebookInitialization::GetFriendsListData() {
    startSpinner();
    mq::SocialLogin::graphQuery(
        kFriendsQuery, [this](std::optional<std::string> reply) { onFriends(reply); }, this);
}

void FacebookInitialization::onFriends(const std::optional<std::string>& reply) {
    if (!reply) {
        _onFacebookCancelEvent();
        mq::log::info("HandleFacebookFriendListCallback login error");
        return;
    }
    mq::log::info("{}", *reply);
    auto friends = std::make_shared<model::FacebookFriends>();
    if (!mq::fromJsonText(*reply, *friends)) {
        _onFacebookCancelEvent();
        mq::log::info("HandleFacebookFriendListCallback login error");
        return;
    }
    // The list is stored before the callback and then the event run, so both can read it from the
    // container.
    if (container) container->facebookFriend = friends;
    if (_OnFacebookFreindResultDelegate) _OnFacebookFreindResultDelegate();
    OnFaceBookCallBack();
}

void FacebookInitialization::inviteFriend() {
    mq::SocialLogin::appRequest(
        kInviteMessage, [](bool sent) { mq::log::info("app request sent: {}", sent); }, this);
}

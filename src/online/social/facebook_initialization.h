#pragma once
// The one component that talks to the social network: it starts the network with its scene,
// logs the player in, copies the profile into the signed-in user, keeps the friend list in
// the data holder and sends app invitations. Screens hear of it through three static events
// and the callback of the login they started.

#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <functional>
#include <optional>
#include <string>

namespace model {
class Container;
}

class FacebookInitialization : public mq::Component {
public:
    using OnFacebookCancel = mq::StaticEvent<>;
    using StartSpinner = mq::StaticEvent<>;
    using OnFaceBackCallBack = mq::StaticEvent<>;
    using OnFacebookFreindResult = std::function<void()>;

    static constexpr const char* kProfileQuery = "/me/?fields=name,id,picture.type(large)";
    static constexpr const char* kFriendsQuery = "/me/friends?fields=id,name,picture.type(large)";
    static constexpr const char* kInviteMessage =
        "Let's have a friendly cricket challenge. Download Moraquil Cricket League now.";
    /// Set to 1 once a social name is taken: the games service's sign-in no longer renames the player.
    static constexpr const char* kNameSetKey = "FACEBOOKNAMESET";

    /// Raised when a login is cancelled or fails, or a query gives no text.
    static inline OnFacebookCancel _onFacebookCancelEvent;
    /// Raised just before the friend-list query.
    static inline StartSpinner startSpinner;
    /// Raised once the friend list is stored.
    static inline OnFaceBackCallBack OnFaceBookCallBack;

    /// The data holder that receives the profile and the friends.
    mq::Ref<model::Container> container;
    /// Called after the friend list is stored, when the screen that started the login set it.
    OnFacebookFreindResult _OnFacebookFreindResultDelegate;

    /// The scene's component, while there is one.
    static FacebookInitialization* instance();
    /// The login of a screen that then lists the friends: the profile and the friends go into
    /// `into`, and `listed` runs once the friend list is stored. False without the scene's component.
    static bool LogInForFriends(model::Container* into, OnFacebookFreindResult listed);

    void FacebookLogin();
    void GetFriendsListData();
    void inviteFriend();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void describe(mq::Fields& f) override;

private:
    void profileQuery();
    void onProfile(const std::optional<std::string>& reply);
    void onFriends(const std::optional<std::string>& reply);
};

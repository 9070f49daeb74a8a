#pragma once
// The social network: login, the access token and graph queries. The desktop stands in
// for the network with a local identity, made at the first login and kept in the data
// folder (a 128-bit random id and the player's name, no picture) with the session, which
// stays signed in across restarts until a log-out: the profile query
// answers it, the friend query answers the friends of a table that the game names, and
// an app request is logged and answered sent. Tests script a refused login and graph
// replies of their own through script(). Answers arrive in a later frame and are
// dropped when their owner dies first.

#include "platform/core/handle.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

struct SocialToken {
    std::string userId;
    std::vector<std::string> permissions;
};

class SocialLogin {
public:
    static void initialize(std::function<void()> done = {});
    static bool isInitialized();
    /// Tells the network that the app was opened (desktop: logged).
    static void activateApp();

    static bool isLoggedIn();
    static void logIn(std::vector<std::string> readPermissions, std::function<void(bool loggedIn)> answer,
                      const Lifetime* owner = nullptr);
    static void logOut();
    static std::optional<SocialToken> accessToken();
    /// A GET of the graph path; the reply text, or nothing.
    static void graphQuery(std::string_view path, std::function<void(std::optional<std::string> reply)> answer,
                           const Lifetime* owner = nullptr);
    /// An app invitation; whether it was sent.
    static void appRequest(std::string_view message, std::function<void(bool sent)> answer,
                           const Lifetime* owner = nullptr);

    /// The table of the desktop's friends: a JSON object whose "friends" list holds each
    /// friend's "id" and "name".
    static void setFriendsTable(std::filesystem::path file);

    /// The graph paths of the profile and of the friend list.
    static constexpr std::string_view kProfilePath = "/me/?fields=name,id,picture.type(large)";
    static constexpr std::string_view kFriendsPath = "/me/friends?fields=id,name,picture.type(large)";
    /// The save file of the local identity.
    static constexpr std::string_view kSaveName = "social_login.sav";

    /// What tests make the service do.
    struct Script {
        /// The login is refused, as a cancelled one is.
        bool refuses = false;
        /// Replies that take the place of the stand-in's own, by path.
        std::map<std::string, std::string, std::less<>> graph;
    };
    static Script& script();
};

} // namespace mq

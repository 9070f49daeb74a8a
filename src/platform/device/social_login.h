#pragma once
// The social network: login, the access token and graph queries. The desktop has no
// social network, so it says so honestly: the service initialises, a login is
// refused (answered false, as a cancelled login is), graph queries and app requests
// give nothing. The game then goes on without friends, as after a cancelled login.
// Tests script a logged-in user and graph replies through script(). Answers arrive
// in a later frame and are dropped when their owner dies first.

#include "platform/core/handle.h"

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

    /// What tests make the service do.
    struct Script {
        bool available = false;
        SocialToken token;
        std::map<std::string, std::string, std::less<>> graph;
    };
    static Script& script();
};

} // namespace mq

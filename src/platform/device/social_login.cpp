#include "platform/device/social_login.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/device/later.h"

namespace mq {

namespace {
struct State {
    bool initialized = false, loggedIn = false;
    SocialLogin::Script script;
};
State& state() {
    static State s;
    return s;
}
[[maybe_unused]] const bool gReset = onProcessReset([] { state() = State(); });
} // namespace

void SocialLogin::initialize(std::function<void()> done) {
    state().initialized = true;
    if (done) device_detail::nextFrame(std::move(done));
}

bool SocialLogin::isInitialized() { return state().initialized; }

void SocialLogin::activateApp() { log::debug("social network: app activated"); }

bool SocialLogin::isLoggedIn() { return state().loggedIn; }

void SocialLogin::logIn(std::vector<std::string> /*readPermissions*/, std::function<void(bool)> answer,
                        const Lifetime* owner) {
    auto& s = state();
    s.loggedIn = s.script.available;
    if (!s.loggedIn) log::info("social network: not available on this platform");
    bool ok = s.loggedIn;
    device_detail::nextFrame([answer = std::move(answer), ok] { answer(ok); }, owner);
}

void SocialLogin::logOut() { state().loggedIn = false; }

std::optional<SocialToken> SocialLogin::accessToken() {
    if (!state().loggedIn) return std::nullopt;
    return state().script.token;
}

void SocialLogin::graphQuery(std::string_view path, std::function<void(std::optional<std::string>)> answer,
                             const Lifetime* owner) {
    std::optional<std::string> reply;
    if (state().loggedIn)
        if (auto it = state().script.graph.find(path); it != state().script.graph.end()) reply = it->second;
    device_detail::nextFrame([answer = std::move(answer), reply] { answer(reply); }, owner);
}

void SocialLogin::appRequest(std::string_view /*message*/, std::function<void(bool)> answer, const Lifetime* owner) {
    bool sent = state().loggedIn;
    device_detail::nextFrame([answer = std::move(answer), sent] { answer(sent); }, owner);
}

SocialLogin::Script& SocialLogin::script() { return state().script; }

} // namespace mq

/*
 * Supplies deployment settings, taking each from an environment variable or a built-in value. The
 * base address lives in one shared Settings object that can be replaced at run time and is rebuilt
 * on a process reset. The other values are local statics, read at their first call and fixed from
 * then on.
 */
#include "foundation/config.h"

#include "platform/core/reset.h"

#include <cstdlib>

namespace {

/// A deployment setting: the environment variable when set, else the built-in value.
std::string setting(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value ? value : fallback;
}

// Building a Settings object reads the environment, so a new one picks up the current variable.
struct Settings {
    std::string baseUrl = setting("MQ_API_BASE_URL", "http://127.0.0.1:8080");
};
Settings& settings() {
    static Settings s;
    return s;
}
// The reset also discards an address given through setApiBaseUrl.
const bool kReset = mq::onProcessReset([] { settings() = Settings{}; });

} // namespace

const std::string& Config::API_BASE_URL() { return settings().baseUrl; }
void Config::setApiBaseUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    // Strings returned earlier by reference change too, since they are this same object.
    settings().baseUrl = std::move(url);
}
const std::string& Config::PRIMARYNETWORK_APP_KEY() {
    static const std::string key = setting("MQ_PRIMARY_AD_KEY", "00000000");
    return key;
}
const std::string& Config::SECONDARYNETWORK_APP_ID() {
    static const std::string id = setting("MQ_SECONDARY_AD_ID", "00000000000000000000000000000000");
    return id;
}
const std::string& Config::SECONDARYNETWORK_SECURITY_KEY() {
    static const std::string key = setting("MQ_SECONDARY_AD_SECRET", "00000000000000000000000000000000");
    return key;
}
const std::string& Config::SHARE_LINK() {
    static const std::string link = setting("MQ_SHARE_LINK", "https://moraquil.example/cricket");
    return link;
}
const std::string& Config::URL_ANDROID() {
    static const std::string link = setting("MQ_STORE_URL", "https://moraquil.example/cricket/get");
    return link;
}
const std::string& Config::URL_FACEBOOK() {
    static const std::string link = setting("MQ_SOCIAL_URL", "https://moraquil.example/cricket/social");
    return link;
}
const std::string& Config::URL_TWITTER() {
    static const std::string link = setting("MQ_NEWS_URL", "https://moraquil.example/cricket/news");
    return link;
}
const std::string& Config::WEB_URL() {
    static const std::string link = setting("MQ_WEB_URL", "https://moraquil.example");
    return link;
}

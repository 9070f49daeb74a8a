/*
 * Gives the game its shared helpers: connectivity, range mapping, random text, over counts,
 * notifications, event dates, easing curves and the graphics level. Platform work goes through
 * std::function hooks that other code sets through the accessors; while one is empty, a fixed
 * answer, a log line or nothing takes its place. Hooks and flags sit in two function-local statics
 * that a process reset replaces with fresh ones, so the hooks must be set again after it. The
 * graphics level comes from the stored preference, or from device memory when none is stored, and
 * DeviceInfo passes it to the apply hook.
 */
#include "foundation/game_utils.h"

#include "foundation/constants.h"
#include "foundation/player_prefs_plus.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

#include <cmath>
#include <random>

namespace utils {

namespace {
struct State {
    bool isInternet = false, hasInternetStatusChanged = false;
    std::function<bool()> reachability;
    std::function<void(int, int, const std::string&, const std::string&)> notifier;
};
State& state() {
    static State s;
    return s;
}
// The constant exists for its initialiser, which registers the reset handler during static
// initialisation.
const bool kReset = mq::onProcessReset([] { state() = State{}; });

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
/// The first character is one of "a".."y".
constexpr int kFirstCharacters = 25;
/// The build's version code, raised with each release.
constexpr int kVersionCode = 1;
} // namespace

bool& GameUtils::isInternet() { return state().isInternet; }
bool& GameUtils::hasInternetStatusChanged() { return state().hasInternetStatusChanged; }
std::function<bool()>& GameUtils::reachability() { return state().reachability; }

// Asks the hook afresh and keeps the answer in isInternet(), which otherwise holds the last
// result. With no hook the device counts as connected.
bool GameUtils::isConnectedToInternet() {
    isInternet() = reachability() ? reachability()() : true;
    return isInternet();
}

// Linear and not clamped: mapping 0..10 to 0..100 turns 12 into 120. The two original ends must
// differ, since their distance is the divisor.
float GameUtils::ConvertRange(float originalStart, float originalEnd, float newStart, float newEnd, float value) {
    const float r = (newEnd - newStart) / (originalEnd - originalStart);
    return (value - originalStart) * r + newStart;
}

std::string GameUtils::generateRandomString(int min, int max) {
    // The account's password comes from here: draw from the operating system's secure source.
    std::random_device secure("/dev/urandom");
    // hi is exclusive, so min 8 and max 12 give a length of 8 to 11. When max is not above min the
    // length is min, raised to 1 if lower.
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(secure); };
    int n = max > min ? uniform(min, max) : min;
    if (n < 1) n = 1;
    std::string text;
    text += kAlphabet[static_cast<std::size_t>(uniform(0, kFirstCharacters))];
    for (int i = 1; i < n; ++i) text += kAlphabet[static_cast<std::size_t>(uniform(0, int(kAlphabet.size())))];
    return text;
}

std::string GameUtils::GetOverText(int toatalball, int remainingBalls) {
    return GetOverTextByBall(toatalball - remainingBalls);
}
// Six balls make an over and the rest follow the point: 27 balls give "4.3", which is not a
// decimal fraction.
std::string GameUtils::GetOverTextByBall(int balls) {
    return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

mq::Vec4 GameUtils::GetRandomColor(mq::Random& random) {
    // Braces fix the order of the three draws, so a given generator state always yields the same
    // colour.
    return {random.value(), random.value(), random.value(), 1.0f};
}

std::function<void(int, int, const std::string&, const std::string&)>& GameUtils::notifier() {
    return state().notifier;
}
void GameUtils::sendLocalNotification(int id, int delay, const std::string& title, const std::string& message) {
    if (notifier())
        notifier()(id, delay, title, message);
    else
        mq::log::info("notification {} in {} s: {}: {}", id, delay, title, message);
}

int GameUtils::GetAndroidBundleVersionCode() { return kVersionCode; }

bool GameUtils::IsItChristmas(double t) {
    // Zero means that no server time has arrived yet, so no event is on; both end times are
    // inclusive.
    return t != 0 && Constants::CHRISTMAS_START_TIME <= t && t <= Constants::CHRISTMAS_END_TIME;
}
bool GameUtils::IsVAZLive(double t) {
    return t != 0 && Constants::VAZ_DATE_START_TIME <= t && t <= Constants::VAZ_DATE_END_TIME;
}

} // namespace utils

float Easing::GetLerpPercentage(float p, int easingType) {
    constexpr float kPi = 3.1415927f;
    const float q = 1.0f - p;
    switch (static_cast<EasingType>(easingType)) {
    case EasingType::Linear:
        return p;
    case EasingType::EaseInSine:
        return 1.0f - std::cos(p * kPi / 2.0f);
    case EasingType::EaseInQuadratic:
        return p * p;
    case EasingType::EaseInCubic:
        return p * p * p;
    case EasingType::EaseInQuartic:
        return p * p * p * p;
    case EasingType::EaseInQuintic:
        return p * p * p * p * p;
    case EasingType::EaseOutSine:
        return std::sin(p * kPi / 2.0f);
    case EasingType::EaseOutQuadratic:
        return 1.0f - q * q;
    case EasingType::EaseOutCubic:
        return 1.0f - q * q * q;
    case EasingType::EaseOutQuartic:
        return 1.0f - q * q * q * q;
    case EasingType::EaseOutQuintic:
        return 1.0f - q * q * q * q * q;
    case EasingType::EaseInOutSine:
        return (1.0f - std::cos(p * kPi)) / 2.0f;
    case EasingType::EaseInOutQuadratic:
        // Blends ease-in and ease-out by p, which equals 3p² - 2p³: p = 0.25 gives 0.15625 and p =
        // 0.5 gives 0.5.
        return q * p * p + (1.0f - q * q) * p;
    }
    return 0;
}

namespace {
struct DeviceState {
    mq::Ref<DeviceInfo> instance;
    std::function<int()> memory;
    std::function<void(int, int)> apply;
};
DeviceState& device() {
    static DeviceState s;
    return s;
}
const bool kDeviceReset = mq::onProcessReset([] { device() = DeviceState{}; });
constexpr int kHighMemoryMB = 4000, kMediumMemoryMB = 3001;
constexpr int kUltraHigh = 3;
} // namespace

DeviceInfo* DeviceInfo::Instance() { return device().instance.get(); }
std::function<int()>& DeviceInfo::systemMemory() { return device().memory; }
std::function<void(int, int)>& DeviceInfo::apply() { return device().apply; }

void DeviceInfo::onCreate() {
    // The first instance stays; a later one destroys its own object and never registers.
    if (device().instance && device().instance.get() != this) {
        object().destroy();
        return;
    }
    device().instance = this;
}
void DeviceInfo::onDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the reference to the surviving
    // instance.
    if (device().instance.get() == this) device().instance.reset();
}
void DeviceInfo::onStart() {
    if (!PlayerPrefsPlus::HasKey(PLAYER_PREF_KEY_GRAPHICSETTING))
        AdjustQualitySettings();
    else
        applied_ = GetQuality();
    applyFrameRate();
}
void DeviceInfo::AdjustQualitySettings() {
    const int memory = systemMemory() ? systemMemory()() : kHighMemoryMB;
    // 3500 MB gives level 1. Without a memory hook the high threshold itself is used, giving level
    // 2; level 3 is reached only by an explicit choice.
    const int level = memory >= kHighMemoryMB ? 2 : memory >= kMediumMemoryMB ? 1 : 0;
    applied_ = level;
    PlayerPrefsPlus::StoreData(PLAYER_PREF_KEY_GRAPHICSETTING, level);
}
void DeviceInfo::SetQuality(int quality) {
    PlayerPrefsPlus::StoreData(PLAYER_PREF_KEY_GRAPHICSETTING, quality);
    // An out-of-range value is stored but leaves the applied level as it was.
    if (quality >= 0 && quality <= kUltraHigh) applied_ = quality;
    applyFrameRate();
}
int DeviceInfo::GetQuality() { return PlayerPrefsPlus::GetInt(PLAYER_PREF_KEY_GRAPHICSETTING, 0); }
void DeviceInfo::applyFrameRate() {
    if (apply()) apply()(applied_, applied_ == kUltraHigh ? 60 : 30);
}

// Keeps the root of the hierarchy, not just the object that carries this component.
void DontDestroy::onCreate() { world().keepAcrossScenes(*object().root()); }

void AutomaticDestroyer::onCreate() { object().destroy(_Delay); }
void AutomaticDestroyer::describe(mq::Fields& f) { f("_Delay", _Delay); }

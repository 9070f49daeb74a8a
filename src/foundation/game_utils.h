#pragma once
// Small helpers that many parts call: connectivity, range mapping, random texts and
// colours, over texts, local notifications, the version code, date windows, list
// shuffling, eased interpolation, the graphics level and two scene helpers.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/record.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace utils {

class GameUtils {
public:
    static bool& isInternet();
    static bool& hasInternetStatusChanged();
    /// Where the answer comes from (the platform's reachability); true when not wired.
    static std::function<bool()>& reachability();
    static bool isConnectedToInternet();

    /// Linear map without clamping, in 32-bit float: (value - a) x ((d - c) / (b - a)) + c.
    static float ConvertRange(float originalStart, float originalEnd, float newStart, float newEnd, float value);
    static float ConvertRange(float originalStart, float originalEnd, float newStart, float newEnd, int value) {
        return ConvertRange(originalStart, originalEnd, newStart, newEnd, static_cast<float>(value));
    }
    /// n characters, n uniform in [min, max) but at least 1, from the system's secure
    /// source: the first from "a".."y", the rest from lower-case letters and digits.
    static std::string generateRandomString(int min, int max);
    /// Overs bowled as "O.B" for b = toatalball - remainingBalls.
    static std::string GetOverText(int toatalball, int remainingBalls);
    static std::string GetOverTextByBall(int balls);
    static mq::Vec4 GetRandomColor(mq::Random& random);
    /// Where local notifications go (the platform's notification service); logged when not wired.
    static std::function<void(int id, int delay, const std::string& title, const std::string& message)>& notifier();
    static void sendLocalNotification(int id, int delay, const std::string& title, const std::string& message);
    /// The installed build's version code.
    static int GetAndroidBundleVersionCode();
    static bool IsItChristmas(double t);
    static bool IsVAZLive(double t);

    /// For index 0 to count - 1, swaps the item with one drawn from [0, index).
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list, mq::Random& random) {
        for (int index = 0; index < static_cast<int>(list.size()); ++index) {
            const int j = index == 0 ? 0 : random.range(0, index);
            std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(index)]);
        }
        return list;
    }
};

} // namespace utils

MQ_ENUM(EasingType, Linear, EaseInSine, EaseInQuadratic, EaseInCubic, EaseInQuartic, EaseInQuintic, EaseOutSine,
        EaseOutQuadratic, EaseOutCubic, EaseOutQuartic, EaseOutQuintic, EaseInOutSine, EaseInOutQuadratic)

struct Easing {
    /// The eased fraction of progress p (not clamped); 0 for an unknown type.
    static float GetLerpPercentage(float progressValue, int easingType);
};

/// The graphics level (0 low, 1 medium, 2 high, 3 ultra-high) and the frame rate it implies.
class DeviceInfo : public mq::Component {
public:
    static constexpr const char* PLAYER_PREF_KEY_GRAPHICSETTING = "GRAPHICSETTINGKEY_Feb_2020";
    static DeviceInfo* Instance();
    /// The device's memory in MB (the platform's answer).
    static std::function<int()>& systemMemory();
    /// Where a level and a frame rate are applied (the platform's quality settings).
    static std::function<void(int level, int frameRate)>& apply();

    std::map<std::string, std::string> _deviceInfo;
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void AdjustQualitySettings();
    /// Stored whatever it is; applied only when 0..3.
    void SetQuality(int quality);
    static int GetQuality();

private:
    void applyFrameRate();
    int applied_ = 0;
};

/// Keeps its object across scene loads.
class DontDestroy : public mq::Component {
public:
    void onCreate() override;
};

/// Destroys its own object `_Delay` seconds after creation.
class AutomaticDestroyer : public mq::Component {
public:
    float _Delay = 0;
    void onCreate() override;
    void describe(mq::Fields& f) override;
};

/// Authored match-reward settings.
struct GameplayConfig {
    int coinBasWin = 0, XPBaseWin = 0, coinBaseLoss = 0, XPBaseLoss = 0, coinMultipierAtWin = 0,
        coinMultipierAtLose = 0, XPMultipierAtWin = 0, XPMultipierAtLose = 0;
    float BonusPercentage = 0;
    int GetCoinBaseWin() const { return coinBasWin; }
    int GetXPBaseWin() const { return XPBaseWin; }
    int GetCoinBaseLose() const { return coinBaseLoss; }
    int GetXPBaseLose() const { return XPBaseLoss; }
    int GetCoinMultiplierAtWin() const { return coinMultipierAtWin; }
    int GetCoinMultiplierAtLose() const { return coinMultipierAtLose; }
    int GetXPMultiplierAtWin() const { return XPMultipierAtWin; }
    int GetXPMultiplierAtLose() const { return XPMultipierAtLose; }
    float GetCoinBonusPercentage() const { return BonusPercentage; }
    MQ_RECORD(GameplayConfig, coinBasWin, XPBaseWin, coinBaseLoss, XPBaseLoss, coinMultipierAtWin, coinMultipierAtLose,
              XPMultipierAtWin, XPMultipierAtLose, BonusPercentage)
};

/// A point of the fielding-preset lists.
struct Vector2Class {
    float x = 0, y = 0;
    MQ_RECORD(Vector2Class, x, y)
};

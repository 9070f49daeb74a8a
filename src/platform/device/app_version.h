#pragma once
// The installed version, as a phone's package information gives it.

#include <string_view>

namespace mq {

class AppVersion {
public:
    /// The version code, a whole number that grows with each release.
    static int code();
    /// The version shown to the player.
    static std::string_view name();
    /// Tests pretend another installed version with it (0: the real one).
    static void pretendCode(int code);
};

} // namespace mq

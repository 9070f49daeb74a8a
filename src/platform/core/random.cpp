/*
 * Draws repeatable pseudo-random numbers: setSeed fills two 64-bit words of state, next steps
 * them, and the other draws scale the 32 bits that one step yields.
 */
#include "platform/core/random.h"

#include "platform/core/reset.h"

namespace mq {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

// The two splitmix outputs always differ, so the state can't become all zero, which next would
// never leave.
void Random::setSeed(std::uint64_t seed) {
    state_[0] = splitmix(seed);
    state_[1] = splitmix(seed);
}

std::uint32_t Random::next() {
    std::uint64_t s0 = state_[0], s1 = state_[1];
    std::uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = rotl(s1, 37);
    return static_cast<std::uint32_t>(result >> 32);
}

int Random::range(int lo, int hi) {
    // An empty range uses up no draw, so the sequence stays where it was.
    if (hi <= lo) return lo;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // With a span of 10, a draw of 0x80000000 gives lo + 5.
    return static_cast<int>(lo + static_cast<std::int64_t>((next() * span) >> 32));
}

float Random::value() { return static_cast<float>(next() / 4294967295.0); }

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

Random& Random::shared() {
    static Random instance;
    static bool registered = onProcessReset([] { instance.setSeed(1); });
    (void)registered;
    return instance;
}

} // namespace mq

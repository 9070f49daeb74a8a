#pragma once
// Seedable random numbers. Game code draws only from a Random that the platform
// seeds, so that the same seed and the same touches give the same match.

#include <cstdint>

namespace mq {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed);

    std::uint32_t next();
    /// An integer in [lo, hi): the upper end is never drawn. Returns lo when hi <= lo.
    int range(int lo, int hi);
    /// A float between lo and hi, both ends included.
    float range(float lo, float hi);
    /// A float in [0, 1].
    float value();

    /// The process's shared generator (reseeded by the platform at start).
    static Random& shared();

private:
    std::uint64_t state_[2]{};
};

} // namespace mq

#pragma once
// An authored colour in records.

#include "platform/core/record.h"

namespace model {

/// RGBA, each component 0..1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    MQ_RECORD(Colour, r, g, b, a)
};

} // namespace model

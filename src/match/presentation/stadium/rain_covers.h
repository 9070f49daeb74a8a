#pragma once
// The covers of a rainy ground: on the square only while the rain has stopped play, with the
// ground's own stumps drawn out under them.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace mq {
class Object;
}

namespace match {

class RainCovers : public mq::Component {
public:
    /// The sheets over the square, and the stumps that they cover.
    mq::Ref<mq::Object> sheets, stumps;

    void onEnable() override;
    /// Puts the covers on (stopped) or takes them off.
    void Cover(bool stopped);
};

} // namespace match

#pragma once
// Draws the device's toasts: the newest text in a chip near the bottom of the screen, for
// as long as the toast asks, in real time so that it also goes in a paused match. It takes
// no touch.

#include "platform/core/component.h"
#include "platform/core/task.h"

#include <string>

namespace mq {
class Text;
}

class ToastView : public mq::Component {
public:
    /// The chip, shown only while a toast is up.
    mq::Ref<mq::Object> _Chip;
    mq::Ref<mq::Text> _Label;

    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task showFor(std::string text, float seconds);
    mq::TaskHandle shown_;
};

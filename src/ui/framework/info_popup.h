#pragma once
// The tap-for-info bubble: a short text beside a control, shown through the holder's
// showGenericPopup. It hides itself after MAX_SECOND seconds or at the next touch.

#include "platform/core/component.h"

#include <string>

namespace mq {
class Text;
}
class UiScreenHolder;

class GenericInfoPopup : public mq::Component {
public:
    static constexpr float kDefaultSeconds = 5;

    mq::Ref<mq::Text> infoText;
    mq::Ref<UiScreenHolder> uiScreenHolder;
    /// Seconds shown so far.
    float Timer = 0;
    float MAX_SECOND = kDefaultSeconds;

    /// Sets the text, and the holder when it has none yet.
    void updateData(const std::string& info, UiScreenHolder& holder);
    void Hide();

    void update() override;
    void describe(mq::Fields& f) override;
};

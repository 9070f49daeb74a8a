#pragma once
// A feature that this version shows but does not offer yet. The lock sits on its button,
// over the whole of it: while its feature is on the list of locked features it keeps the
// button greyed, shows its lock and answers a tap with a toast that says the feature is
// coming; once the feature leaves the list the lock hides itself and the button is its own.

#include "platform/core/component.h"
#include "platform/ui/pointer.h"

#include <string>
#include <string_view>

namespace mq {
class Button;
}

class LockedFeature : public mq::Component, public mq::PointerClickHandler {
public:
    /// The feature's name on the list, e.g. "QUICK_MATCH".
    std::string _Feature;

    /// Whether the feature is still locked in this version.
    static bool IsLocked(std::string_view feature);

    void onStart() override;
    void lateUpdate() override;
    void onPointerClick(const mq::PointerEvent& e) override;
    void describe(mq::Fields& f) override;

private:
    mq::Button* button() const;
};

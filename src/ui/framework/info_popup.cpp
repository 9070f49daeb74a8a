/*
 * Shows a short text until its time runs out or a new touch begins. Hiding only deactivates the
 * object, so the same bubble can be shown again.
 */
#include "ui/framework/info_popup.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/ui_screen_holder.h"

#include <cmath>

namespace {
/// The elapsed time counts within each minute.
constexpr float kTimerWrapSeconds = 60;
} // namespace

void GenericInfoPopup::describe(mq::Fields& f) {
    f("infoText", infoText);
    f("MAX_SECOND", MAX_SECOND);
}

void GenericInfoPopup::updateData(const std::string& info, UiScreenHolder& holder) {
    if (infoText) infoText->setText(info);
    // The first holder is kept; later calls change only the text.
    if (!uiScreenHolder) uiScreenHolder = &holder;
}

void GenericInfoPopup::Hide() { object().setActive(false); }

void GenericInfoPopup::update() {
    Timer += world().clock().deltaTime();
    if (std::fmod(Timer, kTimerWrapSeconds) >= MAX_SECOND) {
        // Cleared so that the next showing starts its count from zero.
        Timer = 0;
        Hide();
        if (uiScreenHolder) uiScreenHolder->reset();
        return;
    }
    if (!mq::UiSystem::exists()) return;
    // Only a touch that begins now hides the bubble; a finger already held down does not.
    for (const mq::Touch& touch : mq::UiSystem::current().touches())
        if (touch.phase == mq::TouchPhase::Began) {
            Timer = 0;
            Hide();
            return;
        }
}

/*
 * Installs functions that read the framework's live state when a look asks for it, so they can be
 * put in place before a world exists.
 */
#include "playtest/framework_probe.h"

#include "match/engine/state_controller.h"
#include "platform/core/world.h"
#include "platform/scene/component_registry.h"
#include "playtest/driver.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <algorithm>

namespace playtest {

void probeScreensAndPopups() {
    GameProbe& probe = gameProbe();
    probe.screen = []() -> std::optional<std::string> {
        if (UIScreen::currentScreen == UIScreenState::NONE) return std::nullopt;
        return std::string(mq::enumName(UIScreen::currentScreen));
    };
    probe.popups = [] {
        std::vector<std::string> names;
        if (!mq::World::exists()) return names;
        // An open popup counts only while its object and those above it are active.
        for (Popup* p : Popup::openPopups())
            if (p->object().activeInHierarchy()) names.emplace_back(mq::ComponentRegistry::shared().nameOf(*p));
        return names;
    };
    probe.subState = []() -> std::optional<std::string> {
        auto* controller = mq::World::exists() ? mq::World::current().findComponent<StateController>() : nullptr;
        // No sub-state is reported before the controller marks the game as loaded, even if it
        // already holds one.
        if (!controller || !controller->mIsGameLoaded || controller->CurrentSubState() == SubState::None)
            return std::nullopt;
        return std::string(mq::enumName(controller->CurrentSubState()));
    };
}

} // namespace playtest

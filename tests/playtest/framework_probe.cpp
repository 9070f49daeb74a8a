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
        std::vector<Popup*> open;
        if (mq::World::exists())
            for (mq::Scene* scene : mq::World::current().scenes())
                for (mq::Object* root : scene->roots())
                    for (Popup* p : root->getComponentsInChildren<Popup>())
                        if (p->isOpen()) open.push_back(p);
        std::stable_sort(open.begin(), open.end(), [](Popup* a, Popup* b) { return a->myPopupId < b->myPopupId; });
        std::vector<std::string> names;
        for (Popup* p : open) names.emplace_back(mq::ComponentRegistry::shared().nameOf(*p));
        return names;
    };
    probe.subState = []() -> std::optional<std::string> {
        auto* controller = mq::World::exists() ? mq::World::current().findComponent<StateController>() : nullptr;
        if (!controller || !controller->mIsGameLoaded || controller->CurrentSubState() == SubState::None)
            return std::nullopt;
        return std::string(mq::enumName(controller->CurrentSubState()));
    };
}

} // namespace playtest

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
        // The popups in the tree are searched again only when the tree has changed.
        static const mq::World* searched = nullptr;
        static std::uint64_t searchedAt = 0;
        static std::vector<mq::Ref<Popup>> shown;
        if (!mq::World::exists()) return std::vector<std::string>{};
        const mq::World& world = mq::World::current();
        if (searched != &world || searchedAt != world.structureVersion()) {
            shown.clear();
            for (mq::Scene* scene : world.scenes())
                for (mq::Object* root : scene->roots())
                    for (Popup* p : root->getComponentsInChildren<Popup>()) shown.emplace_back(p);
            searched = &world;
            searchedAt = world.structureVersion();
        }
        std::vector<Popup*> open;
        for (const auto& ref : shown)
            if (Popup* p = ref.get(); p && p->isOpen()) open.push_back(p);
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

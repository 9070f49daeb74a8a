#include "ui/menus/menus_module.h"

#include "platform/scene/component_registry.h"
#include "ui/menus/language_selection.h"

void registerMenusModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<PopupLanguageSelection>("PopupLanguageSelection");
    r.add<PopupPermissionHandle>("PopupPermissionHandle");
    r.add<UIScreenLanguageSceen>("UIScreenLanguageSceen");
    r.add<CommonLanguagePopup>("CommonLanguagePopup");
    r.add<SelectLanguage>("SelectLanguage");
}

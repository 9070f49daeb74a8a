#pragma once
// The toolkit with its real content: modules registered, strings, fonts and theme
// loaded from the source tree's content folder.

#include "platform/scene/assets.h"
#include "platform/scene/layout_elements.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_module.h"
#include "ui_fixture.h"

namespace mq::test {

inline void loadUiContent() {
    registerSceneModule();
    registerUiModule();
    std::filesystem::path content = MQ_CONTENT_DIR;
    Assets::shared().setRoot(content);
    Translations::shared().load(content / "strings");
    LayoutElements::shared().setTranslationCheck([](std::string_view key) { return Translations::shared().has(key); });
    TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
    theme::load(content / "theme" / "theme.xml");
}

/// The widget gallery on a screen canvas of the given window size.
struct GalleryFixture : UiFixture {
    Object* gallery = nullptr;
    GalleryFixture(int width = 1920, int height = 1080) : UiFixture(width, height) {
        loadUiContent();
        gallery = &Template::get("widgets/gallery").instantiate(canvas);
    }
};

} // namespace mq::test

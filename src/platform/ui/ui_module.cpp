/*
 * Connects the interface toolkit to the content system: component names to classes, layout tags to
 * templates, and picture files to sprites. registerUiModule fills the shared registries, and
 * loadSprite is handed over as the callback that turns a picture into a SpriteAsset. For an SVG,
 * that callback also reads the nine-slice borders from the file's own text.
 */
#include "platform/ui/ui_module.h"

#include "platform/render/texture.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/layout_elements.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace mq {

namespace {
/// Nine-slice borders of a picture, written in an SVG as data-slice="left bottom right top"
/// (or one number for all four), in the picture's pixels.
Vec4 sliceOf(const std::filesystem::path& path) {
    // Other picture formats have no place for the attribute and get zero borders.
    if (path.extension() != ".svg") return Vec4(0);
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    static const std::regex slice(R"re(data-slice="([^"]*)")re");
    std::smatch m;
    std::string s = text.str();
    // The first data-slice in the file decides, whichever element carries it; a file without one
    // gets zero borders.
    if (!std::regex_search(s, m, slice)) return Vec4(0);
    Vec4 b{0};
    // Four numbers are tried before one, so "8 4 8 4" fills the sides in order and a lone "12"
    // gives 12 on each side.
    if (Fields::parseFloats(m[1].str(), &b.x, 4)) return b;
    if (Fields::parseFloats(m[1].str(), &b.x, 1)) return Vec4(b.x);
    throw ContentError(path.string(), 0, "data-slice needs one or four numbers");
}

std::shared_ptr<const SpriteAsset> loadSprite(const AssetSource& source) {
    auto texture = Texture::load(source.path.string());
    if (!texture) throw ContentError(source.path.string(), 0, "cannot be read as a picture");
    // Must come before the texture is moved into the sprite, which leaves this pointer null.
    texture->setKeepPixels(true);
    auto asset = std::make_shared<SpriteAsset>();
    asset->sprite = Sprite::of(std::move(texture), source.name);
    asset->sprite->border = sliceOf(source.path);
    return asset;
}
} // namespace

void registerUiModule() {
    auto& r = ComponentRegistry::shared();
    // The string, not the class name, is the key in the registry, so renaming a class leaves it as
    // it is.
    r.add<RectTransform>("RectTransform");
    r.add<Canvas>("Canvas");
    r.add<CanvasGroup>("CanvasGroup");
    r.add<Mask>("Mask");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<LayoutElement>("LayoutElement");
    r.add<RowLayout>("RowLayout");
    r.add<ColumnLayout>("ColumnLayout");
    r.add<GridLayout>("GridLayout");
    r.add<ContentSizeFitter>("ContentSizeFitter");
    r.add<PointerEvents>("PointerEvents");
    r.add<Button>("Button");
    r.add<ImmediateGui>("ImmediateGui");
    r.add<Toggle>("Toggle");
    r.add<ToggleGroup>("ToggleGroup");
    r.add<Slider>("Slider");
    r.add<SwipeArea>("SwipeArea");
    r.add<Joystick>("Joystick");
    r.add<ScrollView>("ScrollView");
    r.add<RecyclingList>("RecyclingList");

    auto& e = LayoutElements::shared();
    // These tags share their template's name, so "row" leads to "ui/row". The widgets below are
    // listed one by one because some differ, such as "listrow" and "widgets/list_row".
    for (const char* tag : {"canvas", "group", "panel", "image", "text", "row", "column", "grid", "scroll", "toggle",
                            "slider", "swipe", "joystick"})
        e.addTemplate(tag, std::string("ui/") + tag);
    e.addTemplate("button", "widgets/button");
    e.addTemplate("tab", "widgets/tab");
    e.addTemplate("tabs", "widgets/tabs");
    e.addTemplate("listrow", "widgets/list_row");
    e.addTemplate("card", "widgets/card");
    e.addTemplate("chip", "widgets/currency_chip");
    e.addTemplate("popup", "widgets/popup_frame");

    // Ties the three picture extensions to loadSprite, which throws ContentError when a picture
    // cannot be read.
    Assets::shared().registerKind<SpriteAsset>({"art", {".svg", ".png", ".jpg"}, loadSprite});
}

} // namespace mq

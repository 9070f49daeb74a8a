/*
 * Loads the table of effects for a ball's result and plays them. VFXContainer::load turns the JSON
 * into rows, and the Play methods look up a row, make an instance of its template and set when it
 * ends. A result card is hidden by its DynamicVFX while PlayDynamicVFX hands it the picture, then
 * shows itself. A ParticleCricket word keeps following its point in the world through the camera.
 * EndResultEffects removes cards and words before their time is up.
 */
#include "match/presentation/effects/result_effects.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace match {

namespace {

/// Makes an instance of an effect, with the template's own placement, to go after delay seconds.
mq::Object& instantiateFor(const mq::Template& effect, float delay) {
    mq::Object& instance = effect.instantiate(nullptr);
    instance.destroy(delay);
    return instance;
}

/// The first line (1-based) that holds the text, for an error; 1 when none does.
int lineOf(const std::string& text, const std::string& needle) {
    auto at = text.find(needle);
    if (at == std::string::npos) return 1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The first match wins, so a later row with the same value is never reached. The pointer holds
// only while the vector is unchanged.
template <class Row, class Key>
const Row* firstOf(const std::vector<Row>& rows, Key Row::*key, Key value) {
    for (const auto& row : rows)
        if (row.*key == value) return &row;
    return nullptr;
}

} // namespace

bool VFXContainer::PlayVFX(GameEvents event, float delay) const {
    const auto* row = firstOf(_VFXContainerObject, &VFXContainerObject::EventType, event);
    if (!row || !row->VFXObject) return false;
    instantiateFor(*row->VFXObject, delay);
    return true;
}

bool VFXContainer::PlayDynamicVFX(GameEvents event, float sixDistance, float delay) const {
    const auto* row = firstOf(dynamicVFXText, &DynamicVFXText::gameEvent, event);
    // The three parts are checked before the card is made, so a result without a picture leaves no
    // blank card on the screen.
    if (!row || !row->sprite || !dynamicVFX) return false;
    mq::Object& card = instantiateFor(*dynamicVFX, delay);
    if (auto* d = card.getComponentInChildren<DynamicVFX>(true)) d->UpdateEventSpr(event, sixDistance, row->sprite);
    return true;
}

bool VFXContainer::PlayEXTRAVFX(EXTRAVFX extra, float delay) const {
    // Extra effects have their own list, keyed by EXTRAVFXtype; load leaves EventType at COUNT in
    // its rows.
    const auto* row = firstOf(_ExtraVFXContainerObject, &VFXContainerObject::EXTRAVFXtype, extra);
    if (!row || !row->VFXObject) return false;
    instantiateFor(*row->VFXObject, delay);
    return true;
}

void VFXContainer::PlayKWBVfx(float delay) const {
    if (kwbVfx) instantiateFor(*kwbVfx, delay);
}

std::shared_ptr<const VFXContainer> VFXContainer::load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // A file that can't be opened reads as empty text, which fails to parse without throwing, so
    // it ends here too.
    if (!j.is_object()) throw mq::ContentError(file, 1, "not a JSON object");
    std::vector<mq::ContentProblem> problems;
    // A value that names nothing is reported at the line where it is written.
    auto check = [&](bool ok, const std::string& value, std::string message) {
        // The quotes keep a value such as SIX from matching inside a longer name. A value written
        // more than once is reported at its first line.
        if (!ok) problems.push_back({file, lineOf(text, "\"" + value + "\""), std::move(message)});
    };
    auto container = std::make_shared<VFXContainer>();
    // An absent, empty or non-string value gives null without a complaint, which is how an effect
    // is left out. The container holds a plain pointer and doesn't own the template, which must
    // outlive it.
    auto templateOf = [&](const nlohmann::json& v, std::string_view key) -> const mq::Template* {
        std::string name = v.is_string() ? v.get<std::string>() : std::string();
        if (name.empty()) return nullptr;
        try {
            return &mq::Template::get(name);
        } catch (const mq::ContentError&) {
            check(false, name, std::string(key) + ": no template \"" + name + "\"");
            return nullptr;
        }
    };
    // COUNT fills the row only so that reading can go on and find further problems; the failed
    // check makes load throw at the end, so such a row never gets out.
    auto eventOf = [&](const nlohmann::json& row, std::string_view key) {
        std::string name = row.value(std::string(key), std::string());
        auto e = mq::enumFromName<GameEvents>(name);
        check(e.has_value(), name, std::string(key) + ": \"" + name + "\" is no ball result");
        return e.value_or(GameEvents::COUNT);
    };
    auto effects = [&](std::string_view key, bool extra) {
        std::vector<VFXContainerObject> rows;
        for (const auto& r : j.value(std::string(key), nlohmann::json::array())) {
            VFXContainerObject row;
            row.name = r.value("name", std::string());
            if (extra) {
                std::string kind = r.value("EXTRAVFXtype", std::string());
                auto e = mq::enumFromName<EXTRAVFX>(kind);
                check(e.has_value(), kind, "EXTRAVFXtype: \"" + kind + "\" is no extra effect");
                row.EXTRAVFXtype = e.value_or(EXTRAVFX::NONE);
            } else {
                row.EventType = eventOf(r, "EventType");
            }
            row.VFXObject = templateOf(r.value("VFXObject", nlohmann::json()), "VFXObject");
            rows.push_back(std::move(row));
        }
        return rows;
    };
    container->_VFXContainerObject = effects("_VFXContainerObject", false);
    container->_ExtraVFXContainerObject = effects("_ExtraVFXContainerObject", true);
    container->dynamicVFX = templateOf(j.value("dynamicVFX", nlohmann::json()), "dynamicVFX");
    container->kwbVfx = templateOf(j.value("kwbVfx", nlohmann::json()), "kwbVfx");
    for (const auto& r : j.value("dynamicVFXText", nlohmann::json::array())) {
        DynamicVFXText row;
        row.name = r.value("name", std::string());
        row.gameEvent = eventOf(r, "gameEvent");
        std::string sprite = r.value("sprite", std::string());
        std::string error;
        const auto* asset = mq::Assets::shared().find<mq::SpriteAsset>(sprite, &error);
        // Unlike a template, the picture of a card row is required.
        check(asset != nullptr, sprite, "sprite: no picture \"" + sprite + "\"");
        if (asset) row.sprite = asset->sprite;
        container->dynamicVFXText.push_back(std::move(row));
    }
    // Thrown after the whole table is read, so that one run reports the bad names together.
    if (!problems.empty()) throw mq::ContentError(std::move(problems));
    return container;
}

void DynamicVFX::describe(mq::Fields& f) {
    f("eventSpr", eventSpr);
    f("sixDistance", sixDistance);
    f("sixDistanceHeader", sixDistanceHeader);
}

void DynamicVFX::onEnable() { run(reveal()); }

mq::Task DynamicVFX::reveal() {
    auto* group = get<mq::CanvasGroup>();
    if (!group) group = &object().addComponent<mq::CanvasGroup>();
    group->alpha = 0;
    co_await mq::endOfFrame();
    co_await mq::endOfFrame();
    group->alpha = 1;
    // The card rises into place from a little below and smaller.
    if (eventSpr) {
        mq::Object& picture = eventSpr->object();
        // The scale is set outright, so any scale the template gave the picture is lost. OutBack
        // runs a little past full size before it settles at 1.
        picture.setLocalScale(mq::Vec3(0.82f));
        mq::tween::scale(picture, mq::Vec3(1), kRiseSeconds).ease(mq::Ease::OutBack);
    }
}

void DynamicVFX::UpdateEventSpr(GameEvents event, float, std::shared_ptr<mq::Sprite> sprite) {
    if (eventSpr) {
        // The size has to be read before the move below, which leaves sprite null. Without a
        // sprite the old size stays.
        if (auto* rect = eventSpr->object().getComponent<mq::RectTransform>())
            if (sprite) rect->setSize(sprite->pixelSize);
        eventSpr->setSprite(std::move(sprite));
    }
    // Other results leave both texts as the template has them.
    if (event == GameEvents::SIX)
        for (auto* text : {sixDistance.get(), sixDistanceHeader.get()})
            if (text) {
                text->setText("");
                text->setEnabled(false);
            }
}

void ParticleCricket::describe(mq::Fields& f) { f("_Text", _Text); }

void ParticleCricket::lateUpdate() {
    // The word hangs just below its point in the world as the match's camera sees it: under the
    // middle of the pitch, clear of the striker beyond it.
    if (!_Text) return;
    const mq::Camera* camera = mq::Camera::main(world());
    auto* word = _Text->object().getComponent<mq::RectTransform>();
    auto* canvas = _Text->object().parent() ? _Text->object().parent()->getComponent<mq::RectTransform>() : nullptr;
    if (!camera || !word || !canvas) return;
    const mq::Vec3 at = camera->worldToViewport(object().position());
    // At a depth of 0 or less the point isn't in front of the camera and its projection gives no
    // usable place, so the word is hidden.
    _Text->setEnabled(at.z > 0);
    // The viewport's middle is 0.5, so the offset counts from the canvas's centre and the word
    // must be anchored there. On a canvas 1000 wide, x = 0.75 puts it 250 to the right; a word 50
    // high hangs 30 below its point.
    word->setAnchoredPosition(
        {(at.x - 0.5f) * canvas->size().x, (at.y - 0.5f) * canvas->size().y - word->size().y * kHangBelow});
}

void ParticleCricket::ShowParticle(const std::string& text, float destroyTime) {
    if (auto* sparks = object().getComponentInChildren<mq::ParticleSystem>(true)) sparks->play();
    if (_Text) {
        _Text->setText(text);
        // The word grows from the scale it already has, so the template must hold it small for the
        // bounce to show. A destroyTime below kGrowSeconds cuts the growth short.
        mq::tween::scale(_Text->object(), mq::Vec3(1), kGrowSeconds).ease(mq::Ease::OutBounce);
    }
    object().destroy(destroyTime);
}

void EndResultEffects(mq::World& world) {
    // The roots are copied first because ending one may change the scene's own list during the
    // loop. A card or word under another object isn't found, and effects without these two
    // components run on.
    for (auto* scene : world.scenes())
        for (auto* root : std::vector<mq::Object*>(scene->roots()))
            if (!root->isDestroying() && (root->getComponent<DynamicVFX>() || root->getComponent<ParticleCricket>())) {
                // Takes the effect out of sight now, whenever the destroy itself is carried out.
                root->setActive(false);
                root->destroy();
            }
}

void registerResultEffectsModule() {
    auto& registry = mq::ComponentRegistry::shared();
    registry.add<DynamicVFX>("DynamicVFX");
    registry.add<ParticleCricket>("ParticleCricket");
    auto& assets = mq::Assets::shared();
    // The check keeps a repeated call from registering the kind twice.
    if (!assets.hasKind(VFXContainer::kAssetKind))
        assets.registerKind<VFXContainer>({"tables/effects", {".json"}, [](const mq::AssetSource& s) {
                                               return VFXContainer::load(s.path.string());
                                           }});
}

} // namespace match

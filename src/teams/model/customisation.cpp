#include "teams/model/customisation.h"

#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <algorithm>

MQ_RECORD_IMPL(model::CustomisationCatalogue)

namespace model {

std::string CustomSquadContainer::GetSlogan(CustSlogans type) const {
    if (sloganContainer)
        for (const auto& s : *sloganContainer)
            if (s.sloganType == type) return textOr(s.slogan);
    return "";
}

Colour CustomShirtPatternContainer::jerseyLetteringColour(const std::string& textureName) const {
    Colour colour = defaultJerseyColor;
    if (jerseyColorData)
        for (const auto& entry : *jerseyColorData)
            if (entry.texName &&
                std::find(entry.texName->begin(), entry.texName->end(), textureName) != entry.texName->end())
                colour = entry.jeryseyColor;
    return colour;
}

const KitContainer* CustomKitContainer::GetKit(CustKitPattern type) const {
    if (kitContainer)
        for (const auto& kit : *kitContainer)
            if (kit.kitType == type) return &kit;
    return nullptr;
}

std::string CustomisationCatalogue::logoOf(int index, int itemClass) const {
    if (itemClass == static_cast<int>(ItemClass::PREMMIUM)) return squads.premium.GetLogo(index);
    if (itemClass == static_cast<int>(ItemClass::STANDARD)) return squads.standard.GetLogo(index);
    return squads.standard.GetLogo(0);
}

std::shared_ptr<CustomisationCatalogue> CustomisationCatalogue::load(const std::filesystem::path& contentRoot) {
    auto path = contentRoot / "tables/Customisation.json";
    auto text = parser::readTextFile(path);
    auto catalogue = std::make_shared<CustomisationCatalogue>();
    if (!text || !mq::fromJsonText(*text, *catalogue)) {
        mq::log::error("{}", parser::tableError(path, text, "a customisation catalogue"));
        return nullptr;
    }
    return catalogue;
}

const List<CustomAppearancePattern>* boughtList(const User& user, CustomizationType kind) {
    switch (kind) {
    case CustomizationType::JERSEY:
        return &user.boughtjerseypattern;
    case CustomizationType::LOGO:
        return &user.boughtlogopattern;
    case CustomizationType::BAT:
        return &user.boughtbatpattern;
    case CustomizationType::BALL:
        return &user.boughtballpattern;
    case CustomizationType::FLAG:
        return &user.boughtflagpattern;
    case CustomizationType::BANNER:
        return &user.boughtsloganpattern;
    default:
        return nullptr;
    }
}

bool IsItemPurchased(const User& user, CustomizationType kind, int itemClass, int index) {
    auto list = boughtList(user, kind);
    if (!list || !*list) return false;
    for (const auto& entry : **list)
        if (entry.type == itemClass && entry.value == index) return true;
    return false;
}

bool isLocked(const User& user, CustomizationType kind, int itemClass, int index, bool defaultLock) {
    if (kind == CustomizationType::BANNER) return false;
    return defaultLock && !IsItemPurchased(user, kind, itemClass, index);
}

bool isKitbagLocked(const User& user, const KitbagContainer& bag) {
    if (!bag._KitBagHolderContainerList) return false;
    for (const auto& item : *bag._KitBagHolderContainerList)
        if (!IsItemPurchased(user, item._CustomizationType, static_cast<int>(item._ItemClass), item.index)) return true;
    return false;
}

} // namespace model

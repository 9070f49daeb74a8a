// The customisation endpoint: the whole user record after an item was bought or worn.
// It is stored by the rules of the user update; every bought entry must name an item of
// the customisation catalogue.

#include "accounts.h"
#include "routes.h"

#include "foundation/config.h"
#include "teams/model/customisation.h"

namespace server {

namespace {

void checkBought(const model::CustomisationCatalogue& catalogue, CustomizationType kind,
                 const List<model::CustomAppearancePattern>& bought) {
    if (!bought) return;
    for (const auto& entry : *bought)
        if (!model::catalogueHasItem(catalogue, kind, entry.type, entry.value))
            throw HttpError(status::kBadRequest, "an item that does not exist");
}

Reply customAppearance(Context& ctx, const Request& request) {
    auto sent = parseBody<model::User>(request);
    if (!ctx.customisation) throw HttpError(status::kServerError, "no customisation catalogue");
    for (auto kind : {CustomizationType::JERSEY, CustomizationType::LOGO, CustomizationType::BAT,
                      CustomizationType::BALL, CustomizationType::FLAG, CustomizationType::BANNER})
        checkBought(*ctx.customisation, kind, *model::boughtList(sent, kind));
    return json(userJson(applyUserUpdate(ctx, request)));
}

} // namespace

void addCustomisationRoutes(Routes& routes) {
    routes.push_back({Verb::Post, Config::CUSTOM_APPEARANCE, customAppearance});
}

} // namespace server

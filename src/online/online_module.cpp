/*
 * Enters eight components into the shared component registry, each under a string equal to its
 * class name. Scene files find a component by that string, so a renamed class has to keep its old
 * string or the scenes must change with it.
 */
#include "online/online_module.h"

#include "online/analytics/analytics_components.h"
#include "online/content/remote_asset_helper.h"
#include "online/http/rest_api_manager.h"
#include "online/social/facebook_initialization.h"
#include "online/social/google_play_games.h"
#include "platform/scene/component_registry.h"

void registerOnlineModule() {
    auto& registry = mq::ComponentRegistry::shared();
    registry.add<http::RestApiManager>("RestApiManager");
    registry.add<GooglePlayGamesInit>("GooglePlayGamesInit");
    registry.add<FacebookInitialization>("FacebookInitialization");
    registry.add<GoogleLeaderboard>("GoogleLeaderboard");
    registry.add<GoogleAchievements>("GoogleAchievements");
    registry.add<AnalyticsEventLogger>("AnalyticsEventLogger");
    registry.add<AnalyticsManager>("AnalyticsManager");
    registry.add<RemoteAssetHelper>("RemoteAssetHelper");
}

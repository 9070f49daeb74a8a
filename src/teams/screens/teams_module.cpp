#include "teams/screens/teams_module.h"

#include "platform/scene/component_registry.h"
#include "teams/model/squad_points_logic.h"
#include "teams/screens/team_carousel.h"
#include "teams/sheets/team_sheet_downloader.h"

void registerTeamsModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<SquadPointsLogic>("SquadPointsLogic");
    r.add<CountryTeamChanger>("CountryTeamChanger");
    r.add<ClubTeamChanger>("ClubTeamChanger");
    r.add<TeamSheetDownloader>("TeamSheetDownloader");
    r.add<UIScreenAssetUpdate>("UIScreenAssetUpdate");
}

#pragma once
// Squad points (the user's playing eleven, from its top batting and bowling values)
// and star ratings of 0 to 5 (any side: a country or club sheet, a tournament side,
// an opponent's deck). Recomputed whenever SquadPointAction::actionSquadPoint is raised.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace model {
class Container;
struct ExhibitionClubDataContainer;
struct ExhibitionCountryDataContainer;
struct SquadPointModel;
struct TornamentDataHolderScriptable;
} // namespace model

/// Raised wherever the eleven or a card in it may have changed.
struct SquadPointAction {
    static mq::StaticEvent<>& actionSquadPoint();
};

/// The rating answers that the selection screens ask for; empty while no logic is enabled.
struct SquadRatings {
    static std::function<float(ExhibitionCountry)>& OnCalculateCountrySquadRating();
    static std::function<float(ExhibitionClubTeams)>& OnCalculateClubSquadRating();
    static std::function<float(ExhibitionTournamentClubTeams)>& OnCalculateTournamentSquadRating();
    static std::function<float(const std::vector<model::Deck>&)>& OnCalculateOpponentSquadRating();
};

class SquadPointsLogic : public mq::Component {
public:
    /// Top cards of each order that a rating counts, and the rating that fills a star.
    int NumberOfTopPlayerForCalculation = 5;
    float _PlayerMaxRating = 700;
    /// Authored alongside the formula weights; no result depends on it.
    double MultiplyerPoints = 0.0008;

    mq::Ref<model::Container> containerRef;
    /// The formula weights; the data holder's when not set.
    std::shared_ptr<model::SquadPointModel> squadData;
    std::shared_ptr<model::ExhibitionCountryDataContainer> exhibitionCountryDataContainer;
    std::shared_ptr<model::ExhibitionClubDataContainer> exhibitionClubDataContainer;
    std::shared_ptr<model::TornamentDataHolderScriptable> _TornamentDataHolderScriptable;
    std::filesystem::path contentRoot;

    std::vector<model::CardRef> squadList;
    float squadPoints = 0;
    /// Kept with the component's authored data; no result depends on them.
    std::vector<int> battingPointsList, bowlingPointsList;
    /// The values that count, batting part first.
    std::vector<int> pointsArray;
    int noOfBatsman = 0;
    /// Start of the batting and bowling parts of pointsArray; no result depends on them.
    int batsmanIndex = 0, bowlerIndex = 0;
    float battingPointSum = 0, bowlingPointSum = 0;
    float dividend = 0;
    /// Kept with the component's authored data; no result depends on them.
    int userTeamRating = 0, oppTeamRating = 0;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    void calculateSquadPoints();
    float calculateRating(const std::vector<model::CardRef>& cards) const;
    float calculateCountryTeamRating(ExhibitionCountry country) const;
    float calculateClubTeamRating(ExhibitionClubTeams club) const;
    float calculateClubTeamRating(const std::vector<model::CardRef>& cards) const { return calculateRating(cards); }
    float calculateTournamentRating(ExhibitionTournamentClubTeams side) const;
    float calculateOpponentRating(const std::vector<model::Deck>& deck) const;
    /// The last catalogue card with the id, or a blank card. The catalogue is the data
    /// holder's; offline, before any login has installed it there, the content's own.
    model::CardRef FindCardById(const std::string& id) const;
    std::vector<model::CardRef> GetCards(const std::vector<std::string>& ids) const;
    /// The cards of a side's squad sheet; none (logged) when the side has no sheet.
    std::optional<std::vector<model::CardRef>> GetCountryCardListFromJson(ExhibitionCountry country) const;
    std::optional<std::vector<model::CardRef>> GetClubCardListFromJson(ExhibitionClubTeams club) const;
    std::optional<std::vector<model::CardRef>> GetTournamentCardListFromJson(ExhibitionTournamentClubTeams side) const;

    /// p = sum / dividend x 100, rounded half to even, then / 100.
    static float squadPointsOf(float battingSum, float bowlingSum, float dividend);
    /// The values of an eleven that its squad points count, batting part first: the batting
    /// values of its best `batsmen`, then the bowling values of its best bowlers for the
    /// places left (a card may count in both).
    static std::vector<int> countedValues(const std::vector<model::CardRef>& eleven, int batsmen);
    /// The squad points of any eleven, as the user's own are measured.
    static float squadPointsOfEleven(const std::vector<model::CardRef>& eleven, int batsmen, float dividend);

private:
    const model::RootCard* catalogue() const;
    mutable std::shared_ptr<model::RootCard> contentCatalogue_;
    std::optional<std::vector<model::CardRef>> cardsOfSheet(const std::optional<std::string>& text,
                                                            const std::string& what) const;
};

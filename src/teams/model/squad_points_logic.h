#pragma once
// Squad points (the user's playing eleven, from its top batting and bowling values)
// and star ratings of 0 to 5 (any side: a country or club sheet, a tournament side,
// an opponent's deck). Recomputed whenever SquadPointAction::actionSquadPoint is raised.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace model {
class Container;
struct TeamTables;
struct TornamentDataHolderScriptable;
} // namespace model

/// Raised wherever the eleven or a card in it may have changed.
struct SquadPointAction {
    static mq::Event<>& actionSquadPoint();
};

/// The rating answers that the selection screens ask for; empty while no logic is enabled.
struct SquadRatings {
    static std::function<float(ExhibitionCountry)>& country();
    static std::function<float(ExhibitionClubTeams)>& club();
    static std::function<float(ExhibitionTournamentClubTeams)>& tournament();
    static std::function<float(const std::vector<model::Deck>&)>& opponent();
};

class SquadPointsLogic : public mq::Component {
public:
    /// Top cards of each order that a rating counts, and the rating that fills a star.
    int NumberOfTopPlayerForCalculation = 5;
    int _PlayerMaxRating = 700;

    mq::Ref<model::Container> container;
    std::shared_ptr<model::TeamTables> teams;
    std::shared_ptr<model::TornamentDataHolderScriptable> tournaments;
    std::filesystem::path contentRoot;

    std::vector<model::CardRef> squadList;
    float squadPoints = 0;
    std::vector<int> pointsArray;
    int noOfBatsman = 0;
    float dividend = 0;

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
    /// The last catalogue card with the id, or a blank card.
    model::CardRef FindCardById(const std::string& id) const;
    std::vector<model::CardRef> GetCards(const std::vector<std::string>& ids) const;

    /// p = sum / dividend x 100, rounded half to even, then / 100.
    static float squadPointsOf(float battingSum, float bowlingSum, float dividend);

private:
    float ratingOfSheet(const std::optional<std::string>& text, const std::string& what) const;
};

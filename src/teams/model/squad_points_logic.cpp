/*
 * Turns card ratings into squad points for the user's eleven and stars for any side. Enabling
 * fills in missing data sources, listens for the squad-point event and installs callables in
 * file-wide hooks, through which other code asks for stars without holding the component.
 * Starting, which relies on the content root set by enabling, takes the formula weights and
 * measures once; each raised event measures again and passes the result to the data holder. Star
 * requests resolve card ids, from a sheet or a deck, to catalogue cards and rate those.
 */
#include "teams/model/squad_points_logic.h"

#include "platform/core/world.h"
#include "platform/scene/assets.h"

#include "economy/model/currency_controller.h"
#include "foundation/card_catalogue.h"
#include "foundation/container.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "teams/model/squad_point_model.h"
#include "teams/model/team_data.h"

#include <algorithm>
#include <cmath>

namespace {
struct Hooks {
    std::function<float(ExhibitionCountry)> country;
    std::function<float(ExhibitionClubTeams)> club;
    std::function<float(ExhibitionTournamentClubTeams)> tournament;
    std::function<float(const std::vector<model::Deck>&)> opponent;
};
// Built on first use, so the hooks exist whenever another static initialiser or an early caller
// reaches for them.
Hooks& hooks() {
    static Hooks h;
    return h;
}
// The constant exists so that its initialiser registers the reset, which drops callables left from
// before it.
const bool kReset = mq::onProcessReset([] { hooks() = Hooks{}; });
constexpr float kStars = 5;

// Sorts its own copy, highest rating first, so the caller's order is untouched. The sort is
// stable: cards with equal ratings keep their given order. Every entry is dereferenced and must
// not be null.
std::vector<model::CardRef> ordered(std::vector<model::CardRef> cards, int model::Card::*rating) {
    std::stable_sort(cards.begin(), cards.end(),
                     [&](const auto& a, const auto& b) { return (*a).*rating > (*b).*rating; });
    return cards;
}
} // namespace

mq::StaticEvent<>& SquadPointAction::actionSquadPoint() {
    static mq::StaticEvent<> event;
    return event;
}
std::function<float(ExhibitionCountry)>& SquadRatings::OnCalculateCountrySquadRating() { return hooks().country; }
std::function<float(ExhibitionClubTeams)>& SquadRatings::OnCalculateClubSquadRating() { return hooks().club; }
std::function<float(ExhibitionTournamentClubTeams)>& SquadRatings::OnCalculateTournamentSquadRating() {
    return hooks().tournament;
}
std::function<float(const std::vector<model::Deck>&)>& SquadRatings::OnCalculateOpponentSquadRating() {
    return hooks().opponent;
}

// Only sources that are still unset are filled, so anything assigned before enabling wins. The
// content root comes before the tables because they are loaded from it.
void SquadPointsLogic::onEnable() {
    // In a scene the data holder, the team tables and the content folder are the game's own.
    if (!containerRef) containerRef = mq::Ref<model::Container>(world().findComponent<model::Container>(true));
    if (contentRoot.empty()) contentRoot = mq::Assets::shared().root();
    if (!exhibitionCountryDataContainer || !exhibitionClubDataContainer) {
        if (auto tables = model::TeamTables::load(contentRoot)) {
            // Each pointer shares ownership of the whole loaded tables object while pointing at
            // one member, so the tables live as long as either container is in use.
            if (!exhibitionCountryDataContainer)
                exhibitionCountryDataContainer =
                    std::shared_ptr<model::ExhibitionCountryDataContainer>(tables, &tables->countries);
            if (!exhibitionClubDataContainer)
                exhibitionClubDataContainer =
                    std::shared_ptr<model::ExhibitionClubDataContainer>(tables, &tables->clubs);
        }
    }
    // The tournament sides' sheets, for the stars of the tournament creation screen.
    if (!_TornamentDataHolderScriptable)
        _TornamentDataHolderScriptable = model::TornamentDataHolderScriptable::load(contentRoot);
    listen(SquadPointAction::actionSquadPoint(), [this] { calculateSquadPoints(); });
    // The callables hold a ref and test it at each call, so a request that finds the component
    // gone gets 0 stars.
    mq::Ref<SquadPointsLogic> self(this);
    hooks().country = [self](ExhibitionCountry c) { return self ? self->calculateCountryTeamRating(c) : 0.0f; };
    hooks().club = [self](ExhibitionClubTeams c) { return self ? self->calculateClubTeamRating(c) : 0.0f; };
    hooks().tournament = [self](ExhibitionTournamentClubTeams s) {
        return self ? self->calculateTournamentRating(s) : 0.0f;
    };
    hooks().opponent = [self](const std::vector<model::Deck>& d) {
        return self ? self->calculateOpponentRating(d) : 0.0f;
    };
}

// Empties all four hooks together. Calling an empty std::function throws, so callers have to test
// a hook before using it.
void SquadPointsLogic::onDisable() { hooks() = Hooks{}; }

void SquadPointsLogic::onStart() {
    // Settings are looked for in order: those set on the component, the holder's, then the content
    // table. Without any, the component's own batsman count and dividend stay as they are.
    if (!squadData && containerRef) squadData = containerRef->_SquadPointData;
    // Nothing else reads the squad-point settings into the data holder: the first logic to start does.
    if (!squadData && !contentRoot.empty()) {
        squadData = model::SquadPointModel::load(contentRoot);
        if (containerRef && !containerRef->_SquadPointData) containerRef->_SquadPointData = squadData;
    }
    if (squadData) {
        noOfBatsman = squadData->numberOfBatsman;
        dividend = squadData->dividend;
    }
    batsmanIndex = 0;
    bowlerIndex = noOfBatsman;
    // The login measured nothing while no logic was listening: the menu bar reads the
    // holder's copy, which stays 0 until the eleven is measured once.
    calculateSquadPoints();
}

// With sums 300 and 200 and a dividend of 800, p is 62.5, which rounds to the even 62 and gives
// 0.62. The dividend must not be 0; both callers here check that first.
float SquadPointsLogic::squadPointsOf(float battingSum, float bowlingSum, float dividend) {
    const float p = (battingSum + bowlingSum) / dividend * 100.0f;
    return static_cast<float>(std::nearbyint(static_cast<double>(p))) / 100.0f; // the default mode rounds half to even
}

// For a batsman count of 0 or more, the result has as many values as there are cards. Eleven cards
// with 6 batsmen give 6 batting values, then the 5 best bowling values; 4 cards with 6 batsmen
// give 4 batting values and no bowling.
std::vector<int> SquadPointsLogic::countedValues(const std::vector<model::CardRef>& eleven, int batsmen) {
    std::vector<int> values;
    const int cards = static_cast<int>(eleven.size());
    auto byBatting = ordered(eleven, &model::Card::batting);
    auto byBowling = ordered(eleven, &model::Card::bowling);
    for (int i = 0; i < std::min(batsmen, cards); ++i)
        values.push_back(byBatting[static_cast<std::size_t>(i)]->batting);
    for (int i = 0; i < cards - batsmen; ++i) values.push_back(byBowling[static_cast<std::size_t>(i)]->bowling);
    return values;
}

float SquadPointsLogic::squadPointsOfEleven(const std::vector<model::CardRef>& eleven, int batsmen, float dividend) {
    if (dividend == 0) return 0;
    float batting = 0, bowling = 0;
    const std::vector<int> values = countedValues(eleven, batsmen);
    // The position alone tells a batting value from a bowling one, so this split depends on the
    // order that countedValues returns.
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        (i < batsmen ? batting : bowling) += static_cast<float>(values[static_cast<std::size_t>(i)]);
    return squadPointsOf(batting, bowling, dividend);
}

// Uses the same steps as squadPointsOfEleven but leaves the intermediate values in fields; a
// change to the formula has to reach both. Without a holder, a user or a dividend it returns
// before touching anything, so the earlier figures remain.
void SquadPointsLogic::calculateSquadPoints() {
    if (!containerRef || !containerRef->user || dividend == 0) return;
    squadPoints = 0;
    battingPointSum = 0;
    bowlingPointSum = 0;
    squadList = containerRef->user->userDeck;
    pointsArray = countedValues(squadList, noOfBatsman);
    for (int i = 0; i < static_cast<int>(pointsArray.size()); ++i)
        (i < noOfBatsman ? battingPointSum : bowlingPointSum) +=
            static_cast<float>(pointsArray[static_cast<std::size_t>(i)]);
    squadPoints = squadPointsOf(battingPointSum, bowlingPointSum, dividend);
    containerRef->squadPoints = squadPoints;
    // With a currency controller the new figure goes through its setter; the user's field is
    // written directly only when there is none.
    if (containerRef->currencyController)
        containerRef->currencyController->setSquadPoints(squadPoints);
    else
        containerRef->user->squadpoints = squadPoints;
}

// The best batting and best bowling values are picked separately, so one card can add to both
// halves of the sum.
float SquadPointsLogic::calculateRating(const std::vector<model::CardRef>& cards) const {
    auto byBatting = ordered(cards, &model::Card::batting);
    auto byBowling = ordered(cards, &model::Card::bowling);
    // A side with fewer cards than counted is rated on those it has.
    const int n = std::min(NumberOfTopPlayerForCalculation, static_cast<int>(cards.size()));
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += byBatting[static_cast<std::size_t>(i)]->batting + byBowling[static_cast<std::size_t>(i)]->bowling;
    // The divisor always assumes the full number of cards, so a short side loses stars. With the
    // defaults it is 700 x 2 x 5 = 7000: three cards rated 700 in both skills sum to 4200 and get
    // 3 stars, and five such cards get 5.
    const float full = _PlayerMaxRating * 2.0f * static_cast<float>(NumberOfTopPlayerForCalculation);
    return std::clamp(static_cast<float>(sum) / full * kStars, 0.0f, kStars);
}

// The holder's catalogue is tried at every call, so it takes over as soon as it has cards. The
// returned pointer owns nothing; the holder or the cached copy keeps the catalogue alive.
const model::RootCard* SquadPointsLogic::catalogue() const {
    if (containerRef && containerRef->rootCard && containerRef->rootCard->cards) return containerRef->rootCard.get();
    // Loaded on first need and then reused; a load that yields null is tried again at the next
    // call.
    if (!contentCatalogue_ && !contentRoot.empty()) contentCatalogue_ = model::loadCardCatalogue(contentRoot);
    return contentCatalogue_ && contentCatalogue_->cards ? contentCatalogue_.get() : nullptr;
}

model::CardRef SquadPointsLogic::FindCardById(const std::string& id) const {
    model::CardRef found;
    // The scan runs to the end without stopping at a match, which is why the last of several cards
    // with the same id wins. Null entries are skipped.
    if (const model::RootCard* cards = catalogue())
        for (const auto& card : *cards->cards)
            if (card && textOr(card->id) == id) found = card;
    return found ? found : std::make_shared<model::Card>();
}

// Returns one card per id in the same order, repeats included. Unknown ids become blank cards, so
// no entry is null and the sorting can dereference them all.
std::vector<model::CardRef> SquadPointsLogic::GetCards(const std::vector<std::string>& ids) const {
    std::vector<model::CardRef> cards;
    for (const auto& id : ids) cards.push_back(FindCardById(id));
    return cards;
}

std::optional<std::vector<model::CardRef>> SquadPointsLogic::cardsOfSheet(const std::optional<std::string>& text,
                                                                          const std::string& what) const {
    // Missing text, empty text and text that yields no id list all take the same logged path.
    auto ids = text && !text->empty() ? model::sheetCardIds(*text) : std::nullopt;
    if (!ids) {
        mq::log::error("{} JSON NOT FOUND", what);
        return std::nullopt;
    }
    return GetCards(*ids);
}

std::optional<std::vector<model::CardRef>>
SquadPointsLogic::GetCountryCardListFromJson(ExhibitionCountry country) const {
    auto text = exhibitionCountryDataContainer ? exhibitionCountryDataContainer->GetJsonData(country, contentRoot)
                                               : std::nullopt;
    mq::log::debug("data is {}", text.value_or(""));
    return cardsOfSheet(text, std::string(mq::enumName(country)));
}
std::optional<std::vector<model::CardRef>> SquadPointsLogic::GetClubCardListFromJson(ExhibitionClubTeams club) const {
    return cardsOfSheet(exhibitionClubDataContainer ? exhibitionClubDataContainer->GetJsonFile(club, contentRoot)
                                                    : std::nullopt,
                        std::string(mq::enumName(club)));
}
std::optional<std::vector<model::CardRef>>
SquadPointsLogic::GetTournamentCardListFromJson(ExhibitionTournamentClubTeams side) const {
    std::optional<std::string> text;
    if (_TornamentDataHolderScriptable) {
        // An empty sheet name means that the side has none, so no file is read and cardsOfSheet
        // reports it.
        const std::string sheet = _TornamentDataHolderScriptable->GetJsonFile(side);
        if (!sheet.empty()) text = model::readSheet(contentRoot, sheet);
    }
    return cardsOfSheet(text, std::string(mq::enumName(side)));
}

// A side without a sheet has no cards to rate: no stars.
float SquadPointsLogic::calculateCountryTeamRating(ExhibitionCountry country) const {
    auto cards = GetCountryCardListFromJson(country);
    return cards ? calculateRating(*cards) : 0.0f;
}
float SquadPointsLogic::calculateClubTeamRating(ExhibitionClubTeams club) const {
    auto cards = GetClubCardListFromJson(club);
    return cards ? calculateRating(*cards) : 0.0f;
}
float SquadPointsLogic::calculateTournamentRating(ExhibitionTournamentClubTeams side) const {
    auto cards = GetTournamentCardListFromJson(side);
    return cards ? calculateRating(*cards) : 0.0f;
}
// A deck already carries its card ids, so no sheet is involved. An id that is not in the catalogue
// still takes a place, as a blank card.
float SquadPointsLogic::calculateOpponentRating(const std::vector<model::Deck>& deck) const {
    std::vector<std::string> ids;
    for (const auto& entry : deck) ids.push_back(textOr(entry.cid));
    return calculateRating(GetCards(ids));
}

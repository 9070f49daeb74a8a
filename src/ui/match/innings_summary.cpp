/*
 * Turns the records of a match into scorecard rows, batsmen in the left column of a block and
 * bowlers in the right. UpdateSummeryData must keep the controller and both elevens first, because
 * the later steps find each record's card in them by its cardIndex. An exhibition's innings go
 * through fillInnings, which settles which eleven batted; a wager goes straight to fillBlock.
 * There the records are sorted as copies, cut to the best few and made into rows.
 */
#include "ui/match/innings_summary.h"

#include "economy/model/card_art.h"
#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/screens/exhibition_result.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/match/scorecard_rows.h"

#include <algorithm>

namespace {

/// The card at a place of an eleven; a blank card for a place the eleven does not have.
const model::Card& at(const std::vector<std::shared_ptr<model::Card>>& eleven, int index) {
    // Static, because the function returns a reference and the blank must outlive the call.
    static const model::Card blank;
    // An empty place inside the eleven counts as missing too, so a caller can read the result
    // without a check.
    return index >= 0 && index < static_cast<int>(eleven.size()) && eleven[index] ? *eleven[index] : blank;
}

// Null without the card art; the row is then filled with no tier icon.
std::shared_ptr<mq::Sprite> tierIcon(const model::Card& card) {
    const auto art = CardContainer::cardArt();
    return art ? CardContainer::spriteNamed(art->GetTierIconSprite(card.tier)) : nullptr;
}

// A missing column counts as empty, so it does not stop its neighbour from being filled.
bool hasRows(const mq::Object* column) { return column && column->childCount() > 0; }

} // namespace

// The panel.

void registerInningsSummary() {
    mq::ComponentRegistry::shared().add<UIExhibitionMatchSummery>("UIExhibitionMatchSummery");
}

void UIExhibitionMatchSummery::describe(mq::Fields& f) {
    f("exhibitionResult", exhibitionResult);
    f("summaryPanel", summaryPanel);
    f.operation("CbOnShowInningsSummary", [this] { CbOnShowInningsSummary(); });
    f("matchSummeryPanel", matchSummeryPanel);
    f("firstInningLHS", firstInningLHS);
    f("firstInningRHS", firstInningRHS);
    f("secondInningLHS", secondInningLHS);
    f("secondInningRHS", secondInningRHS);
    // The fields hold the sprite itself while the description binds an asset, so each goes through
    // a local pointer. A name with no asset bound leaves its sprite as it was.
    for (auto [name, sprite] : {std::pair{"batSprite", &batSprite}, std::pair{"ballSprite", &ballSprite}}) {
        const mq::SpriteAsset* asset = nullptr;
        f(name, asset);
        if (asset) *sprite = asset->sprite;
    }
    f("secondInningBlock", secondInningBlock);
    f("_Text_FirstInn_Heading", _Text_FirstInn_Heading);
}

// Works on its own copy, so the match's records keep their order. Runs of 30, 50, 30, 12 and 8
// give 50, 30, 30, 12, with the two 30s in the order they came; fewer than four records all stay.
std::vector<BatsmanScoreContainer> UIExhibitionMatchSummery::BestBatsmen(std::vector<BatsmanScoreContainer> records) {
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.run > b.run; });
    if (records.size() > kRowsPerColumn) records.resize(kRowsPerColumn);
    return records;
}

std::vector<BowlerContainer> UIExhibitionMatchSummery::BestBowlers(std::vector<BowlerContainer> records) {
    // Equal wickets: a bowler who has bowled comes before one who has not.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        // For example, bowlers with 0 wickets off 0 balls, 2 off 12 and 0 off 6 come out as 2 off
        // 12, 0 off 6, 0 off 0. Two who have both bowled and have equal wickets keep their order.
        if (a.wickets != b.wickets) return a.wickets > b.wickets;
        return a.balls > 0 && b.balls == 0;
    });
    if (records.size() > kRowsPerColumn) records.resize(kRowsPerColumn);
    return records;
}

void UIExhibitionMatchSummery::readElevens(const StateController& controller) {
    const Gamedata* g = controller._GameData.get();
    const model::ExhibitionChallengeData* setup = g ? g->exhibitionChallengeData.get() : nullptr;
    // The deck of the challenge set-up comes first, then the user's deck of the match, and an
    // empty eleven if there is no match data. With an empty eleven the rows are still made, from
    // the blank card.
    userEleven = setup && !setup->myDeck.empty() ? setup->myDeck : g ? g->userDeckList : Eleven{};
    const model::Container* c = controller.container.get();
    if (setup && !setup->oppDeck.empty())
        opponentEleven = setup->oppDeck;
    else if (c && c->opponentResponse && c->opponentResponse->opponent)
        opponentEleven = c->opponentResponse->opponent->opponentDeck;
}

void UIExhibitionMatchSummery::fillBlock(const std::vector<BatsmanScoreContainer>& batsmen,
                                         const std::vector<BowlerContainer>& bowlers, const Eleven& batting,
                                         const Eleven& bowling, mq::Object* lhs, mq::Object* rhs) {
    // A block is filled once.
    if (hasRows(lhs) || hasRows(rhs) || !matchSummeryPanel) return;
    if (lhs)
        for (const auto& record : BestBatsmen(batsmen)) {
            // The index belongs to the record and not to its rank, so it still finds the right
            // card after the sorting.
            const model::Card& card = at(batting, record.cardIndex);
            matchSummeryPanel->instantiate<SummeryInfoPanel>(lhs).UpdateInformation(card, tierIcon(card), record,
                                                                                    batSprite);
        }
    if (rhs)
        for (const auto& record : BestBowlers(bowlers)) {
            // Bowlers are looked up in the other eleven: their cardIndex counts places in the side
            // that bowled.
            const model::Card& card = at(bowling, record.cardIndex);
            matchSummeryPanel->instantiate<SummeryInfoPanel>(rhs).UpdateInformation(card, tierIcon(card), record,
                                                                                    ballSprite);
        }
}

void UIExhibitionMatchSummery::fillInnings(const InningData& innings, mq::Object* lhs, mq::Object* rhs) {
    // The user bowled in it: the opponent's eleven batted.
    const bool userBowled = innings.isBowlingMode;
    fillBlock(innings.batsmanContainerList, innings.bowlerContainerList, userBowled ? opponentEleven : userEleven,
              userBowled ? userEleven : opponentEleven, lhs, rhs);
}

void UIExhibitionMatchSummery::UpdateFirstInningData(const InningData& innings) {
    fillInnings(innings, firstInningLHS.get(), firstInningRHS.get());
}

void UIExhibitionMatchSummery::UpdateSecondInningData(const InningData& innings) {
    fillInnings(innings, secondInningLHS.get(), secondInningRHS.get());
}

// Needs refStateController and the elevens from UpdateSummeryData. The user's eleven is taken as
// the batting side without looking at the bowling mode.
void UIExhibitionMatchSummery::UpdateWagerData() {
    const Gamedata* g = refStateController ? refStateController->_GameData.get() : nullptr;
    if (!g) return;
    fillBlock(g->batsmanContainerList, g->bowlerContainerList, userEleven, opponentEleven, firstInningLHS.get(),
              firstInningRHS.get());
}

void UIExhibitionMatchSummery::UpdateSummeryData(StateController& controller, bool isfromWager) {
    refStateController = mq::Ref<StateController>(&controller);
    readElevens(controller);
    if (isfromWager) {
        if (_Text_FirstInn_Heading) _Text_FirstInn_Heading->setText("Score Board");
        // A wager has one innings, so the second block is hidden.
        if (secondInningBlock) secondInningBlock->setActive(false);
        UpdateWagerData();
        return;
    }
    // The first innings is the saved one; the second, when it was played, is the live score.
    const model::ExhibitionMatchData* snapshot =
        controller.exhibitionMatchHandler ? controller.exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    const Gamedata* live = controller._GameData.get();
    // Index 0 means that play is still in the first innings, so the live score is that innings and
    // there is no second one to show.
    if (live && live->InningIndex == 0) {
        UpdateFirstInningData(toInningData(*live, Constants::IS_BOWLING_MODE));
        if (secondInningBlock) secondInningBlock->setActive(false);
        return;
    }
    if (snapshot && !snapshot->innings.empty()) UpdateFirstInningData(snapshot->innings[0]);
    // The live score carries no side of its own here; the current bowling mode is passed along,
    // and fillInnings picks the elevens by it.
    if (live) UpdateSecondInningData(toInningData(*live, Constants::IS_BOWLING_MODE));
}

void UIExhibitionMatchSummery::CbOnShowInningsSummary() {
    StateController* controller = world().findComponent<StateController>(true);
    // Leaves before anything is hidden, so the result stays on screen when there is nothing to
    // show in its place.
    if (!controller || !summaryPanel) return;
    if (UIScreenExhibitionResult* result = exhibitionResult.get())
        for (const auto& layout : {result->gameWin, result->gameLose, result->gameWinOffline, result->gameLoseOffline})
            if (layout) layout->setActive(false);
    // Filled before it is activated, so the panel does not appear without its rows.
    UpdateSummeryData(*controller, false);
    summaryPanel->setActive(true);
}

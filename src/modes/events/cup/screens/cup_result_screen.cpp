/*
 * Shows how a cup chase ended and, for a won one, sends its result to the backend. Opening the
 * screen finds the HUD and the match handler, resets the state of the previous showing, fills the
 * texts and batsman rows, and only then posts. The reply comes later and may set isMatchWon, which
 * decides what the main menu button does: a first press then shows the final reward panel, the
 * next one leaves. The handler is shared with the cup screen, which offers the final reward for
 * claiming.
 */
#include "modes/events/cup/screens/cup_result_screen.h"

#include "modes/events/model/cup_reward_models.h"
#include "modes/online/screens/wager_result.h"
#include "online/model/pending_versus.h"
#include "online/provider/user_provider.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "foundation/player_prefs_plus.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/ui_text.h"
#include "ui/match/ui_screen_hud.h"

namespace {

using C = Constants;

constexpr float kRowAlpha = 1, kPlainRowAlpha = 0.1f;
// Two rows show no scrollbar; a third one brings it up.
constexpr std::size_t kRowsWithoutScrollbar = 2;

// Texts are optional references, so a layout that lacks one simply shows nothing there.
void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

} // namespace

void VAZResultViewTab::describe(mq::Fields& f) {
    MQ_FIELDS(f, imgBg, txtPlayerName, txtRunsVal, txtBallsVal, txt4SVal, txt6SVal);
}

void VAZResultViewTab::Init(const std::string& batsmanName, const BatsmanScoreContainer& score) {
    setText(txtPlayerName, batsmanName);
    setText(txtRunsVal, std::to_string(score.run));
    setText(txtBallsVal, std::to_string(score.ball));
    setText(txt4SVal, std::to_string(score.numberOfFours));
    setText(txt6SVal, std::to_string(score.numberOfSixes));
}

// Changes only the alpha and keeps the colour: 1 for a highlighted row, 0.1 for a plain one, which
// stays faintly visible.
void VAZResultViewTab::HighlightBg(bool canHightlight) {
    if (!imgBg) return;
    mq::log::info("Image bg: {} {} {} {}", imgBg->color.r, imgBg->color.g, imgBg->color.b, imgBg->color.a);
    imgBg->color.a = canHightlight ? kRowAlpha : kPlainRowAlpha;
}

void UIIPLResultScreen::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, txtDescription, txtWinLose, txtSuperbatCount, txtWinningTeamName, txtRewardCoins, contentParent,
              rewardParent, challengeParent, finalMatchRewardParent, verticleScrollbar, teamView, coinView, winningTeam,
              rowTemplate);
    f.operation("CbOnMainMenuClicked", [this] { CbOnMainMenuClicked(); });
}

// Without a HUD the chase counts as not won, so the failed texts appear and nothing is posted.
bool UIIPLResultScreen::won() const { return inGameHud && inGameHud->isWinScreen; }

void UIIPLResultScreen::OpenAbstart() {
    Open();
    if (auto* audio = AudioHandler::SharedInstance()) {
        audio->StopAllAudio();
        audio->PlayMainMenuSound();
    }
    // The HUD is looked up only while none is held, whereas the handler is fetched afresh at each
    // opening. Both must be in place before the calls below, since won() reads the HUD and the
    // texts and rows read the handler.
    if (!inGameHud) inGameHud = mq::Ref<UIScreenHUD>(world().findComponent<UIScreenHUD>(true));
    vazMatchHandler = mq::Ref<model::VAZMatchHandler>(world().findComponent<model::VAZMatchHandler>(true));
    // The team table is loaded at the first opening and kept, as it serves only to find the
    // winning side's badge.
    if (!teams_) {
        auto table = std::make_shared<model::VAZTeamDataContainer>();
        auto text = parser::readTextFile(mq::Assets::shared().root() / "tables/VazTeams.json");
        if (text) mq::fromJsonText(*text, *table);
        teams_ = std::move(table);
    }
    // Clears what an earlier opening left. With an old kept_ still in place, postResult would send
    // the previous chase's result again instead of building this one's.
    isMatchWon = isMatchWonScreenShown = false;
    if (challengeParent) challengeParent->setActive(true);
    if (finalMatchRewardParent) finalMatchRewardParent->setActive(false);
    kept_.reset();
    UpdateWinLoseStatus();
    ShowStatus();
    if (vazMatchHandler && vazMatchHandler->challenge)
        setText(txtDescription, uiWords(textOr(vazMatchHandler->challenge->challengedescription)));
    DispatchAnalyticsEvent();
    if (won()) postResult();
}

void UIIPLResultScreen::UpdateWinLoseStatus() {
    // Points into the handler's own optional, so it holds only while that challenge is neither
    // replaced nor cleared; it is null when there is no challenge.
    const model::VAZChallenge* challenge =
        vazMatchHandler && vazMatchHandler->challenge ? &*vazMatchHandler->challenge : nullptr;
    if (won()) {
        if (challenge)
            mq::Analytics::logEvent("ASIACUP CHALLENGE" + std::to_string(challenge->challengeindex) + "COMPLETED");
        setText(txtWinLose, uiText("cup_challenge_completed"));
        if (rewardParent) rewardParent->setActive(true);
        // The reward as it is paid: coins as coins, cash as superbats.
        if (challenge) {
            // Reward type 0 is coins and any other value is paid as superbats. Only superbats have
            // a singular text: type 1 with amount 1 takes cup_superbat, with amount 3
            // cup_superbats, while coins use cup_coins for any amount.
            const bool coins = challenge->rewardtype == 0;
            const char* key = coins ? "cup_coins" : challenge->rewardamount == 1 ? "cup_superbat" : "cup_superbats";
            setText(txtSuperbatCount, uiFormat(key, challenge->rewardamount));
            mq::Object* icon = rewardParent ? rewardParent->find("Icon") : nullptr;
            if (auto* image = icon ? icon->getComponent<mq::Image>() : nullptr)
                image->setSprite(CardContainer::spriteNamed(coins ? "ui/coin" : "ui/bat"));
        }
    } else {
        setText(txtWinLose, uiText("cup_challenge_failed"));
        if (rewardParent) rewardParent->setActive(false);
    }
    if (winningTeam && teams_)
        winningTeam->setSprite(
            CardContainer::spriteNamed(textOr(teams_->GetSpriteFromTeam(Constants::SELECTED_VAZ_HOME_TEAM))));
}

void UIIPLResultScreen::ShowStatus() {
    const auto* controller = world().findComponent<StateController>(true);
    const Gamedata* g = controller && controller->_GameData ? controller->_GameData.get() : nullptr;
    if (!vazMatchHandler || !g) return;
    // A reference, not a copy: indexes gathered here stay in the handler, and a list that already
    // has entries is shown as it is, without looking at the batsmen again.
    auto& indexes = vazMatchHandler->batsmanIndexes;
    // Those who came to the crease, in batting order.
    if (indexes.empty())
        for (int i = 0; i < static_cast<int>(g->batsmanContainerList.size()); ++i) {
            const auto& b = g->batsmanContainerList[i];
            // One ball faced, being on the field or any kind of dismissal is enough, so a batsman
            // run out without facing a ball is still listed.
            if (b.ball > 0 || b.isOnField || b.isout || b.isOutByCatch || b.isLBWOUT || b.isRUNOUT)
                indexes.push_back(i);
        }
    std::size_t rows = indexes.size();
    // A chase that was lost but not forfeited leaves out the last index: five entries give four
    // rows. Won and forfeited chases show them all.
    if (!won() && !Constants::IS_FORFIT_MATCH && rows > 0) --rows;
    mq::log::info("Verticle bar: {}", rows > kRowsWithoutScrollbar);
    if (verticleScrollbar) verticleScrollbar->setActive(rows > kRowsWithoutScrollbar);
    if (!rowTemplate || !contentParent) return;
    // Runs from the last child to the first, so removing one cannot shift the position of those
    // still to be visited.
    for (int i = contentParent->childCount() - 1; i >= 0; --i) contentParent->child(i)->destroy();
    for (std::size_t r = 0; r < rows; ++r) {
        const int index = indexes[r];
        auto& row = rowTemplate->instantiate<VAZResultViewTab>(contentParent.get());
        // Rows alternate, starting with a highlighted one: 0, 2 and 4 are full, 1 and 3 faint.
        row.HighlightBg(r % 2 == 0);
        // The index must fit both lists, because the name comes from the deck and the figures from
        // the score list. A row that fails the test is still created, but keeps the text of its
        // template.
        const bool known = index >= 0 && index < static_cast<int>(g->userDeckList.size()) && g->userDeckList[index] &&
                           index < static_cast<int>(g->batsmanContainerList.size());
        if (known) row.Init(textOr(g->userDeckList[index]->name), g->batsmanContainerList[index]);
    }
}

void UIIPLResultScreen::postResult() {
    // The backend pays a won challenge's reward with the chase's result, once however often
    // it is sent; the device holds only what its reply paid.
    model::Container* c = containerOf(_UiScreeenHolder);
    const auto* controller = world().findComponent<StateController>(true);
    const Gamedata* g = controller && controller->_GameData ? controller->_GameData.get() : nullptr;
    if (!c || !c->user || !g || !vazMatchHandler) return;
    // Built on the first attempt only. The retry below calls this method again, finds kept_ filled
    // and sends the same request with the same result id.
    if (!kept_) {
        kept_ = UIScreenWagerResult::ChaseResult(*c->user, *g, true);
        kept_->isWager = true;
        kept_->cup = vazMatchHandler->PlayedChallenge();
        // Kept until the backend credits it: a stop before then loses no reward.
        model::pending_versus::keep(*kept_);
    }
    // The callback captures a copy, so it does not depend on kept_, which the next opening clears.
    const model::ChallengeModeResultRequest request = *kept_;
    requests_.send([request](provider::UserProvider& p) { p.postChallengeModeResult(request); },
                   [this](provider::APIRESPONSE code) { onResult(code); },
                   {Constants::internetConnectionError, [this] { postResult(); }, requests_.goOffline()});
}

void UIIPLResultScreen::onResult(provider::APIRESPONSE code) {
    // Any other code leaves the pending entry in place and the progress as it was.
    if (code != provider::APIRESPONSE::CHALLENGEMODERESULTSUCCESS || !kept_) return;
    // The result id picks out the entry that postResult kept, so just this chase stops being
    // pending.
    model::pending_versus::settleChase(kept_->resultId.value_or(""));
    // The side's last challenge won: the match's final reward waits for the cup screen's claim,
    // which the backend pays once.
    if (vazMatchHandler) isMatchWon = vazMatchHandler->AdvanceProgress(true);
}

void UIIPLResultScreen::DispatchAnalyticsEvent() {
    if (!vazMatchHandler || !vazMatchHandler->currentMatch) return;
    mq::Analytics::logEvent("MatchCompleted", {{"Match Day", textOr(vazMatchHandler->currentMatch->matchid)}});
}

void UIIPLResultScreen::CbOnMainMenuClicked() {
    // isMatchWon stays false until the backend has replied, so a press before that leaves at once.
    // The second flag lets the panel come up one time; the next press goes on to the cup.
    if (isMatchWon && !isMatchWonScreenShown) {
        ShowMatchWonScreen();
        return;
    }
    ChangeScreenWithLoading(UIScreenState::VAZ_MODE, SceneName::Menu);
}

void UIIPLResultScreen::ShowMatchWonScreen() {
    // Set before anything is shown, so the following press leaves the screen instead of starting
    // the panel again.
    isMatchWonScreenShown = true;
    if (challengeParent) challengeParent->setActive(false);
    setText(txtWinningTeamName,
            uiWords(Constants::GetVAZTeamName(static_cast<int>(Constants::SELECTED_VAZ_HOME_TEAM))));
    if (vazMatchHandler && vazMatchHandler->currentMatch)
        setText(txtRewardCoins, std::to_string(vazMatchHandler->currentMatch->finalrewardcoinamount));
    if (finalMatchRewardParent) finalMatchRewardParent->setActive(true);
    run(rewardAnimation());
}

// Runs as a coroutine beside the screen. Both views start at scale 0, the team grows from 0.5 to
// 0.8 seconds and the coins from 0.8 to 1.1. The tweens are not awaited, so the coins follow
// directly on the team only because kCoinDelay equals kPopSeconds; change the two together.
mq::Task UIIPLResultScreen::rewardAnimation() {
    if (teamView) teamView->setLocalScale(mq::Vec3(0));
    if (coinView) coinView->setLocalScale(mq::Vec3(0));
    co_await mq::seconds(kTeamDelay);
    if (teamView) mq::tween::scale(*teamView, mq::Vec3(1), kPopSeconds);
    co_await mq::seconds(kCoinDelay);
    if (coinView) mq::tween::scale(*coinView, mq::Vec3(1), kPopSeconds);
}

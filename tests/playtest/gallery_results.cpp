// Gallery pages of the match's result screens that the online modes show: the chase against
// another player's squad won and lost, the score chase's innings with a new high score and
// without, as the backend's answers to their posts leave them, and a cup chase completed and
// failed, over the ground where they were played.

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "foundation/player_prefs_plus.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/cup/screens/cup_result_screen.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/online/screens/score_mode_result.h"
#include "modes/online/screens/wager_result.h"
#include "online/model/result_models.h"
#include "online/provider/user_provider.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"
#include "playtest/gallery_hud_stage.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/ui_screen_hud.h"

#include <memory>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 1;

/// A result screen of the match scene over its ground, shown as its entrance leaves it.
template <class S>
S& resultScreen(HudStage& stage, const std::string& layout) {
    auto& screen = mq::Template::get(layout).instantiate<S>(&stage.holder->object());
    screen._UiScreeenHolder = mq::Ref<UiScreenHolder>(stage.holder);
    if (screen.mAnim) screen.mAnim->setEnabled(false);
    if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
    screen._TransitionAnimationType = UIScreen::AnimationType::DIRECT;
    screen.InitScreen();
    screen.OpenAbstart();
    return screen;
}

GalleryPage wagerResult(std::string name, bool won) {
    return {"screens", std::move(name), [won](GalleryShot& shot) {
                HudStage stage(shot);
                stage.showScreen();
                stage.hud->EnbaleHUDParent(false);
                // The chase that the rival's squad set, and what the backend paid for it.
                auto& data = shot.world.create("GalleryData").addComponent<model::Container>();
                stage.holder->mContainer = mq::Ref<model::Container>(&data);
                auto reply = std::make_shared<model::MatchMakingOpponentResponse>();
                reply->opponent.emplace().username = "Kabir Sethi";
                auto& chase = reply->challenge.emplace();
                chase.runs = 46;
                chase.balls = 30;
                chase.wickets = 3;
                data.opponentResponse = reply;
                auto paid = std::make_shared<model::ChallengeModeResultResponse>();
                paid->battingPerformanceReward = won ? 620 : 340;
                paid->winBonus = won ? 400 : 0;
                paid->betWinAmount = won ? 950 : 0;
                data.challengeModeResultResponse = paid;
                Gamedata& g = stage.g();
                g.TotalChallengeRuns = chase.runs;
                g.TotalChallengeBalls = chase.balls;
                g.TeamRuns = won ? 47 : 38;
                Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
                Constants::WAGER_MATCH_WON = won;
                Constants::CURR_BetType = BetType::INGAME_CURRENCY;
                Constants::CURR_INGAME_BET_AMOUNT = 500;
                Constants::CURR_INGAME_BET_WIN_AMOUNT = 950;

                auto& screen = resultScreen<UIScreenWagerResult>(stage, "modes/online/wager_result");
                screen.onResult(provider::APIRESPONSE::CHALLENGEMODERESULTSUCCESS);
                shot.wait(kSettleSeconds);
                shot.shoot("");
            }};
}

/// An innings of the score chase of `runs`, against a best of `best` before it.
GalleryPage scoreResult(std::string name, int runs, int best) {
    return {"screens", std::move(name), [runs, best](GalleryShot& shot) {
                HudStage stage(shot);
                stage.showScreen();
                stage.hud->EnbaleHUDParent(false);
                auto& data = shot.world.create("GalleryData").addComponent<model::Container>();
                stage.holder->mContainer = mq::Ref<model::Container>(&data);
                auto paid = std::make_shared<model::ScoreModeResultResponse>();
                paid->performanceReward = runs * 8;
                paid->highScoreBonus = runs > best ? 500 : 0;
                data.scoreModeResultResponse = paid;
                Gamedata& g = stage.g();
                g.TeamRuns = runs;
                Constants::CURR_GAME_MODE = GameMode::Score;
                PlayerPrefsPlus::StoreData(UIScreenScoreModeResultScene::highScoreKey(), best);
                auto& screen = resultScreen<UIScreenScoreModeResultScene>(stage, "modes/online/score_mode_result");
                // The panels come in after a moment, and the rewards once the week's board has the innings.
                shot.wait(3.2);
                screen.onWeekly();
                shot.wait(kSettleSeconds);
                shot.shoot("");
                PlayerPrefsPlus::DeleteKey(UIScreenScoreModeResultScene::highScoreKey());
            }};
}

/// The first chase of the first side of the cup's first match day, played from the middle of
/// the innings; the cup's state and its counters go back as they were after the page.
GalleryPage cupResult(std::string name, bool won) {
    return {"screens", std::move(name), [won](GalleryShot& shot) {
                auto text = parser::readTextFile(mq::Assets::shared().root() / "tables/cup/CupDays.json");
                auto days =
                    text ? parser::JsonParser::parseJsonToList<model::IPLT20DataContainer>(*text) : std::nullopt;
                if (!days || days->empty() || !days->front().match || days->front().match->empty())
                    throw std::runtime_error("the cup's match days do not read");
                const model::VAzMatch match = days->front().match->front();
                if (!match.team1challenges || match.team1challenges->empty())
                    throw std::runtime_error("the cup's first match has no chases");

                HudStage stage(shot);
                stage.showScreen();
                stage.match->exhibition();
                stage.match->midInnings();
                stage.hud->EnbaleHUDParent(false);
                stage.hud->isWinScreen = won;
                // The rewards go to a data holder of the page's own.
                auto& data = shot.world.create("GalleryData").addComponent<model::Container>();
                stage.holder->mContainer = mq::Ref<model::Container>(&data);
                auto* cup = shot.world.findComponent<model::VAZMatchHandler>(true);
                if (!cup) cup = &shot.world.create("GalleryCup").addComponent<model::VAZMatchHandler>();
                const auto beforeMatch = cup->currentMatch;
                const auto beforeChallenge = cup->challenge;
                const auto beforeIndexes = cup->batsmanIndexes;
                const int beforeIndex = cup->matchIndex, beforeTeam = cup->selectedTeam;
                cup->currentMatch = match;
                cup->challenge = match.team1challenges->front();
                cup->matchIndex = 0;
                cup->selectedTeam = 0;
                cup->batsmanIndexes.clear();
                Constants::SELECTED_VAZ_HOME_TEAM = static_cast<VAZTeams>(match.team1);
                Constants::CURR_GAME_MODE = GameMode::ASIA_CUP_2018;
                resultScreen<UIIPLResultScreen>(stage, "modes/events/cup/cup_result");
                shot.wait(kSettleSeconds);
                shot.shoot("");
                cup->currentMatch = beforeMatch;
                cup->challenge = beforeChallenge;
                cup->matchIndex = beforeIndex;
                cup->selectedTeam = beforeTeam;
                cup->batsmanIndexes = beforeIndexes;
                PlayerPrefsPlus::DeleteKey("PLAYER_PREF_VAZ_MATCH_1_INDEX");
            }};
}

const bool registered = [] {
    addGalleryPage(wagerResult("wager_result_won", true));
    addGalleryPage(wagerResult("wager_result_lost", false));
    addGalleryPage(scoreResult("score_result_new_best", 84, 61));
    addGalleryPage(scoreResult("score_result", 52, 84));
    addGalleryPage(cupResult("cup_result_completed", true));
    addGalleryPage(cupResult("cup_result_failed", false));
    return true;
}();

} // namespace

} // namespace playtest

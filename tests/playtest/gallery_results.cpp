// Gallery pages of the match's result screens that the online modes show: the chase against
// another player's squad won and lost, as the backend's answer to its post leaves them, over
// the ground where it was played.

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/online/screens/wager_result.h"
#include "online/model/result_models.h"
#include "online/provider/user_provider.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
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

                auto& screen = mq::Template::get("modes/online/wager_result")
                                   .instantiate<UIScreenWagerResult>(&stage.holder->object());
                screen._UiScreeenHolder = mq::Ref<UiScreenHolder>(stage.holder);
                if (screen.mAnim) screen.mAnim->setEnabled(false);
                if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
                screen._TransitionAnimationType = UIScreen::AnimationType::DIRECT;
                screen.InitScreen();
                screen.OpenAbstart();
                screen.onResult(provider::APIRESPONSE::CHALLENGEMODERESULTSUCCESS);
                shot.wait(kSettleSeconds);
                shot.shoot("");
            }};
}

const bool registered = [] {
    addGalleryPage(wagerResult("wager_result_won", true));
    addGalleryPage(wagerResult("wager_result_lost", false));
    return true;
}();

} // namespace

} // namespace playtest

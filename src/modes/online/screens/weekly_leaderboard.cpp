/*
 * Fills a weekly board for the league or score competition, with a row for a placed player and a
 * reward strip after each block of places. Opening the screen picks the texts by
 * Constants::CURR_GAME_MODE and requests the board; the reply becomes entries, from which the
 * rows, strips and scroll target are built. The per-frame update then eases the list towards that
 * target and refreshes the countdown texts. The timers belong to TimeSynchronizer, so one already
 * running is left as it is. Continue opens the squad screen, registering the user first if their
 * id differs from the running competition's.
 */
#include "modes/online/screens/weekly_leaderboard.h"

#include "economy/model/card_art.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "foundation/user.h"
#include "modes/online/model/league_models.h"
#include "online/model/leaderboard_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The scroll clock gains 0.2 for each second of frame time, so it passes the 0.5 window after
// about 2.5 seconds. The same clock value is the fraction of the remaining distance covered in a
// frame.
constexpr float kScrollClock = 0.2f;
constexpr float kScrollWindow = 0.5f;
constexpr float kRegisterDelay = 0.1f;

// Writes only when the string differs, because the countdown texts come through here every frame
// while their wording changes far less often. A null reference is ignored, so a text left
// unassigned is harmless.
void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text && text->source() != value) text->setText(value);
}

void show(const mq::Ref<mq::Text>& text, bool on) {
    if (text) text->object().setActive(on);
}

std::string decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The timer goes idle first, then gets its duration and direction, and is initialised and started
// last, so the run begins with the new values already set.
void restartCountDown(Timer& timer, int seconds) {
    timer.SetTimerStateTimerToIdle();
    timer.SetTotalDuration(seconds);
    timer.SetTimerCountDownState(ETimerType::COUNT_DOWN);
    timer.InitTimer();
    timer.StartTimer();
}

} // namespace

// Tells whether the competition is open, with both ends exclusive, and sets an idle timer to the
// next boundary. With start 1000 and end 5000, a clock at 1500.7 counts 3499 seconds to the end,
// while a clock at 400 counts 600 to the start and returns false. Once the end has passed the
// timer is not touched.
bool competition_timer::SetUp(Timer& timer, long long start, long long end) {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const double now = clock ? clock->RealTimeStamp() : 0;
    const bool live = start < now && now < end;
    // A running timer keeps its countdown, so calling this again for the same timer does not
    // restart it; the answer still follows the current clock.
    if (timer.State() == ETimerState::RUNNING) return live;
    if (live)
        restartCountDown(timer, static_cast<int>(std::trunc(static_cast<double>(end) - now)));
    else if (now < static_cast<double>(end))
        restartCountDown(timer, static_cast<int>(std::trunc(static_cast<double>(start) - now)));
    return live;
}

// A player's row.

void LeaderBoardPlayerEntryPanel::describe(mq::Fields& f) {
    MQ_FIELDS(f, playerRank, playerName, TRPoints, SquadPoints, LeaguePoints, bg, selectionbg);
}

// Fills a freshly instantiated row. The background is only ever hidden and the selection only ever
// shown here, so reusing a row for another player would need both reset first. A rank of -1 means
// the player is not placed and prints as "#".
void LeaderBoardPlayerEntryPanel::UpdateDisplay(int rank, const std::string& name, int value, float val, int value2,
                                                bool isLast, bool isPlayerEntry) {
    if (isLast && bg) bg->setActive(false);
    if (isPlayerEntry && selectionbg) selectionbg->setActive(true);
    setText(playerRank, rank == -1 ? "#" : std::to_string(rank));
    setText(playerName, name);
    setText(TRPoints, std::to_string(value));
    setText(SquadPoints, decimal(val));
    setText(LeaguePoints, std::to_string(value2));
}

// A block's strip.

void LeaderBoardRewardPanel::describe(mq::Fields& f) {
    MQ_FIELDS(f, cashText, coinText, RewardPosLimit, bgImage);
    std::vector<mq::Ref<mq::Image>> images;
    std::vector<mq::Ref<mq::Text>> amounts;
    f("RewardImages", images);
    f("RewardAmounts", amounts);
    // The two parallel lists are paired by index into Rewards. An image without an amount gets an
    // empty text reference, which UpdateDisplay checks for; with no images described, Rewards
    // keeps what it had.
    if (!images.empty()) {
        Rewards.clear();
        for (std::size_t i = 0; i < images.size(); ++i)
            Rewards.push_back({images[i], i < amounts.size() ? amounts[i] : mq::Ref<mq::Text>{}});
    }
    if (const std::string* names = f.text("rewardStripImages")) {
        std::vector<mq::Vec4> colours;
        f("rewardStripColours", colours);
        rewardStripImages.clear();
        std::size_t i = 0;
        for (auto name : mq::Fields::splitList(*names)) {
            auto* asset = static_cast<const mq::SpriteAsset*>(f.asset(mq::SpriteAsset::kAssetKind, name));
            if (!asset) f.error("rewardStripImages", "no sprite \"" + std::string(name) + "\"");
            // A name without a sprite is reported but still takes its slot with a null sprite.
            // Skipping it would shift the later styles away from the colours that share their
            // index. A style without a colour gets all ones.
            rewardStripImages.push_back(
                {asset ? asset->sprite : nullptr, i < colours.size() ? colours[i] : mq::Vec4(1)});
            ++i;
        }
    }
}

std::string LeaderBoardRewardPanel::positionText(int minValue, int maxValue) {
    if (maxValue - minValue == 1)
        return maxValue == 1 ? uiText("weekly_finish_first") : uiFormat("weekly_finish_place", maxValue);
    return uiFormat("weekly_finish_range", minValue, maxValue);
}

// Fills one strip: amounts, style, places and card icons. The holder may be null, in which case
// the tier icons keep the sprites they already have. Null cards leave the icon slots hidden.
void LeaderBoardRewardPanel::UpdateDisplay(int cashValue, int coinValue,
                                           const List<model::ApplicationConfig::Card>& rwdCards, int minValue,
                                           int maxValue, UiScreenHolder* holder, int rwdStripCounter) {
    // All slots are hidden first, since the loop at the end turns on only as many as there are
    // card tiers.
    for (auto& element : Rewards) {
        if (element.rwdAmountText) element.rwdAmountText->object().setActive(false);
        if (element.rwdImage) element.rwdImage->object().setActive(false);
    }
    setText(cashText, std::to_string(cashValue));
    setText(coinText, std::to_string(coinValue));
    if (!rewardStripImages.empty()) {
        int style = rwdStripCounter;
        // Blocks past the last style share style 3, and the next two clamps keep the index inside
        // a shorter list. With five styles, block 4 uses style 4 and block 7 uses style 3; with
        // three styles, block 7 becomes 3 and then 2.
        if (style > static_cast<int>(rewardStripImages.size()) - 1) style = 3;
        style = std::min(style, static_cast<int>(rewardStripImages.size()) - 1);
        const auto& chosen = rewardStripImages[static_cast<std::size_t>(std::max(style, 0))];
        if (bgImage) bgImage->setSprite(chosen.sprite);
        if (RewardPosLimit) RewardPosLimit->color = chosen.textColor;
    }
    setText(RewardPosLimit, positionText(minValue, maxValue));
    if (!rwdCards) return;
    // One element per tier, in the order of the tier's first card: its icon and "x" its count.
    std::vector<int> tiers;
    // The map would give the tiers in ascending order, so the separate vector remembers the order
    // of first appearance. Cards of tiers 2, 1, 2 give tiers {2, 1} with counts 2 and 1, shown as
    // "x2" and "x1".
    std::map<int, int> counts;
    for (const auto& card : *rwdCards) {
        if (!counts.count(card.tier)) tiers.push_back(card.tier);
        ++counts[card.tier];
    }
    const auto* art = holder ? holder->TierSpriteContainerScriprableObjectContainer_() : nullptr;
    // Tiers beyond the number of slots are not shown.
    for (std::size_t j = 0; j < tiers.size() && j < Rewards.size(); ++j) {
        auto& element = Rewards[j];
        if (element.rwdAmountText) {
            element.rwdAmountText->setText("x" + std::to_string(counts[tiers[j]]));
            // The parent is switched on too, because an active text under an inactive parent would
            // stay invisible.
            if (mq::Object* parent = element.rwdAmountText->object().parent()) parent->setActive(true);
            element.rwdAmountText->object().setActive(true);
        }
        if (element.rwdImage) {
            element.rwdImage->object().setActive(true);
            if (art) element.rwdImage->setSprite(CardContainer::spriteNamed(art->GetTierIconSprite(tiers[j])));
        }
    }
}

// The board.

void UIWeeklyLeaderBoard::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, rewardPanelPrefab, playerEntryPanelPrefab, contentPanel, m_scrollRect, LeaderboardHeadingText,
              LeaderRunText, _LeagueButtonText, _ScoreTimerButtonText);
    f.operation("BackButtonClicked", [this] { BackButtonClicked(); });
    f.operation("ContinueButtonClicked", [this] { ContinueButtonClicked(); });
}

// Binds the shared league and score timers and starts them where the configuration has a duration.
// Offline, or without a clock or configuration, both references stay as they were, and update
// checks them for null.
void UIWeeklyLeaderBoard::InitScreen() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    TimeSynchronizer* clock = TimeSynchronizer::Instance();
    const model::Container* c = requests_.container();
    if (!clock || !c || !c->appConfig) return;
    mLeagueTimer = mq::Ref<Timer>(clock->GetTimer(TimeSynchronizer::TIMER_LEAGUE));
    if (mLeagueTimer && c->appConfig->leagueDuration)
        competition_timer::SetUp(*mLeagueTimer, c->appConfig->leagueDuration->starttime,
                                 c->appConfig->leagueDuration->endtime);
    mScoreTimer = mq::Ref<Timer>(clock->GetTimer(TimeSynchronizer::TIMER_SCORE));
    if (mScoreTimer && c->appConfig->scoreDuration)
        competition_timer::SetUp(*mScoreTimer, c->appConfig->scoreDuration->starttime,
                                 c->appConfig->scoreDuration->endtime);
}

// The section and screen names are set before Open. In a mode other than league or score the
// screen still opens, but no board is requested.
void UIWeeklyLeaderBoard::OpenAbstart() {
    const GameMode mode = Constants::CURR_GAME_MODE;
    const bool league = mode == GameMode::LEAGUE, score = mode == GameMode::Score;
    if (league || score) {
        if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD)
            _UiScreeenHolder->MenuHUD->setSelectedSectionName(league ? "LEAGUE" : "SCORE");
        _MyScreenName = league ? "LEAGUE LEADERBOARD" : "SCORE LEADERBOARD";
    }
    Open();
    // Restarts the scroll clock, which would otherwise still be past its window from an earlier
    // opening and cancel the automatic scroll at once.
    t = 0;
    startPosition = m_scrollRect ? 1 - m_scrollRect->normalizedPosition().y : 0;
    if (!league && !score) return;
    show(_LeagueButtonText, league);
    show(_ScoreTimerButtonText, score);
    setText(LeaderboardHeadingText, uiText(league ? "weekly_league_title" : "weekly_score_title"));
    setText(LeaderRunText, uiText(league ? "weekly_points" : "weekly_total_runs"));
    requestBoard();
}

// Also serves as its own retry, so a retry reads the game mode afresh. The request captures the
// mode by value and keeps the one it was made for.
void UIWeeklyLeaderBoard::requestBoard() {
    const GameMode mode = Constants::CURR_GAME_MODE;
    if (mode != GameMode::LEAGUE && mode != GameMode::Score) return;
    ConnectionRetry onFailure;
    onFailure.message = Constants::serverConnectionError;
    onFailure.retry = [this] { requestBoard(); };
    onFailure.offline = requests_.goOffline();
    requests_.send(
        [mode](provider::UserProvider& p) {
            if (mode == GameMode::LEAGUE)
                p.getLeagueLeaderboardWeeklyData();
            else
                p.getScoreLeaderboardWeeklyData();
        },
        [this](provider::APIRESPONSE code) { onReply(code); }, onFailure);
}

// The response code, not the current mode, decides which list is read, so the rows match the reply
// that arrived. The last column is league points for one board and score for the other. Null rows
// are skipped, and any other code leaves the board unchanged.
void UIWeeklyLeaderBoard::onReply(provider::APIRESPONSE code) {
    const model::Container* c = requests_.container();
    if (!c || !c->appConfig) return;
    std::vector<Entry> entries;
    if (code == provider::APIRESPONSE::LEAGUEWEEKLYRESPONSELEADERBOARDSUCCESS) {
        for (const auto& row : c->leagueWeeklyLeaderboardDataResponse)
            if (row)
                entries.push_back(
                    {textOr(row->userid), textOr(row->username), row->teamrating, row->squadpoints, row->leaguepoints});
        build(entries, c->appConfig->leagueDetail ? c->appConfig->leagueDetail->blockrewards
                                                  : List<model::ApplicationConfig::Blockreward>{});
    } else if (code == provider::APIRESPONSE::SCOREWEEKLYRESPONSELEADERBOARDSUCCESS) {
        for (const auto& row : c->scoreWeeklyLeaderboardDataResponse)
            if (row)
                entries.push_back(
                    {textOr(row->userid), textOr(row->username), row->teamrating, row->squadpoints, row->score});
        build(entries, c->appConfig->scoreDetail ? c->appConfig->scoreDetail->blockrewards
                                                 : List<model::ApplicationConfig::Blockreward>{});
    }
}

// Walks the reward blocks in order, taking entries from one running index, so the entries must
// already be in rank order. Entries beyond the last block get no row, and with no blocks at all
// only the user's own unplaced row is added. Returns before clearing anything if the user or the
// panel is missing.
void UIWeeklyLeaderBoard::build(const std::vector<Entry>& entries,
                                const List<model::ApplicationConfig::Blockreward>& blocks) {
    const model::Container* c = requests_.container();
    if (!c || !c->user || !contentPanel) return;
    const model::User& me = *c->user;
    const std::string myId = textOr(me.id);
    Clear(*contentPanel);
    rankCounter = 1;
    playerEntryCounter = 0;
    bool placed = false;
    int placedRow = 0, placedStrips = 0;
    const std::size_t blockCount = blocks ? blocks->size() : 0;
    for (std::size_t k = 0; k < blockCount; ++k) {
        const auto& block = (*blocks)[k];
        // Both ends of a block count, so 4 to 10 asks for seven rows. When the entries run out the
        // loop stops early, yet the block still gets its strip.
        const int places = block.maxvalue - block.minvalue + 1;
        for (int n = 0; n < places && playerEntryCounter < static_cast<int>(entries.size()); ++n) {
            const Entry& entry = entries[static_cast<std::size_t>(playerEntryCounter)];
            const bool mine = entry.userid == myId;
            if (playerEntryPanelPrefab) {
                auto& row = playerEntryPanelPrefab->instantiate<LeaderBoardPlayerEntryPanel>(contentPanel.get());
                row.object().setLocalScale(mq::Vec3(1));
                // The user's own row takes experience and squad points from the local user rather
                // than from the reply; the competition points come from the reply for everyone.
                row.UpdateDisplay(rankCounter, entry.username, mine ? me.experience : entry.teamrating,
                                  mine ? me.squadpoints : entry.squadpoints, entry.points,
                                  block.maxvalue == playerEntryCounter + 1, mine);
            }
            ++rankCounter;
            if (mine) {
                playAutoScroll = true;
                placedRow = playerEntryCounter;
                // A strip follows the rows of its block, so the strips above the user's row are
                // those of the k earlier blocks.
                placedStrips = static_cast<int>(k);
                placed = true;
            }
            ++playerEntryCounter;
        }
        if (rewardPanelPrefab) {
            auto& strip = rewardPanelPrefab->instantiate<LeaderBoardRewardPanel>(contentPanel.get());
            strip.object().setLocalScale(mq::Vec3(1));
            strip.UpdateDisplay(block.cash, block.coins, block.cards, block.minvalue, block.maxvalue,
                                _UiScreeenHolder.get(), static_cast<int>(k));
        }
    }
    playAutoScroll = true;
    // The list is as tall as its rows and strips: the target brings the player's row to the
    // middle of the view, or the end of the list, where a player who is not placed has a row.
    const float rows = static_cast<float>(playerEntryCounter + (placed ? 0 : 1));
    const float height = kRowHeight * rows + kStripHeight * static_cast<float>(blockCount);
    // How far the content can move, which is zero or less when it fits in the view; a placed user
    // then gets the top as target, and the division below is skipped.
    const float travel = height - kViewHeight;
    if (placed && travel > 0) {
        const float centre =
            kRowHeight * (static_cast<float>(placedRow) + 0.5f) + kStripHeight * static_cast<float>(placedStrips);
        // Clamping stops rows near either end from asking for a position outside the list. If rows
        // were 100 high and the view 500, a list of height 2100 would have a travel of 1600; row
        // index 9 in the first block has its centre at 950, so (950 - 250) / 1600 is 0.4375 and
        // the target 0.5625.
        normalizedPosition = 1 - std::clamp((centre - kViewHeight / 2) / travel, 0.f, 1.f);
    } else if (!placed) {
        normalizedPosition = 0;
    } else {
        normalizedPosition = 1;
    }
    // A user found in no block gets an extra row after the last strip, with "#" for a rank and
    // zero points.
    if (placed || !playerEntryPanelPrefab) return;
    auto& row = playerEntryPanelPrefab->instantiate<LeaderBoardPlayerEntryPanel>(contentPanel.get());
    row.object().setLocalScale(mq::Vec3(1));
    row.UpdateDisplay(-1, textOr(me.username), me.experience, me.squadpoints, 0, false, true);
}

void UIWeeklyLeaderBoard::update() {
    UIScreen::update();
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) {
        // Below one second the last text stays up. Both timer texts are refreshed whatever the
        // mode, since OpenAbstart decides which of them is visible.
        if (mScoreTimer && mScoreTimer->State() == ETimerState::RUNNING && mScoreTimer->TimesInSec() >= 1)
            setText(_ScoreTimerButtonText,
                    uiFormat("weekly_time_left", mScoreTimer->ShowDateTimeTick(uiDurationUnits())));
        if (mLeagueTimer && mLeagueTimer->TimesInSec() >= 1)
            setText(_LeagueButtonText, uiFormat("weekly_time_left", mLeagueTimer->ShowDateTimeTick(uiDurationUnits())));
    }
    if (t > kScrollWindow) {
        playAutoScroll = false;
    } else if (playAutoScroll && m_scrollRect) {
        // The target counts from the bottom (1 the top); the view's position from the top.
        const float from = 1 - m_scrollRect->normalizedPosition().y;
        // Each frame covers the fraction t of what is left, so the movement starts gently and
        // gathers pace. From 1 towards 0.2 with t at 0.1, the list goes to 0.92, and the next
        // frame starts from there.
        const float to = from + (normalizedPosition - from) * t;
        m_scrollRect->setNormalizedPosition({m_scrollRect->normalizedPosition().x, 1 - to});
    }
    // Advanced after use, so the first frame after opening has t at zero and does not move the
    // list.
    t += kScrollClock * static_cast<float>(world().clock().deltaTime());
}

// The rows go when the screen is disabled, so the next opening does not show the old board while
// its own request is pending.
void UIWeeklyLeaderBoard::onDisable() {
    UIScreen::onDisable();
    if (contentPanel) Clear(*contentPanel);
}

void UIWeeklyLeaderBoard::Clear(mq::Object& parent) {
    // Iterates over a copy of the child list, so that destroying a child cannot disturb the loop.
    for (mq::Object* child : std::vector<mq::Object*>(parent.children())) child->destroy();
}

// Raises 0 when the menu's main screen is MAIN_MENU, or when there is no holder or menu to ask,
// and 1 otherwise.
void UIWeeklyLeaderBoard::BackButtonClicked() {
    const bool home = !_UiScreeenHolder || !_UiScreeenHolder->MenuHUD ||
                      _UiScreeenHolder->MenuHUD->MainMenuScreenName == UIScreenState::MAIN_MENU;
    UiScreenHolder::MainMenuTransitionEvent.raise(home ? 0 : 1);
}

// Compares the user's competition id with the running one. A match opens the squad screen without
// a request; a difference posts a registration, and the screen changes only when that succeeds.
// Modes other than league and score do nothing.
void UIWeeklyLeaderBoard::ContinueButtonClicked() {
    const model::Container* c = requests_.container();
    if (!c || !c->user || !c->appConfig) return;
    const GameMode mode = Constants::CURR_GAME_MODE;
    const std::string userId = textOr(c->user->id);
    ConnectionRetry onFailure;
    onFailure.message = Constants::serverConnectionError;
    // Retry closes the popup only: the player may press continue again.
    onFailure.retry = [] {};
    // The retry sends nothing itself, so it need not wait for a connection.
    onFailure.retryNeedsNetwork = false;
    onFailure.offline = requests_.goOffline();
    auto reaction = [this](provider::APIRESPONSE code) { onRegistered(code); };
    if (mode == GameMode::LEAGUE) {
        const Text running = c->appConfig->leagueDetail ? c->appConfig->leagueDetail->leagueid : Text{};
        if (textOr(c->user->leagueid) == textOr(running)) {
            ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
            return;
        }
        model::LeaguePost post;
        post.userid = userId;
        post.leagueid = running;
        // The post is captured by value because the request goes out after the delay, when this
        // method's locals are gone.
        run(requests_.sendAfter(
            kRegisterDelay, [post](provider::UserProvider& p) { p.leagueRegisterUser(post); }, reaction, onFailure));
    } else if (mode == GameMode::Score) {
        const Text running = c->appConfig->scoreDetail ? c->appConfig->scoreDetail->scoreid : Text{};
        if (textOr(c->user->scoreid) == textOr(running)) {
            ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
            return;
        }
        model::ScorePost post;
        post.scoreid = running;
        post.userid = userId;
        run(requests_.sendAfter(
            kRegisterDelay, [post](provider::UserProvider& p) { p.scoreRegisterUser(post); }, reaction, onFailure));
    }
}

// Only SUCCESS moves on to the squad; any other code arriving here leaves the player on the board.
void UIWeeklyLeaderBoard::onRegistered(provider::APIRESPONSE code) {
    if (code == provider::APIRESPONSE::SUCCESS) ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
}

/*
 * Drives a menu button through a competition's cycle of closed, open and reward waiting. onStart
 * finds the holder, starts the flip and fills in the prizes; from then on each update reads the
 * mode's timer and rewrites the texts, the footer and the active state. When a count-down
 * completes, afterEnd or afterStart pauses and then has buttonData work out the state again. Two
 * flags tie the steps together: setUpTimer writes live, buttonData writes claimPending, and
 * timeUpdater chooses what to show by both.
 */
#include "ui/menus/competition_buttons.h"

#include "economy/model/card_art.h"
#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "foundation/user.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/menus/competition_windows.h"

#include <cmath>
#include <map>

namespace {

// Seconds that afterEnd and afterStart wait after a completed count-down before the state is
// worked out again.
constexpr float kResetSeconds = 3;
constexpr float kQuarterTurn = 1.5707963f;

/// A face turned by an angle about its horizontal axis: edge-on at a quarter turn.
void turn(const mq::Ref<mq::Object>& face, float radians) {
    if (!face) return;
    mq::Vec3 scale = face->localScale();
    // The cosine serves as the visible height: 1 at angle 0, about 0.71 at 0.785, nil at a quarter
    // turn. The float quarter turn lies a hair above half of pi, so its cosine is slightly
    // negative; the max keeps that from mirroring the face.
    scale.y = std::max(0.f, std::cos(radians));
    face->setLocalScale(scale);
}

} // namespace

// Binds the shared members under the names the subclass passes in, because the two buttons store
// the same parts under different names.
void CompetitionButton::describeShared(mq::Fields& f, const char* coinCash, const char* card, const char* coins,
                                       const char* cash, const char* text, const char* heading, const char* footerName,
                                       const char* buttonName, const char* rewardsName) {
    MQ_FIELDS(f, _UiScreeenHolder, animationSpeed, switchDelay);
    f(coinCash, parentCoinCash);
    f(card, parentCard);
    f(coins, totalCoins);
    f(cash, totalCash);
    f(text, buttonText);
    f(heading, headingText);
    f(footerName, footer);
    f(buttonName, button);
    // The prizes are stored as two parallel lists and joined here by index into pairs.
    std::vector<mq::Ref<mq::Image>> images;
    std::vector<mq::Ref<mq::Text>> amounts;
    f(std::string(rewardsName) + "Images", images);
    f(std::string(rewardsName) + "Amounts", amounts);
    // Without images the present pairs stay. With three images and two amounts the third pair gets
    // a null text, so code that walks the pairs must check both halves.
    if (!images.empty()) {
        rewards.clear();
        for (std::size_t i = 0; i < images.size(); ++i)
            rewards.push_back({images[i], i < amounts.size() ? amounts[i] : mq::Ref<mq::Text>{}});
    }
}

void UpdateLeagueButton::describe(mq::Fields& f) {
    describeShared(f, "parentLeagueCoinCash", "parentLeagueCard", "_League_Total_Coins", "_League_Total_Cash",
                   "_LeagueButtonText", "_LeagueButtonHeadingText", "leagueFooterPenel", "_LeagueButton",
                   "leagueRewards");
    MQ_FIELDS(f, anim, trophyTmg);
    // The field yields an asset, of which only the shared sprite is kept; when nothing is given,
    // the sprite already set stays.
    const mq::SpriteAsset* sprite = nullptr;
    f("trophyDefaultSpr", sprite);
    if (sprite) trophyDefaultSpr = sprite->sprite;
}

void UpdateScoreButton::describe(mq::Fields& f) {
    describeShared(f, "parentScoreCoinCash", "parentScoreCard", "_Score_Total_Coins", "_Score_Total_Cash",
                   "_ScoreTimerButtonText", "_ScoreTimerButtonHeadingText", "scoreFooterPenel", "_ScoreButton",
                   "ScoreRewards");
}

const model::Container* CompetitionButton::container() const { return containerOf(_UiScreeenHolder); }

// Without a container the window counts as closed.
bool CompetitionButton::windowOpen() const {
    const model::Container* c = container();
    if (!c) return false;
    return isLeague() ? competition::IsLeagueStarted(*c) : competition::IsScoreStarted(*c);
}

bool CompetitionButton::rewardClaimPending() const {
    const model::Container* c = container();
    if (!c) return false;
    return isLeague() ? competition::IsLeagueRewardClaimPending(*c) : competition::IsScoreRewardClaimPending(*c);
}

// The holder must be found first, since the container that the later steps read comes through it.
// A holder already assigned is kept.
void CompetitionButton::onStart() {
    // The scene's holder is the nearest one above the button.
    for (mq::Object* up = object().parent(); up && !_UiScreeenHolder; up = up->parent())
        if (auto* holder = up->getComponent<UiScreenHolder>()) _UiScreeenHolder = mq::Ref<UiScreenHolder>(holder);
    // An enable that comes before this point returns early in onEnable, so the flip is not started
    // twice.
    started_ = true;
    run(flip());
    rewardStrip();
    buttonData();
    // Offline there is neither a count-down nor coin and cash amounts, while the card strip above
    // is filled in either way.
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) {
        setUpTimer();
        rewardInfo();
    }
}

void CompetitionButton::onEnable() {
    mq::Component::onEnable();
    // The menus hide and show the buttons as the live modes change, which ends their tasks:
    // a button shown again takes up the flip and its state afresh.
    if (!started_) return;
    run(flip());
    buttonData();
    // Hiding may have cut off an afterStart before it set the next count-down, so the timer is set
    // up here again.
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) setUpTimer();
}

// Offline the text set by buttonData simply stays.
void CompetitionButton::update() {
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) timeUpdater();
}

// timeUpdater calls this every frame; the comparison sets the text only when it differs, as when
// the count-down moves on.
void CompetitionButton::setMain(const std::string& text) {
    if (buttonText && buttonText->source() != text) buttonText->setText(text);
}

void CompetitionButton::setHeading(const std::string& text) {
    if (headingText && headingText->source() != text) headingText->setText(text);
}

void CompetitionButton::showFooter(bool on) {
    if (footer) footer->setActive(on);
}

// May be called every frame: the button and becameActive follow each call, but the event is raised
// only on a change. previousState starts false, so a first call with false announces nothing. It
// is stored before announce, so a handler that leads back here with the same value does not raise
// the event again.
void CompetitionButton::setActive(bool active) {
    if (button) button->interactable = active;
    becameActive(active);
    if (active != previousState) {
        previousState = active;
        announce();
    }
}

// Runs on every setActive, not just on a change. The animator is switched off before the default
// sprite replaces whatever the trophy was showing.
void UpdateLeagueButton::becameActive(bool active) {
    if (anim) anim->setEnabled(active);
    if (!active && trophyTmg && trophyDefaultSpr) trophyTmg->setSprite(trophyDefaultSpr);
}

// A waiting reward outranks an open window, and an open window outranks the ended text, so an old
// prize can be claimed while the next week is live. claimPending is cleared first, which lets a
// claimed week fall through to the other cases. The heading is emptied too; timeUpdater fills it
// again while a count-down runs.
void CompetitionButton::buttonData() {
    claimPending = false;
    const bool online = !Constants::IS_OFFLINE_MODE_ACTIVATED;
    setHeading("");
    if (online && rewardClaimPending()) {
        setMain(uiText("competition_claim_reward"));
        // Makes timeUpdater keep the claim text in place of the count-down.
        claimPending = true;
        setActive(true);
    } else if (online && windowOpen()) {
        setMain(uiText(isLeague() ? "competition_league_started" : "competition_score_started"));
        setActive(true);
    } else {
        setMain(uiText(isLeague() ? "competition_league_ended" : "competition_score_ended"));
        setActive(false);
    }
}

void CompetitionButton::setUpTimer() {
    TimeSynchronizer* clock = TimeSynchronizer::Instance();
    // Without a clock the league button drops its timer, while the score button keeps the one it
    // holds.
    if (clock || isLeague())
        timer = mq::Ref<Timer>(
            clock ? clock->GetTimer(isLeague() ? TimeSynchronizer::TIMER_LEAGUE : TimeSynchronizer::TIMER_SCORE)
                  : nullptr);
    const model::Container* c = container();
    if (!timer || !c) return;
    const competition::Window window = isLeague() ? competition::leagueWindow(*c) : competition::scoreWindow(*c);
    const long long now = competition::serverNow();
    // Set before the early return below: a button that finds the timer already running must still
    // know whether it counts to the end or to the start.
    live = window.live(now);
    // The named timer is shared, so one that is already running is left alone instead of being
    // started over.
    if (timer->State() == ETimerState::RUNNING) return;
    showFooter(false);
    // serverNow drops the fraction, which is kept here for the length: at 1000.6 with an end at
    // 1060, the 59.4 seconds left become 59.
    const double exact = clock ? clock->RealTimeStamp() : static_cast<double>(now);
    long long length = 0;
    if (live) {
        mq::log::info("{}", isLeague() ? "League Is Live" : "Score Is Live");
        length = static_cast<long long>(std::trunc(static_cast<double>(window.end) - exact));
    } else {
        mq::log::info("{}", isLeague() ? "League Is  Not Live Set Next Timer" : "Score Is  Not Live Set Next Timer");
        // A window that is over has no start to count to, so no timer is set. The empty window of
        // a missing config, 0 to 0, leaves here as well.
        if (static_cast<double>(window.end) <= exact) return;
        length = static_cast<long long>(std::trunc(static_cast<double>(window.start) - exact));
    }
    // The timer goes back to idle before its length and direction change, and is initialised and
    // started last, with the new values in place.
    timer->SetTimerStateTimerToIdle();
    timer->SetTotalDuration(static_cast<int>(length));
    timer->SetTimerCountDownState(ETimerType::COUNT_DOWN);
    timer->InitTimer();
    timer->StartTimer();
}

void CompetitionButton::timeUpdater() {
    if (const TimeSynchronizer* clock = TimeSynchronizer::Instance()) {
        // These two checks come before any timer state: until a server time has arrived, or while
        // one is being fetched, the button is inactive whatever the count-down says.
        if (!clock->TimeStampReceivedFlag()) {
            setActive(false);
            setMain(uiText("competition_no_internet"));
            showFooter(false);
            return;
        }
        if (clock->TimeStampWebCallRunning()) {
            setActive(false);
            setMain(uiText("competition_loading_time"));
            showFooter(false);
            return;
        }
    }
    if (!timer) return;
    switch (timer->State()) {
    case ETimerState::COMPLETED:
        // Going idle at once makes this branch run once per count-down; otherwise every frame
        // would start another task.
        timer->SetTimerStateTimerToIdle();
        setHeading("");
        setMain(uiText(isLeague() ? "competition_league_ended" : "competition_score_ended"));
        showFooter(false);
        setActive(false);
        // live tells which edge was reached: true means the end of the window, false its start.
        run(live ? afterEnd() : afterStart());
        break;
    case ETimerState::RUNNING: {
        const int remaining = timer->TimesInSec();
        // The claim text wins over the count-down. The score button also shows its footer here,
        // while the league's is left as it was.
        if (claimPending) {
            setMain(uiText("competition_claim_reward_caps"));
            if (!isLeague()) showFooter(true);
        } else if (live) {
            // The timer can still be running with no seconds left; the loading text covers that
            // gap until it completes.
            if (remaining > 0) {
                showFooter(true);
                setActive(true);
                setHeading(uiText("competition_time_left"));
                setMain(timer->ShowDateTimeTick(uiDurationUnits()));
            } else {
                setActive(false);
                showFooter(false);
                setMain(uiText("competition_loading_time"));
            }
        } else {
            // Before the start the button stays inactive, though the time to the start is shown on
            // it.
            setActive(false);
            showFooter(false);
            if (remaining > 0) {
                setHeading(uiText("competition_starts_in"));
                setMain(timer->ShowDateTimeTick(uiDurationUnits()));
            } else {
                setMain(uiText("competition_loading_time"));
            }
        }
        break;
    }
    // The text last set by buttonData or by the completed count-down stays.
    case ETimerState::IDLE:
        break;
    }
}

// By now the window has closed, so buttonData offers the claim if the user still holds an id and
// otherwise shows the ended text. No new count-down is set here.
mq::Task CompetitionButton::afterEnd() {
    co_await mq::seconds(kResetSeconds);
    buttonData();
}

mq::Task CompetitionButton::afterStart() {
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) setMain(isLeague() ? " League Starting " : " Score Starting ");
    // The wait also carries the clock past the start, which itself does not count as live: with a
    // start at 1000, second 1000 is still closed and 1003 is open.
    co_await mq::seconds(kResetSeconds);
    // The new set-up turns live to true and counts to the end of the window.
    setUpTimer();
    buttonData();
}

void CompetitionButton::rewardInfo() {
    const model::Container* c = container();
    if (!c || !c->appConfig) return;
    const List<model::ApplicationConfig::Blockreward>* blocks = nullptr;
    if (isLeague() && c->appConfig->leagueDetail) blocks = &c->appConfig->leagueDetail->blockrewards;
    if (!isLeague() && c->appConfig->scoreDetail) blocks = &c->appConfig->scoreDetail->blockrewards;
    // Either the list itself or its contents may be missing; the amounts then keep their present
    // text.
    if (!blocks || !*blocks || (*blocks)->empty()) return;
    const auto& first = (*blocks)->front();
    if (totalCoins) totalCoins->setText(std::to_string(first.coins));
    if (totalCash) totalCash->setText(std::to_string(first.cash));
}

void CompetitionButton::rewardStrip() {
    const model::Container* c = container();
    if (!c || !c->appConfig) return;
    const List<model::ApplicationConfig::Blockreward>* blocks = nullptr;
    if (isLeague() && c->appConfig->leagueDetail) blocks = &c->appConfig->leagueDetail->blockrewards;
    if (!isLeague() && c->appConfig->scoreDetail) blocks = &c->appConfig->scoreDetail->blockrewards;
    if (!blocks || !*blocks || (*blocks)->empty()) return;
    // Every slot is hidden first, so those that get no prize below stay hidden.
    for (auto& element : rewards)
        if (element.rwdAmountText)
            if (mq::Object* parent = element.rwdAmountText->object().parent()) parent->setActive(false);
    // Holds the tiers in order of first appearance, which the map alone would lose by sorting
    // them. Cards of tiers 3, 1, 3 give the tiers 3, 1 with the counts 2 and 1 and a total of 3,
    // shown as x2 and x1.
    std::vector<int> tiers;
    std::map<int, int> counts;
    int total = 0;
    if (const auto& cards = (*blocks)->front().cards)
        for (const auto& card : *cards) {
            if (!counts.count(card.tier)) tiers.push_back(card.tier);
            ++counts[card.tier];
            ++total;
        }
    const auto* art = _UiScreeenHolder ? _UiScreeenHolder->TierSpriteContainerScriprableObjectContainer_() : nullptr;
    // An empty icon leaves the slot's own sprite in place, as for the total or when there is no
    // tier art.
    auto showElement = [&](RewardElements& element, const std::string& amount, const std::string& icon) {
        if (element.rwdAmountText) {
            element.rwdAmountText->setText(amount);
            element.rwdAmountText->object().setActive(true);
            if (mq::Object* parent = element.rwdAmountText->object().parent()) parent->setActive(true);
        }
        if (element.rwdImage) {
            element.rwdImage->object().setActive(true);
            if (!icon.empty()) element.rwdImage->setSprite(CardContainer::spriteNamed(icon));
        }
    };
    for (std::size_t j = 0; j < rewards.size(); ++j) {
        // The score strip keeps its last slot for the total, even when tiers are left over: with
        // four slots and four tiers, the fourth tier is counted only in the total. With no cards
        // it shows x0.
        if (countsAllCards() && j + 1 == rewards.size()) {
            showElement(rewards[j], "x" + std::to_string(total), {});
        } else if (j < tiers.size()) {
            showElement(rewards[j], "x" + std::to_string(counts[tiers[j]]),
                        art ? art->GetTierIconSprite(tiers[j]) : std::string());
        }
    }
}

mq::Task CompetitionButton::turnFace(mq::Ref<mq::Object> face, float from, float to) {
    // The lower bound makes each turn wait for at least one frame, even with an animationSpeed of
    // zero.
    const float length = std::max(animationSpeed, 0.01f);
    for (float t = 0; t < length; t += static_cast<float>(world().clock().deltaTime())) {
        // Linear in the angle: 0.1 seconds into a 0.25 second turn from 0 to a quarter, the angle
        // is about 0.63 and the height about 0.81.
        turn(face, from + (to - from) * (t / length));
        co_await mq::nextFrame();
    }
    // Frame steps seldom land exactly on the length, so the final angle is set outright.
    turn(face, to);
}

// One face is turned edge-on before the other opens, so the two are not seen together. With the
// default 3 and 0.25 seconds a full round takes about 7 seconds. The loop has no exit of its own
// and ends with the component's tasks.
mq::Task CompetitionButton::flip() {
    turn(parentCard, kQuarterTurn);
    for (;;) {
        co_await mq::seconds(switchDelay);
        co_await turnFace(parentCoinCash, 0, kQuarterTurn);
        co_await turnFace(parentCard, kQuarterTurn, 0);
        co_await mq::seconds(switchDelay);
        co_await turnFace(parentCard, 0, kQuarterTurn);
        co_await turnFace(parentCoinCash, kQuarterTurn, 0);
    }
}

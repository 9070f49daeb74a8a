#pragma once
// The league and score buttons of the home and play tabs: whether the competition's window is
// open, a count-down to its end or its start on the shared named timers, "Claim Reward" while
// the prize of a finished week waits, the first block's prizes, and an endless flip between a
// coin-and-cash face and a card face. Each announces when it turns active or inactive; what a
// press does is the screen's.

#include "economy/model/reward_elements.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"
#include "platform/core/task.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Animator;
class Button;
class Image;
class Text;
struct Sprite;
} // namespace mq
namespace model {
class Container;
}
class Timer;
class UiScreenHolder;

/// What the league and score buttons share; each names its own members.
class CompetitionButton : public mq::Component {
public:
    /// Seconds of a face's turn and of its stay.
    float animationSpeed = 0.25f, switchDelay = 3;
    mq::Ref<UiScreenHolder> _UiScreeenHolder;
    mq::Ref<mq::Object> parentCoinCash, parentCard, footer;
    mq::Ref<mq::Text> totalCoins, totalCash, buttonText, headingText;
    mq::Ref<mq::Button> button;
    mq::Ref<Timer> timer;
    bool live = false, claimPending = false, previousState = false;
    std::vector<RewardElements> rewards;

    void onStart() override;
    void onEnable() override;
    void update() override;

protected:
    virtual bool isLeague() const = 0;
    virtual void announce() = 0;
    /// The button turned inactive (the league's trophy and idle animation follow).
    virtual void becameActive(bool /*active*/) {}
    /// The score strip's last element shows the number of all the cards.
    virtual bool countsAllCards() const { return false; }
    void describeShared(mq::Fields& f, const char* coinCash, const char* card, const char* coins, const char* cash,
                        const char* text, const char* heading, const char* footerName, const char* buttonName,
                        const char* rewardsName);

    const model::Container* container() const;
    bool windowOpen() const;
    bool rewardClaimPending() const;
    void setActive(bool active);
    void buttonData();
    void setUpTimer();
    void timeUpdater();
    void rewardInfo();
    void rewardStrip();
    mq::Task flip();
    mq::Task turnFace(mq::Ref<mq::Object> face, float from, float to);
    mq::Task afterEnd();
    mq::Task afterStart();
    void setMain(const std::string& text);
    void setHeading(const std::string& text);
    void showFooter(bool on);

private:
    bool started_ = false;
};

class UpdateLeagueButton : public CompetitionButton {
public:
    /// Raised when the button turns active or inactive.
    static inline mq::StaticEvent<> onLeagueEventStatusChange;

    mq::Ref<mq::Animator> anim;
    mq::Ref<mq::Image> trophyTmg;
    std::shared_ptr<mq::Sprite> trophyDefaultSpr;

    bool IsLeagueStarted() const { return windowOpen(); }
    bool IsLeagueRewardClaimPending() const { return rewardClaimPending(); }
    void LeagueActive(bool active) { setActive(active); }
    void describe(mq::Fields& f) override;

protected:
    bool isLeague() const override { return true; }
    void announce() override { onLeagueEventStatusChange.raise(); }
    void becameActive(bool active) override;
};

class UpdateScoreButton : public CompetitionButton {
public:
    /// Raised when the button turns active or inactive.
    static inline mq::StaticEvent<> onScoreEventStatusChange;

    bool IsScoreStarted() const { return windowOpen(); }
    bool IsScoreRewardClaimPending() const { return rewardClaimPending(); }
    void ScoreActive(bool active) { setActive(active); }
    void describe(mq::Fields& f) override;

protected:
    bool isLeague() const override { return false; }
    void announce() override { onScoreEventStatusChange.raise(); }
    bool countsAllCards() const override { return true; }
};

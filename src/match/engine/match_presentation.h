#pragma once
// What the match flow asks of the cut-scene director and the match screen, wired by
// their owners. With nothing wired (a headless run) cut-scenes end at once and the
// computer makes the choices that the screen would offer the player.

#include "foundation/game_enums.h"

#include <functional>

namespace model {
struct Card;
}

/// What the flows ask of the cut-scene director and the match screen.
struct MatchPresentation {
    /// Plays an event cut-scene and calls onEnd when it ends.
    std::function<void(CutsceneType, std::function<void()> onEnd)> playCutscene;
    std::function<void()> stopCutscene;
    /// Lets a cut-scene that paused for the player's choice (the toss) run on.
    std::function<void()> resumeCutscene;
    /// The screen's choices: each answers by requesting the sub-state that follows it.
    std::function<void()> chooseNextBatsman;
    std::function<void()> chooseNextBowler;
    std::function<void()> showBatsmanCard;
    std::function<void()> showInningsScoreboard;
    std::function<void()> showRetryOffer;
    /// Reloads the match scene for the second innings of an exhibition.
    std::function<void()> relaunchScene;
    std::function<void()> showExhibitionResult;
    /// The cup's reward popup after a paid tournament's gold; it closes itself and answers
    /// 1 to go and claim the reward (the offline menu) or 0 for the result screen.
    std::function<void(std::function<void(int answer)> onAnswer)> showCupRewardPopup;
    /// Leaves the match for the offline main menu, through the loading screen.
    std::function<void()> showOfflineMainMenu;
    /// An exhibition has been won: the rate-us rule may ask for a rating.
    std::function<void()> rateUsAfterWin;
    /// The replay recorded the last ball, and the over's ball-tracking view is wanted.
    std::function<bool()> replayRecorded;
    std::function<bool()> wantsHawkEye;
    std::function<void()> showHawkEye;
    std::function<void()> startReplay;
    /// The pre-game: the first match's help popup (its answer requests the stadium view),
    /// the opening cut-scene chain with the toss, and the player cards (each card's tap
    /// requests the sub-state after it).
    std::function<void()> showHelpPopup;
    std::function<void()> playOpeningChain;
    std::function<void(bool isBowler)> showPlayerCard;
    /// The ball: whether it is on its way to the bat, and putting it back (at its
    /// starting point, or stopped where it is with the push a bowled ball gets).
    std::function<bool()> isBallGoingToBat;
    std::function<void(bool toStart)> resetBall;
    /// Shows the mode's forced advert at its over-change place (advert location) when
    /// the advertising gate has one ready and calls onComplete with the reward when it
    /// closes; false when none is ready.
    std::function<bool(int location, std::function<void(int rewardAmount)> onComplete)> showForcedAd;
    /// Puts the player of the match's card (name, number and face) on the model that the
    /// presentation shows him on.
    std::function<void(const model::Card& card)> dressManOfTheMatch;
    /// Hides the field radar (false) or shows it again (true).
    std::function<void(bool on)> showFieldRadar;
    /// The stadium's own fly-by cut-scene.
    CutsceneType stadiumCutscene = CutsceneType::EVENT_STADIUM_DHRAMSHALA;
};

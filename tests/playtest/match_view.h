#pragma once
// What the bot reads of a match under way: plain numbers copied out of the game each
// time they are asked for. Reading never changes the game; the bot acts on what it reads
// only through touches.

#include "platform/core/math.h"

#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// One batsman's record of the innings, by record index; `deck` is his deck position.
struct BatsmanRecord {
    int deck = -1;
    bool out = false, caught = false, lbw = false, runOut = false;
    int fours = 0, sixes = 0;
};

/// The innings' score as the scorer keeps it.
struct ScoreView {
    /// 0 for the first innings, 1 for the second.
    int innings = 0;
    bool userBatting = false;
    int total = 0, wickets = 0, legalBalls = 0, wides = 0, noBalls = 0;
    /// The first innings' total in a chase (one more run wins); 0 in the first innings.
    int target = 0;
    int overs = 0;
    /// Record indices of the two batsmen, and their and the bowler's deck positions.
    int strikerRecord = 0, nonStrikerRecord = 0;
    int striker = -1, nonStriker = -1, bowler = -1;
    std::vector<BatsmanRecord> batsmen;
};

/// A length zone of the pitch, along z.
struct LengthZone {
    std::string length;
    float startZ = 0, endZ = 0;
};

/// The user's delivery: the pitch marker and its pad, and the dial that is running.
struct BowlingView {
    bool padTakesInput = false;
    mq::Vec2 padCentre{0};
    mq::Vec3 marker{0};
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    /// Metres a second of marker travel at full deflection, and pixels of finger travel for it.
    float markerSpeed = 0, padRangePixels = 0;
    std::vector<LengthZone> lengths;
    bool dialRunning = false;
    /// Seconds from now until the running dial's pointer reaches the middle of its green arc.
    float secondsToGreen = 0;
};

/// One aim of the batting dial with a stroke button: how the shots it offers meet this
/// delivery, and when to press for the middle of their perfect timing.
struct ShotOption {
    float dialAngle = 0;
    bool lofted = false, defence = false;
    /// Shares of the offered shots that meet the ball in the middle, on an edge, and on the
    /// outside edge, which carries behind to the keeper and the slips.
    float perfectShare = 0, edgeShare = 0, outsideEdgeShare = 0;
    /// Seconds from now until the middle of the perfect timing (negative: already past).
    float secondsToPerfect = 0;
};

/// The user's batting: the dial, the stroke buttons and the delivery coming down.
struct BattingView {
    bool acceptsShot = false;
    bool ballInFlight = false;
    mq::Vec2 dialCentre{0};
    float dialRadiusPixels = 0;
    float dialAngle = 0;
    /// The swipe control is chosen (no dial): where a swipe may start clear of every
    /// button, and the loft switch's state.
    bool swipe = false, lofted = false;
    mq::Vec2 swipeStart{0};
    /// The delivery, left alone, would end on the stumps: the umpire hears an appeal if it hits the pad.
    bool towardStumps = false;
    /// The delivery, left alone, would cross a wide line: the umpire calls it wide unless a stroke is played at it.
    bool goingWide = false;
    std::vector<ShotOption> options;
};

/// What the picture shows: the camera that draws last, and where the ball is in it.
struct PictureView {
    /// The path of the live camera's object (as "/Cameras/Rigs/Replay"), empty without one.
    std::string camera;
    /// Where that camera stands, in metres.
    mq::Vec3 cameraAt{0};
    mq::Vec3 ball{0};
    /// The ball in that camera's viewport: x, y from its bottom-left, z metres in front.
    mq::Vec3 ballInView{0};
    bool ballSeen() const {
        return ballInView.z > 0 && ballInView.x >= 0 && ballInView.x <= 1 && ballInView.y >= 0 && ballInView.y <= 1;
    }
};

/// The delivery under way, as far as it has gone: who bats and bowls it, what the bat made
/// of it, who holds the ball and the review of a leg-before call.
struct DeliveryView {
    /// "left" or "right"; "pace" or "spin".
    std::string strikerHand, bowlerStyle;
    /// The striker's batting and the bowler's bowling rating, as their cards carry them.
    int strikerBatting = 0, bowlerBowling = 0;
    /// A stroke was chosen for the ball now or last in play; the bat met the ball; how the
    /// stroke met it ("PerfectShot", "OutsideEdge", ..., "MISS").
    bool shotPlayed = false, batHit = false;
    std::string shotOutput;
    /// The stroke's timing grade ("PERFECT", "EARLY", ...; the computer's drawn grade when it
    /// bats), whether it was lofted, the delivery's length zone ("GOOD", ...), and the user's
    /// speed and spin dials as they ended ("GREEN", "NEUTRAL", "RED").
    std::string timing, length, speedDial, spinDial;
    bool lofted = false;
    /// Where the middle of the striker's blade is, in metres.
    mq::Vec3 batSweetSpot{0};
    /// Where the striker's and the non-striker's figures stand, in metres.
    mq::Vec3 strikerAt{0}, nonStrikerAt{0};
    /// "keeper", "bowler", "fielder" or "" for a ball in no one's hand, and the ball's z.
    std::string ballHolder;
    float ballZ = 0;
    /// The keeper's state by name, and the name on his shirt.
    std::string keeperState, keeperName;
    /// A review runs: whether the user decides it, the umpire's call and the true
    /// decision (true is out), and whether the tracking has begun (the review was taken).
    bool reviewOpen = false, userReviews = false, umpireOut = false, trulyOut = false, tracking = false;
};

/// The action replay: whether it is on the screen, how it plays, and what it shows.
struct ReplayView {
    /// "PLAYING", "PAUSE" or "NOT_PLAYING".
    std::string status = "NOT_PLAYING";
    /// Seconds into the recording, and the recording's length.
    float position = 0, length = 0;
    /// Times the replay in hand has handed the match back (0 or 1).
    int handBacks = 0;
    /// The ball's event that the replay follows ("FOUR", "SIX", "OUT_CAUGHT", ...).
    std::string event;
    /// The recorded sub-state shown at the play position, by name.
    std::string shownSubState;
    /// Seconds into the recording at which the bat met the ball (negative: it did not).
    float contactAt = -1;
    /// The ball's result card or floating word is on the screen.
    bool resultShown = false;
};

/// One innings of the game's own scorecard.
struct ScorecardBatsman {
    int deck = -1, runs = 0, balls = 0;
    bool out = false;
    /// Legal balls of the innings bowled when he was out.
    int outAtBalls = 0;
    /// How the card has him out ("bowled", "caught", "lbw", "runout"; empty when not out),
    /// and the fielder it names for a catch or a run-out.
    std::string how, fielder;
};
struct ScorecardBowler {
    int deck = -1, overs = 0, balls = 0, runs = 0, wickets = 0;
};
struct InningsCard {
    /// 1 or 2.
    int innings = 0;
    bool userBatting = false;
    int total = 0, wickets = 0, balls = 0, overs = 0, target = 0, extras = 0, runOuts = 0;
    /// Rain revised the total or the target.
    bool rain = false;
    /// Those who batted, and those who bowled.
    std::vector<ScorecardBatsman> batsmen;
    std::vector<ScorecardBowler> bowlers;
};

/// The game's own result of an exhibition and both innings of its scorecard.
struct ResultView {
    /// The user's result as the game decided it: "win", "loss" or "tie".
    std::string result;
    std::vector<InningsCard> innings;
};

struct MatchView {
    /// The match machine's state and sub-state, by name.
    std::string state, subState;
    PictureView picture;
    ScoreView score;
    BowlingView bowling;
    BattingView batting;
    DeliveryView delivery;
    ReplayView replay;
};

/// The national sides chosen on the exhibition set-up's carousels, by their names
/// ("India", "South_Africa", ...), or nothing when that screen is not up.
struct ExhibitionSides {
    std::string ours, theirs;
};
std::optional<ExhibitionSides> readExhibitionSides();

/// The list of the popup through which the user picks his batsmen and bowlers: for each
/// row, the rating the screen shows beside the card (its bowling for a list of bowlers,
/// its batting else), -1 for a row that cannot be picked now; nothing when it is not up.
struct PlayerRows {
    bool bowlers = false;
    std::vector<int> ratings;
};
std::optional<PlayerRows> readPlayerRows();

/// The match scene's state, or nothing when no match is loaded.
std::optional<MatchView> readMatch();
/// The result and the scorecard of an exhibition whose second innings is over, or nothing.
std::optional<ResultView> readResult();

} // namespace playtest

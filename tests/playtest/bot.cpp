// The bot's loop and its way through the menus: it watches what changed after every
// touch or wait (a new ball, screen or popup is progress), and chooses the next touch
// from what the screen offers.

#include "playtest/bot.h"

#include "foundation/constants.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace playtest {

namespace {

/// Game time without a new ball, screen or popup that counts as a stall, in seconds.
constexpr double kStallSeconds = 120;
/// How long the bot looks at a screen that offers nothing before it looks again.
constexpr double kIdleSeconds = 0.25;
/// Touches kept for a failure report.
constexpr std::size_t kTouchesKept = 12;
/// Times that one screen with its popups counts as progress between two balls.
constexpr int kVisitsThatCount = 3;
/// Taps of the same target without progress before the bot tries another one.
constexpr int kSameTapLimit = 6;

/// Targets that move a screen or a popup on, in the order the bot prefers them.
const std::vector<std::string> kOnward = {"Ok",      "TapToContinue", "Continue", "Skip",   "Tap",
                                          "Confirm", "Collect",       "Claim",    "Next",   "Done",
                                          "Resume",  "Play",          "Yes",      "Button", "Home"};
/// What closes a screen's card or a popup without going on: tried only when nothing else
/// has moved the game on for a while, since an advert card offers only its close while
/// it plays, and closing it early forgoes what it was shown for.
const std::vector<std::string> kGiveUp = {"Close", "Back"};
constexpr double kPatienceSeconds = 20;

/// Sub-states of a delivery in which the bot touches nothing but the delivery's own controls.
bool inDelivery(const std::string& s) {
    static const std::set<std::string> kDelivery = {
        "INGAME_ShowPitch",     "INGAME_SetPitch",     "INGAME_SetSpin",   "INGAME_SetSpinMeter",
        "INGAME_SetSpeedMeter", "INGAME_StartBowling", "INGAME_ThrowBall", "INGAME_OnShoot",
        "INGAME_OUT",           "INGAME_MISS",         "INGAME_WIDE",      "INGAME_SetBallResult"};
    return kDelivery.count(s) > 0;
}

bool sameScore(const ScoreView& a, const ScoreView& b) {
    return a.total == b.total && a.wickets == b.wickets && a.legalBalls == b.legalBalls && a.wides == b.wides &&
           a.noBalls == b.noBalls;
}

const BatsmanRecord* record(const ScoreView& s, int index) {
    return index >= 0 && index < static_cast<int>(s.batsmen.size()) ? &s.batsmen[size_t(index)] : nullptr;
}

} // namespace

std::optional<Skill> parseSkill(const std::string& word) {
    if (word == "novice") return Skill::Novice;
    if (word == "average") return Skill::Average;
    if (word == "expert") return Skill::Expert;
    return std::nullopt;
}

Bot::Bot(Driver& driver, Skill skill, std::uint64_t seed, BotPlan plan)
    : driver_(driver), skill_(skill), seed_(seed), plan_(std::move(plan)), random_(seed) {
    lastProgress_ = driver_.gameSeconds();
    observe();
}

double Bot::normal(double deviation) { return std::normal_distribution<double>(0, deviation)(random_); }
double Bot::uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

namespace {
/// By skill: the deviation of the timing error in seconds, the chance of the best choice,
/// what a lofted stroke is worth against one along the ground when wickets are plentiful
/// for the overs left (the novice and the average player never weigh the match so), and
/// the chance of leaving alone a ball that will be called wide, and of picking the best
/// batsman or bowler on the list by the rating it shows (else one at random).
struct SkillFigures {
    double timingDeviation, choice, loftWorth, leaveWide, bestPlayer;
};
constexpr SkillFigures kNovice{0.120, 0.25, 0.8, 0.1, 0}, kAverage{0.060, 0.6, 0.8, 0.1, 0},
    kExpert{0.025, 0.9, 1.5, 0.9, 0.9};

const SkillFigures& figures(Skill skill) {
    return skill == Skill::Novice ? kNovice : skill == Skill::Expert ? kExpert : kAverage;
}
} // namespace

double Bot::timingDeviation() const { return figures(skill_).timingDeviation; }
double Bot::choiceSkill() const { return figures(skill_).choice; }
double Bot::plentifulLoftWorth() const { return figures(skill_).loftWorth; }
double Bot::leaveWideChance() const { return figures(skill_).leaveWide; }
double Bot::bestPlayerChance() const { return figures(skill_).bestPlayer; }
double Bot::errorShare() const { return (1 - choiceSkill()) / (1 - kAverage.choice); }

// Watching the game.

void Bot::progress() {
    lastProgress_ = driver_.gameSeconds();
    sameMenuTaps_ = 0;
}

bool Bot::stalled() const { return driver_.gameSeconds() - lastProgress_ > kStallSeconds; }

void Bot::observe() {
    if (!gauge_ && mq::World::exists()) gauge_ = std::make_unique<ContactGauge>(mq::World::current());
    const auto screenBefore = look_.screen;
    const auto popupsBefore = look_.popups;
    look_ = driver_.look(false);
    const bool changed = look_.screen != screenBefore || look_.popups != popupsBefore;
    if (changed) {
        // Going round the same screens and popups is no progress: each counts a few times between balls.
        std::string key = look_.screen.value_or("");
        for (const auto& p : look_.popups) key += "|" + p;
        if (++visitsSinceBall_[key] <= kVisitsThatCount) progress();
    }
    if (look_.screen != screenBefore) {
        setupDone_.clear();
        sideTurns_ = 0;
        if (look_.screen) screens_.insert(*look_.screen);
        if (look_.screen == "EXHIBITION_RESULT" && resultSeen_ && !resultReported_) noteResult();
        const bool home = look_.screen == "MAIN_MENU" || look_.screen == "OFFLINE_MAIN_MENU";
        if (home && matchOver_) {
            // A result screen the bot never saw still ends the match with a result line.
            if (!resultReported_) noteResult();
            matchOver_ = false;
            resultSeen_ = false;
            reviewsAnswered_ = 0;
            if (onBackHome) onBackHome();
        }
    }
    if (look_.popups != popupsBefore)
        for (const auto& p : look_.popups) popups_.insert(p);

    const auto view = readMatch();
    if (!view) {
        score_.reset();
        return;
    }
    noteDelivery(*view);
    const ScoreView& now = view->score;
    if (score_ && score_->innings == now.innings && (score_->overs != now.overs || score_->target != now.target)) {
        // Rain has revised the innings between balls.
        progress();
        if (onRain) onRain({now.innings + 1, now.overs, now.total, now.target});
    } else if (score_ && score_->innings == now.innings && !sameScore(*score_, now)) {
        // A ball bowled or into the pads after a stroke may pass none of the states above.
        noteStroke(*view);
        noteBall(*score_, now);
    }
    score_ = now;
    // The nets keep no score: there each delivery bowled is the new ball.
    if (view->subState == "INGAME_ThrowBall" && deliverySubState_ != view->subState &&
        Constants::CURR_GAME_MODE == GameMode::NetPractice)
        progress();
    if (view->subState == "INGAME_TAPTOCONTINUE" && deliverySubState_ != view->subState) {
        dialDrawn_ = shotChosen_ = shotPlayed_ = pitchChosen_ = false;
        dialLeft_ = leave_ = strokeMade_ = runOffered_ = diveOffered_ = reviewAnswered_ = reviewDeclined_ = false;
        runsCalled_ = 0;
        notes_ = {};
    }
    if (deliverySubState_ != view->subState) sameMenuTaps_ = 0;
    deliverySubState_ = view->subState;
}

void Bot::noteDelivery(const MatchView& view) {
    const DeliveryView& d = view.delivery;
    if (view.subState == "INGAME_TAPTOCONTINUE") return;
    if (notes_.hand.empty()) notes_.hand = d.strikerHand;
    if (notes_.bowlerStyle.empty()) notes_.bowlerStyle = d.bowlerStyle;
    if (notes_.keeperName.empty()) notes_.keeperName = d.keeperName;
    if (view.subState == "INGAME_ThrowBall") {
        notes_.strikerBatting = d.strikerBatting;
        notes_.bowlerBowling = d.bowlerBowling;
        notes_.length = d.length;
        notes_.speedDial = d.speedDial;
        notes_.spinDial = d.spinDial;
    }
    // The stroke is read once the ball is past the bat: before that it may be the last ball's.
    static const std::set<std::string> kPastTheBatStates = {"INGAME_OnShoot", "INGAME_OUT",           "INGAME_MISS",
                                                            "INGAME_WIDE",    "INGAME_SetBallResult", "INGAME_DRS"};
    if (kPastTheBatStates.count(view.subState)) noteStroke(view);
    if (kPastTheBatStates.count(view.subState)) notes_.batHit = notes_.batHit || d.batHit;
    notes_.stumping = notes_.stumping || d.keeperState == "STUMPING";
    if (!d.ballHolder.empty()) notes_.lastHolder = d.ballHolder;
    if (d.reviewOpen) {
        notes_.review = true;
        notes_.userReviews = d.userReviews;
        notes_.umpireOut = d.umpireOut;
        notes_.trulyOut = d.trulyOut;
        notes_.tracking = notes_.tracking || d.tracking;
    }
}

void Bot::noteStroke(const MatchView& view) {
    const DeliveryView& d = view.delivery;
    const bool stroke = view.score.userBatting ? strokeMade_ : d.shotPlayed;
    if (notes_.stroke == "none" && stroke) {
        notes_.stroke = d.shotOutput == "PerfectShot" ? "clean" : d.shotOutput == "MISS" ? "miss" : "edge";
        notes_.timing = d.timing;
        notes_.lofted = d.lofted;
    }
}

void Bot::noteBall(const ScoreView& before, const ScoreView& after) {
    progress();
    visitsSinceBall_.clear();
    ++balls_;
    BallRecord r;
    r.innings = after.innings + 1;
    r.userBatting = before.userBatting;
    r.striker = before.striker;
    r.nonStriker = before.nonStriker;
    r.bowler = before.bowler;
    const bool noBall = after.noBalls > before.noBalls;
    const bool legal = after.legalBalls > before.legalBalls;
    r.extra = noBall ? "noball" : legal ? "none" : "wide";
    r.runs = after.total - before.total;
    const BatsmanRecord* was = record(before, before.strikerRecord);
    const BatsmanRecord* is = record(after, before.strikerRecord);
    if (was && is) r.boundary = is->sixes > was->sixes ? 6 : is->fours > was->fours ? 4 : 0;
    for (int i = 0; i < static_cast<int>(after.batsmen.size()); ++i) {
        const BatsmanRecord& a = after.batsmen[size_t(i)];
        const BatsmanRecord* b = record(before, i);
        if (!a.out || (b && b->out)) continue;
        r.out = a.deck;
        r.wicket = a.caught ? "caught" : a.lbw ? "lbw" : a.runOut ? "runout" : "bowled";
        break;
    }
    r.total = after.total;
    r.wickets = after.wickets;
    r.balls = after.legalBalls;
    r.hand = notes_.hand;
    r.bowlerStyle = notes_.bowlerStyle;
    r.control = std::string(
        Constants::GetCurrentGamePlayControlModeType() == Constants::GameplayControlType::SWIPE ? "SWIPE" : "JOYSTICK");
    r.camera =
        std::string(Constants::GetCurrentControlModeType() == Constants::ControlModeType::PRO ? "PRO" : "BOWLER");
    // A stroke that the bat never brought to the ball is a miss, whatever it was meant to be:
    // a timing that missed, or the older batting's stroke past the line of the ball.
    r.stroke = notes_.stroke != "none" && !notes_.batHit ? "miss" : notes_.stroke;
    if (gauge_) r.contact = gauge_->gap();
    if (r.stroke != "none") {
        r.timing = notes_.timing;
        r.lofted = notes_.lofted;
    }
    r.length = notes_.length;
    r.strikerBatting = notes_.strikerBatting;
    r.bowlerBowling = notes_.bowlerBowling;
    if (!r.userBatting) {
        r.speedDial = notes_.speedDial;
        r.spinDial = notes_.spinDial;
    }
    r.keeperName = notes_.keeperName;
    r.byes = !notes_.batHit && r.extra != "wide" && r.runs > (r.extra == "noball" ? 1 : 0) && r.wicket == "none";
    if (r.wicket == "caught" && !notes_.review) r.caughtBy = notes_.lastHolder == "keeper" ? "keeper" : "fielder";
    if (r.wicket == "runout") {
        r.runOutEnd = notes_.lastHolder == "keeper" ? "keeper" : "bowler";
        r.stumped = r.runOutEnd == "keeper" && notes_.stumping;
    }
    if (notes_.review) {
        r.reviewer = notes_.userReviews ? "user" : "computer";
        r.umpireOut = notes_.umpireOut;
        r.review = notes_.tracking ? (notes_.umpireOut == notes_.trulyOut ? "upheld" : "overturned")
                   : notes_.userReviews && !reviewDeclined_ ? "unanswered"
                                                            : "declined";
    }
    r.overs = after.overs;
    r.target = after.target;
    if (onBall) onBall(r);

    if (after.innings == 0) return;
    const bool over =
        after.wickets >= 10 || (after.overs > 0 && after.legalBalls >= after.overs * 6) || after.total > after.target;
    if (!over || resultSeen_) return;
    resultSeen_ = matchOver_ = true;
    resultReported_ = false;
}

void Bot::noteResult() {
    resultReported_ = true;
    MatchResult m;
    if (auto result = readResult()) {
        m.result = result->result;
        for (const auto& card : result->innings) (card.userBatting ? m.userTotal : m.computerTotal) = card.total;
        m.scorecard = std::move(result->innings);
    }
    if (onResult) onResult(m);
}

std::string Bot::stallReport(const std::string& reason) const {
    nlohmann::ordered_json j;
    j["type"] = "failure";
    j["reason"] = reason;
    j["seed"] = seed_;
    j["screen"] = look_.screen ? nlohmann::ordered_json(*look_.screen) : nlohmann::ordered_json(nullptr);
    j["popups"] = look_.popups;
    j["subState"] = look_.subState ? nlohmann::ordered_json(*look_.subState) : nlohmann::ordered_json(nullptr);
    std::vector<std::string> targets;
    for (const auto& t : look_.targets) targets.push_back(t.name);
    j["targets"] = targets;
    j["inputOn"] = mq::UiSystem::exists() && mq::UiSystem::current().inputEnabled();
    // What a tap in the middle of the screen would reach: often what covers a stalled screen.
    if (mq::UiSystem::exists()) {
        const mq::Vec2 middle(driver_.options().width / 2.f, driver_.options().height / 2.f);
        if (const mq::Graphic* g = mq::UiSystem::current().graphicAt(middle)) {
            std::string path;
            for (const mq::Object* o = &g->object(); o; o = o->parent()) path = "/" + o->name() + path;
            j["atMiddle"] = path;
        }
    }
    if (const auto view = readMatch()) j["matchState"] = view->state;
    j["gameSeconds"] = driver_.gameSeconds();
    j["sinceProgress"] = driver_.gameSeconds() - lastProgress_;
    j["lastTouches"] = std::vector<std::string>(lastTouches_.begin(), lastTouches_.end());
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Touching the screen.

namespace {
std::string point(mq::Vec2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}
} // namespace

void Bot::wait(double seconds) {
    driver_.wait(seconds);
    observe();
}

void Bot::remember(const std::string& touch) {
    ++touches_;
    char at[32];
    std::snprintf(at, sizeof at, "%.2f ", driver_.gameSeconds());
    lastTouches_.push_back(at + touch);
    mq::log::info("bot: {}{}", at, touch);
    while (lastTouches_.size() > kTouchesKept) lastTouches_.pop_front();
}

void Bot::tap(mq::Vec2 at, const std::string& what) {
    remember("tap " + what + " " + point(at));
    driver_.tap(at);
    observe();
}

bool Bot::tapTarget(const std::string& name) {
    const Target* t = target(name);
    if (!t) return false;
    tap({t->x, t->y}, name);
    return true;
}

void Bot::drag(mq::Vec2 from, mq::Vec2 to, int frames) {
    remember("drag " + point(from) + " " + point(to));
    driver_.press(from);
    for (int i = 1; i <= frames; ++i) driver_.move(from + (to - from) * (float(i) / float(frames)));
    driver_.release();
    observe();
}

void Bot::back() {
    remember("back");
    driver_.back();
    observe();
}

void Bot::suspendAndResume() {
    remember("suspend");
    driver_.suspend();
    driver_.wait(uniform(0.1, 2));
    remember("resume");
    driver_.resume();
    observe();
}

const Target* Bot::target(const std::string& name) const {
    for (const auto& t : look_.targets)
        if (t.name == name) return &t;
    return nullptr;
}

bool Bot::hasTarget(const std::string& name) const { return target(name) != nullptr; }

bool Bot::play(double seconds, const std::function<bool()>& done) {
    const double end = driver_.gameSeconds() + seconds;
    bool ok = true;
    while (driver_.gameSeconds() < end && !(done && done())) {
        act();
        if (stalled()) {
            ok = false;
            break;
        }
    }
    // Never leave a finger on the screen for whoever touches next.
    if (pitchPressed_) {
        remember("release pitch pad");
        driver_.release();
        pitchPressed_ = false;
    }
    return ok;
}

void Bot::act() {
    if (const auto view = readMatch(); view && actInMatch(*view)) return;
    if (!look_.popups.empty() && actInPopup()) return;
    if (actInMenus()) return;
    wait(kIdleSeconds);
}

bool Bot::tapOnward(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        const Target* t = target(name);
        if (!t) continue;
        // A target that keeps being tapped without effect is tried last.
        if (name == lastMenuTap_ && sameMenuTaps_ >= kSameTapLimit) continue;
        sameMenuTaps_ = name == lastMenuTap_ ? sameMenuTaps_ + 1 : 1;
        lastMenuTap_ = name;
        tap({t->x, t->y}, name);
        wait(kIdleSeconds);
        return true;
    }
    return false;
}

bool Bot::actInPopup() {
    const std::string& top = look_.popups.back();
    if (top == "PopupSelectPlayer") {
        if (hasTarget("Continue") && setupDone_.count("row")) return tapOnward({"Continue"});
        std::vector<const Target*> rows;
        for (const auto& t : look_.targets)
            if (t.name.size() >= 2 && t.name[0] == 'R' && std::isdigit(static_cast<unsigned char>(t.name[1])))
                rows.push_back(&t);
        if (rows.empty()) return tapOnward(kOnward);
        const Target* row = rows[size_t(std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(random_))];
        // The better player reads the ratings on the list and sends in his best.
        if (const auto list = readPlayerRows(); list && bestPlayerChance() > 0 && uniform(0, 1) < bestPlayerChance()) {
            int best = -1;
            for (const Target* t : rows) {
                const int k = std::atoi(t->name.c_str() + 1);
                const int rating = k < static_cast<int>(list->ratings.size()) ? list->ratings[size_t(k)] : -1;
                if (rating > best) {
                    best = rating;
                    row = t;
                }
            }
        }
        tap({row->x, row->y}, row->name);
        setupDone_.insert("row");
        wait(kIdleSeconds);
        return true;
    }
    // Offline, or when retrying keeps failing, the player plays on offline.
    if (top == "ConnectionPopupScript" &&
        tapOnward(driver_.options().offline ? std::vector<std::string>{"Button2"}
                                            : std::vector<std::string>{"Button1", "Button2"}))
        return true;
    if (top == "PopupMatchChoose" && tapOnward({"Computer"})) return true;
    if (top == "PopupDailyReward" && !setupDone_.count("claim")) {
        setupDone_.insert("claim");
        if (tapOnward({"Button"})) return true;
    }
    return tapOnward(kOnward) || tapOnward(kGiveUp);
}

bool Bot::actInMenus() {
    const std::string screen = look_.screen.value_or("");
    if (screen == "MAIN_MENU" || screen == "OFFLINE_MAIN_MENU") return tapOnward({"Exhibition", "Computer"});
    if (screen == "EXHIBITION_MATCH") {
        if (turnSides()) return true;
        if (!hasTarget("Continue")) {
            // A side that must be bought first holds the set-up: turn either side on to another.
            std::vector<const Target*> arrows;
            for (const auto& t : look_.targets)
                if (t.name == "RightArrow") arrows.push_back(&t);
            if (arrows.empty()) return false;
            const Target* arrow = arrows[std::uniform_int_distribution<std::size_t>(0, arrows.size() - 1)(random_)];
            tap({arrow->x, arrow->y}, "RightArrow");
            wait(kIdleSeconds);
            return true;
        }
        if (!setupDone_.count("overs")) {
            setupDone_.insert("overs");
            const std::string overs = std::to_string(plan_.overs);
            for (const auto& t : look_.targets)
                if (t.name == "Over" && t.text.rfind(overs, 0) == 0 &&
                    (t.text.size() == overs.size() ||
                     !std::isdigit(static_cast<unsigned char>(t.text[overs.size()])))) {
                    tap({t.x, t.y}, "Over " + t.text);
                    wait(kIdleSeconds);
                    return true;
                }
        }
        if (!setupDone_.count("difficulty")) {
            setupDone_.insert("difficulty");
            for (const auto& t : look_.targets) {
                std::string text = t.text;
                std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
                if (text == plan_.difficulty) {
                    tap({t.x, t.y}, t.name + " " + t.text);
                    wait(kIdleSeconds);
                    return true;
                }
            }
        }
        return tapOnward({"Continue"});
    }
    if (screen == "INGAME_HUD") {
        const auto view = readMatch();
        if (view && inDelivery(view->subState)) return false;
        // The toss: call it, and when it is won, choose to bat or to bowl.
        for (const auto& [a, b] : {std::pair{"Heads", "Tails"}, std::pair{"Bat", "Bowl"}})
            if (hasTarget(a) && hasTarget(b)) return tapOnward({uniform(0, 1) < 0.5 ? a : b});
    }
    if (screen == "INGAME_HUD") {
        // A cut-scene is skipped as soon as it may be, or never.
        if (plan_.skipScenes && hasTarget("Skip")) {
            ++skips_;
            return tapOnward({"Skip"});
        }
        if (!plan_.skipScenes) {
            std::vector<std::string> onward;
            for (const auto& name : kOnward)
                if (name != "Skip") onward.push_back(name);
            if (tapOnward(onward)) return true;
            return giveUpWhenPatienceEnds();
        }
    }
    if (tapOnward(kOnward)) return true;
    return giveUpWhenPatienceEnds();
}

bool Bot::giveUpWhenPatienceEnds() {
    // Patience runs from the last progress or the last give-up, whichever is later: an
    // advert card that opens again after one was closed is watched to its end this time.
    const double now = driver_.gameSeconds();
    if (now - std::max(lastProgress_, lastGiveUp_) <= kPatienceSeconds || !tapOnward(kGiveUp)) return false;
    lastGiveUp_ = now;
    return true;
}

bool Bot::turnSides() {
    if (plan_.side.empty() && plan_.opponent.empty()) return false;
    const auto sides = readExhibitionSides();
    // Two full turns of a carousel and the side is still not there: it is not on offer.
    constexpr int kMostTurns = 60;
    if (!sides || sideTurns_ >= kMostTurns) return false;
    const bool ours = !plan_.side.empty() && sides->ours != plan_.side;
    if (!ours && (plan_.opponent.empty() || sides->theirs == plan_.opponent)) return false;
    // Each carousel has its own arrows: ours on the left of the screen, theirs on the right.
    const Target* arrow = nullptr;
    for (const auto& t : look_.targets)
        if (t.name == "RightArrow" && (!arrow || (ours ? t.x < arrow->x : t.x > arrow->x))) arrow = &t;
    if (!arrow) return false;
    ++sideTurns_;
    tap({arrow->x, arrow->y}, ours ? "RightArrow ours" : "RightArrow theirs");
    wait(kIdleSeconds);
    return true;
}

} // namespace playtest

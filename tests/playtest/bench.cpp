#include "playtest/bench.h"

#include "foundation/game_utils.h"
#include "match/engine/events_handler.h"
#include "platform/core/frame_profile.h"
#include "platform/core/world.h"
#include "playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace playtest {

namespace {

/// Game time between two looks on the way to the first ball, in seconds.
constexpr double kMenuStep = 0.25;
/// Game time that the menus, the loading and the pre-match may take, in seconds.
constexpr double kMenuPatience = 300;
/// Game time that one over may take, cut-scenes and all, in seconds.
constexpr double kOverPatience = 400;
constexpr int kBallsInOver = 6;
/// Frames between two looks during the over (a look is no part of a frame's time).
constexpr int kLookEveryFrames = 3;
/// The bowler's drags for the pitch marker and the swing: where they start and how far each move goes, in pixels.
constexpr float kDragStartX = 0.5f, kDragStartY = 0.6f, kDragStepPixels = 6;
constexpr int kDragMoves = 4;
constexpr double kPercentile = 0.99;
constexpr double kBytesInMb = 1024.0 * 1024.0;
/// Frames listed in the log with what they did, slowest first.
constexpr std::size_t kSlowestShown = 40;

bool hasTarget(const Look& look, const std::string& name) {
    return std::any_of(look.targets.begin(), look.targets.end(), [&](const Target& t) { return t.name == name; });
}

bool popupOpen(const Look& look, const std::string& popup) {
    return std::find(look.popups.begin(), look.popups.end(), popup) != look.popups.end();
}

bool subStateIs(const Look& look, const char* name) { return look.subState && *look.subState == name; }

/// Answers the player-selection popup as a player does who does not mind whom: a row from
/// the top, then the popup's button, then the next row, until the popup closes (rows of
/// players who cannot be chosen do nothing; openers need two).
class Selector {
public:
    std::optional<std::string> touch(const Look& look) {
        if (!popupOpen(look, "PopupSelectPlayer")) {
            next_ = 0;
            confirm_ = false;
            return std::nullopt;
        }
        confirm_ = !confirm_;
        if (confirm_ && hasTarget(look, "Continue")) return "Continue";
        std::string row = "R" + std::to_string(next_++);
        if (hasTarget(look, row)) return row;
        return hasTarget(look, "Continue") ? std::optional<std::string>("Continue") : std::nullopt;
    }

private:
    int next_ = 0;
    bool confirm_ = true;
};

/// The touch that a player makes now to go on towards the first ball of an exhibition.
std::optional<std::string> menuTouch(const Look& look, Selector& selector) {
    // Without the network, play offline; the first day's reward is claimed and collected.
    if (popupOpen(look, "ConnectionPopupScript") && hasTarget(look, "Button2")) return "Button2";
    if (popupOpen(look, "PopupDailyReward"))
        for (const char* name : {"Collect", "Button"})
            if (hasTarget(look, name)) return name;
    if (auto row = selector.touch(look)) return row;
    // The chooser, the set-up, the stadium, the fee, the help, the two elevens, the toss (the
    // user bats if he wins it) and the pre-match cards.
    for (const char* name : {"Ok", "TapToContinue", "Exhibition", "Computer", "Confirm", "Continue", "Skip", "Heads",
                             "Bat", "Tap", "Next", "Play"})
        if (hasTarget(look, name)) return name;
    return std::nullopt;
}

/// The touch that the over asks for: the next ball, a choice after a wicket.
std::optional<std::string> overTouch(const Look& look, Selector& selector) {
    if (auto row = selector.touch(look)) return row;
    for (const char* name : {"TapToContinue", "Continue", "Confirm", "Tap", "Ok"})
        if (hasTarget(look, name)) return name;
    return std::nullopt;
}

/// One short drag, as the bowler sets the pitch marker and the swing.
void drag(Driver& driver) {
    const auto& o = driver.options();
    mq::Vec2 at(kDragStartX * static_cast<float>(o.width), kDragStartY * static_cast<float>(o.height));
    driver.press(at);
    for (int i = 0; i < kDragMoves; ++i) {
        at.y -= kDragStepPixels;
        driver.move(at);
    }
    driver.release();
}

double cpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// The most memory the process has held, in MB.
int peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kb;
            break;
        }
        std::getline(status, key);
    }
    return static_cast<int>(std::lround(static_cast<double>(kb) * 1024.0 / kBytesInMb));
}

int fail(Driver& driver, const std::string& what) {
    Look look = driver.look();
    std::string popups, targets;
    for (const auto& p : look.popups) popups += " " + p;
    for (const auto& t : look.targets) targets += " " + t.name;
    std::fprintf(stderr, "playtest bench: %s (seed %llu, screen %s, sub-state %s, popups:%s, targets:%s)\n",
                 what.c_str(), static_cast<unsigned long long>(driver.options().seed),
                 look.screen.value_or("none").c_str(), look.subState.value_or("none").c_str(), popups.c_str(),
                 targets.c_str());
    return 1;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

/// The quality's name as the command line writes it: "low", "medium", "high", "ultra".
std::string qualityName(mq::Quality q) {
    std::string name(mq::enumName(q));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

/// What one drawn frame cost and did.
struct FrameNote {
    double ms = 0, workMs = 0, settledMs = 0;
    int ball = 0;
    std::string subState;
    mq::profile::FrameRecord record;
};

/// The slowest frames, to the log: where the main thread spent them and what one-off work they did.
void reportSlowest(std::vector<FrameNote> notes, double median) {
    std::vector<std::size_t> order(notes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return notes[a].ms > notes[b].ms; });
    // Each sub-state: its frames, and the median of their time and of their work.
    std::map<std::string, std::vector<double>> msBy, workBy;
    for (const auto& n : notes) {
        msBy[n.subState].push_back(n.ms);
        workBy[n.subState].push_back(n.workMs);
    }
    std::fprintf(stderr, "playtest bench: frames by sub-state (count, median ms, median work, slowest ms)\n");
    for (const auto& [state, ms] : msBy)
        std::fprintf(stderr, "  %s: %zu, %.1f, %.1f, %.1f\n", state.c_str(), ms.size(), percentile(ms, 0.5),
                     percentile(workBy[state], 0.5), percentile(ms, 1));
    const std::size_t shown = std::min<std::size_t>(order.size(), kSlowestShown);
    std::fprintf(stderr, "playtest bench: the %zu slowest of %zu frames (median %.1f ms)\n", shown, notes.size(),
                 median);
    for (std::size_t k = 0; k < shown; ++k) {
        const FrameNote& n = notes[order[k]];
        std::string phases;
        for (int p = 0; p < static_cast<int>(mq::profile::Phase::Count); ++p)
            if (n.record.wallMs[p] >= 0.5)
                phases += fmt::format(" {} {:.1f}/{:.1f}", mq::profile::phaseName(static_cast<mq::profile::Phase>(p)),
                                      n.record.cpuMs[p], n.record.wallMs[p]);
        std::fprintf(stderr,
                     "  frame %zu: %.1f ms (work %.1f, picture wait %.1f), ball %d, %s; main thread cpu/wall:%s; "
                     "%d objects made, %d log lines\n",
                     order[k], n.ms, n.workMs, n.settledMs, n.ball, n.subState.c_str(), phases.c_str(),
                     n.record.objectsCreated, n.record.logLines);
        // Notes once each, with how often they came.
        std::vector<std::pair<std::string, int>> counted;
        for (const auto& line : n.record.notes) {
            auto it = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == line; });
            if (it == counted.end())
                counted.push_back({line, 1});
            else
                ++it->second;
        }
        for (const auto& [line, times] : counted)
            std::fprintf(stderr, "    %s%s\n", line.c_str(), times > 1 ? fmt::format(" (x{})", times).c_str() : "");
    }
}

} // namespace

std::optional<mq::Quality> benchQuality(std::string_view name) {
    for (mq::Quality q : {mq::Quality::Low, mq::Quality::Medium, mq::Quality::High, mq::Quality::Ultra})
        if (qualityName(q) == name) return q;
    return std::nullopt;
}

int runBench(Driver& driver, mq::Quality quality, std::ostream& out) {
    // The quality is the settings screen's graphics level, kept for the whole run.
    driver.wait(kMenuStep);
    if (auto* device = DeviceInfo::Instance()) device->SetQuality(static_cast<int>(quality));
    if (auto* renderer = mq::RenderSystem::current()) renderer->setQuality(quality);

    // Through the menus and the pre-match to the first ball, undrawn. The match scene's
    // load is the work from the stadium's last touch to the first step of the pre-match.
    double loadStartCpu = -1, matchLoadMs = -1;
    Selector selector;
    for (double t = 0;; t += kMenuStep) {
        if (t > kMenuPatience) return fail(driver, "the first ball never came");
        Look look = driver.look();
        if (look.screen == "INGAME_HUD" && look.subState && loadStartCpu >= 0 && matchLoadMs < 0)
            matchLoadMs = cpuMilliseconds() - loadStartCpu;
        if (subStateIs(look, "INGAME_TAPTOCONTINUE")) break;
        if (auto touch = menuTouch(look, selector)) {
            if (look.screen == "STADIUM_SELECTION") loadStartCpu = cpuMilliseconds();
            std::string ignored; // a target under a transition is touched again at the next look
            driver.tap(*touch, ignored);
        }
        driver.wait(kMenuStep);
    }

    auto* scorer = mq::World::current().findComponent<EventsHandler>();
    if (!scorer) return fail(driver, "the match has no scorer");
    auto* renderer = mq::RenderSystem::current();
    // Per frame: its time, and what it drew (the shadow map's casters included).
    // The work of each frame on every thread (the game, the driver and the rasteriser's),
    // which a loaded machine does not stretch as it stretches the wall clock.
    std::vector<double> frames, work, triangles, drawCalls;
    std::vector<FrameNote> notes;
    double lastCpu = cpuMilliseconds();
    mq::profile::enable(true);
    driver.drawEveryFrame([&](double ms) {
        frames.push_back(ms);
        double now = cpuMilliseconds();
        work.push_back(now - lastCpu);
        lastCpu = now;
        auto subState = gameProbe().subState ? gameProbe().subState() : std::nullopt;
        notes.push_back({ms, work.back(), driver.settledMs(), scorer->GetCurrentBalls(), subState.value_or("none"),
                         mq::profile::lastFrame()});
        if (!renderer) return;
        triangles.push_back(renderer->stats().triangles);
        drawCalls.push_back(renderer->stats().drawCalls);
    });
    const double overFrames = kOverPatience * driver.options().fps;
    std::optional<std::string> draggedIn;
    int reported = 0;
    while (scorer->GetCurrentBalls() < kBallsInOver) {
        if (scorer->GetCurrentBalls() != reported) {
            reported = scorer->GetCurrentBalls();
            std::fprintf(stderr, "playtest bench: ball %d, frame %zu, median %.1f ms\n", reported, frames.size(),
                         percentile(frames, 0.5));
        }
        if (static_cast<double>(frames.size()) > overFrames) {
            driver.drawEveryFrame({});
            return fail(driver, fmt::format("the over stalled after {} balls", scorer->GetCurrentBalls()));
        }
        Look look = driver.look();
        // The user bowls: one drag for the pitch marker, one for the swing; the meters run out.
        bool aiming = subStateIs(look, "INGAME_SetPitch") || subStateIs(look, "INGAME_SetSpin");
        if (aiming && draggedIn != look.subState) {
            draggedIn = look.subState;
            drag(driver);
            continue;
        }
        if (!aiming) draggedIn.reset();
        if (auto touch = overTouch(look, selector)) {
            std::string ignored;
            driver.tap(*touch, ignored);
        }
        driver.wait(static_cast<double>(kLookEveryFrames) / driver.options().fps);
    }
    driver.drawEveryFrame({});
    mq::profile::enable(false);
    reportSlowest(notes, percentile(frames, 0.5));

    // The triangles and draw calls of the median frame, and of the busiest.
    double median = percentile(frames, 0.5), p99 = percentile(frames, kPercentile);
    out << fmt::format(R"({{"frameMs":{{"median":{:.1f},"p99":{:.1f}}},"triangles":{:.0f},"drawCalls":{:.0f},)"
                       R"("matchLoadMs":{:.0f},"rssMb":{},"frames":{},"quality":"{}",)"
                       R"("trianglesMost":{:.0f},"drawCallsMost":{:.0f},"workMs":{{"median":{:.1f},"p99":{:.1f}}}}})",
                       median, p99, percentile(triangles, 0.5), percentile(drawCalls, 0.5), std::max(0.0, matchLoadMs),
                       peakResidentMb(), frames.size(), qualityName(quality), percentile(triangles, 1),
                       percentile(drawCalls, 1), percentile(work, 0.5), percentile(work, kPercentile))
        << std::endl;
    return 0;
}

} // namespace playtest

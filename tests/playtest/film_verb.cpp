// `playtest film`: one exhibition played by the bot and drawn every half second (or as
// asked) while the match scene is up, so that a match can be looked through as a
// follower of the game would watch it. A line for every picture and, in order among
// them, one for every delivery as it is scored.

#include "playtest/bot_verbs.h"
#include "playtest/match_view.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <ostream>
#include <utility>

namespace playtest {

int runFilm(Driver& driver, const MatchOptions& options, const std::string& folder, double everySeconds,
            std::ostream& out, int fromBall) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    Bot bot(driver, options.skill, driver.options().seed,
            {options.overs, options.difficulty, options.control, options.camera, !options.watch, options.reviewAnswers,
             options.padUp, options.fish, options.attackStumps, options.runOnPickUp, options.side, options.opponent});
    reportCrashesOf(bot);
    bool over = false;
    int pictures = 0, scored = 0;
    double nextPicture = 0;
    bot.onBall = [&](const BallRecord& r) {
        ++scored;
        out << ballLineText(1, r) << '\n' << std::flush;
    };
    bot.onResult = [&](const MatchResult&) { over = true; };
    std::string lastSubState, lastHolder;
    bool drawing = false;
    FastestAtTheStumps stumps;
    // A picture is always of a frame that the play runs anyway, drawn because a picture is
    // due, never of one more frame run for it: so a film plays the very match that an
    // undrawn run of the same seed plays. A picture that falls due on an undrawn frame (a
    // player taking the ball) waits for the next frame, which is drawn for it.
    std::string pending;
    const double step = 1.0 / driver.options().fps;
    const auto folderPath = std::filesystem::path(folder);
    driver.afterEachFrame([&] {
        // The frame in which the bat met the ball is pictured as well (every frame is drawn
        // while the ball is on its way to the bat), and the first in which a player has the
        // ball in his hands.
        if (options.classicBatting) keepClassicBatting();
        if (options.fastestAtTheStumps) stumps.afterFrame();
        if (scored < fromBall) return;
        if (options.fastestAtTheStumps) {
            if (!stumps.nearTheStumps(2.5f)) return;
            driver.drawNextFrame();
            std::string error;
            const std::string file = fmt::format("{:05}_stumps.png", pictures);
            if (!driver.lastFrameDrawn() || !driver.saveDrawn((folderPath / file).string(), error)) return;
            ++pictures;
            if (const auto view = readMatch()) {
                nlohmann::ordered_json j;
                j["type"] = "picture";
                j["file"] = file;
                j["gameSeconds"] = std::round(driver.gameSeconds() * 1000) / 1000;
                j["subState"] = view->subState;
                const auto& b = view->picture.ball;
                j["ball"] = {b.x, b.y, b.z};
                j["ballInView"] = {view->picture.ballInView.x, view->picture.ballInView.y, view->picture.ballInView.z};
                j["wickets"] = view->score.wickets;
                out << j.dump() << '\n' << std::flush;
            }
            return;
        }
        const auto now = readMatch();
        const bool hit = now && now->subState == "INGAME_OnShoot" && lastSubState != now->subState;
        const bool inFlight = now && now->subState == "INGAME_ThrowBall";
        if (inFlight != drawing && !hit) {
            drawing = inFlight;
            driver.drawEveryFrame(drawing ? std::function<void(double)>([](double) {}) : nullptr);
        }
        const bool taken =
            now && !now->delivery.ballHolder.empty() && lastHolder.empty() && now->subState != "INGAME_TAPTOCONTINUE";
        if (now) {
            lastSubState = now->subState;
            lastHolder = now->delivery.ballHolder;
        }
        if (!now) return;
        if (hit || taken) {
            pending = hit ? fmt::format("{:05}_hit.png", pictures)
                          : fmt::format("{:05}_{}.png", pictures, now->delivery.ballHolder);
        } else if (driver.gameSeconds() >= nextPicture) {
            nextPicture = driver.gameSeconds() + everySeconds;
            if (pending.empty()) pending = fmt::format("{:05}.png", pictures++);
        }
        if (pending.empty()) {
            if (driver.gameSeconds() + step >= nextPicture) driver.drawNextFrame();
            return;
        }
        if (!driver.lastFrameDrawn()) {
            driver.drawNextFrame();
            return;
        }
        const std::string file = std::exchange(pending, {});
        std::string error;
        const bool saved = driver.saveDrawn((folderPath / file).string(), error);
        if (hit && drawing) {
            drawing = false;
            driver.drawEveryFrame(nullptr);
        }
        if (!saved) return;
        // What the picture shows, read after the frame it was drawn from.
        const auto view = readMatch();
        if (!view) return;
        nlohmann::ordered_json j;
        j["type"] = "picture";
        j["file"] = file;
        j["gameSeconds"] = std::round(driver.gameSeconds() * 100) / 100;
        j["subState"] = view->subState;
        j["total"] = view->score.total;
        j["wickets"] = view->score.wickets;
        j["balls"] = view->score.legalBalls;
        const PictureView& p = view->picture;
        j["camera"] = p.camera;
        const auto round2 = [](float v) { return std::round(v * 100) / 100; };
        j["ball"] = {round2(p.ball.x), round2(p.ball.y), round2(p.ball.z)};
        j["ballInView"] = {round2(p.ballInView.x), round2(p.ballInView.y), round2(p.ballInView.z)};
        j["ballSeen"] = p.ballSeen();
        out << j.dump() << '\n' << std::flush;
    });
    bool ok = true;
    try {
        ok = bot.play(1e9, [&] { return over; });
    } catch (const std::exception& e) {
        driver.afterEachFrame({});
        driver.drawEveryFrame(nullptr);
        return reportFailure(bot, std::string("exception: ") + e.what(), out);
    }
    driver.afterEachFrame({});
    driver.drawEveryFrame(nullptr);
    return ok ? 0 : reportFailure(bot, "stall", out);
}

} // namespace playtest

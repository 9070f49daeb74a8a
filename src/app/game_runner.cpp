/*
 * Advances the game in equal steps, first waiting for network replies in flight, up to a limit, so
 * that real delays do not shift events between frames.
 */
#include "app/game_runner.h"

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"

#include <algorithm>
#include <cmath>

namespace mq {

GameRunner::GameRunner(Game& game, int fps) : game_(game), fps_(std::max(1, fps)) {}

void GameRunner::frame(bool draw) {
    HttpClient& http = game_.http();
    if (http.inFlight() > 0 && !http.settle(kReplyWaitSeconds))
        log::warn("replies still missing after {} s of waiting", kReplyWaitSeconds);
    game_.frame(step(), draw);
    ++frames_;
}

void GameRunner::run(double seconds) {
    // At 60 fps, 0.5 seconds give 30 frames.
    long count = std::max(1L, std::lround(seconds * fps_));
    for (long i = 0; i < count; ++i) frame();
}

} // namespace mq

#pragma once
// The game headless on a virtual clock, as the test driver and the flow tests run it:
// every frame lasts exactly 1/fps of real and game time, and a reply from the network
// arrives in the frame after its request, however long the server took. So the same
// seed and the same touches give the same game.

namespace mq {

class Game;

class GameRunner {
public:
    static constexpr int kDefaultFps = 60;
    /// The longest real wait for replies in flight before a frame, in seconds.
    static constexpr double kReplyWaitSeconds = 30;

    explicit GameRunner(Game& game, int fps = kDefaultFps);

    /// One frame, drawn only when asked (a picture).
    void frame(bool draw = false);
    /// Frames for that many seconds (at least one frame).
    void run(double seconds);

    int fps() const { return fps_; }
    float step() const { return 1.f / static_cast<float>(fps_); }
    /// Frames run so far.
    long frames() const { return frames_; }

private:
    Game& game_;
    int fps_;
    long frames_ = 0;
};

} // namespace mq

#pragma once
// The match screen over a running exhibition, headless: the interface systems, a canvas
// with the screen holder and the match screen built from its real layout, the match
// controller of hud_sample, and touches that go through hit-testing like a player's.

#include "app/game.h"
#include "foundation/constants.h"
#include "match/engine/match_actions.h"
#include "platform/animation/animation_system.h"
#include "platform/core/input.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/hud_sample.h"
#include "ui/match/ui_screen_hud.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

class HudFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    void SetUp() override { build(1280, 720); }
    void TearDown() override {
        mq::InputQueue::shared().clear();
        mq::resetProcessState();
        std::filesystem::remove_all(folder);
    }

    /// A fresh world whose window has this size, its screen started in that game mode.
    void build(int width, int height, std::optional<GameMode> mode = std::nullopt) {
        mq::resetProcessState();
        mq::InputQueue::shared().clear();
        static bool registered = (mq::Game::registerModules(), true);
        (void)registered;
        // The theme, texts and fonts are process state: loaded again after each reset.
        const auto content = mq::Assets::defaultRoot();
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        std::filesystem::remove_all(folder);
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
        hud = nullptr;
        match.reset();
        tweens.reset();
        animation.reset();
        ui.reset();
        world = std::make_unique<mq::World>();
        ui = std::make_unique<mq::UiSystem>(*world);
        ui->setWindowSize(width, height);
        tweens = std::make_unique<mq::Tweens>(*world);
        animation = std::make_unique<mq::AnimationSystem>(*world);
        world->random().setSeed(seed);

        match = std::make_unique<hud_sample::Match>(*world);
        match->exhibition();
        if (mode) Constants::CURR_GAME_MODE = *mode;
        mq::Object& canvas = world->createInactive("Canvas");
        canvas.addComponent<mq::Canvas>();
        holder = &canvas.addComponent<UiScreenHolder>();
        hud = &mq::Template::get("hud/screen").instantiate<UIScreenHUD>(&canvas);
        hud->_StateController = match->controller;
        canvas.setActive(true);
        frame();
        // The screen's start built a fresh innings; the test's own takes its place.
        match->exhibition();
        if (mode) Constants::CURR_GAME_MODE = *mode;
        hud->InitHud();
        frame();
    }

    StateController& controller() { return *match->controller; }
    Gamedata& g() { return *match->controller->_GameData; }

    /// Puts the machine in a state, at a sub-state, as the match flow would.
    void enter(States* state, SubState sub) {
        controller().CurrentState(state);
        controller().RequestSubState(sub);
    }
    MatchStates& machine() { return controller().Machine(); }

    void frame(float seconds = kFrame) { world->frame(seconds, false); }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) frame();
    }

    /// Taps the named widget where a finger would reach it; fails when it is hidden or covered.
    ::testing::AssertionResult tap(const std::string& name) {
        frame();
        mq::Vec2 at{0};
        const mq::TargetState state = ui->targetState(name, &at);
        if (state != mq::TargetState::Reachable)
            return ::testing::AssertionFailure() << name << " cannot be tapped (" << static_cast<int>(state) << ")";
        send(mq::WindowEvent::Kind::PointerDown, at);
        send(mq::WindowEvent::Kind::PointerUp, at);
        return ::testing::AssertionSuccess();
    }
    bool reachable(const std::string& name) {
        frame();
        return ui->targetState(name) == mq::TargetState::Reachable;
    }
    void back() { send(mq::WindowEvent::Kind::Back, mq::Vec2(0)); }
    void send(mq::WindowEvent::Kind kind, mq::Vec2 at) {
        mq::WindowEvent e;
        e.kind = kind;
        e.position = at;
        mq::InputQueue::shared().push(e);
        frame();
    }
    /// The object of the screen's layout at that path.
    mq::Object* at(const std::string& path) { return hud->object().find(path); }
    bool shown(const std::string& path) {
        mq::Object* o = at(path);
        return o && o->activeInHierarchy();
    }
    std::string textOf(const std::string& path);

    std::uint64_t seed = 7;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("mq_hud_" + std::to_string(::getpid()));
    std::unique_ptr<mq::World> world;
    std::unique_ptr<mq::UiSystem> ui;
    std::unique_ptr<mq::Tweens> tweens;
    std::unique_ptr<mq::AnimationSystem> animation;
    std::unique_ptr<hud_sample::Match> match;
    UiScreenHolder* holder = nullptr;
    UIScreenHUD* hud = nullptr;
};

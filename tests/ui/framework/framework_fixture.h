#pragma once
// A world with the interface systems and a scene whose holder has a few screens that
// write down what happens to them.

#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/core/input.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/help_popup.h"
#include "ui/framework/info_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"

#include <string>
#include <vector>

namespace framework_test {

inline std::vector<std::string> trace;

/// A screen that notes its hooks and its back keys.
class NotingScreen : public UIScreen {
public:
    int backs = 0;
    void OpenAbstart() override {
        note("open");
        Open();
    }
    void CloseAbstart() override {
        note("close");
        Close();
    }
    void InitScreen() override { note("init"); }
    /// Runs a task as the screen's own, as its handlers would.
    void start(mq::Task task) { run(std::move(task)); }

protected:
    void onBackPressed() override { ++backs; }

private:
    void note(const char* what) { trace.push_back(std::string(what) + " " + std::string(mq::enumName(_ScreeName))); }
};

struct FrameworkFixture {
    static constexpr float kFrame = 1 / 60.f;
    /// The shipped transitions of a GENERIC screen.
    static constexpr const char* kGenericController = "framework/screen_generic";

    mq::World world;
    mq::UiSystem ui{world};
    mq::Tweens tweens{world};
    mq::AnimationSystem animation{world};
    mq::Object* canvas = nullptr;
    UiScreenHolder* holder = nullptr;

    FrameworkFixture() {
        mq::resetProcessState();
        mq::registerAnimationModule();
        mq::InputQueue::shared().clear();
        trace.clear();
        UIScreen::OnGenericAnimationEvent
            .subscribe([](UIScreen::GenericAnimationEventType e) { trace.push_back(std::string(mq::enumName(e))); })
            .release();
    }
    ~FrameworkFixture() {
        mq::InputQueue::shared().clear();
        mq::resetProcessState();
    }

    /// A holder whose direct children are screens of these states, each with its transition.
    void scene(std::vector<std::pair<UIScreenState, UIScreen::AnimationType>> screens) {
        canvas = &world.createInactive("Canvas");
        canvas->addComponent<mq::Canvas>();
        for (auto [state, type] : screens) {
            mq::Object& o = world.create(std::string(mq::enumName(state)), canvas);
            o.addComponent<mq::CanvasGroup>();
            if (type == UIScreen::AnimationType::GENERIC)
                o.addComponent<mq::Animator>().setController(mq::AnimationAssets::controller(kGenericController));
            auto& s = o.addComponent<NotingScreen>();
            s._ScreeName = state;
            s._TransitionAnimationType = type;
        }
        holder = &canvas->addComponent<UiScreenHolder>();
        canvas->setActive(true);
    }
    NotingScreen& screen(UIScreenState state) { return *static_cast<NotingScreen*>(holder->screen(state)); }

    /// A popup over the scene, as its template would make it.
    template <class P = ConnectionPopupScript>
    P& popup(const char* name = "Popup") {
        mq::Object& o = world.createInactive(name, canvas);
        o.addComponent<mq::Canvas>();
        P& p = o.addComponent<P>();
        p._PopupAnimationType = Popup::PopupAnimationType::DIRECT;
        o.setActive(true);
        return p;
    }

    void back() {
        mq::WindowEvent e;
        e.kind = mq::WindowEvent::Kind::Back;
        mq::InputQueue::shared().push(e);
        frame();
    }
    void frame(float seconds = kFrame) { world.frame(seconds, false); }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) frame();
    }
};

} // namespace framework_test

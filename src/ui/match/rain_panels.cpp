/*
 * Joins the rain rule to the screen in two directions. Enabling the component finds the DLSScript
 * and fills its function slots with lambdas that reach the state controller, the adverts, the
 * currency controller and the popups, and disabling it empties them again. The display is pulled,
 * not pushed: lateUpdate reads the rule's panel state and copies it to the widgets. Button presses
 * go back to the rule through the operations bound in describe.
 */
#include "ui/match/rain_panels.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "foundation/api_response.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "match/engine/dls_script.h"
#include "match/engine/state_controller.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/popup.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"

namespace {
// Compares before it sets, because lateUpdate calls this for both panels each time it runs, and
// setActive is then reached only on a real change. An unset reference is skipped.
void show(const mq::Ref<mq::Object>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->setActive(shown);
}
void enable(const mq::Ref<mq::Button>& b, bool on) {
    if (b) b->interactable = on;
}
// The same guard for text: a countdown string that has not changed since the last frame is not set
// again.
void setText(const mq::Ref<mq::Text>& t, const std::string& text) {
    if (t && t->source() != text) t->setText(text);
}
// Null when the rule has no state controller or the controller has no container yet; getCash and
// deductCash both test for it.
model::Container* containerOf(const DLSScript& rule) {
    return rule._StateController && rule._StateController->container ? rule._StateController->container.get() : nullptr;
}
} // namespace

void RainPanels::describe(mq::Fields& f) {
    f("_ADUiParent", _ADUiParent);
    f("_StausUiParent", _StausUiParent);
    f("_textADUI_Timer", _textADUI_Timer);
    f("_textStuatus", _textStuatus);
    f("_textCashPrice", _textCashPrice);
    f("_ADTimerFillerImage", _ADTimerFillerImage);
    f("_WatchAdButtton", _WatchAdButtton);
    f("_PayCashAdButtton", _PayCashAdButtton);
    f("_ContiuneButtton", _ContiuneButtton);
    f("popupNoAds", popupNoAds);
    // The four handlers read `rain` at the moment of the press, not when they are bound, so
    // describe may run before onEnable has found the rule. A press without a rule does nothing.
    f.operation("CbOnAdUI_WatchADCliked", [this] {
        if (rain) rain->CbOnAdUI_WatchADCliked();
    });
    f.operation("CbOnAdUI_PaycashCliked", [this] {
        if (rain) rain->CbOnAdUI_PaycashCliked();
    });
    f.operation("CbOnAdUI_Continue", [this] {
        if (rain) rain->CbOnAdUI_Continue();
    });
    f.operation("CbOnokStatusButtonOkCliked", [this] {
        if (rain) rain->CbOnokStatusButtonOkCliked();
    });
}

void RainPanels::onEnable() {
    // A rule that is already set is kept; the scene is searched only when there is none.
    if (!rain) rain = mq::Ref<DLSScript>(world().findComponent<DLSScript>(true));
    if (rain) wire(*rain);
    // Applies the rule's state at once, so that the panels do not keep their authored visibility
    // until the next update.
    lateUpdate();
}

void RainPanels::onDisable() {
    // The lambdas in the rule hold a reference to this component, so a disabled panel takes them
    // back and the rule no longer calls it.
    if (rain) unwire(*rain);
}

void RainPanels::lateUpdate() {
    // Without a rule a default-constructed state drives the widgets, so the lines below need no
    // second path. Only the status and price texts, which come from the rule itself, are left as
    // they are.
    const DLSScript::Panels shown = rain ? rain->panels : DLSScript::Panels{};
    show(_ADUiParent, shown.waitShown);
    show(_StausUiParent, shown.statusShown);
    enable(_ContiuneButtton, shown.continueEnabled);
    enable(_WatchAdButtton, shown.watchEnabled);
    enable(_PayCashAdButtton, shown.payEnabled);
    setText(_textADUI_Timer, shown.timerText);
    if (_ADTimerFillerImage) _ADTimerFillerImage->fillAmount = shown.fill;
    if (rain) {
        setText(_textStuatus, rain->_DlsStatusText);
        // The price is read from the rule's tables, so the label keeps its text until those are
        // set.
        if (rain->tables) setText(_textCashPrice, std::to_string(rain->tables->_CashApunt));
    }
}

UiScreenHolder* RainPanels::holder() { return world().findComponent<UiScreenHolder>(true); }

void RainPanels::wire(DLSScript& rule) {
    // The lambdas that need the component capture this reference, not a bare `this`, and test it
    // before use, because the rule holds them and calls them later.
    mq::Ref<RainPanels> self(this);
    rule.playEventCutscene = [self](CutsceneType type, std::function<void()> then) {
        StateController* c = self && self->rain ? self->rain->_StateController.get() : nullptr;
        if (c)
            c->PlayCutscene(type, std::move(then));
        else if (then)
            then();
    };
    // No advertising manager reads as no video available.
    rule.isRewardedAdAvailable = [] {
        AdvertisingManager* ads = AdvertisingManager::instance();
        return ads && ads->IsRewardedVideoAdAvailable();
    };
    rule.showRewardedAd = [](std::function<void()> completed) {
        if (AdvertisingManager* ads = AdvertisingManager::instance())
            ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID,
                                     [completed = std::move(completed)](int) { completed(); });
    };
    rule.showMessage = [self](const std::string& heading, const std::string& text) {
        if (self) self->showMessage(heading, text);
    };
    rule.isPopupOpen = [] { return Popup::CURR_POPUP_ID != 0; };
    // Cash reads as 0 while there is no container or currency controller, and deductCash below
    // does nothing in the same cases.
    rule.getCash = [self] {
        const model::Container* c = self && self->rain ? containerOf(*self->rain) : nullptr;
        return c && c->currencyController ? c->currencyController->getCash() : 0;
    };
    rule.deductCash = [self](int amount) {
        model::Container* c = self && self->rain ? containerOf(*self->rain) : nullptr;
        if (c && c->currencyController) c->currencyController->deductCash(amount);
    };
    rule.postUserData = [self](std::function<void(bool)> done) {
        if (self) self->postUserData(std::move(done));
    };
}

// Empties the same eight slots that wire fills. A slot added to one has to be added to the other,
// or the rule keeps a callback into a disabled panel.
void RainPanels::unwire(DLSScript& rule) {
    rule.playEventCutscene = nullptr;
    rule.isRewardedAdAvailable = nullptr;
    rule.showRewardedAd = nullptr;
    rule.showMessage = nullptr;
    rule.isPopupOpen = nullptr;
    rule.getCash = nullptr;
    rule.deductCash = nullptr;
    rule.postUserData = nullptr;
}

void RainPanels::showMessage(const std::string& heading, const std::string& text) {
    UiScreenHolder* h = holder();
    // Without a screen holder or an authored popup template the message is dropped and the caller
    // is not told.
    if (!h || !popupNoAds) return;
    auto& popup = h->openPopup<NoAdPopup>(*popupNoAds);
    popup.SetPopupText(heading, text, "@ok");
    // The result arrives later, so the handler keeps a reference and tests it before it closes the
    // popup. Which button was pressed does not matter.
    mq::Ref<NoAdPopup> ref(&popup);
    popup.SetResult([ref](int) {
        if (ref) ref->ClosePopupAbstarct();
    });
}

void RainPanels::postUserData(std::function<void(bool succeeded)> done) {
    model::Container* c = requests_.container();
    // With no container or user there is nothing to post, and the caller is told it succeeded so
    // that it can go on.
    if (!c || !c->user) {
        done(true);
        return;
    }
    // `done` is copied into both lambdas because either may need it: the first to report the
    // result, the second to hand it to another attempt. Only SUCCESS and FAILURE call it here; on
    // any other code this callback does nothing.
    requests_.postUserData(
        [done](provider::APIRESPONSE code) {
            if (code == provider::APIRESPONSE::SUCCESS)
                done(true);
            else if (code == provider::APIRESPONSE::FAILURE)
                done(false);
        },
        {Constants::serverConnectionError,
         [this, done] {
             // The rain rule marks the payment as running again while it is posted once more.
             if (rain) rain->_IsApiCallRunning = true;
             // Goes through the whole method again, so the container and user are checked anew and
             // a further attempt can be offered in turn.
             postUserData(done);
         },
         requests_.goOffline()});
}

void registerRainPanels() { mq::ComponentRegistry::shared().add<RainPanels>("RainPanels"); }

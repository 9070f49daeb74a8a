#pragma once
// The rain rule's two panels over the match screen. The wait panel shows while the
// covers are on: a countdown ring, and the buttons that end the wait early (a rewarded
// video, or cash) and then continue. The status panel gives the revised overs and target.
// While enabled it hands the rain rule the services the panels need (cut-scenes,
// adverts, cash and its post, the message popups) and shows what the rule's panel state
// says, every frame.

#include "platform/core/component.h"
#include "ui/framework/backend_requests.h"

#include <functional>
#include <memory>
#include <string>

namespace mq {
class Button;
class Image;
class Template;
class Text;
} // namespace mq
class DLSScript;
class UiScreenHolder;

class RainPanels : public mq::Component {
public:
    mq::Ref<mq::Object> _ADUiParent, _StausUiParent;
    mq::Ref<mq::Text> _textADUI_Timer, _textStuatus, _textCashPrice;
    mq::Ref<mq::Image> _ADTimerFillerImage;
    mq::Ref<mq::Button> _WatchAdButtton, _PayCashAdButtton, _ContiuneButtton;
    /// The message popup of the two refusals (no video ready, not enough cash).
    const mq::Template* popupNoAds = nullptr;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

    /// The rain rule these panels serve; found in the scene when not set.
    mq::Ref<DLSScript> rain;

private:
    void wire(DLSScript& rule);
    void unwire(DLSScript& rule);
    void showMessage(const std::string& heading, const std::string& text);
    void postUserData(std::function<void(bool succeeded)> done);
    UiScreenHolder* holder();

    BackendRequests requests_{*this, [this] { return holder(); }};
};

/// Registers the panels' component.
void registerRainPanels();

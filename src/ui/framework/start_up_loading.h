#pragma once
// The start-up screen (SERVER_LOADING): it shows the version, checks the connection,
// signs the player in to the games service, waits for the splash to reach its loop,
// runs the backend's login chain with a progress bar, and offers "tap to continue",
// which loads the menu; results that a stop left unsent go first. Without a connection, or when sign-in fails, the
// player may go on offline into the offline menu. An account that can no longer be opened is told in the connection
// popup, which offers a fresh start in place of the retry. A database that the backend restored from its copy is told
// in the message popup before "tap to continue". The config reply can stop the start-up for good: a force update (the
// store page) or maintenance (quit).

#include "online/provider/pending_result_sender.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <optional>
#include <string>

namespace mq {
class Animator;
class Image;
class Slider;
class Template;
class Text;
} // namespace mq
namespace model {
class Container;
}
namespace http {
class RestApiManager;
}
namespace provider {
enum class APIRESPONSE : int;
}
class ConnectionPopupScript;
class PopupForceUpdate;
class PopupMaintenanceMode;

class UIScreeServerLoading : public UIScreen {
public:
    /// The splash animator's state from which the loading starts.
    static constexpr const char* kSplashLoopState = "SplashStart_Loop";
    static constexpr float kDefaultGlowPercentage = 10;

    mq::Ref<mq::Object> tapToContinueButton;
    mq::Ref<mq::Object> loadingPanel;
    mq::Ref<mq::Image> tapCanvasImage;
    mq::Ref<mq::Text> mloadingText;
    /// How far the progress animation has come (0 to 1 and beyond).
    float t = 0;
    mq::Ref<UiScreenHolder> screenHolder;
    /// True only during the first step of the loading task.
    bool isLoading = false;
    mq::Ref<http::RestApiManager> apiManager;
    mq::Ref<model::Container> container;
    mq::Ref<ConnectionPopupScript> refConnectionErrorPopup;
    const mq::Template* popupForceUpdate = nullptr;
    mq::Ref<PopupForceUpdate> refPopupForceupdate;
    const mq::Template* popupMaintenanceMode = nullptr;
    mq::Ref<PopupMaintenanceMode> refPopupMaintenanceMode;
    /// The message popup (GenericPopup).
    const mq::Template* popupMessage = nullptr;
    mq::Ref<mq::Object> loadingFillPanel;
    mq::Ref<mq::Slider> slider;
    float enableGlowPercentage = kDefaultGlowPercentage;
    mq::Ref<mq::Image> glowObj;
    mq::Ref<mq::Text> txtVersionNumber;
    mq::Ref<mq::Animator> mSplash2019Anim;
    bool mStartLoading = false;
    bool mIsLoadingComplete = false;
    bool mIsLoadingStarted = false;
    bool isglowEnabled = false;

    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void InitScreen() override {}

    /// What the message popup says of a database restored from its copy, whose last write was at
    /// that time (Unix seconds; 0 when it held none).
    static std::string RestoredMessage(long long restoredAt);

    void UpdateVersionNumber();
    void InitMemeberVars();
    void ToggleUI(bool show);
    void authenticateGooglePlay();
    void Error_OnConnectionErrorEvent(const std::string& message, bool isfromAutheticate_);
    void HandleSplahsAnim();
    void MovingBallStorke();
    void OnApiResonse(provider::APIRESPONSE response);
    void CbConnectionErrorMethod(int answer);
    void GoToOffLine();
    void CbOnTapToContinueClicked();
    void HandleForceUpdate();
    void CbOnForcePopupClicked(int answer);
    void handleMaintenanceMode();
    void cbOnMaintenanceModeClicked(int answer);

    /// A sign-in failure with a message of its own is shown in the connection popup.
    void onEnable() override;
    void onStart() override;
    void update() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}

private:
    mq::Task StartLoading();
    mq::Task LoadingComplete();
    /// Takes the games-service player into the data holder.
    void takeSignedInPlayer();
    /// Once signed in: sends the results that a stop left unacknowledged, then offers "tap to
    /// continue".
    void sendPendingResults();
    void offerToContinue();
    /// Tells why the account cannot be opened, in the connection popup, which then offers a fresh start.
    void accountUnreachable(provider::UserProvider::Unreachable why);
    /// The message popup that tells the player what the backend restored.
    void tellRestored();
    provider::PendingResultSender pendingResults_;
    /// Why the account cannot be opened, while the connection popup says so.
    std::optional<provider::UserProvider::Unreachable> unreachable_;
    BackendRequests requests_{*this, _UiScreeenHolder};
};

/// The logo step in front of the start-up: on its first frame it hides and hands over to
/// the first-run language screen through its authored call (onHidden="Canvas/Language.FakeStart").
class VideoLogoScript : public mq::Component {
public:
    mq::Callback onHidden;

    void onStart() override;
    void describe(mq::Fields& f) override;
};

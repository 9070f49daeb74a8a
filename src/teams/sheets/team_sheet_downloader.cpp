/*
 * Keeps a local copy of the team sheets in step with a version number on the server. On start the
 * published number is fetched and compared with the stored one, which sets UpdateAvailable and
 * HasDownloadedData. DownloadAll then fetches the sheets one after another, stores each in the
 * preferences, and records the new version only when all have arrived. The country data reads the
 * sheets back through heldSheet, which answers only while HasDownloadedData is true. These flags
 * and the current instance are static, so they outlive a single downloader.
 */
#include "teams/sheets/team_sheet_downloader.h"

#include "foundation/config.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reset.h"
#include "platform/net/http_client.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "platform/ui/slider.h"
#include "teams/model/team_data.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"

#include <charconv>
#include <memory>

namespace {

// The constant exists for its initialiser, which registers the hook at start-up. Static state
// would otherwise carry over a process reset.
const bool kReset = mq::onProcessReset([] {
    TeamSheetDownloader::_instance = nullptr;
    TeamSheetDownloader::UpdateAvailable = false;
    TeamSheetDownloader::HasDownloadedData = false;
    model::ExhibitionCountryDataContainer::publishedSheets = {};
});

/// A whole decimal number, or nothing.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be the number: "12" gives 12, while "12a", " 12", "12" with a line
    // break after it, an empty text or a value too large for int give nothing.
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

/// The downloaded sheet of a country, while a complete download is held.
std::optional<std::string> heldSheet(const std::string& name) {
    // Sheets are stored one by one, so during a first download some are already saved while this
    // flag is still false. The test keeps such a partial set from being served.
    if (!TeamSheetDownloader::HasDownloadedData) return std::nullopt;
    std::string text = TeamSheetDownloader::GetData(name);
    if (text.empty()) return std::nullopt;
    return text;
}

} // namespace

// The progress popup.

void UIScreenAssetUpdate::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_slider", _slider);
    f.operation("ClosePopupAbstarct", [this] { ClosePopupAbstarct(); });
}

void UIScreenAssetUpdate::onCreate() {
    Popup::onCreate();
    // Nothing closes it but the end of the download.
    if (mq::Object* close = object().find(kCloseButton)) close->setActive(false);
}

// The range is the number of sheets, so UpdateSlider takes a count of sheets and not a fraction.
void UIScreenAssetUpdate::SetValues(int maximum) {
    if (!_slider) return;
    _slider->minValue = 0;
    _slider->maxValue = static_cast<float>(maximum);
    _slider->setValue(0, false);
}

void UIScreenAssetUpdate::UpdateSlider(int value) {
    mq::log::info("slider updating {}", value);
    if (_slider) _slider->setValue(static_cast<float>(value), false);
}

// The downloader.

void TeamSheetDownloader::describe(mq::Fields& f) {
    f("teamNames", teamNames);
    f("progressPopup", progressPopupTemplate);
    f("errorPopup", errorPopupTemplate);
}

void TeamSheetDownloader::onCreate() {
    _instance = this;
    // The function uses only static state and the preferences, so it stays valid after this
    // downloader is destroyed.
    model::ExhibitionCountryDataContainer::publishedSheets = heldSheet;
}

void TeamSheetDownloader::onDestroy() {
    // A newer downloader may have taken over the pointer before this one goes; its registration
    // must not be cleared.
    if (_instance == this) _instance = nullptr;
}

void TeamSheetDownloader::onStart() { CheckVersion(); }

std::string TeamSheetDownloader::TEAM_SHEET_DOWNLOAD_LINK() { return Config::API_BASE_URL() + kSheetFolder; }

std::string TeamSheetDownloader::GetData(const std::string& key) { return mq::Preferences::getString(key, ""); }

void TeamSheetDownloader::SaveData(const std::string& key, const std::string& text) {
    mq::Preferences::setString(key, text);
    mq::Preferences::save();
}

// The reply is not saved: storing the number now would make the old sheets look current before the
// new ones were fetched.
void TeamSheetDownloader::CheckVersion() {
    // A plain request rather than a task: the check must outlive the frames in which the
    // menu scene settles.
    fetch(
        VersionFileName, [this](const std::optional<std::string>& published) { OnVersion(published); }, false);
}

// Both flags are cleared first, so a failed, unreadable or below 1 reply leaves them false, and
// stored sheets are then not served. Held 3 and published 4 set both flags; held 3 and published 3
// set only HasDownloadedData; nothing held and published 4 set only UpdateAvailable. A held text
// that is not a number counts as outdated.
void TeamSheetDownloader::OnVersion(const std::optional<std::string>& published) {
    const std::string held = GetData(VersionFileName);
    UpdateAvailable = false;
    HasDownloadedData = false;
    if (!published || published->empty()) return;
    const auto version = wholeNumber(*published);
    if (!version) return;
    _serverVersion = *version;
    if (_serverVersion < 1) return;
    const auto heldVersion = wholeNumber(held);
    if (!held.empty()) HasDownloadedData = true;
    UpdateAvailable = held.empty() || !heldVersion || _serverVersion > *heldVersion;
}

// Reports a network error or a status outside 200 to 299 as nullopt. An empty body with a good
// status is passed on as empty text, so callers have to test for that themselves.
void TeamSheetDownloader::fetch(const std::string& fileName, OnComplete onComplete, bool saveData) {
    const std::string address = TEAM_SHEET_DOWNLOAD_LINK() + fileName + ".txt";
    mq::log::info("Downloading {}", address);
    mq::HttpRequest request;
    request.url = address;
    mq::HttpClient::current().send(
        std::move(request),
        [address, fileName, onComplete = std::move(onComplete), saveData](const mq::HttpResponse& response) {
            if (response.networkError || response.status < 200 || response.status >= 300) {
                mq::log::error("{}",
                               response.networkError ? response.error : "HTTP " + std::to_string(response.status));
                mq::log::error("download failed {}", address);
                if (onComplete) onComplete(std::nullopt);
                return;
            }
            // The callback runs before the text is stored, so reading GetData inside it still
            // gives the previous text.
            if (onComplete) onComplete(response.body);
            if (saveData) SaveData(fileName, response.body);
        },
        this);
}

// Waits for the reply, good or bad; only onComplete tells which it was. The name is taken by value
// because a coroutine can outlive its caller's string, and the flag is shared between the reply
// and the waiting task.
mq::Task TeamSheetDownloader::DownloadFile(std::string fileName, OnComplete onComplete, bool saveData) {
    auto finished = std::make_shared<bool>(false);
    fetch(
        fileName,
        [finished, onComplete = std::move(onComplete)](const std::optional<std::string>& text) {
            if (onComplete) onComplete(text);
            *finished = true;
        },
        saveData);
    auto replied = [finished] { return *finished; };
    co_await mq::until(replied);
}

mq::Task TeamSheetDownloader::DownloadAll(std::function<void(bool)> OnSuccess) {
    if (!_instance) {
        if (OnSuccess) OnSuccess(false);
        co_return;
    }
    // The download belongs to the downloader, so that it ends, and its popup goes, even when
    // the caller is gone before it.
    mq::TaskHandle download = _instance->run(_instance->downloadAll(std::move(OnSuccess)));
    // Tests only that the download has stopped, not that it worked; the result is reported through
    // OnSuccess.
    auto done = [download] { return !download.running(); };
    co_await mq::until(done);
}

// Fetches the sheets in sequence, and goes on after a failure so that the remaining ones are still
// stored. The progress popup is optional and needs both a template and a holder.
mq::Task TeamSheetDownloader::downloadAll(std::function<void(bool)> onSuccess) {
    mq::log::info("total downloadable content {}", teamNames.size());
    UiScreenHolder* holder = object().getComponentInParent<UiScreenHolder>(true);
    if (!holder) holder = world().findComponent<UiScreenHolder>();
    mq::Ref<UIScreenAssetUpdate> progress;
    if (progressPopupTemplate && holder) {
        progress = mq::Ref<UIScreenAssetUpdate>(&holder->openPopup<UIScreenAssetUpdate>(*progressPopupTemplate));
        progress->SetValues(static_cast<int>(teamNames.size()));
    }
    auto success = std::make_shared<bool>(true);
    for (int i = 0; i < static_cast<int>(teamNames.size()); ++i) {
        // The reply and the wait are named: a callback made inside the awaited call's own expression is
        // destroyed twice by this compiler's coroutines, and frees the flag before it is read.
        auto arrived = std::make_shared<bool>(false);
        auto finished = std::make_shared<bool>(false);
        fetch(
            teamNames[i],
            [arrived, finished](const std::optional<std::string>& text) {
                *arrived = text && !text->empty();
                *finished = true;
            },
            true);
        auto replied = [finished] { return *finished; };
        co_await mq::until(replied);
        // An empty sheet counts as a failure. The slider is set to the sheet's position and not to
        // a tally: if the second of 4 fails, it shows 1, then 3, then 4.
        if (!*arrived)
            *success = false;
        else if (progress)
            progress->UpdateSlider(i + 1);
    }
    if (*success) {
        if (onSuccess) onSuccess(true);
        HasDownloadedData = true;
        UpdateAvailable = false;
        // Written only after every sheet has arrived. If 3 is held, 4 is published and one sheet
        // fails, 3 stays stored, so the next check still finds an update.
        SaveData(VersionFileName, std::to_string(_serverVersion));
    } else {
        if (onSuccess) onSuccess(false);
        Error_OnConnectionErrorEvent(kFailedMessage);
    }
    // Reached after success and failure alike, which matters because the popup's own close button
    // is hidden.
    if (progress) progress->object().destroy();
}

// Prefers the authored popup and falls back to the holder's generic one. Without a holder nothing
// is shown, even when a template is set.
void TeamSheetDownloader::Error_OnConnectionErrorEvent(const std::string& message) {
    UiScreenHolder* holder = world().findComponent<UiScreenHolder>();
    const mq::Template* popupTemplate =
        errorPopupTemplate ? errorPopupTemplate : (holder ? holder->mConnectionErrorGenericPopup : nullptr);
    if (!popupTemplate || !holder) return;
    auto& popup = holder->openPopup<ConnectionPopupScript>(*popupTemplate);
    popup.SetText(message);
    popup.SetButton1Text("@ok");
    popup.EnbaleButton(1, true, true);
    popup.EnbaleButton(2, false, false);
    // The button can be pressed long after this method has returned, so the callback holds a Ref
    // it can test instead of the local reference.
    mq::Ref<ConnectionPopupScript> self(&popup);
    popup.SetResult([self](int) {
        if (self) self->ClosePopupAbstarct();
    });
}

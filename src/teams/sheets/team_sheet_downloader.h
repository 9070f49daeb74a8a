#pragma once
// The published team sheets. The game carries a built-in sheet for every country side;
// newer ones can be published on the game's web host without a release. At start the
// downloader reads the published version and decides whether an update is offered and
// whether sheets downloaded earlier are used; on the player's request it fetches the
// whole set, one sheet after another, behind a progress popup that cannot be dismissed,
// and keeps each sheet in the preferences under its file name. A set counts as held
// only once every sheet of it has arrived.

#include "platform/core/component.h"
#include "platform/core/task.h"
#include "ui/framework/popup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Slider;
class Template;
} // namespace mq
class ConnectionPopupScript;

/// The progress of a full download. Neither the back key nor a close button dismisses it;
/// the downloader destroys it when it is done.
class UIScreenAssetUpdate : public Popup {
public:
    mq::Ref<mq::Slider> _slider;

    void SetValues(int maximum);
    void UpdateSlider(int value);
    void ClosePopupAbstarct() override {}

    void onCreate() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

class TeamSheetDownloader : public mq::Component {
public:
    using OnComplete = std::function<void(const std::optional<std::string>&)>;

    /// Under the game's host: the folder of the published sheets.
    static constexpr const char* kSheetFolder = "/wp-content/uploads/KWB/ExhibitionTeamData/";
    /// The version file's name, and the preference key of the version held.
    static constexpr const char* VersionFileName = "Version";
    static constexpr const char* kFailedMessage = "Could not download properly, please try again after sometime.";

    static inline TeamSheetDownloader* _instance = nullptr;
    /// A newer set is published, or none is held.
    static inline bool UpdateAvailable = false;
    /// Sheets of a complete earlier download are held and used.
    static inline bool HasDownloadedData = false;

    /// The file names of all sheets, without extension; each is a country's download name.
    std::vector<std::string> teamNames;
    const mq::Template* progressPopupTemplate = nullptr;
    const mq::Template* errorPopupTemplate = nullptr;
    /// The version last read from the server.
    int _serverVersion = 0;

    /// The base address of the sheets: the game's host and the sheet folder.
    static std::string TEAM_SHEET_DOWNLOAD_LINK();
    /// Downloads and stores every sheet; `OnSuccess` hears whether all of them arrived.
    static mq::Task DownloadAll(std::function<void(bool)> OnSuccess);
    /// The stored text under the key, or the empty text.
    static std::string GetData(const std::string& key);
    static void SaveData(const std::string& key, const std::string& text);

    /// One GET of a sheet (or of the version file); `saveData` keeps what arrived.
    mq::Task DownloadFile(std::string fileName, OnComplete onComplete, bool saveData);
    /// Reads the published version and decides what is offered and used.
    void CheckVersion();
    void OnVersion(const std::optional<std::string>& published);
    void Error_OnConnectionErrorEvent(const std::string& message);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task downloadAll(std::function<void(bool)> onSuccess);
    /// One GET; `onComplete` hears the text, or nothing after a network or HTTP error.
    void fetch(const std::string& fileName, OnComplete onComplete, bool saveData);
};

// The published team sheets over real HTTP on loopback: what the version check offers and
// uses for each held and published version, and a full download that loses some sheets
// against one that gets them all.

#include "foundation/config.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/net/http_client.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "teams/model/team_data.h"
#include "teams/sheets/team_sheet_downloader.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Frames are simulated time while replies arrive in real time. The limit of 500 frames of 0.02 s
// stops a wait after 10 simulated seconds if its condition never comes.
constexpr float kFrameSeconds = 0.02f;
constexpr int kFrameLimit = 500;
constexpr double kSettleLimit = 10;

/// The game's host as far as the sheets go: a version file and the sheets it is given.
class SheetHost {
public:
    SheetHost() {
        // The captured part of the path is the key of the file: a request for Side4_TeamData.txt
        // looks up Side4_TeamData. A withdrawn file answers 404, while one published with empty
        // text answers normally with an empty body, which gives the tests two ways to lose a
        // sheet.
        server_.Get(R"(/wp-content/uploads/KWB/ExhibitionTeamData/(\w+)\.txt)",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        // The handler runs on a server thread while the test publishes and
                        // withdraws on its own, so both sides take this lock. It is held until the
                        // text is copied into the reply.
                        std::lock_guard lock(mutex_);
                        auto it = files_.find(req.matches[1]);
                        if (it == files_.end()) {
                            res.status = 404;
                            return;
                        }
                        res.set_content(it->second, "text/plain");
                    });
        // Binding comes before the thread starts, so the free port the system picked is known by
        // the time url() is asked for.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Listening blocks until stop() is called, so it needs a thread of its own. The
        // constructor then waits for the server to run, so that the first request finds it.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SheetHost() {
        // The stop must come before the join, which would otherwise wait forever on the listening
        // thread.
        server_.stop();
        thread_.join();
    }
    void publish(const std::string& name, const std::string& text) {
        std::lock_guard lock(mutex_);
        files_[name] = text;
    }
    void withdraw(const std::string& name) {
        std::lock_guard lock(mutex_);
        files_.erase(name);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    int port_ = 0;
    std::thread thread_;
};

/// Runs the tasks that a screen would run.
class Caller : public mq::Component {
public:
    using mq::Component::run;
};

// The host, the data folder and the names last for the whole test, while each start() makes a new
// world and client. This lets one test play several starts of the game over the same stored data.
struct Sheets : ::testing::Test {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    fs::path folder = fs::temp_directory_path() / ("mq_sheets_" + std::to_string(::getpid()));
    SheetHost host;
    std::unique_ptr<mq::World> world;
    std::unique_ptr<mq::HttpClient> http;
    std::vector<std::string> names;

    void SetUp() override {
        mq::resetProcessState();
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
        // The port differs from run to run, so the address must be set after the reset and before
        // a downloader is made.
        Config::setApiBaseUrl(host.url());
        for (int i = 0; i < 20; ++i) {
            names.push_back("Side" + std::to_string(i) + "_TeamData");
            host.publish(names.back(), "{\"cardid\":[\"S" + std::to_string(i) + "\"]}");
        }
    }
    void TearDown() override {
        // The world and its client go first, so that nothing in them still runs when the folder is
        // deleted.
        stop();
        fs::remove_all(folder);
        mq::resetProcessState();
    }
    /// A start of the menu: the downloader checks the published version.
    TeamSheetDownloader& start() {
        stop();
        world = std::make_unique<mq::World>();
        http = std::make_unique<mq::HttpClient>();
        world->addSystem(*http);
        auto& downloader = world->create("TeamSheets").addComponent<TeamSheetDownloader>();
        // The names are given before the first frame is run, and they are the list that a full
        // download goes through.
        downloader.teamNames = names;
        // The condition is tested before a frame is run, so this wait ends at once if no request
        // is out yet. The three unconditional frames after it let a request begin, settle and be
        // handled.
        pump([&] { return http->inFlight() == 0; });
        pump([] { return false; }, 3);
        return downloader;
    }
    void stop() {
        // The first start() has nothing to stop. Later the client is taken out of the world before
        // either is destroyed, as the world was given only a reference to it.
        if (!world) return;
        world->removeSystem(*http);
        world.reset();
        http.reset();
    }
    void pump(const std::function<bool()>& done, int limit = kFrameLimit) {
        for (int i = 0; i < limit && !done(); ++i) {
            // Waiting for real replies before each frame keeps the simulated frames from running
            // out while the network is still busy.
            if (http->inFlight() > 0) http->settle(kSettleLimit);
            world->frame(kFrameSeconds, false);
        }
    }
    /// Runs a full download to its end and returns what it reported.
    std::optional<bool> downloadAll(TeamSheetDownloader& downloader) {
        // The callback shares ownership of the result, so it can still write to it if it runs
        // after the wait has given up and this function has returned.
        auto reported = std::make_shared<std::optional<bool>>();
        auto& caller = downloader.object().addComponent<Caller>();
        caller.run(TeamSheetDownloader::DownloadAll([reported](bool ok) { *reported = ok; }));
        pump([&] { return reported->has_value(); });
        // A download that never reports gives an empty optional, which equals neither true nor
        // false, so a hang cannot pass for a reported failure.
        return *reported;
    }
};

} // namespace

TEST_F(Sheets, TheVersionCheckOffersANewerSetAndUsesAHeldOne) {
    // An empty held version means the key is absent. A null published version means the file is
    // missing, while an empty one is a file without text.
    struct Case {
        const char* held;
        const char* published;
        bool offered, used;
    };
    // A held 3 against a published 4 is both usable and offered for renewal, while a held 4
    // against 3 is just used. Zero, a negative, a non-number, an empty or a missing published
    // version turns the held set off as well.
    const Case cases[] = {
        {"", "3", true, false},    {"3", "3", false, true},  {"3", "4", true, true},
        {"4", "3", false, true},   {"3", "0", false, false}, {"3", "-2", false, false},
        {"3", "v4", false, false}, {"3", "", false, false},  {"", nullptr, false, false},
    };
    for (const Case& c : cases) {
        // Preferences and published files carry over from one case to the next, so an absent
        // version has to be removed, not merely left unset.
        if (*c.held)
            mq::Preferences::setString(TeamSheetDownloader::VersionFileName, c.held);
        else
            mq::Preferences::deleteKey(TeamSheetDownloader::VersionFileName);
        if (c.published)
            host.publish("Version", c.published);
        else
            host.withdraw("Version");
        start();
        const std::string what =
            std::string("held '") + c.held + "', published '" + (c.published ? c.published : "none") + "'";
        EXPECT_EQ(TeamSheetDownloader::UpdateAvailable, c.offered) << what;
        EXPECT_EQ(TeamSheetDownloader::HasDownloadedData, c.used) << what;
    }
}

TEST_F(Sheets, ADownloadThatLosesSheetsKeepsTheOthersAndStaysOffered) {
    host.publish("Version", "3");
    // One sheet is missing and one is empty. Both count as lost, which leaves 18 of the 20 stored.
    host.withdraw(names[4]);
    host.publish(names[11], "");
    auto& downloader = start();
    ASSERT_TRUE(TeamSheetDownloader::UpdateAvailable);

    EXPECT_EQ(downloadAll(downloader), false);
    int stored = 0;
    for (const auto& name : names) stored += TeamSheetDownloader::GetData(name).empty() ? 0 : 1;
    EXPECT_EQ(stored, 18);
    // The version is stored only with a complete set, so a partial download leaves no version
    // behind and the next check offers the set again.
    EXPECT_TRUE(TeamSheetDownloader::GetData(TeamSheetDownloader::VersionFileName).empty())
        << "no complete set is held";
    EXPECT_TRUE(TeamSheetDownloader::UpdateAvailable);
    EXPECT_FALSE(TeamSheetDownloader::HasDownloadedData);

    // Once every sheet arrives the set is held, and the next start uses it without offering it again.
    host.publish(names[4], "{\"cardid\":[\"S4\"]}");
    host.publish(names[11], "{\"cardid\":[\"S11\"]}");
    // The same downloader is used again without a new start, so a failed download must not block a
    // second one.
    EXPECT_EQ(downloadAll(downloader), true);
    EXPECT_EQ(TeamSheetDownloader::GetData(TeamSheetDownloader::VersionFileName), "3");
    start();
    EXPECT_FALSE(TeamSheetDownloader::UpdateAvailable);
    EXPECT_TRUE(TeamSheetDownloader::HasDownloadedData);
}

TEST_F(Sheets, TheCountryTeamDataReadsAHeldSheetAndFallsBackToTheBuiltInOne) {
    auto tables = model::TeamTables::load(MQ_CONTENT_DIR);
    ASSERT_TRUE(tables);
    const auto* india = tables->countries.find(ExhibitionCountry::India);
    ASSERT_TRUE(india && india->jsonFilePath);
    // The built-in text is read before any sheet is stored, which makes it the baseline for both
    // fallback checks below.
    const std::string builtIn = tables->countries.GetJsonData(ExhibitionCountry::India, MQ_CONTENT_DIR).value_or("");

    // The list must be replaced before start(), which copies it to the downloader. The twenty
    // sheets from SetUp stay published but are not asked for.
    names = {*india->jsonFilePath};
    host.publish(names[0], "{\"cardid\":[\"IN99\"]}");
    host.publish("Version", "2");
    auto& downloader = start();
    EXPECT_EQ(tables->countries.GetJsonData(ExhibitionCountry::India, MQ_CONTENT_DIR), builtIn)
        << "nothing is held before the download";
    EXPECT_EQ(downloadAll(downloader), true);
    EXPECT_EQ(tables->countries.GetJsonData(ExhibitionCountry::India, MQ_CONTENT_DIR), "{\"cardid\":[\"IN99\"]}");
    // An empty held sheet falls back to the built-in one.
    TeamSheetDownloader::SaveData(names[0], "");
    EXPECT_EQ(tables->countries.GetJsonData(ExhibitionCountry::India, MQ_CONTENT_DIR), builtIn);
}

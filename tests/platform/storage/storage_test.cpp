#include "platform/core/world.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_files.h"
#include "platform/storage/secrets.h"
#include "tests/platform/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace mq;
using mq::testing::DataFolderTest;

namespace {
void writeRaw(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
std::string readRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
unsigned modeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}
} // namespace

TEST(DataFolderOpen, AFolderThatCannotBeCreatedGivesAClearMessage) {
    resetProcessState();
    std::string pattern = (std::filesystem::temp_directory_path() / "mq-blocker-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    auto blocker = std::filesystem::path(pattern) / "file";
    writeRaw(blocker, "not a folder");
    for (auto bad : {blocker, blocker / "inside"}) {
        std::string error;
        EXPECT_FALSE(DataFolder::open(bad, error));
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
        EXPECT_FALSE(DataFolder::isOpen());
    }
    std::filesystem::remove_all(pattern);
}

using Preferences_ = DataFolderTest;

TEST_F(Preferences_, RoundTripThroughTheFileKeepsTypes) {
    EXPECT_TRUE(Preferences::getBool("SOUNDON", true)) << "a missing bool gives its fallback";
    Preferences::setInt("LEVEL", 7);
    Preferences::setFloat("MUSICON", 0.25f);
    Preferences::setFloat("WHOLE", 3.0f);
    Preferences::setString("NAME", "सचिन \"quoted\"");
    Preferences::setBool("SOUNDON", false);
    ASSERT_TRUE(Preferences::save());

    restart();
    EXPECT_EQ(Preferences::getInt("LEVEL"), 7);
    EXPECT_EQ(Preferences::getFloat("MUSICON"), 0.25f);
    EXPECT_EQ(Preferences::getFloat("WHOLE"), 3.0f) << "a whole float stays a float";
    EXPECT_EQ(Preferences::getString("NAME"), "सचिन \"quoted\"");
    EXPECT_FALSE(Preferences::getBool("SOUNDON", true));
    EXPECT_EQ(Preferences::getInt("SOUNDON"), 0) << "a bool is the int 0 or 1";
    EXPECT_EQ(Preferences::getInt("MUSICON", -1), -1) << "another type reads as the fallback";
    EXPECT_EQ(Preferences::getString("LEVEL", "none"), "none");

    Preferences::deleteKey("LEVEL");
    EXPECT_FALSE(Preferences::hasKey("LEVEL"));
    Preferences::deleteAll();
    EXPECT_FALSE(Preferences::hasKey("NAME"));
}

TEST_F(Preferences_, UnsavedChangesAreLostAndTheKeeperSavesOnPauseAndQuit) {
    Preferences::setInt("A", 1);
    restart();
    EXPECT_FALSE(Preferences::hasKey("A"));

    World world;
    world.create("keeper").addComponent<PreferencesKeeper>();
    Preferences::setInt("A", 2);
    world.appPause(true);
    Preferences::setInt("B", 3);
    world.appQuit();
    restart();
    EXPECT_EQ(Preferences::getInt("A"), 2);
    EXPECT_EQ(Preferences::getInt("B"), 3);
}

TEST_F(Preferences_, TheKeeperWritesAChangeAtTheEndOfTheFrameThatMadeIt) {
    World world;
    world.create("keeper").addComponent<PreferencesKeeper>();
    world.frame(1.f / 60, false);
    Preferences::setInt("DAY", 3);
    EXPECT_FALSE(std::filesystem::exists(folder / Preferences::kFileName));
    world.frame(1.f / 60, false);
    // The process is killed here: neither a pause nor a quit comes.
    EXPECT_NE(readRaw(folder / Preferences::kFileName).find("\"DAY\": 3"), std::string::npos);
}

TEST_F(Preferences_, ADamagedFileReadsAsEmpty) {
    writeRaw(folder / Preferences::kFileName, "{\"A\": 1, \"B\": ");
    restart();
    EXPECT_FALSE(Preferences::hasKey("A"));
    Preferences::setInt("C", 4);
    EXPECT_TRUE(Preferences::save());
    restart();
    EXPECT_EQ(Preferences::getInt("C"), 4);
}

using SaveFiles_ = DataFolderTest;

TEST_F(SaveFiles_, TextAndRecordsRoundTripAndMissingReadsAsAbsent) {
    EXPECT_FALSE(SaveFiles::readText("player.sav"));
    EXPECT_FALSE(SaveFiles::exists("player.sav"));
    EXPECT_TRUE(SaveFiles::remove("player.sav")) << "deleting a save that is not there succeeds";

    ASSERT_TRUE(SaveFiles::writeText("player.sav", R"({"name":"Rohit"})"));
    ASSERT_TRUE(SaveFiles::writeText("player.sav", R"({"name":"Ishan"})"));
    EXPECT_EQ(SaveFiles::readText("player.sav"), R"({"name":"Ishan"})") << "the second of two writes stays";
    EXPECT_TRUE(SaveFiles::exists("player.sav"));
    EXPECT_EQ(SaveFiles::pathOf("player.sav"), folder / "player.sav");

    ASSERT_TRUE(SaveFiles::writeText("empty.sav", ""));
    EXPECT_EQ(SaveFiles::readText("empty.sav"), "");

    ASSERT_TRUE(SaveFiles::writeRecord("DateAndTimeForCoins.dateTime", DateTime{1798761600.5}));
    DateTime back;
    ASSERT_TRUE(SaveFiles::readRecord("DateAndTimeForCoins.dateTime", back));
    EXPECT_EQ(back.unixSeconds, 1798761600.5);

    EXPECT_FALSE(SaveFiles::readRecord("player.sav", back)) << "a text save is not a record";
    EXPECT_FALSE(SaveFiles::read("player.sav")) << "nor plain bytes";

    EXPECT_TRUE(SaveFiles::remove("player.sav"));
    EXPECT_FALSE(SaveFiles::exists("player.sav"));
}

TEST_F(SaveFiles_, AnInterruptedSaveKeepsTheEarlierOne) {
    ASSERT_TRUE(SaveFiles::writeText("match.sav", "over 12"));
    auto path = folder / "match.sav";

    // A crash while writing the next save leaves a partial temporary file beside it.
    std::string partial = readRaw(path).substr(0, 20);
    writeRaw(path.string() + ".tmp", partial);
    EXPECT_EQ(SaveFiles::readText("match.sav"), "over 12");
    ASSERT_TRUE(SaveFiles::writeText("match.sav", "over 13")) << "a stale temporary file is overwritten";
    EXPECT_EQ(SaveFiles::readText("match.sav"), "over 13");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST_F(SaveFiles_, DamagedTruncatedOrForeignFilesReadAsAbsent) {
    ASSERT_TRUE(SaveFiles::writeText("good.sav", "a long enough saved text"));
    std::string good = readRaw(folder / "good.sav");

    std::string flipped = good;
    flipped.back() ^= 0x20;
    std::string longer = good + "x";
    const std::pair<const char*, std::string> cases[] = {
        {"truncated in the payload", good.substr(0, good.size() - 3)},
        {"truncated in the header", good.substr(0, 10)},
        {"empty", ""},
        {"a flipped bit", flipped},
        {"bytes appended", longer},
        {"foreign", "{\"name\":\"not ours\"}"},
    };
    for (const auto& [what, bytes] : cases) {
        writeRaw(folder / "bad.sav", bytes);
        EXPECT_FALSE(SaveFiles::readText("bad.sav")) << what;
        EXPECT_FALSE(SaveFiles::exists("bad.sav")) << what;
    }
}

TEST_F(SaveFiles_, NamesThatLeaveTheFolderAreRefused) {
    for (const char* name : {"../escape.sav", "sub/dir.sav", "..", "", "/etc/passwd"}) {
        EXPECT_FALSE(SaveFiles::writeText(name, "x")) << name;
        EXPECT_FALSE(SaveFiles::readText(name)) << name;
        EXPECT_TRUE(SaveFiles::pathOf(name).empty()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.sav"));
}

using Secrets_ = DataFolderTest;

TEST_F(Secrets_, StoredEncryptedAndReadableByTheUserAlone) {
    EXPECT_FALSE(Secrets::get("password"));
    ASSERT_TRUE(Secrets::put("password", "tr0ub4dor&3"));
    ASSERT_TRUE(Secrets::put("token", "abc"));
    restart();
    EXPECT_EQ(Secrets::get("password"), "tr0ub4dor&3");
    EXPECT_EQ(Secrets::get("token"), "abc");

    for (auto name : {Secrets::kKeyFile, Secrets::kStoreFile}) EXPECT_EQ(modeOf(folder / name), 0600u) << name;
    EXPECT_EQ(readRaw(folder / Secrets::kStoreFile).find("tr0ub4dor"), std::string::npos);

    EXPECT_TRUE(Secrets::remove("token"));
    EXPECT_FALSE(Secrets::get("token"));
    EXPECT_EQ(Secrets::get("password"), "tr0ub4dor&3");
}

TEST_F(Secrets_, ATamperedStoreOrALostKeyReadsAsAbsent) {
    ASSERT_TRUE(Secrets::put("password", "secret"));
    std::string sealed = readRaw(folder / Secrets::kStoreFile);
    std::string tampered = sealed;
    tampered.back() ^= 1;
    writeRaw(folder / Secrets::kStoreFile, tampered);
    EXPECT_FALSE(Secrets::get("password"));

    writeRaw(folder / Secrets::kStoreFile, sealed);
    EXPECT_EQ(Secrets::get("password"), "secret");
    std::filesystem::remove(folder / Secrets::kKeyFile);
    EXPECT_FALSE(Secrets::get("password"));
    ASSERT_TRUE(Secrets::put("password", "new"));
    EXPECT_EQ(Secrets::get("password"), "new");
}

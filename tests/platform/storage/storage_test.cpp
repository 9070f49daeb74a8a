/*
 * Checks how preferences, save files and secrets survive restarts, interrupted writes and damaged
 * files. Each fixture test works in the data folder that the fixture opens. It writes through the
 * storage classes, then looks at or damages the files directly with the raw helpers, and reads
 * again through the classes. Where values might still be held in memory, restart() comes between
 * writing and reading, so that the result has to come from disk. Kept saves and secrets have two
 * files each, and a read that finds one of them bad writes it again.
 */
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
// Writes past the storage classes, so a test can plant any bytes it likes. The temporary stream
// closes at the end of the statement, and the bytes are in the file when the function returns.
void writeRaw(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
// A file that cannot be opened reads as an empty string, so a missing file shows up in the
// comparison that follows.
std::string readRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// The mask drops the file type and keeps the permission bits. If stat fails, the zeroed struct
// gives 0, which matches none of the expected modes.
unsigned modeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}
} // namespace

TEST(DataFolderOpen, AFolderThatCannotBeCreatedGivesAClearMessage) {
    resetProcessState();
    std::string pattern = (std::filesystem::temp_directory_path() / "mq-blocker-XXXXXX").string();
    // mkdtemp replaces the X letters in place, so afterwards the string holds the real folder
    // name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    auto blocker = std::filesystem::path(pattern) / "file";
    writeRaw(blocker, "not a folder");
    // Neither path can become a folder: the first is itself a file, and the second lies beneath
    // that file.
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
    // Letters outside ASCII and quotation marks must both survive the trip through the file's text
    // format.
    Preferences::setString("NAME", "सचिन \"quoted\"");
    Preferences::setBool("SOUNDON", false);
    ASSERT_TRUE(Preferences::save());

    // From here on the values come from the file, because a restart drops what was only in memory.
    restart();
    EXPECT_EQ(Preferences::getInt("LEVEL"), 7);
    EXPECT_EQ(Preferences::getFloat("MUSICON"), 0.25f);
    EXPECT_EQ(Preferences::getFloat("WHOLE"), 3.0f) << "a whole float stays a float";
    EXPECT_EQ(Preferences::getString("NAME"), "सचिन \"quoted\"");
    EXPECT_FALSE(Preferences::getBool("SOUNDON", true));
    EXPECT_EQ(Preferences::getInt("SOUNDON"), 0) << "a bool is the int 0 or 1";
    // MUSICON was stored as a float, so reading it as an int gives the fallback -1 and not 0.25
    // cut down to 0.
    EXPECT_EQ(Preferences::getInt("MUSICON", -1), -1) << "another type reads as the fallback";
    EXPECT_EQ(Preferences::getString("LEVEL", "none"), "none");

    Preferences::deleteKey("LEVEL");
    EXPECT_FALSE(Preferences::hasKey("LEVEL"));
    Preferences::deleteAll();
    EXPECT_FALSE(Preferences::hasKey("NAME"));
}

TEST_F(Preferences_, UnsavedChangesAreLostAndTheKeeperSavesOnPauseAndQuit) {
    // Setting a value changes memory only. With no save before the restart, it is gone.
    Preferences::setInt("A", 1);
    restart();
    EXPECT_FALSE(Preferences::hasKey("A"));

    World world;
    world.create("keeper").addComponent<PreferencesKeeper>();
    Preferences::setInt("A", 2);
    // The two changes test the two events separately: A is written by the pause, while B is set
    // after it and can only be written by the quit. No frame runs in between, so the keeper's
    // write at the end of a frame plays no part.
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
    // A frame without a change must not create the file, which the check two lines below relies
    // on.
    world.frame(1.f / 60, false);
    Preferences::setInt("DAY", 3);
    EXPECT_FALSE(std::filesystem::exists(folder / Preferences::kFileName));
    // The end of this frame writes DAY, and the file is read directly to prove it.
    world.frame(1.f / 60, false);
    // The process is killed here: neither a pause nor a quit comes.
    EXPECT_NE(readRaw(folder / Preferences::kFileName).find("\"DAY\": 3"), std::string::npos);
}

TEST_F(Preferences_, ADamagedFileReadsAsEmpty) {
    // The text breaks off after the second key. Even the complete entry for A is given up: a
    // damaged file is dropped as a whole.
    writeRaw(folder / Preferences::kFileName, "{\"A\": 1, \"B\": ");
    restart();
    EXPECT_FALSE(Preferences::hasKey("A"));
    // The damaged file must not stand in the way of the next save.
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
    // An exact comparison is right here, since a double holds this value, half second included,
    // without rounding.
    EXPECT_EQ(back.unixSeconds, 1798761600.5);

    // A save remembers which kind it is, and each reader accepts its own kind only. The name alone
    // does not tell them apart.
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
    // The planted file has the name that the next save uses for its own temporary file, so it
    // tests both reading beside the leftover and writing over it.
    writeRaw(path.string() + ".tmp", partial);
    EXPECT_EQ(SaveFiles::readText("match.sav"), "over 12");
    ASSERT_TRUE(SaveFiles::writeText("match.sav", "over 13")) << "a stale temporary file is overwritten";
    EXPECT_EQ(SaveFiles::readText("match.sav"), "over 13");
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST_F(SaveFiles_, DamagedTruncatedOrForeignFilesReadAsAbsent) {
    ASSERT_TRUE(SaveFiles::writeText("good.sav", "a long enough saved text"));
    std::string good = readRaw(folder / "good.sav");

    std::string flipped = good;
    // This changes one bit in the last byte and keeps the length, so only a check of the content
    // can notice it.
    flipped.back() ^= 0x20;
    // Here the saved bytes are all intact and only followed by one more, so a reader that stopped
    // at the end of the payload would miss the damage.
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
        // The file is there on disk, yet exists() says no: it answers whether a save can be read,
        // not whether a file has that name.
        EXPECT_FALSE(SaveFiles::exists("bad.sav")) << what;
    }
}

// A kept save reads from either of its two files and writes the other again; only both damaged
// lose it. A stop between the two writes leaves the copy behind: the newer file wins.
TEST_F(SaveFiles_, AKeptSaveSurvivesAnyOneDamagedFileAndIsMended) {
    const std::string name = "identity.sav", copy = SaveFiles::copyName(name);
    auto text = [](std::string_view t) { return std::vector<std::uint8_t>(t.begin(), t.end()); };
    ASSERT_TRUE(SaveFiles::writeKept(name, text("local-1")));
    // These are the valid bytes of the first file. Two of the cases are cut from them, so they
    // begin like a real save and break off.
    const std::string sound = readRaw(folder / name);
    const std::pair<std::string, std::string> cases[] = {
        {name, "noise of no save"},  {name, sound.substr(0, sound.size() / 2)}, {name, ""}, {copy, "noise of no save"},
        {copy, sound.substr(0, 10)},
    };
    for (const auto& [file, bytes] : cases) {
        SCOPED_TRACE(file + " damaged to " + std::to_string(bytes.size()) + " bytes");
        // Each round damages one file and relies on the round before having mended the other. If a
        // repair were left out, both files would soon be bad and readKept would fail.
        writeRaw(folder / file, bytes);
        EXPECT_EQ(SaveFiles::readKept(name), text("local-1"));
        // read() is given each file's own name, so these two lines check the files one by one
        // after readKept has repaired them.
        EXPECT_EQ(SaveFiles::read(name), text("local-1")) << "the file is written again";
        EXPECT_EQ(SaveFiles::read(copy), text("local-1")) << "the copy is written again";
    }
    std::filesystem::remove(folder / copy);
    EXPECT_EQ(SaveFiles::readKept(name), text("local-1")) << "a lost copy";

    // A plain write changes only the first file. This gives the state after a stop between the two
    // writes: the file says "local-2" while the copy still says "local-1".
    ASSERT_TRUE(SaveFiles::write(name, text("local-2")));
    EXPECT_EQ(SaveFiles::readKept(name), text("local-2")) << "the copy was one save behind";
    // Reading the newer file also brought the copy up to date.
    EXPECT_EQ(SaveFiles::read(copy), text("local-2"));

    writeRaw(folder / name, "x");
    writeRaw(folder / copy, "y");
    EXPECT_FALSE(SaveFiles::readKept(name)) << "both damaged";
}

// Saves are the owner's alone, also one that an older version wrote open to everyone.
TEST_F(SaveFiles_, SavesAreTheOwnersAlone) {
    ASSERT_TRUE(SaveFiles::writeText("player.sav", "Rohit"));
    ASSERT_TRUE(SaveFiles::writeKept("games_service.sav", std::vector<std::uint8_t>{1, 2}));
    // The copy of a kept save must be as private as the save itself.
    for (const char* file : {"player.sav", "games_service.sav", "games_service.sav.copy"})
        EXPECT_EQ(modeOf(folder / file), 0600u) << file;
    ::chmod((folder / "player.sav").c_str(), 0644);
    // Reading returns the text and also sets the mode from 0644 back to 0600.
    EXPECT_EQ(SaveFiles::readText("player.sav"), "Rohit");
    EXPECT_EQ(modeOf(folder / "player.sav"), 0600u) << "tightened when read";

    // Neither level exists yet, so open has to create both; the mode is checked on the inner one.
    const auto made = folder / "made" / "here";
    std::string error;
    ASSERT_TRUE(DataFolder::open(made, error)) << error;
    EXPECT_EQ(modeOf(made), 0700u) << "a data folder the game makes";
}

TEST_F(SaveFiles_, NamesThatLeaveTheFolderAreRefused) {
    // The names try to climb out, to enter a subfolder, or to be absolute. The last matters
    // because joining a folder with an absolute path yields the absolute path alone.
    for (const char* name : {"../escape.sav", "sub/dir.sav", "..", "", "/etc/passwd"}) {
        EXPECT_FALSE(SaveFiles::writeText(name, "x")) << name;
        EXPECT_FALSE(SaveFiles::readText(name)) << name;
        // A refused name gives an empty path, which callers must check for before using it.
        EXPECT_TRUE(SaveFiles::pathOf(name).empty()) << name;
    }
    // The refusal must also hold on disk, so the place where "../escape.sav" would have landed is
    // checked directly.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.sav"));
}

using Secrets_ = DataFolderTest;

TEST_F(Secrets_, StoredEncryptedAndReadableByTheUserAlone) {
    EXPECT_FALSE(Secrets::get("password"));
    ASSERT_TRUE(Secrets::put("password", "tr0ub4dor&3"));
    ASSERT_TRUE(Secrets::put("token", "abc"));
    // After the restart both secrets must be recovered from the key and store files.
    restart();
    EXPECT_EQ(Secrets::get("password"), "tr0ub4dor&3");
    EXPECT_EQ(Secrets::get("token"), "abc");

    for (auto name : {Secrets::kKeyFile, Secrets::kStoreFile}) EXPECT_EQ(modeOf(folder / name), 0600u) << name;
    // The file is searched for the start of the password, which must not appear there in plain
    // text.
    EXPECT_EQ(readRaw(folder / Secrets::kStoreFile).find("tr0ub4dor"), std::string::npos);

    // Removing one secret leaves the others in the store readable.
    EXPECT_TRUE(Secrets::remove("token"));
    EXPECT_FALSE(Secrets::get("token"));
    EXPECT_EQ(Secrets::get("password"), "tr0ub4dor&3");
}

// The key and the store each have a copy: any one file damaged or lost keeps the secrets
// (and is written again at the next read); a store whose copies are both damaged, or a key
// lost twice, reads as absent, and a new secret can still be kept.
TEST_F(Secrets_, AnyOneDamagedFileKeepsTheSecretsAndIsMended) {
    ASSERT_TRUE(Secrets::put("password", "secret"));
    const std::string key(Secrets::kKeyFile), store(Secrets::kStoreFile);
    const std::string keyCopy = key + std::string(Secrets::kCopySuffix);
    const std::string storeCopy = store + std::string(Secrets::kCopySuffix);
    // Flips the lowest bit of the last byte. The file must not be empty, because back() needs a
    // character to refer to.
    auto tamper = [&](const std::string& name) {
        std::string bytes = readRaw(folder / name);
        bytes.back() ^= 1;
        writeRaw(folder / name, bytes);
    };
    // Four files, each once tampered with and once lost, make eight rounds. Every round starts
    // from the files that the one before has mended, so only one is bad at a time.
    for (const std::string& name : {key, keyCopy, store, storeCopy})
        for (bool lost : {false, true}) {
            SCOPED_TRACE(name + (lost ? " lost" : " tampered with"));
            const std::string sound = readRaw(folder / name);
            if (lost)
                std::filesystem::remove(folder / name);
            else
                tamper(name);
            // Without the restart, the secret could be answered from memory and the damaged file
            // would go unread.
            restart();
            EXPECT_EQ(Secrets::get("password"), "secret");
            EXPECT_TRUE(std::filesystem::exists(folder / name)) << "written again";
            EXPECT_EQ(modeOf(folder / name), 0600u);
            // A key file must come back byte for byte, since the store can only be read with the
            // key it was written with. For the store files it is enough that they exist with the
            // right mode and give the secret.
            if (name == key || name == keyCopy) { EXPECT_EQ(readRaw(folder / name), sound); }
        }

    tamper(store);
    tamper(storeCopy);
    EXPECT_FALSE(Secrets::get("password")) << "both copies of the store damaged";
    // A store that cannot be read must not block a new secret; put starts over.
    ASSERT_TRUE(Secrets::put("password", "again"));
    EXPECT_EQ(Secrets::get("password"), "again");
    // The store files stay as they are, but without either key file their content can no longer be
    // decrypted.
    std::filesystem::remove(folder / key);
    std::filesystem::remove(folder / keyCopy);
    EXPECT_FALSE(Secrets::get("password")) << "both copies of the key lost";
    // With no key left, put has to make a new one before it can store anything.
    ASSERT_TRUE(Secrets::put("password", "new"));
    EXPECT_EQ(Secrets::get("password"), "new");
}

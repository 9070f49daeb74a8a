// Saves replace the earlier file at once, read back what was written, and read a
// damaged or foreign file as absent. The player save never holds the password.
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_data.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/player_save.h"
#include "foundation/save_game_system.h"
#include "foundation/timer.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {
// Each test starts from an empty data folder and a reset process. restart() opens the same folder
// again without wiping it, so the checks after it see what an earlier step stored. A new test that
// needs a second run should call restart() and not SetUp(), which would delete the saves.
struct Saves : ::testing::Test {
    // The process id keeps test programs that run side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("mq_saves_" + std::to_string(::getpid()));
    void SetUp() override {
        mq::resetProcessState();
        // A run that was killed never reached TearDown, so its leftovers are cleared before the
        // folder is opened.
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
    }
    /// What a new run finds: the preferences as last written.
    void restart() {
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
    }
    void TearDown() override {
        fs::remove_all(folder);
        mq::resetProcessState();
    }
};
} // namespace

TEST_F(Saves, WriteReadAndDamage) {
    EXPECT_FALSE(SaveGameSystem::LoadText("never")) << "nothing saved reads as absent";
    // Deleting a save that does not exist counts as success here; Constants::DeleteTournament,
    // tested below, reports false in that case.
    EXPECT_TRUE(SaveGameSystem::DeleteSaveGame("never"));

    ASSERT_TRUE(SaveGameSystem::SaveGame(std::string_view("{\"a\":1}"), "finaldatapost"));
    ASSERT_TRUE(SaveGameSystem::SaveGame(std::string_view("{\"a\":2}"), "finaldatapost"));
    EXPECT_EQ(SaveGameSystem::LoadText("finaldatapost"), "{\"a\":2}");
    EXPECT_EQ(SaveGameSystem::GetSavePath("finaldatapost"), folder / "finaldatapost.sav");

    // The file holds text, so asking for a TimerData must give nothing even though the file itself
    // is intact.
    EXPECT_FALSE(SaveGameSystem::LoadGame<TimerData>("finaldatapost")) << "another kind of object reads as absent";

    auto path = SaveGameSystem::GetSavePath("finaldatapost");
    auto size = fs::file_size(path);
    {
        // Opening for both reading and writing keeps the contents, where writing alone would empty
        // the file. The block closes the stream, so the changed byte is on disk before the next
        // load.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        // This overwrites the last byte but one. The length stays the same, so the damage can be
        // noticed only from the contents; the cut to half size afterwards covers a wrong length.
        f.seekp(static_cast<std::streamoff>(size - 2));
        f.put('\x7f');
    }
    EXPECT_FALSE(SaveGameSystem::LoadText("finaldatapost")) << "a damaged file reads as absent";
    fs::resize_file(path, size / 2);
    EXPECT_FALSE(SaveGameSystem::LoadText("finaldatapost"));
}

TEST_F(Saves, PlayerSaveLeavesThePasswordOut) {
    model::User user;
    user.id = "u1";
    user.password = "s3cret";
    user.coins = 2000;
    ASSERT_TRUE(SavePlayer(user));
    auto back = LoadPlayer();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->coins, 2000);
    EXPECT_FALSE(back->password);
    // The loaded user having no password does not prove that the file has none, so the raw bytes
    // are searched as well.
    std::ifstream raw(SaveGameSystem::GetSavePath(Constants::PLAYER), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("s3cret"), std::string::npos);
}

TEST_F(Saves, TournamentSaveNamesAndSlots) {
    const int wc = static_cast<int>(TournamentType::WC_2019);
    // The path is a prefix, the tournament's name and the slot number joined without a separator,
    // so VAZ_2020 with slot 0 ends in 20200.
    EXPECT_EQ(Constants::GetTournamnentPath(static_cast<int>(TournamentType::VAZ_2020), 0),
              "TOURNAMENT_FILE_PATHVAZ_20200");
    EXPECT_EQ(Constants::GetTournamnent_Match_Path(wc, 2), "TOURNAMENT_MATCH_FILE_PATHWC_20192");
    EXPECT_EQ(Constants::GetTournamnent_Squad_Path(static_cast<int>(TournamentType::PSL_2020)),
              "TOURNAMENT_SQUAD_PATHPSL_2020");
    // Any object that can be saved will do, since only the slots matter here.
    TimerData any;
    ASSERT_TRUE(Constants::SaveTournament(wc, 0, any));
    ASSERT_TRUE(Constants::SaveTournament(wc, 1, any));
    // Slots 0 and 1 are taken, so 2 is offered. Once slot 0 is deleted it is offered again
    // although 1 is still in use: the lowest free slot wins.
    EXPECT_EQ(Constants::GetTournamentAvailablePath(wc), "TOURNAMENT_FILE_PATHWC_20192");
    EXPECT_FALSE(Constants::DeleteTournament(wc, 2)) << "a missing save is not deleted";
    EXPECT_TRUE(Constants::DeleteTournament(wc, 0));
    EXPECT_EQ(Constants::GetTournamentAvailablePath(wc), "TOURNAMENT_FILE_PATHWC_20190");
}

TEST_F(Saves, PreferencesAndObjectsSurviveARestart) {
    EXPECT_TRUE(PlayerPrefsPlus::GetBool("FLAG", true));
    // False is stored and true is passed as the default, so the answer after the restart can only
    // come from storage.
    PlayerPrefsPlus::StoreData("FLAG", false);
    // The fields are filled by position, so reordering TimerData would change what is stored here.
    PlayerPrefsPlus::StoreData("League_Timer_timer", TimerData{"League_Timer", 100, 5, true, 3, false, 0, false});
    PlayerPrefsPlus::StoreData("EMPTY", "");
    // Stored values need this save to reach the next run, unlike the PlayerData setters, which are
    // tested without one.
    mq::Preferences::save();
    restart();
    EXPECT_FALSE(PlayerPrefsPlus::GetBool("FLAG", true));
    auto timer = PlayerPrefsPlus::Load<TimerData>("League_Timer_timer");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->duration, 100);
    TimerData fallback{"fallback"};
    EXPECT_EQ(PlayerPrefsPlus::GetObject("EMPTY", fallback).name, "fallback");
    PlayerPrefsPlus::StoreData("BAD", "not base64!");
    EXPECT_FALSE(PlayerPrefsPlus::Load<TimerData>("BAD")) << "text that is not a record reads as missing";
    // Base64 works in groups of three bytes. Lengths 0 to 6 cover no bytes, whole groups and both
    // kinds of padding, each more than once.
    for (std::size_t n = 0; n < 7; ++n) {
        std::vector<std::uint8_t> bytes(n, 0xAB);
        EXPECT_EQ(PlayerPrefsPlus::fromBase64(PlayerPrefsPlus::toBase64(bytes)), bytes) << n;
    }
}

TEST_F(Saves, ProfileValuesLastAcrossARunAndTheSecretStaysOutOfThePlainSave) {
    EXPECT_EQ(PlayerData::LastSavedTimeStamp(), -1);
    EXPECT_TRUE(PlayerData::Sound());
    EXPECT_FALSE(PlayerData::PrivacyPolicyAccepted());
    PlayerData::FallCount(3);
    // Five thousand million does not fit in 32 bits, whose signed limit is 2147483647. The value
    // is kept as text in the preferences.
    PlayerData::LastSavedTimeStamp(5'000'000'000);
    PlayerData::PlayerID("p-17");
    PlayerData::Sound(false);
    PlayerData::SetAvatarBought(2);
    restart();
    EXPECT_EQ(PlayerData::FallCount(), 3) << "each change is written at once";
    EXPECT_EQ(PlayerData::LastSavedTimeStamp(), 5'000'000'000);
    EXPECT_EQ(PlayerPrefs::getString("LastSavedTimeStamp"), "5000000000");
    EXPECT_EQ(PlayerData::PlayerID(), "p-17");
    EXPECT_FALSE(PlayerData::Sound());
    EXPECT_TRUE(PlayerData::IsAvatarBought(2));
    EXPECT_FALSE(PlayerData::IsAvatarBought(3));

    MySaveGame game;
    EXPECT_EQ(game.playerName, "XXX");
    game.HighScore = 88;
    game.secret = "hunter2-token";
    ASSERT_TRUE(game.Save("mysave"));
    std::ifstream in(SaveGameSystem::GetSavePath("mysave"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the front of the secret is searched for, so a file that held just a part of it would
    // fail too. Load still returns the whole secret.
    EXPECT_EQ(bytes.find("hunter2"), std::string::npos) << "the secret is not in the plain save";
    auto back = MySaveGame::Load("mysave");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->HighScore, 88);
    EXPECT_EQ(back->secret, "hunter2-token");
    EXPECT_FALSE(MySaveGame::Load("other"));
}

TEST_F(Saves, AReceivedCardIsMarkedNewInAListThatIsMadeWhenThereIsNone) {
    mq::World world;
    auto& holder = world.create("Data").addComponent<model::Container>();
    EXPECT_FALSE(holder.NewCardIdList()) << "no list and no save: no card is new";
    holder.AddNewCardId("SA01");
    // The same id again must leave the list as it is: ids are unique and keep the order in which
    // they first came.
    holder.AddNewCardId("SA01");
    holder.AddNewCardId("IND02");
    const std::vector<std::string> marked = {"SA01", "IND02"};
    EXPECT_EQ(holder.NewCardIdList(), marked);
    EXPECT_EQ(holder.GetNewCardId(), marked) << "saved as it is made";
    restart();
    // A new holder has no list in memory, so these ids can only come from the save.
    auto& later = world.create("Later").addComponent<model::Container>();
    EXPECT_EQ(later.NewCardIdList(), marked) << "read from its save";
}

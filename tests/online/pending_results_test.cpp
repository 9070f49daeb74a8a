// The results kept until the backend acknowledges them: one per id, struck off once sent, and
// the save of a finished match dropped only while it is still that match's, byte for byte.

#include "foundation/save_game_system.h"
#include "online/model/pending_results.h"
#include "platform/core/reset.h"
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
namespace pending = model::pending_results;

namespace {

struct PendingResults : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("mq_pending_" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(folder);
        mq::resetProcessState();
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
    }
    void TearDown() override { fs::remove_all(folder); }

    static model::PendingResult result(const std::string& id, int runs, const std::string& save = "") {
        model::PendingResult r;
        r.request.resultId = id;
        r.request.totalRuns = runs;
        r.matchSave = save;
        r.matchSaveDigest = save.empty() ? "" : pending::digestOfSave(save);
        return r;
    }
};

} // namespace

TEST_F(PendingResults, EachIdIsKeptOnceUntilItIsSettled) {
    EXPECT_TRUE(pending::all().empty());
    ASSERT_TRUE(pending::keep(result("a", 10)));
    ASSERT_TRUE(pending::keep(result("b", 20)));
    ASSERT_TRUE(pending::keep(result("a", 11)));
    auto all = pending::all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].request.resultId, "a");
    EXPECT_EQ(all[0].request.totalRuns, 11) << "kept again in place, not twice";
    ASSERT_TRUE(pending::find("b"));
    EXPECT_EQ(pending::find("b")->request.totalRuns, 20);

    pending::settle("a");
    pending::settle("no-such-id");
    ASSERT_EQ(pending::all().size(), 1u);
    EXPECT_FALSE(pending::find("a"));
    pending::settle("b");
    EXPECT_TRUE(pending::all().empty());
    EXPECT_FALSE(fs::exists(SaveGameSystem::GetSavePath(pending::kSaveName))) << "nothing left behind";

    // A kept list damaged on the disk reads as none rather than as a wrong result.
    ASSERT_TRUE(pending::keep(result("c", 5)));
    std::ofstream(SaveGameSystem::GetSavePath(pending::kSaveName), std::ios::binary | std::ios::trunc) << "noise";
    EXPECT_TRUE(pending::all().empty());
}

TEST_F(PendingResults, OnlyTheFinishedMatchsOwnSaveIsDropped) {
    ASSERT_TRUE(SaveGameSystem::SaveGame(std::string_view("the last ball"), "match"));
    ASSERT_TRUE(pending::keep(result("a", 10, "match")));
    ASSERT_FALSE(pending::all()[0].matchSaveDigest.empty());

    // A new match has been saved under the same name since: it is the player's, and stays.
    ASSERT_TRUE(SaveGameSystem::SaveGame(std::string_view("another match"), "match"));
    pending::dropFinishedMatchSaves();
    EXPECT_TRUE(SaveGameSystem::DoesSaveGameExist("match"));

    // The finished match's save, as a stop between keeping the result and deleting it leaves it.
    ASSERT_TRUE(SaveGameSystem::SaveGame(std::string_view("the last ball"), "match"));
    pending::dropFinishedMatchSaves();
    EXPECT_FALSE(SaveGameSystem::DoesSaveGameExist("match"));
    EXPECT_EQ(pending::all().size(), 1u) << "the result still waits to be sent";
    EXPECT_EQ(pending::digestOfSave("match"), "") << "no save, no digest";

    EXPECT_EQ(pending::newResultId().size(), 32u);
    EXPECT_NE(pending::newResultId(), pending::newResultId());
}

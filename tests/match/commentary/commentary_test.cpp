// The commentary: a script with every line in both languages and a spoken clip for each,
// the players' rules (one line at a time, heard at twice its delay, silence for NONE or a
// missing clip), and the runs of fours that earn their own lines.

#include "foundation/constants.h"
#include "match/commentary/commentary_manager.h"
#include "match/commentary/commentary_players.h"
#include "match/commentary/commentary_script.h"
#include "match/commentary/commentary_triggers.h"
#include "match/fielding/fielder_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/storage/data_folder.h"
#include "ui/framework/audio_handler.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <filesystem>
#include <set>

namespace {

// Each test gets a fresh world with one manager, one player and two sources, one for each voice,
// wired by hand. The clips and the script come from the real content folder, so the tests depend
// on its data as well as on the code.
class Commentary : public ::testing::Test {
protected:
    void SetUp() override {
        mq::resetProcessState();
        mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
        Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
        mq::Object& voices = world.create("Commentary");
        manager = &voices.addComponent<CommentaryManager>();
        inGameSource = &world.create("InGame", &voices).addComponent<mq::AudioSource>();
        cutsceneSource = &world.create("Cutscene", &voices).addComponent<mq::AudioSource>();
        player = &world.create("Player", &voices).addComponent<Commentary_AudioPlayer>();
        player->audioSource_Commentary_InGame = inGameSource;
        player->audioSource_Commentary_Cutscene = cutsceneSource;
        world.frame(1 / 30.f);
    }
    // Runs even when the assertion in SetUp has failed. Removing a folder that does not exist is
    // not an error, so an early failure is cleaned up too.
    void TearDown() override {
        mq::resetProcessState();
        std::filesystem::remove_all(folder);
    }
    // Steps the world in whole frames of a thirtieth of a second, rounded to the nearest: 0.9 s is
    // 27 frames and 0.2 s is 6. Without the added half, a product just under a whole number would
    // lose a frame.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) world.frame(1 / 30.f);
    }

    // The process id keeps test programs that run side by side out of each other's folder. Tests
    // within one process share the name, so each must remove the folder when it ends.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("mq_voice_" + std::to_string(::getpid()));
    mq::World world;
    CommentaryManager* manager = nullptr;
    mq::AudioSource* inGameSource = nullptr;
    mq::AudioSource* cutsceneSource = nullptr;
    Commentary_AudioPlayer* player = nullptr;
};

} // namespace

TEST_F(Commentary, EveryLineIsWrittenAndSpokenInBothLanguages) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::filesystem::path(MQ_CONTENT_DIR) / "audio" / "commentary.xml").c_str()));
    int lines = 0;
    for (auto line : doc.child("commentary").children("line")) {
        ++lines;
        const std::string id = line.attribute("id").value();
        EXPECT_FALSE(std::string(line.attribute("en").value()).empty()) << id;
        EXPECT_FALSE(std::string(line.attribute("hi").value()).empty()) << id;
        for (CommentryLanguage l : {CommentryLanguage::ENGLISH, CommentryLanguage::HINDI}) {
            auto clip = commentaryClip(l, id);
            // The clip is dereferenced just below, so a missing one ends the test here, while
            // missing text is only noted and the loop goes on.
            ASSERT_TRUE(clip) << id << " is not spoken in " << mq::enumName(l);
            EXPECT_GT(clip->length(), 0.5) << id;
            EXPECT_LT(clip->length(), 8.0) << id << ": keep lines short";
        }
    }
    // A floor on the count, so that a file with no lines cannot pass by skipping the loop.
    EXPECT_GE(lines, 60);
    // Now the other direction: each id the code can ask for, by enum value or from a cutscene's
    // list, must have a line in the script.
    const auto& script = CommentaryScript::shared();
    for (CommentaryAudioClips id : mq::enumValues<CommentaryAudioClips>())
        EXPECT_TRUE(script.has(std::string(mq::enumName(id)))) << mq::enumName(id) << " has no line";
    ASSERT_FALSE(script.cutscenes.empty());
    for (auto& [value, entry] : script.cutscenes) {
        EXPECT_FALSE(entry.lines.empty()) << mq::enumName(value);
        for (auto& id : entry.lines) EXPECT_TRUE(script.has(id)) << id;
    }
}

// A delayed line waits its delay, and is then handed to the sound system with a start
// delay of the same length: the source holds it from the first delay on.
TEST_F(Commentary, ADelayedLineWaitsItsDelayBeforeItIsStarted) {
    player->PlayAudio_Delayed(CommentaryAudioClips::FOUR_1, false, 1);
    run(0.9);
    EXPECT_FALSE(inGameSource->isPlaying());
    // No clip on the source yet shows that the line has not been handed over at all after 27
    // frames. Six more frames make 1.1 s, just past the delay.
    EXPECT_FALSE(inGameSource->clip);
    run(0.2);
    EXPECT_TRUE(inGameSource->isPlaying());
    EXPECT_EQ(inGameSource->clip, commentaryClip(CommentryLanguage::ENGLISH, "FOUR_1"));
}

TEST_F(Commentary, ALineIsDroppedWhileEitherVoiceSpeaks) {
    // The cutscene source is started directly, so one voice is busy while the in-game source, the
    // one checked, is free.
    cutsceneSource->clip = commentaryClip(CommentryLanguage::ENGLISH, "STADIUM_1");
    cutsceneSource->play();
    player->PlayAudio(CommentaryAudioClips::SIX_1, false);
    EXPECT_FALSE(inGameSource->isPlaying());
    // The wait of 0.1 s ends well within these 0.4 s, while the cutscene clip still speaks; the
    // half-second minimum for clips checked above makes it long enough. The voice is stopped only
    // afterwards, and the further second would reveal a line that had been kept.
    player->PlayAudio_Delayed(CommentaryAudioClips::SIX_2, false, 0.1f);
    run(0.4);
    cutsceneSource->stop();
    run(1);
    EXPECT_FALSE(inGameSource->isPlaying()) << "a voice was speaking when its wait ran out: dropped, never queued";
    player->PlayAudio_Delayed(CommentaryAudioClips::SIX_3, false, 0.1f);
    run(0.2);
    EXPECT_TRUE(inGameSource->isPlaying()) << "both voices silent";
}

TEST_F(Commentary, NoLanguageIsSilenceAndAChangeIsHeardAtOnce) {
    manager->SetCommentryLanguage(CommentryLanguage::NONE);
    player->PlayAudio(CommentaryAudioClips::FOUR_2, false);
    EXPECT_FALSE(inGameSource->isPlaying());
    EXPECT_EQ(CommentaryManager::storedLanguage(), CommentryLanguage::NONE);
    manager->SetCommentryLanguage(CommentryLanguage::HINDI);
    // No frame runs between the change of language and this call, so the new language must already
    // count here.
    player->PlayAudio(CommentaryAudioClips::FOUR_2, false);
    EXPECT_TRUE(inGameSource->isPlaying());
    EXPECT_EQ(inGameSource->clip, commentaryClip(CommentryLanguage::HINDI, "FOUR_2"));
}

TEST_F(Commentary, ALineWithoutAClipIsSilence) {
    EXPECT_FALSE(commentaryClip(CommentryLanguage::ENGLISH, "NO_SUCH_LINE"));
    EXPECT_FALSE(commentaryClip(CommentryLanguage::NONE, "FOUR_1"));
}

// With three for a hat-trick and three for a run, the third four in a row says the
// hat-trick line and the fourth the run's line: the hat-trick did not reset the run.
TEST_F(Commentary, RunsOfFoursEarnTheirOwnLines) {
    // Each list holds a single clip, so the clip heard tells which list was used.
    auto& four = world.create("Four").addComponent<Commentary_Four>();
    four.inGame_FourClips_Grounded = {CommentaryAudioClips::FOUR_1};
    four.inGame_FourClips_Lofted = {CommentaryAudioClips::FOUR_2};
    four.inGame_FourClips_Hatrick = {CommentaryAudioClips::HATTRICK_FOUR};
    four.inGame_FourClips_Continous = {CommentaryAudioClips::CONTINOUS_FOUR_1};
    four.probabilityFactor = 100;
    world.frame(1 / 30.f);
    std::vector<std::shared_ptr<const mq::AudioClip>> heard;
    auto next = [&] {
        // A line still being spoken would make the player drop the next one, so the source is
        // silenced before each four.
        inGameSource->stop();
        match::FielderManager::OnGroundedShot_Four().raise();
        run(0.2);
        heard.push_back(inGameSource->clip);
    };
    next();
    next();
    next();
    EXPECT_EQ(heard.back(), commentaryClip(CommentryLanguage::ENGLISH, "HATTRICK_FOUR"));
    // With this count back at zero, the hat-trick alone would need three more fours, so the fourth
    // four's line must come from a separate count of the run.
    EXPECT_EQ(four.hatrickCount, 0);
    next();
    EXPECT_EQ(heard.back(), commentaryClip(CommentryLanguage::ENGLISH, "CONTINOUS_FOUR_1"));
    EXPECT_EQ(heard[0], commentaryClip(CommentryLanguage::ENGLISH, "FOUR_1"));
}

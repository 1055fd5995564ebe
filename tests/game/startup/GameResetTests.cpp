/*
 * Runs a game reset through the real start-up and checks what remains of the player, the custom
 * level file and the cache. The fixture first brings a saved player into a scene and plants the
 * files a reset has to remove; then it asks for the reset and steps frames until a second start-up
 * pass has loaded its first scene. Both halves wait on MainLoader's process-wide last ending, so
 * the player has to be in the scene before the reset is asked for.
 */
#include "game/startup/GameReset.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lifetimes/Singleton.h"
#include "platform/app/Files.h"
#include "state/record/NewGame.h"
#include "core/files/Encryptor.h"
#include "state/save/SaveLoad.h"
#include "tests/game/startup/StartupHarness.h"

namespace delve {
namespace {

// A runner of whatever scene the reset starts from.
class SomeRunner : public Singleton<SomeRunner> {};

class GameResetTests : public ::testing::Test {
protected:
    // Starts a player who accepted the terms and has played a while, in `scene`.
    void StartPlaying(const std::string& scene) {
        SaveLoad::Instance().Load(PlayerData::Instance());
        // This launch answers no dialogs, so the save must already hold accepted terms; otherwise
        // the run would use up its 2000 frames at the question.
        PlayerData::Instance().AcceptedVersion = 99;
        PlayerData::Instance().Gems.Value(500);
        SaveLoad::Instance().Save(PlayerData::Instance(), "test");
        h.Launch(scene);
        ASSERT_TRUE(h.RunUntilFirstScene());
        h.Frame();
        ASSERT_EQ(h.ActiveScene(), scene);
        m_playerId = PlayerData::Instance().PlayerId.value_or("");
        app::Files::WriteAtomic(h.DataPath("ARLevel.idl"),
                                Encryptor::Encrypt(R"({"Amount":1,"Blocks":[]})"));
        StringCache::Instance().Cache("gears", testing::StartupHarness::Shipped("gears"));
    }

    // Runs the reset through to the first scene of the new start-up, accepting the terms.
    void ResetAndStartAgain() {
        // Counted at the moment of the load, because the rest of the start-up could still change
        // the folder. The field starts at 99, so a listener that is not called fails the check for
        // zero.
        h.engine.Scenes().AddSceneLoadedListener([this](engine::Scene& scene) {
            if (scene.name() == "Initialize") m_cacheAtInitialize = h.CacheFiles().size();
        });
        GameReset::ResetGame();
        bool restarted = false;
        bool newPass = false;
        for (int i = 0; i < 600; ++i) {
            h.Frame();
            for (const auto& dialog : h.dialogs.OpenDialogs()) {
                h.dialogs.Respond(dialog.id, sdk::NativeDialogsLocal::Answer::Yes);
            }
            restarted = restarted || h.ActiveScene() == "Initialize";
            // When the reset is asked for, the last ending can still be the FirstSceneLoaded of
            // the earlier start-up. Seeing "Initialize" and then Running proves a new pass is
            // under way, so the loop ends on that pass's own ending.
            newPass =
                newPass || (restarted && MainLoader::LastEnding() == MainLoader::Ending::Running);
            if (newPass && MainLoader::LastEnding() == MainLoader::Ending::FirstSceneLoaded) break;
        }
        ASSERT_TRUE(newPass);
        ASSERT_EQ(MainLoader::LastEnding(), MainLoader::Ending::FirstSceneLoaded);
        h.Frame();
    }

    testing::StartupHarness h;
    std::string m_playerId;
    std::size_t m_cacheAtInitialize = 99;
};

TEST_F(GameResetTests, LeavesANewPlayerNoCustomLevelAndAnEmptyCache) {
    StartPlaying("Main");
    ResetAndStartAgain();

    EXPECT_EQ(h.ActiveScene(), "Main");
    ASSERT_TRUE(PlayerData::Instance().PlayerId.has_value());
    EXPECT_NE(*PlayerData::Instance().PlayerId, m_playerId);
    PlayerData fresh;
    NewGame::Fill(fresh);
    EXPECT_EQ(PlayerData::Instance().Gems.Value(), fresh.Gems.Value());
    EXPECT_NE(PlayerData::Instance().Gems.Value(), 500);
    // The save file holds the new game.
    const io::Json saved = SaveLoad::Instance().LoadToJSON(SaveLoad::SAVE_FILE);
    ASSERT_NE(saved.Find("PlayerId"), nullptr);
    EXPECT_EQ(saved.Find("PlayerId")->Text(), *PlayerData::Instance().PlayerId);
    EXPECT_FALSE(app::Files::Exists(h.DataPath("ARLevel.idl")));
    EXPECT_EQ(m_cacheAtInitialize, 0u) << "the cache was empty when the start-up began";
    EXPECT_TRUE(h.CacheFiles().empty()) << "no remote configuration fills it again";
    // The new player was asked for the terms again.
    EXPECT_FALSE(h.dialogs.Dialogs().empty());
}

TEST_F(GameResetTests, FromTheGambleSceneEveryRunnerIsReleased) {
    StartPlaying("TimeMachine");
    // Constructed after the first start-up, so it is alive when the reset begins.
    SomeRunner::Construct();
    ASSERT_NE(SomeRunner::Instance(), nullptr);
    ResetAndStartAgain();
    EXPECT_EQ(SomeRunner::Instance(), nullptr);
    // The process started in the gamble scene, so the start-up continues there.
    EXPECT_EQ(h.ActiveScene(), "TimeMachine");
}

}  // namespace
}  // namespace delve

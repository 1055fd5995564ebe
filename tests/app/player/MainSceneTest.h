#pragma once
// "Main" started from a new game's record on the shipped tables, as the player's steps meet it:
// a fixture fills the record (and changes it) before StartMain plays the start-up into the scene.

#include <string>

#include "economy/heroes/HeroTeamRunner.h"
#include "scenes/PlatformLinks.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"

namespace delve::app::player::testing {

class MainSceneTest : public delve::testing::SceneFlowTest {
protected:
    // A new game's record, `chunk` deep in its first run.
    static PlayerData& NewGameAt(int chunk) {
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        PlayerData& data = PlayerData::Instance();
        NewGame::Fill(data, 0);
        data.MainChunk.Value(chunk);
        data.LifetimeChunk.Value(chunk);
        return data;
    }

    void StartMain() {
        StartIn("Initialize");
        EXPECT_TRUE(FinishStartUp());
        // Long enough for the hero list's cards too: one per frame.
        engine.StepFrames(3 + HeroTeamRunner::NumHeroes());
    }

    scenes::PlatformLinks links;
};

}  // namespace delve::app::player::testing

#pragma once
// "Main" over the shipped tables, templates and creature clips, entered at a chosen chunk: the
// heroes unlocked up to it walk the corridor as creatures.

#include <fstream>
#include <sstream>
#include <string>

#include "core/config/ProductSettings.h"
#include "core/sceneflow/SceneLoader.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "world/chunks/ChunkRunner.h"
#include "world/creatures/CreatureCollectionRunner.h"

namespace delve::testing {

class CreatureSceneTest : public SceneFlowTest {
protected:
    CreatureSceneTest() {
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        NewGame::Fill(PlayerData::Instance(), 0);
        // The shipped product: its cipher key lets the saves after boss kills be written.
        std::ifstream product(std::string(DELVE_SOURCE_DIR) + "/content/product.json");
        std::stringstream text;
        text << product.rdbuf();
        ProductSettings::SetInstance(ProductSettings::FromText(text.str()));
    }
    ~CreatureSceneTest() override { ProductSettings::Reset(); }

    // Enters "Main" at chunk (generated from 20 on) and lets the camera arrive.
    void EnterMainAt(int chunk) {
        PlayerData::Instance().MainChunk.Value(chunk);
        StartIn("Initialize");
        ASSERT_TRUE(FinishStartUp());
        ASSERT_EQ(Active(), "Main");
        engine.StepFrames(2);
        ASSERT_NE(ChunkRunner::Instance(), nullptr);
        ASSERT_NE(CreatureCollectionRunner::Instance(), nullptr);
    }

    [[nodiscard]] static int FoundHeroes() {
        int found = 0;
        HeroTeamRunner* team = HeroTeamRunner::Instance();
        for (int h = 0; team != nullptr && h < HeroTeamRunner::NumHeroes(); ++h)
            if (team->GetOrCreateHeroRunner(h)->Found.Value()) ++found;
        return found;
    }
};

}  // namespace delve::testing

// The shipped biome looks cover every biome of the table; a broken file is refused whole.
#include "scenes/world/BiomeTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "world/biomes/BiomeListManager.h"
#include "world/effects/HighDetailSetActive.h"
#include "world/feedback/LookAtRelative.h"
#include "world/feedback/SpringConstraint.h"
#include "world/feedback/TreeSwinger.h"
#include "world/feedback/VegetationController.h"
#include "world/input/WorldLayers.h"

namespace delve {
namespace {

// Feeds biome looks as JSON text to RegisterBiomeTemplates, which fills a BiomeListManager with
// template paths and registers the templates in the engine's resources. The shipped text is
// compared with the biome table, and one strip is instantiated to inspect its scenery. Broken
// texts must leave both the list and the resources untouched.
std::string ShippedLooks() {
    std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/biomes/biomes.json");
    std::stringstream text;
    // A file that cannot be opened gives an empty text and no error here, so the tests check the
    // result of the registration before using the list.
    text << in.rdbuf();
    return text.str();
}

TEST(BiomeTemplatesTests, ShippedLooksCoverEveryBiomeOfTheTableWithStrips) {
    engine::Engine engine;
    BiomeListManager list;
    ASSERT_TRUE(scenes::RegisterBiomeTemplates(engine.Resources(), ShippedLooks(), list));
    Economies economies;
    economies.LoadConfigs(
        ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
    for (const auto& row : *economies.Biomes()) {
        // Comes before the indexing below, which has no bounds check of its own. A negative index
        // turns into a huge size_t and fails here as well.
        ASSERT_LT(static_cast<std::size_t>(row.BiomeIndex), list.Biomes.size());
        const BiomeVariations& v = list.Biomes[static_cast<std::size_t>(row.BiomeIndex)];
        ASSERT_FALSE(v.StartBiomes.empty());
        ASSERT_FALSE(v.InsertBiomes.empty());
        ASSERT_FALSE(v.TournamentBiomes.empty());
        // A path in the list is not enough: each one must also name a registered template, or
        // there would be nothing to instantiate.
        for (const auto* set : {&v.StartBiomes, &v.InsertBiomes})
            for (const std::string& path : *set) EXPECT_TRUE(engine.Resources().HasTemplate(path));
    }
    EXPECT_TRUE(engine.Resources().HasTemplate(list.Basecamp));
}

TEST(BiomeTemplatesTests, AStripBringsItsMovingSceneryAndABiomeItsIntroBanner) {
    engine::Engine engine;
    BiomeListManager list;
    ASSERT_TRUE(scenes::RegisterBiomeTemplates(engine.Resources(), ShippedLooks(), list));
    const BiomeVariations& v = list.Biomes.front();
    EXPECT_TRUE(engine.Resources().HasTemplate(v.Intro)) << v.Intro;
    engine::GameObject* strip = engine.Resources().Instantiate(v.InsertBiomes.front());
    ASSERT_NE(strip, nullptr);
    // The scenery is looked for under this one child, which also carries the component that ties
    // it to high detail.
    engine::GameObject* details = strip->Find("Details");
    ASSERT_NE(details, nullptr);
    EXPECT_NE(details->GetComponent<HighDetailSetActive>(), nullptr) << "at high detail only";
    EXPECT_GE(details->GetComponentsInChildren<TreeSwinger>().size(), 2u);
    EXPECT_GE(details->GetComponentsInChildren<SpringConstraint>().size(), 2u);
    // Equal counts: a spring added to the strip without a LookAtRelative, or the reverse, fails
    // here.
    EXPECT_EQ(details->GetComponentsInChildren<LookAtRelative>().size(),
              details->GetComponentsInChildren<SpringConstraint>().size());
    const auto plants = details->GetComponentsInChildren<VegetationController>();
    // Guards the loop below, which would pass without checking anything if the strip had no
    // plants.
    ASSERT_GE(plants.size(), 2u);
    for (const VegetationController* plant : plants) {
        // A plant is tapped like a block: on the tappable layer, beside the blocks' ten cells.
        EXPECT_EQ(plant->gameObject().layer(), WorldLayers::kSwipeable);
        EXPECT_NE(plant->GetComponent<engine::Collider>(), nullptr);
        // Ten cells centred on x = 0 reach from -5 to 5. A plant at -6 or 6 passes, while one at
        // 4.5 would stand among the blocks.
        EXPECT_GT(std::fabs(plant->transform().position().x), 5.0f);
    }
}

TEST(BiomeTemplatesTests, ABrokenLooksFileIsLoggedAndRegistersNothing) {
    // In order: JSON cut off after its first brace, an empty biome list, a name with a
    // parent-folder step, a colour part of 2, and a biome with no start strips.
    const char* broken[] = {
        "{",
        R"({"Basecamp": {"Ground": [0, 0, 0], "Wall": [0, 0, 0]}, "Biomes": []})",
        R"({"Basecamp": {"Ground": [0, 0, 0], "Wall": [0, 0, 0]},
            "Biomes": [{"Name": "../x", "Ground": [0, 0, 0], "Wall": [0, 0, 0], "Start": 1,
                        "Insert": 1, "Tournament": 0}]})",
        R"({"Basecamp": {"Ground": [0, 0, 0], "Wall": [0, 0, 0]},
            "Biomes": [{"Name": "A", "Ground": [0, 2, 0], "Wall": [0, 0, 0], "Start": 1,
                        "Insert": 1, "Tournament": 0}]})",
        R"({"Basecamp": {"Ground": [0, 0, 0], "Wall": [0, 0, 0]},
            "Biomes": [{"Name": "A", "Ground": [0, 0, 0], "Wall": [0, 0, 0], "Start": 0,
                        "Insert": 1, "Tournament": 0}]})",
    };
    for (const char* text : broken) {
        // Engine, log and list are new for each text, so nothing left by one case can hide or
        // cause a failure in the next.
        engine::Engine engine;
        std::vector<std::string> log;
        // The sink refers to this pass's log, so the previous sink must be back before the pass
        // ends. The checks in between are EXPECT rather than ASSERT, which would return early and
        // leave a sink pointing at a dead vector.
        const auto previous = io::Log::SetSink(
            [&log](io::LogLevel, std::string_view line) { log.emplace_back(line); });
        BiomeListManager list;
        EXPECT_FALSE(scenes::RegisterBiomeTemplates(engine.Resources(), text, list)) << text;
        io::Log::SetSink(previous);
        EXPECT_TRUE(list.Biomes.empty()) << text;
        // The last four texts hold the same Basecamp entry, and it must not be registered either:
        // a refusal further down the file covers what was read before it.
        EXPECT_FALSE(engine.Resources().HasTemplate("Biomes/Basecamp")) << text;
        // Exactly one line: the refusal is told, and told once, without a trail of follow-up
        // messages.
        EXPECT_EQ(log.size(), 1u) << text;
    }
}

}  // namespace
}  // namespace delve

// The scenery strips around the camera: three kept, the one ahead added as the playfield moves,
// the oldest gone 3 s later, the same strip for the same chunk, and tournament strips.
#include "world/biomes/BiomeStrips.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/numbers/PredictableRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "scenes/world/BiomeTemplates.h"

namespace delve {
namespace {

using engine::Vector3;

std::string ShippedLooks() {
    std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/biomes/biomes.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BiomeStripsTest : public ::testing::Test {
protected:
    BiomeStripsTest() {
        // The registration also fills m_list, which the strips are built from. A constructor
        // cannot use the ASSERT macros, so a failure here is recorded and the test goes on.
        EXPECT_TRUE(scenes::RegisterBiomeTemplates(m_engine.Resources(), ShippedLooks(), m_list));
        m_container = &engine::GameObject::Create("biomes");
        m_strips = std::make_unique<BiomeStrips>(m_list, m_container);
    }

    std::vector<std::int32_t> QueuedZ() const {
        std::vector<std::int32_t> zs;
        for (const BiomePos& strip : m_strips->Queue()) zs.push_back(strip.Z);
        return zs;
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so 2.9 s is 174 steps even if the product
        // comes out just below 174.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) m_engine.Step(1.0 / 60.0);
    }

    // Declared first, so the engine is built before the members that use it and destroyed after
    // them.
    engine::Engine m_engine;
    BiomeListManager m_list;
    engine::GameObject* m_container = nullptr;
    std::unique_ptr<BiomeStrips> m_strips;
};

TEST_F(BiomeStripsTest, AGameLoadedMidwayGetsStripsBehindAtAndAheadOfTheCamera) {
    m_strips->UpdateBiomes(Vector3(0, 5, 210), BiomeStart::StartNode, 0, 7, 1, false);
    // Strips lie 30 apart: with the camera at 210 there is one behind at 180, one at 210 and one
    // ahead at 240, oldest first.
    EXPECT_EQ(QueuedZ(), (std::vector<std::int32_t>{180, 210, 240}));
    const auto& queue = m_strips->Queue();
    // rfind with position 0 finds the text at the very beginning or not at all, so a result of 0
    // means the name starts with it.
    EXPECT_EQ(queue[1].Biome->name().rfind("Start", 0), 0u) << queue[1].Biome->name();
    EXPECT_EQ(queue[0].Biome->name().rfind("Insert", 0), 0u);
    // The camera's height of 5 does not carry over to the strip.
    EXPECT_EQ(queue[2].Biome->transform().position(), Vector3(0, 0, 240));
    EXPECT_EQ(queue[2].Biome->parent(), m_container);

    m_strips->UpdateBiomes(Vector3(0, 0, 210), BiomeStart::StartNode, 0, 7, 1, false);
    EXPECT_EQ(m_container->childCount(), 3);  // nothing new

    // Taken before the update drops the strip at 180 from the queue. The reference turns false
    // once the object is destroyed, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> oldest = queue[0].Biome;
    m_strips->UpdateBiomes(Vector3(0, 0, 240), BiomeStart::Normal, 1, 7, 1, false);
    EXPECT_EQ(QueuedZ(), (std::vector<std::int32_t>{210, 240, 270}));
    // The two runs, 2.9 s and 3.1 s in all, bracket the delay of 3 s.
    Run(2.9);
    EXPECT_TRUE(oldest);
    Run(0.2);
    EXPECT_FALSE(oldest);
}

TEST_F(BiomeStripsTest, TheBaseCampAsksForTwoStripsAndStandsAtTheOrigin) {
    m_strips->UpdateBiomes(Vector3(0, 0, 0), BiomeStart::BaseCamp, 0, 0, 0, false);
    // There is no strip behind the camera here: the queue starts at 0, not at -30.
    EXPECT_EQ(QueuedZ(), (std::vector<std::int32_t>{0, 30}));
    EXPECT_EQ(m_strips->Queue()[0].Biome->name(), "Basecamp");
    EXPECT_EQ(m_strips->Queue()[0].Biome->transform().position(), Vector3::zero());
}

TEST_F(BiomeStripsTest, AChunkAlwaysGetsTheSameStripWhateverCameBefore) {
    for (int chunk : {3, 8, 41}) {
        PredictableRandom::SetSeed(1, 2);
        const std::string first = m_strips->GetBiomeTemplate(chunk, 2, false, false);
        // Another seed and one extra draw leave the generator in a different state, which must not
        // change the strip chosen for the chunk.
        PredictableRandom::SetSeed(77, 5);
        PredictableRandom::GetNextUint();
        EXPECT_EQ(m_strips->GetBiomeTemplate(chunk, 2, false, false), first) << chunk;
        EXPECT_EQ(first.rfind("Biomes/Quarry/Insert", 0), 0u) << first;
    }
}

TEST_F(BiomeStripsTest, TournamentStripsOnlyDuringATournamentAndOnlyWhereTheBiomeHasThem) {
    struct Case {
        int chunk;
        int biome;
        bool tournament;
        bool expected;
    };
    // In biome 0 during a tournament, chunks 3, 6 and -3 get a tournament strip and chunk 4 does
    // not; chunk 9 is asked for without a tournament.
    const Case cases[] = {
        {3, 0, true, true},  {6, 0, true, true},  {4, 0, true, false}, {9, 0, false, false},
        {-3, 0, true, true}, {6, 3, true, false},  // biome 3 has no tournament strips
    };
    std::vector<int> recorded;
    for (const Case& c : cases) {
        const std::string path = m_strips->GetBiomeTemplate(c.chunk, c.biome, false, c.tournament);
        EXPECT_EQ(path.find("/Tournament") != std::string::npos, c.expected) << c.chunk;
        if (c.expected) recorded.push_back(c.chunk);
    }
    // Just the chunks that got a tournament strip are recorded, in the order they were asked for:
    // 3, 6, -3.
    EXPECT_EQ(m_strips->TournamentChunk.Value(), recorded);
}

TEST_F(BiomeStripsTest, ThePrestigeRunLiesBehindTheCameraAndGoesWithEverything) {
    std::vector<float> zs;
    for (int i = 0; i < BiomeStrips::kPrestigeStrips; ++i) {
        // The camera's 300.4 does not show in the positions, which stay on the grid of 30. The
        // first strip is at 240 and each next one 30 further back, so the fifteenth is at 240 - 14
        // * 30 = -180.
        engine::GameObject* strip = m_strips->CreatePrestigeStrip(i, Vector3(0, 3, 300.4f), 10, 0);
        ASSERT_NE(strip, nullptr);
        zs.push_back(strip->transform().position().z);
    }
    EXPECT_EQ(zs.front(), 240.0f);
    EXPECT_EQ(zs.back(), -180.0f);
    EXPECT_EQ(m_container->childCount(), 15);
    m_strips->DestroyAll();
    // The children are counted after a step, which gives the engine a frame to finish the
    // destruction.
    m_engine.Step();
    EXPECT_EQ(m_container->childCount(), 0);
}

}  // namespace
}  // namespace delve

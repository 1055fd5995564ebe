// The vertex shading of block meshes: which vertices a floor and a neighbour cover, the fade
// after a change, and how many meshes a frame refreshes.
#include "world/effects/VertexAOMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/clock/FrameRateCounter.h"
#include "core/lifetimes/SingletonManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/effects/AORefreshList.h"
#include "world/effects/AORunner.h"
#include "world/effects/MeshVertexAO.h"

namespace delve {
namespace {

using engine::GameObject;
using engine::Vector3;

// A floor whose top is at height 0 and unit blocks standing on it, shaded for the main scene.
class VertexAOMeshTests : public ::testing::Test {
protected:
    VertexAOMeshTests() {
        SingletonManager::ReleaseAll();
        // No frame rate measured yet, whatever frames earlier tests of the process ran.
        FrameRateCounter::ResetForTests();
        AORunner::Construct();
        GameObject& floor = GameObject::Create("Floor");
        floor.AddComponent<engine::BoxCollider>(Vector3(20, 1, 20), Vector3(0, -0.5f, 0));
    }
    ~VertexAOMeshTests() override { SingletonManager::ReleaseAll(); }

    static MeshVertexAO& Block(const Vector3& centre) {
        GameObject& block = GameObject::Create("Block");
        block.transform().SetPosition(centre);
        block.AddComponent<engine::BoxCollider>(Vector3::one());
        block.AddComponent<engine::MeshFilter>(engine::Mesh::CreateBox());
        return block.AddComponent<MeshVertexAO>();
    }

    // The shading of the vertices of the face whose normal is `normal`, as the mesh's colours.
    static std::vector<float> Face(const MeshVertexAO& ao, const Vector3& normal,
                                   float heightAbove = -1.0f) {
        const engine::Mesh& mesh = ao.gameObject().GetComponent<engine::MeshFilter>()->mesh();
        std::vector<float> shades;
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (!Vector3::ApproximatelyEqual(mesh.normals()[at], normal)) continue;
            if (heightAbove > -1.0f && mesh.vertices()[at].y <= heightAbove) continue;
            EXPECT_EQ(mesh.colors()[at].r, ao.Occlusion()[at]);
            shades.push_back(mesh.colors()[at].r);
        }
        return shades;
    }

    engine::Engine engine;
};

TEST_F(VertexAOMeshTests, ABlockAloneOnTheFloorIsDarkOnlyWhereItsProbesReachTheFloor) {
    MeshVertexAO& block = Block(Vector3(0, 0.5f, 0));
    EXPECT_EQ(Face(block, Vector3::down()), std::vector<float>(4, 0.0f));
    EXPECT_EQ(Face(block, Vector3::up()), std::vector<float>(4, 1.0f));
    for (const Vector3& side :
         {Vector3::left(), Vector3::right(), Vector3::forward(), Vector3::back()}) {
        std::vector<float> shades = Face(block, side);
        std::sort(shades.begin(), shades.end());
        EXPECT_EQ(shades, (std::vector<float>{0, 0, 1, 1})) << side.x << "," << side.z;
    }
}

TEST_F(VertexAOMeshTests, ANeighbourDarkensTheTouchingFaceWhichFadesBackWhenItGoes) {
    MeshVertexAO& block = Block(Vector3(0, 0.5f, 0));
    MeshVertexAO& neighbour = Block(Vector3(1, 0.5f, 0));
    block.UpdateAO(true);  // made before its neighbour
    EXPECT_EQ(Face(block, Vector3::right()), std::vector<float>(4, 0.0f));
    EXPECT_EQ(Face(neighbour, Vector3::left()), std::vector<float>(4, 0.0f));
    EXPECT_EQ(Face(block, Vector3::up(), 0.0f), std::vector<float>(4, 1.0f));

    engine::Object::DestroyImmediate(neighbour.gameObject());
    AORunner& runner = *AORunner::Instance();
    ASSERT_EQ(runner.MeshCount(), 1u);
    // The two upper vertices of the face were covered only by the neighbour.
    for (const float expected : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}) {
        runner.RefreshStep();
        EXPECT_EQ(Face(block, Vector3::right(), 0.0f), std::vector<float>(2, expected));
    }
}

TEST_F(VertexAOMeshTests, ANeighbourThatMovesInOrOutIsSeenAtTheNextFramesRefresh) {
    MeshVertexAO& block = Block(Vector3(0, 0.5f, 0));
    MeshVertexAO& other = Block(Vector3(6, 0.5f, 0));
    block.UpdateAO(true);
    ASSERT_EQ(Face(block, Vector3::right(), 0.0f), std::vector<float>(2, 1.0f));
    // Moved beside it, not made or switched: the next frame's refresh finds it.
    other.transform().SetPosition(Vector3(1, 0.5f, 0));
    engine.Step();
    block.UpdateAO(true);
    EXPECT_EQ(Face(block, Vector3::right(), 0.0f), std::vector<float>(2, 0.0f));
    block.UpdateAO(false);  // nothing moved: it stays
    EXPECT_EQ(Face(block, Vector3::right(), 0.0f), std::vector<float>(2, 0.0f));
    other.transform().SetPosition(Vector3(0, 0.5f, 7));
    engine.Step();
    for (const float expected : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}) {
        block.UpdateAO(false);
        EXPECT_EQ(Face(block, Vector3::right(), 0.0f), std::vector<float>(2, expected));
    }
}

TEST_F(VertexAOMeshTests, TheRunnerRefreshesOneMeshAFrameInTurnAtALowFrameRate) {
    std::vector<MeshVertexAO*> blocks;
    for (float x : {0.0f, 5.0f, 10.0f}) {
        blocks.push_back(&Block(Vector3(x, 0.5f, 0)));
        // A wall against the block's right face, which darkens it from now on.
        GameObject::Create("Wall").AddComponent<engine::BoxCollider>(Vector3::one(),
                                                                     Vector3(x + 1, 0.5f, 0));
    }
    const auto upperRight = [](const MeshVertexAO* b) {
        return Face(*b, Vector3::right(), 0.0f).front();
    };
    AORunner& runner = *AORunner::Instance();
    ASSERT_EQ(runner.GetAORefereshRate(), 1);  // no frame rate measured yet
    const std::vector<std::vector<float>> expected = {
        {0.75f, 1, 1}, {0.75f, 0.75f, 1}, {0.75f, 0.75f, 0.75f}, {0.5f, 0.75f, 0.75f}};
    for (const auto& row : expected) {
        runner.RefreshStep();
        EXPECT_EQ(upperRight(blocks[0]), row[0]);
        EXPECT_EQ(upperRight(blocks[1]), row[1]);
        EXPECT_EQ(upperRight(blocks[2]), row[2]);
    }
    // A hidden block leaves the cycle and comes back shaded at once.
    blocks[1]->gameObject().SetActive(false);
    EXPECT_EQ(runner.MeshCount(), 2u);
    blocks[1]->gameObject().SetActive(true);
    EXPECT_EQ(runner.MeshCount(), 3u);
    EXPECT_EQ(upperRight(blocks[1]), 0.0f);
}

TEST(AORefreshListTests, TheFrameRateSetsHowManyMeshesAFrameRefreshes) {
    struct Case {
        float fps;
        int meshes;
    };
    for (const Case c : {Case{0, 1}, Case{20, 1}, Case{30, 1}, Case{40, 10}, Case{45, 15},
                         Case{60, 30}, Case{120, 30}}) {
        EXPECT_EQ(AORefreshList::RefreshRateFor(c.fps), c.meshes) << c.fps;
    }
}

}  // namespace
}  // namespace delve

// Mesh filters and renderers: own copies of shared meshes and materials, the enabled list, bounds.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

class MeshRendererTest : public ::testing::Test {
protected:
    // Both components get the caller's pointers, so two blocks built from the same arguments share
    // one mesh and one material. A null material is accepted too.
    GameObject& Block(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat) {
        GameObject& o = GameObject::Create("block");
        o.AddComponent<MeshFilter>(mesh);
        o.AddComponent<MeshRenderer>(mat);
        return o;
    }
    // The test framework builds a new fixture for each test, so the exact lists of enabled
    // renderers below hold only that test's objects.
    Engine engine;
};

TEST_F(MeshRendererTest, OwnMeshesAndMaterialsLeaveTheSharedOnesAlone) {
    const auto mesh = Mesh::CreateBox();
    const auto mat = std::make_shared<Material>("stone", Color::gray());
    GameObject& a = Block(mesh, mat);
    GameObject& b = Block(mesh, mat);
    // The first call to mesh() gives this filter its own copy, and later calls return that same
    // copy.
    Mesh& own = a.GetComponent<MeshFilter>()->mesh();
    // The box has 24 vertices, and a colour array must match that count.
    own.SetColors(std::vector<Color>(24, Color::black()));
    EXPECT_EQ(&own, &a.GetComponent<MeshFilter>()->mesh());  // made once
    EXPECT_EQ(mesh->colors()[0], Color::white());
    // The other block still points at the very mesh it was given.
    EXPECT_EQ(b.GetComponent<MeshFilter>()->sharedMesh(), mesh);
    a.GetComponent<MeshRenderer>()->material().SetFloat("_Amplitude", 0.5f);
    EXPECT_FALSE(mat->HasFloat("_Amplitude"));
    EXPECT_FLOAT_EQ(a.GetComponent<MeshRenderer>()->material().GetFloat("_Amplitude"), 0.5f);
    // The own material starts from the shared one's values, so the gray carries over.
    EXPECT_EQ(a.GetComponent<MeshRenderer>()->material().color(), Color::gray());

    // A copy of a with an own mesh starts on a's mesh and then makes its own.
    GameObject* c = engine.Resources().Instantiate(a);
    ASSERT_NE(c, nullptr);
    MeshFilter* cf = c->GetComponent<MeshFilter>();
    EXPECT_EQ(cf->sharedMesh()->colors()[0], Color::black());
    cf->mesh().SetColors(std::vector<Color>(24, Color::red()));
    // Painting the copy red must not reach the mesh it was copied from.
    EXPECT_EQ(own.colors()[0], Color::black());
}

TEST_F(MeshRendererTest, TheEnabledListFollowsActivationAndTheBoundsFollowTheTransform) {
    const auto mesh = Mesh::CreateBox({1, 2, 1});
    GameObject& a = Block(mesh, nullptr);
    GameObject& b = Block(mesh, nullptr);
    // The list is compared in order: renderers appear in the order they were enabled.
    EXPECT_EQ(MeshRenderer::allEnabled(),
              (std::vector<MeshRenderer*>{a.GetComponent<MeshRenderer>(),
                                          b.GetComponent<MeshRenderer>()}));
    a.SetActive(false);
    EXPECT_EQ(MeshRenderer::allEnabled(),
              (std::vector<MeshRenderer*>{b.GetComponent<MeshRenderer>()}));
    b.transform().SetPosition({5, 0, 0});
    b.transform().SetLocalScale({2, 2, 2});
    b.transform().SetRotation(Quaternion::Euler(0, 0, 90));  // the tall box lies on its side
    const Bounds world = b.GetComponent<MeshRenderer>()->bounds();
    // The box is 1 x 2 x 1, and scaling by 2 makes it 2 x 4 x 2. The quarter turn about z swaps x
    // and y, which gives 4 x 2 x 2 around the new position.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(world.center, {5, 0, 0}, 1e-4f));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(world.size(), {4, 2, 2}, 1e-4f));
    // Without a mesh: an empty box at the object.
    GameObject& bare = GameObject::Create("bare");
    bare.transform().SetPosition({1, 2, 3});
    const Bounds none = bare.AddComponent<MeshRenderer>().bounds();
    EXPECT_EQ(none.center, (Vector3{1, 2, 3}));
    EXPECT_EQ(none.size(), Vector3::zero());
    Object::DestroyImmediate(b);
    // The first block is still inactive and the second is destroyed, which leaves the bare
    // object's renderer, listed although it has no mesh.
    EXPECT_EQ(MeshRenderer::allEnabled(),
              (std::vector<MeshRenderer*>{bare.GetComponent<MeshRenderer>()}));
}

}  // namespace
}  // namespace delve::engine

// Meshes: the box, array checks, normals and bounds.
#include <gtest/gtest.h>

#include "platform/engine/rendering/Mesh.h"

namespace delve::engine {
namespace {

TEST(MeshTest, TheBoxWindsEveryFaceOutwards) {
    const auto box = Mesh::CreateBox({2, 4, 6}, {1, 0, 0});
    ASSERT_EQ(box->vertexCount(), 24);
    EXPECT_EQ(box->triangles().size(), 36u);
    // The second argument is the centre: half of 2 x 4 x 6 around (1, 0, 0) runs from (0, -2, -3)
    // to (2, 2, 3).
    EXPECT_EQ(box->bounds().min(), (Vector3{0, -2, -3}));
    EXPECT_EQ(box->bounds().max(), (Vector3{2, 2, 3}));
    EXPECT_EQ(box->colors().size(), 24u);
    const std::vector<Vector3> authored = box->normals();
    Mesh copy = *box;
    // Normals are derived again from the triangle winding. Agreement with the authored ones shows
    // that each face winds outwards, since a flipped triangle would give the opposite normal.
    copy.RecalculateNormals();
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Vector3::ApproximatelyEqual(copy.normals()[i], authored[i]));
        // Each vertex lies on the face its normal names.
        const Vector3 fromCentre = box->vertices()[i] - Vector3{1, 0, 0};
        const Vector3 half{1, 2, 3};
        // Both sides are distances along the normal. For a normal of (0, -1, 0) the right side is
        // 2, so the vertex must have y = -2.
        EXPECT_FLOAT_EQ(Vector3::Dot(fromCentre, authored[i]),
                        Vector3::Dot(Vector3::Scale(half, authored[i]), authored[i]));
    }
}

TEST(MeshTest, ArraysOfTheWrongShapeAreRefusedAndChangeNothing) {
    auto box = Mesh::CreateBox();
    // The version must stand still through all the refusals below, so users of the mesh see no
    // change.
    const auto before = box->version();
    const std::vector<int> triangles = box->triangles();
    EXPECT_FALSE(box->SetColors(std::vector<Color>(23, Color::black())));
    EXPECT_FALSE(box->SetNormals(std::vector<Vector3>(25)));
    EXPECT_FALSE(box->SetUV(std::vector<Vector2>(1)));
    // Indices come in threes and must lie in 0 to 23 for this box: two indices, index 24 and index
    // -1 are each refused.
    EXPECT_FALSE(box->SetTriangles({0, 1}));
    EXPECT_FALSE(box->SetTriangles({0, 1, 24}));
    EXPECT_FALSE(box->SetTriangles({0, -1, 2}));
    EXPECT_EQ(box->triangles(), triangles);
    EXPECT_EQ(box->colors(), std::vector<Color>(24, Color::white()));
    EXPECT_EQ(box->version(), before);
    EXPECT_TRUE(box->SetColors(std::vector<Color>(24, Color::black())));
    EXPECT_TRUE(box->SetColors({}));  // empty: no colours
    EXPECT_GT(box->version(), before);
}

TEST(MeshTest, NewVerticesOfAnotherCountDropTheArraysThatNoLongerFit) {
    auto box = Mesh::CreateBox();
    std::vector<Vector3> moved = box->vertices();
    for (Vector3& v : moved) v.y += 1.0f;
    box->SetVertices(moved);  // same count: the rest stays
    EXPECT_EQ(box->triangles().size(), 36u);
    EXPECT_EQ(box->bounds().center, (Vector3{0, 1, 0}));
    // Going from 24 vertices to 3 would leave indices that point past the end and arrays of the
    // wrong length, so these are emptied.
    box->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(box->triangles().empty());
    EXPECT_TRUE(box->colors().empty());
    EXPECT_TRUE(box->normals().empty());
    ASSERT_TRUE(box->SetTriangles({0, 1, 2}));
    box->RecalculateNormals();
    // The normal follows from the cross product of the edges: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
    EXPECT_EQ(box->normals()[0], (Vector3{0, 0, -1}));
}

}  // namespace
}  // namespace delve::engine

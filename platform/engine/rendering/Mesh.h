#pragma once
// A triangle mesh: vertex positions, normals, texture coordinates and colours per vertex, and a
// list of triangles as triples of vertex indices. Triangles wind clockwise when seen from their
// front (in the scene's left-handed axes), so cross(b - a, c - a) points out of the front face.
//
// Per-vertex arrays are either empty or as long as the vertex list; setting one of another
// length, or triangles that are not whole triples or name a vertex that does not exist, is
// refused with an error in the log and leaves the mesh as it was. Replacing the vertices with a
// list of another length empties the other arrays and the triangles.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace delve::engine {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : m_name(std::move(name)) {}

    // A box of edge lengths size around centre: 24 vertices (4 per face, so each face has its
    // own normals, colours and texture corners), 12 triangles, white vertex colours.
    static std::shared_ptr<Mesh> CreateBox(const Vector3& size = Vector3::one(),
                                           const Vector3& center = Vector3::zero());

    [[nodiscard]] const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    [[nodiscard]] int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    [[nodiscard]] const std::vector<Vector3>& vertices() const { return m_vertices; }
    [[nodiscard]] const std::vector<Vector3>& normals() const { return m_normals; }
    [[nodiscard]] const std::vector<Vector2>& uv() const { return m_uv; }
    [[nodiscard]] const std::vector<Color>& colors() const { return m_colors; }
    [[nodiscard]] const std::vector<int>& triangles() const { return m_triangles; }

    void SetVertices(std::vector<Vector3> vertices);
    bool SetNormals(std::vector<Vector3> normals);
    bool SetUV(std::vector<Vector2> uv);
    bool SetColors(std::vector<Color> colors);
    bool SetTriangles(std::vector<int> triangles);
    // Empties every array.
    void Clear();

    // Normals from the triangles: each vertex gets the normalised sum of the face normals of the
    // triangles that use it (faces weighted by their area).
    void RecalculateNormals();
    // The box around the vertices (recomputed by SetVertices too).
    void RecalculateBounds();
    [[nodiscard]] const Bounds& bounds() const { return m_bounds; }

    // A hint that the mesh changes often (the renderer may keep it in faster memory).
    void MarkDynamic() { m_dynamic = true; }
    [[nodiscard]] bool isDynamic() const { return m_dynamic; }
    // Rises with every change, so a renderer can tell when to upload the mesh again.
    [[nodiscard]] std::uint64_t version() const { return m_version; }

private:
    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<int> m_triangles;
    Bounds m_bounds;
    bool m_dynamic = false;
    std::uint64_t m_version = 0;
};

}  // namespace delve::engine

/*
 * Holds the geometry of a mesh as parallel per-vertex lists plus triangle indices into them.
 * SetVertices fixes the vertex count, and the other setters check their input against it, so
 * positions must be set first. A setter that refuses its input logs an error, returns false and
 * leaves the mesh as it was. Accepted changes raise m_version.
 */
#include "platform/engine/rendering/Mesh.h"

#include <string>

#include "platform/io/Log.h"

namespace delve::engine {
namespace {

// An empty list passes whatever the vertex count, so passing one to a setter removes that
// attribute.
template <class T>
bool MatchesVertexCount(const std::vector<T>& values, std::size_t vertices, const char* what,
                        const std::string& mesh) {
    if (values.empty() || values.size() == vertices) return true;
    io::Log::Error("Mesh \"" + mesh + "\": " + std::to_string(values.size()) + " " + what +
                   " for " + std::to_string(vertices) + " vertices; the " + what +
                   " were not changed");
    return false;
}

}  // namespace

// Corners are not shared between faces, because each needs the normal of its own face: 6 faces of
// 4 corners give 24 vertices, and 6 indices per face give 36, or 12 triangles.
std::shared_ptr<Mesh> Mesh::CreateBox(const Vector3& size, const Vector3& center) {
    auto mesh = std::make_shared<Mesh>("Box");
    const Vector3 h = size * 0.5f;
    // Each face: its normal n and two axes with cross(v, u) = n, so the corner order below winds
    // clockwise seen from outside.
    struct Face {
        Vector3 n, u, v;
    };
    const Face faces[6] = {
        {Vector3::right(), Vector3::forward(), Vector3::up()},
        {Vector3::left(), Vector3::up(), Vector3::forward()},
        {Vector3::up(), Vector3::right(), Vector3::forward()},
        {Vector3::down(), Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::up(), Vector3::right()},
        {Vector3::back(), Vector3::right(), Vector3::up()},
    };
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const Face& f : faces) {
        const int base = static_cast<int>(vertices.size());
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};  // (s along u, t along v)
        for (const auto& c : corners) {
            // Each component of offset is -1 or 1, and h scales it to half the size. On the first
            // face, c = (-1, 1) gives (1, 1, -1); with size (2, 4, 6) the corner lies at center +
            // (1, 2, -3).
            const Vector3 offset = f.n + f.u * c[0] + f.v * c[1];
            vertices.push_back(center + Vector3::Scale(offset, h));
            normals.push_back(f.n);
            uv.push_back({(c[0] + 1.0f) * 0.5f, (c[1] + 1.0f) * 0.5f});
        }
        // (-1,-1), (-1,1), (1,-1) and (-1,1), (1,1), (1,-1).
        for (int i : {0, 1, 2, 1, 3, 2}) triangles.push_back(base + i);
    }
    // Read before vertices is moved from, as the colours below still need the count.
    const std::size_t n = vertices.size();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::vector<Color>(n, Color::white()));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// A new count drops the other lists, which would no longer match, and the triangles, whose indices
// might point past the end. With the same count they all stay, so after moving vertices the
// normals still describe the old shape until they are set or recalculated.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    if (vertices.size() != m_vertices.size()) {
        m_normals.clear();
        m_uv.clear();
        m_colors.clear();
        m_triangles.clear();
    }
    m_vertices = std::move(vertices);
    RecalculateBounds();
    ++m_version;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!MatchesVertexCount(normals, m_vertices.size(), "normals", m_name)) return false;
    m_normals = std::move(normals);
    ++m_version;
    return true;
}

bool Mesh::SetUV(std::vector<Vector2> uv) {
    if (!MatchesVertexCount(uv, m_vertices.size(), "texture coordinates", m_name)) return false;
    m_uv = std::move(uv);
    ++m_version;
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!MatchesVertexCount(colors, m_vertices.size(), "colours", m_name)) return false;
    m_colors = std::move(colors);
    ++m_version;
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        io::Log::Error("Mesh \"" + m_name + "\": " + std::to_string(triangles.size()) +
                       " triangle indices are not whole triangles; the triangles were not changed");
        return false;
    }
    const int count = vertexCount();
    // Every index is checked before anything is stored, so one bad index rejects the whole list.
    // With 4 vertices, 0 to 3 are accepted. An empty list passes and removes all triangles.
    for (int index : triangles) {
        if (index < 0 || index >= count) {
            io::Log::Error("Mesh \"" + m_name + "\": triangle index " + std::to_string(index) +
                           " is outside the " + std::to_string(count) +
                           " vertices; the triangles were not changed");
            return false;
        }
    }
    m_triangles = std::move(triangles);
    ++m_version;
    return true;
}

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_colors.clear();
    m_triangles.clear();
    m_bounds = Bounds();
    // The version keeps rising rather than restarting, so an emptied mesh does not repeat an
    // earlier number.
    ++m_version;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(m_vertices.size());
    // Written as i + 2 < size because size - 2 would wrap around for an empty list of unsigned
    // size.
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        const int a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // larger triangles weigh more. Areas of 3 and 1 meeting at a vertex add vectors of length
        // 6 and 2. Triangles that share a vertex are blended into one smooth normal.
        const Vector3 face =
            Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (Vector3& n : sums) n = n.normalized();
    m_normals = std::move(sums);
    ++m_version;
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box: x values of
    // 5 and 7 give 5 to 7, not 0 to 7.
    Vector3 lo = m_vertices.front(), hi = m_vertices.front();
    for (const Vector3& v : m_vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    m_bounds.SetMinMax(lo, hi);
}

}  // namespace delve::engine

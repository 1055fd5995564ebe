#pragma once
// Holds the mesh of its object. The shared mesh may be used by many objects (a template's copies
// share it); mesh() gives this object a mesh of its own, copied from the shared one on first use,
// so that changing it (vertex colours, cracks) changes no other object.

#include <memory>

#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/scene/Component.h"

namespace delve::engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : m_mesh(std::move(mesh)) {}
    // A copy shares the original's mesh and makes its own on its first mesh() call.
    MeshFilter(const MeshFilter& other) : Component(other), m_mesh(other.m_mesh) {}

    [[nodiscard]] const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        m_mesh = std::move(mesh);
        m_ownsMesh = false;
    }
    // This object's own mesh (an empty one when there was none).
    Mesh& mesh();

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_ownsMesh = false;
};

}  // namespace delve::engine

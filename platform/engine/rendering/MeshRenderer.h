#pragma once
// Draws its object's mesh (MeshFilter) with a material. Like the mesh, the material may be shared
// (sharedMaterial) or the object's own: material() copies the shared one on first use. Enabled
// renderers on active objects are listed in the order they became enabled, for the drawing
// backend.

#include <memory>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::engine {

class Mesh;

class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) : m_material(std::move(material)) {}
    // A copy shares the original's material and makes its own on its first material() call.
    MeshRenderer(const MeshRenderer& other) : Behaviour(other), m_material(other.m_material) {}

    [[nodiscard]] static std::vector<MeshRenderer*> allEnabled();

    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        m_material = std::move(material);
        m_ownsMaterial = false;
    }
    // This renderer's own material (a default one when there was none).
    Material& material();

    // The mesh of the object's MeshFilter, or nullptr.
    [[nodiscard]] const Mesh* mesh() const;
    // The world box around the mesh (its eight corners through the transform); an empty box at the
    // object's position without a mesh.
    [[nodiscard]] Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = false;
};

}  // namespace delve::engine

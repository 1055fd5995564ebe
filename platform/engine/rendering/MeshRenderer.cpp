/*
 * Keeps one static list of renderers, which OnEnable extends and OnDisable shrinks, and computes
 * world bounds from the mesh that the object's MeshFilter holds. The material is copied once,
 * under the same kind of ownership flag as the filter's mesh.
 */
#include "platform/engine/rendering/MeshRenderer.h"

#include <algorithm>

#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

std::vector<MeshRenderer*>& Enabled() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

std::vector<MeshRenderer*> MeshRenderer::allEnabled() {
    return Enabled();
}

void MeshRenderer::OnEnable() {
    Enabled().push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Enabled(), this);
}

Material& MeshRenderer::material() {
    if (!m_ownsMaterial) {
        m_material =
            m_material ? std::make_shared<Material>(*m_material) : std::make_shared<Material>();
        m_ownsMaterial = true;
    }
    return *m_material;
}

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = transform();
    const Mesh* m = mesh();
    if (m == nullptr || m->vertexCount() == 0) return Bounds(t.position(), Vector3::zero());
    const Bounds local = m->bounds();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds world(t.TransformPoint(lo), Vector3::zero());
    // Bits 0, 1 and 2 of i pick the high x, y and z: i = 5 gives (hi.x, lo.y, hi.z). Corner 0
    // already seeds the box, so the loop starts at 1.
    for (int i = 1; i < 8; ++i) {
        world.Encapsulate(t.TransformPoint(
            {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    }
    return world;
}

}  // namespace delve::engine

#include "world/effects/VertexAOMesh.h"

#include <algorithm>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/input/WorldLayers.h"

namespace delve {

void VertexAOMesh::Awake() {
    m_raycastMask = engine::LayerMask::MaskOf(engine::LayerMask::kDefaultLayer) |
                    engine::LayerMask::MaskOf(WorldLayers::kBlocks);
    if (auto* filter = gameObject().GetComponent<engine::MeshFilter>()) {
        m_mesh = &filter->mesh();
        m_mesh->MarkDynamic();
        m_ao.assign(static_cast<std::size_t>(m_mesh->vertexCount()), 1.0f);
    }
}

void VertexAOMesh::OnEnable() {
    UpdateAO(true);
    RegisterWithRunner();
}

void VertexAOMesh::OnDisable() {
    UnregisterFromRunner();
}

float VertexAOMesh::OcclusionOf(std::size_t vertex) {
    const engine::Transform& t = transform();
    const engine::Vector3 p = t.TransformPoint(m_vertices[vertex]);
    const engine::Vector3 d =
        vertex < m_normals.size() ? t.rotation() * m_normals[vertex] : engine::Vector3::zero();
    const float r = ProbeDistance();
    const int found =
        engine::Physics::OverlapSphere(p + d * r, kProbeShrink * r, m_buffer, m_raycastMask);
    for (int i = 0; i < found; ++i) {
        if (&m_buffer[static_cast<std::size_t>(i)]->gameObject() != &gameObject()) return 0.0f;
    }
    return 1.0f;
}

void VertexAOMesh::UpdateAO(bool instant) {
    if (m_mesh == nullptr) return;
    if (!m_taken) {
        m_vertices = m_mesh->vertices();
        m_normals = m_mesh->normals();
        m_colors.assign(m_vertices.size(), engine::Color::white());
        m_ao.resize(m_vertices.size(), 1.0f);
        m_taken = true;
    }
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const float target = OcclusionOf(i);
        float& value = m_ao[i];
        if (instant) {
            value = target;
        } else if (target > value) {
            value = std::min(target, value + kFadeStep);
        } else {
            value = std::max(target, value - kFadeStep);
        }
        m_colors[i] = engine::Color(value, value, value, 1.0f);
    }
    m_mesh->SetColors(m_colors);
}

}  // namespace delve

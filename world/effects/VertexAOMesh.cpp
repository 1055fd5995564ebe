/*
 * Turns nearby colliders into grey vertex colours in stages: gather the neighbours, measure them,
 * test one probe per vertex, then move the shown values toward the results. The gathered m_buffer
 * feeds MeasureNeighbours, whose m_boxes feed OcclusionOf, so the stages must run in that order.
 * Pose stamps decide whether the costly middle stages are repeated. A component that finds no mesh
 * filter in Awake keeps a null mesh, and its refreshes do nothing.
 */
#include "world/effects/VertexAOMesh.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/effects/AONeighbourIndex.h"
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
    // Shaded before it joins the runner, so a block that appears does not fade from old values.
    UpdateAO(true);
    RegisterWithRunner();
}

void VertexAOMesh::OnDisable() {
    UnregisterFromRunner();
}

void VertexAOMesh::PlaceProbes() {
    const engine::Transform& t = transform();
    const float r = ProbeDistance();
    m_probes.resize(m_vertices.size());
    engine::Vector3 low;
    engine::Vector3 high;
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const engine::Vector3 p = t.TransformPoint(m_vertices[i]);
        // A vertex without a normal gets no direction, so its probe stays on the vertex itself.
        const engine::Vector3 d = i < m_normals.size() ? t.rotation() * m_normals[i]
                                                       : engine::Vector3::zero();
        m_probes[i] = p + d * r;
        // The first probe seeds both corners; otherwise the default vectors would stretch the
        // bounds.
        low = i == 0 ? m_probes[i] : engine::Vector3::Min(low, m_probes[i]);
        high = i == 0 ? m_probes[i] : engine::Vector3::Max(high, m_probes[i]);
    }
    // The sphere that holds every probe's sphere: a collider that meets one meets it.
    m_reachCentre = (low + high) * 0.5f;
    // Half the diagonal plus one probe distance: corners (-1,-1,-1) and (1,1,1) with a distance of
    // 0.5 give about 1.73 + 0.5 = 2.23.
    m_reachRadius = m_probes.empty() ? 0.0f : (high - low).magnitude() * 0.5f + r;
    m_probePose = t.poseStamp();
}

bool VertexAOMesh::GatherNeighbours() {
    if (!m_probesPlaced || m_probePose != transform().poseStamp()) {
        PlaceProbes();
        m_probesPlaced = true;
    }
    AONeighbourIndex::Current(m_raycastMask).Near(m_reachCentre, m_reachRadius, m_buffer);
    std::erase_if(m_buffer,
                  [this](const engine::Collider* c) { return &c->gameObject() == &gameObject(); });
    // What the probes would find is what they found last time while the same colliders stand
    // where they stood, this object too.
    m_neighbourhood.clear();
    // The null entry carries this object's own pose, so moving the block alone also counts as a
    // change. It also keeps the list from being empty, so the first call differs from the empty
    // last list and returns true.
    m_neighbourhood.emplace_back(nullptr, m_probePose);
    for (const engine::Collider* c : m_buffer)
        m_neighbourhood.emplace_back(c, c->transform().poseStamp());
    // Sorted behind the own entry, so the comparison does not depend on the order in which the
    // index returned the colliders.
    std::sort(m_neighbourhood.begin() + 1, m_neighbourhood.end());
    if (m_neighbourhood == m_lastNeighbourhood) return false;
    std::swap(m_neighbourhood, m_lastNeighbourhood);
    const float radius = m_reachRadius;
    // Narrowed only after a change is known, which spares an unchanged refresh these shape tests.
    std::erase_if(m_buffer, [this, radius](const engine::Collider* c) {
        return !c->OverlapsSphere(m_reachCentre, radius);
    });
    return true;
}

void VertexAOMesh::MeasureNeighbours() {
    m_boxes.clear();
    for (const engine::Collider* c : m_buffer) {
        Neighbour n;
        n.collider = c;
        // Exactly a box collider that is not turned: measured here as the box measures itself.
        if (typeid(*c) == typeid(engine::BoxCollider)) {
            const engine::BoxCollider::WorldBox box =
                static_cast<const engine::BoxCollider*>(c)->worldBox();
            if (box.rotation == engine::Quaternion::identity()) {
                n.unturned = true;
                n.centre = box.center;
                n.half = box.half;
            }
        }
        m_boxes.push_back(n);
    }
}

float VertexAOMesh::OcclusionOf(std::size_t vertex) const {
    // Slightly smaller than the probe distance: at 0.5 the radius is 0.45, so with a unit normal
    // the sphere stops 0.05 short of its own vertex.
    const float radius = kProbeShrink * ProbeDistance();
    const engine::Vector3& p = m_probes[vertex];
    for (const Neighbour& n : m_boxes) {
        if (!n.unturned) {
            if (n.collider->OverlapsSphere(p, radius)) return 0.0f;
            continue;
        }
        // Collider::OverlapsSphere of such a box, step for step.
        const engine::Vector3 local = p - n.centre;
        const engine::Vector3 clamped{std::clamp(local.x, -n.half.x, n.half.x),
                                      std::clamp(local.y, -n.half.y, n.half.y),
                                      std::clamp(local.z, -n.half.z, n.half.z)};
        // A probe centre inside the box is its own closest point, at distance exactly 0. Outside,
        // with a half size of 0.5 and a radius of 0.45, a local x of 0.9 leaves a gap of 0.4 and
        // is covered, while 1.0 leaves 0.5 and is open.
        const engine::Vector3 closest = clamped == local ? p : n.centre + clamped;
        if ((closest - p).sqrMagnitude() <= radius * radius) return 0.0f;
    }
    return 1.0f;
}

void VertexAOMesh::UpdateAO(bool instant) {
    if (m_mesh == nullptr) return;
    // The mesh's vertices and normals are copied once, on the first refresh, and reused from then
    // on.
    if (!m_taken) {
        m_vertices = m_mesh->vertices();
        m_normals = m_mesh->normals();
        m_colors.assign(m_vertices.size(), engine::Color::white());
        m_ao.resize(m_vertices.size(), 1.0f);
        m_targets.assign(m_vertices.size(), 1.0f);
        m_taken = true;
    }
    const bool changed = GatherNeighbours();
    if (changed) {
        MeasureNeighbours();
        for (std::size_t i = 0; i < m_vertices.size(); ++i) m_targets[i] = OcclusionOf(i);
    } else if (!instant && m_settled) {
        // Every vertex stands at its target: the refresh would give the mesh what it has.
        return;
    }
    // Assumed settled until a vertex below falls short of its target.
    m_settled = true;
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const float target = m_targets[i];
        float& value = m_ao[i];
        if (instant) {
            value = target;
        } else if (target > value) {
            // The clamp lands exactly on the target, which the inequality test below relies on: a
            // fall from 1 to 0 goes 0.75, 0.5, 0.25, 0 and settles on the fourth refresh.
            value = std::min(target, value + kFadeStep);
        } else {
            value = std::max(target, value - kFadeStep);
        }
        if (value != target) m_settled = false;
        m_colors[i] = engine::Color(value, value, value, 1.0f);
    }
    m_mesh->SetColors(m_colors);
}

}  // namespace delve

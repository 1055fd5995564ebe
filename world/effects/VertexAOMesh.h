#pragma once
// Ambient occlusion in a block's vertex colours: for each vertex a small sphere just outside it
// (along its normal) is tested against the colliders of the "Default" and "Blocks" layers; a
// vertex whose sphere meets another object is black, an open one white. The block's shader
// multiplies its colour by them. Enabling computes the shading at once; later refreshes (from
// the scene's occlusion runner) move each vertex by at most a quarter step, so a change fades in.
// The two kinds of block mesh differ in their cell size and in the runner they register with.
// A refresh that finds the object and its neighbours standing as they stood gives the mesh
// nothing new and is passed over once every vertex has reached its value.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::engine {
class Collider;
class Mesh;
}  // namespace delve::engine

namespace delve {

class VertexAOMesh : public engine::Behaviour {
public:
    static constexpr float kFadeStep = 0.25f;
    static constexpr float kProbeShrink = 0.9f;

    VertexAOMesh() = default;
    VertexAOMesh(const VertexAOMesh& other) : engine::Behaviour(other) {}

    // Recomputes every vertex: at once, or by at most a fade step.
    void UpdateAO(bool instant);

    // The current occlusion of each vertex (0 covered to 1 open).
    [[nodiscard]] const std::vector<float>& Occlusion() const { return m_ao; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Half a cell in scene units: the probe's distance from its vertex.
    [[nodiscard]] virtual float ProbeDistance() const = 0;
    virtual void RegisterWithRunner() = 0;
    virtual void UnregisterFromRunner() = 0;

private:
    // Where each vertex's probe stands, and the sphere that holds them all, for the object's pose.
    void PlaceProbes();
    // The other objects' colliders that may reach a probe; false when they and this object stand
    // as they stood at the last refresh (the probes would find what they found then).
    bool GatherNeighbours();
    // The neighbours' volumes for the probes, boxes that are not turned taken once.
    void MeasureNeighbours();
    [[nodiscard]] float OcclusionOf(std::size_t vertex) const;

    struct Neighbour {
        const engine::Collider* collider = nullptr;
        bool unturned = false;
        engine::Vector3 centre;
        engine::Vector3 half;
    };

    engine::Mesh* m_mesh = nullptr;
    std::vector<engine::Vector3> m_probes;
    bool m_probesPlaced = false;
    std::uint64_t m_probePose = 0;
    engine::Vector3 m_reachCentre;
    float m_reachRadius = 0.0f;
    std::vector<engine::Collider*> m_buffer;
    std::vector<Neighbour> m_boxes;
    // This object's pose, then each neighbour with its pose: now, and at the last refresh.
    std::vector<std::pair<const engine::Collider*, std::uint64_t>> m_neighbourhood;
    std::vector<std::pair<const engine::Collider*, std::uint64_t>> m_lastNeighbourhood;
    // What each vertex's occlusion is heading for, and whether every vertex is there.
    std::vector<float> m_targets;
    bool m_settled = false;
    std::vector<float> m_ao;
    int m_raycastMask = 0;
    std::vector<engine::Vector3> m_vertices;
    std::vector<engine::Vector3> m_normals;
    std::vector<engine::Color> m_colors;
    bool m_taken = false;
};

}  // namespace delve

#pragma once
// Ambient occlusion in a block's vertex colours: for each vertex a small sphere just outside it
// (along its normal) is tested against the colliders of the "Default" and "Blocks" layers; a
// vertex whose sphere meets another object is black, an open one white. The block's shader
// multiplies its colour by them. Enabling computes the shading at once; later refreshes (from
// the scene's occlusion runner) move each vertex by at most a quarter step, so a change fades in.
// The two kinds of block mesh differ in their cell size and in the runner they register with.

#include <array>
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
    [[nodiscard]] float OcclusionOf(std::size_t vertex);

    engine::Mesh* m_mesh = nullptr;
    std::array<engine::Collider*, 8> m_buffer{};
    std::vector<float> m_ao;
    int m_raycastMask = 0;
    std::vector<engine::Vector3> m_vertices;
    std::vector<engine::Vector3> m_normals;
    std::vector<engine::Color> m_colors;
    bool m_taken = false;
};

}  // namespace delve

#pragma once
// How a block answers a hit visibly: it squashes, throws a hit particle towards the camera,
// cracks and hops every fourth hit it survives, and a breaking block throws a break particle; a
// critical tap floats a "Crit" text and flashes the chunk's progress bar. None of it touches hit
// points, rewards or the chunk. At most one block particle starts per frame, for all blocks, and
// none at graphics detail 0; squash and particles wait while the game view is hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class GameObject;
class Mesh;
class MeshFilter;
}  // namespace delve::engine

namespace delve {

class BlockFeedback : public engine::Behaviour {
public:
    static constexpr int CrackMeshCycle = 4;
    static constexpr float DamageScale = 0.1f;

    BlockFeedback() = default;
    BlockFeedback(std::string hitParticle, std::string breakParticle)
        : m_hitParticleTemplate(std::move(hitParticle)),
          m_breakParticleTemplate(std::move(breakParticle)) {}

    // When the block is made: the squash of its size.
    void SetUp(std::int32_t approximateSize);
    // When the block is (re)used: back to the uncracked mesh; the crack count goes on.
    void ResetMesh();
    // After a hit the block survives.
    void DamageFeedback();
    void CrackUpdate();
    void BreakParticle();
    void CriticalFeedback();
    // Cracks the mesh from its uncracked vertices; the same seed gives the same cracks.
    void RandomizeDamageMesh(float scale, std::int32_t seed);

    [[nodiscard]] const engine::Vector3& DamageAnimUp() const { return m_dmgAnimUp; }
    [[nodiscard]] const engine::Vector3& DamageAnimDown() const { return m_dmgAnimDown; }
    [[nodiscard]] std::int32_t CrackCount() const { return m_crackMeshCycle; }
    // The frame of the last block particle, shared by every block.
    [[nodiscard]] static std::int32_t LastParticleFrame() { return sm_lastParticleFrame; }

    // The object the squash scales (the block itself when not set).
    engine::Ref<engine::GameObject> scaleTransform;
    // The mesh that shows the cracks (the first mesh of the block and its children when not set).
    engine::Ref<engine::MeshFilter> m_damageMesh;

protected:
    // A squash still running stops with the block (a scene switch or a cleared chunk destroys
    // blocks in the middle of their squash).
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Mesh* DamageMesh();
    // The particle of the template at pos with the block's rotation, once per frame at most.
    void Particle(const std::string& path, const engine::Vector3& pos);

    std::string m_hitParticleTemplate;
    std::string m_breakParticleTemplate;
    std::int32_t m_approximateSize = 1;
    std::int32_t m_crackMeshCycle = 0;
    inline static std::int32_t sm_lastParticleFrame = -1;
    std::vector<engine::Vector3> m_verticesOrig;
    std::vector<engine::Vector3> m_verticesNew;
    engine::Vector3 m_dmgAnimUp{1.0f, 1.0f, 1.0f};
    engine::Vector3 m_dmgAnimDown{1.0f, 1.0f, 1.0f};
};

}  // namespace delve

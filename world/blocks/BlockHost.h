#pragma once
// What a block needs of the playfield around it: the chunk hub that counts it and its health,
// the hero's tap damage, the biome's hit points, the sounds, the blast waves, the rewards and the
// pools. The chunk hub implements it and makes itself the current host while it lives; without a
// host a block still keeps its own hit points and breaks, but tells no one.

#include <string>

#include "core/numbers/BigDouble.h"
#include "platform/engine/math/Vector3.h"
#include "state/enums/BlockType.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class BlockController;

struct TapDamage {
    BigDouble Damage;
    bool Critical = false;
};

class BlockHost {
public:
    virtual ~BlockHost() = default;

    [[nodiscard]] static BlockHost* Current() { return sm_current; }
    // Returns the host it replaces.
    static BlockHost* SetCurrent(BlockHost* host);

    virtual void RegisterBlock(BlockController& block) = 0;
    virtual void UnregisterBlock(BlockController& block) = 0;
    virtual void NotifyBlockDestroyed() = 0;
    virtual void RemoveChunkHealth(const BigDouble& amount) = 0;
    [[nodiscard]] virtual bool CanBeHurt() const = 0;
    // The BlockHP column of the current biome's row.
    [[nodiscard]] virtual BigDouble BiomeBlockHP() const = 0;

    // A tap's damage and critical roll from hero 0; the tap counting and drops come with it.
    virtual TapDamage OnBlockTapped(BlockController& block) = 0;
    [[nodiscard]] virtual bool GoldFingerActive() const = 0;
    [[nodiscard]] virtual int LifetimePrestiges() const = 0;
    // Sets the chunk's overflow flag before a tap's damage may overflow.
    virtual void BeginOverflow() = 0;
    // Passes excess damage on, one frame later, to the block nearest to position.
    virtual void StaggerOverFlowDamage(const BigDouble& excess, const engine::Vector3& position,
                                      int ticksLeft) = 0;

    virtual void TryToPlayHitAudioClipForBlock(const std::string& clip) = 0;
    virtual void TryToPlayDestroyAudioClipForBlock(const std::string& clip) = 0;
    virtual void CauseBlastWave(const engine::Vector3& position, float weight) = 0;
    // The reward of a broken block: coins, gems, the backpack, the fly-ins.
    virtual void PayBlockReward(BlockType type, const engine::Vector3& position) = 0;
    // The live TNT cube a broken TNT block leaves.
    virtual void SpawnTntCube(const engine::Vector3& position) = 0;
    // The cube going off at position: the blocks within reach are hit.
    virtual void CauseTntCubeBlast(const engine::Vector3& position, float reach) = 0;

    // The parent of new blocks, or nullptr.
    [[nodiscard]] virtual engine::GameObject* BlockContainer() const = 0;

private:
    static BlockHost* sm_current;
};

}  // namespace delve

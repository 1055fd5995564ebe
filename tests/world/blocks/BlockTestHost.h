/*
 * Stands in for the hub that blocks talk to and turns their calls into plain data a test can read.
 * Constructing it makes it the current BlockHost and destroying it puts the earlier one back, so
 * it serves for exactly its own lifetime. Queries such as hit points, tap damage or whether blocks
 * can be hurt are answered from public fields, which a test sets before it acts on a block.
 * Requests such as sounds, blasts, rewards and overflow only append to a vector, count up or set a
 * flag, so no real effect runs and call order within each list is kept.
 */
#pragma once
// A chunk hub stand-in for block tests: it records what blocks ask of it and pools blocks from
// a few small templates registered by the test.

#include <string>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "world/blocks/BlockController.h"
#include "world/blocks/BlockHost.h"

namespace delve::testing {

class BlockTestHost : public BlockHost {
public:
    // SetCurrent returns the host it replaces, which the destructor needs. Hosts that overlap must
    // therefore go in reverse order of creation, or an outdated pointer becomes current again.
    BlockTestHost() { m_previous = SetCurrent(this); }
    ~BlockTestHost() override { SetCurrent(m_previous); }

    void RegisterBlock(BlockController& block) override { registered.push_back(&block); }
    // Erasing by value makes an unregister of a block that is not in the list do nothing, and it
    // removes a block registered twice in one call. The list does not own the blocks.
    void UnregisterBlock(BlockController& block) override { std::erase(registered, &block); }
    // Stores how many blocks were still registered at this moment, which reveals the order of
    // calls: with a single block the entry is 0 if it unregistered first and 1 if it notified
    // first.
    void NotifyBlockDestroyed() override { clearChecksWithLive.push_back(registered.size()); }
    // No floor is applied, so the field shows the full sum taken off, even past the health a test
    // gave it.
    void RemoveChunkHealth(const BigDouble& amount) override { chunkHealth = chunkHealth - amount; }
    [[nodiscard]] bool CanBeHurt() const override { return canBeHurt; }
    [[nodiscard]] BigDouble BiomeBlockHP() const override { return blockHP; }
    TapDamage OnBlockTapped(BlockController&) override {
        ++taps;
        return {tapDamage, false};
    }
    [[nodiscard]] bool GoldFingerActive() const override { return goldFinger; }
    [[nodiscard]] int LifetimePrestiges() const override { return prestiges; }
    void BeginOverflow() override { overflowStarted = true; }
    void StaggerOverFlowDamage(const BigDouble& excess, const engine::Vector3&, int ticks) override {
        overflows.push_back({excess, ticks});
    }
    void TryToPlayHitAudioClipForBlock(const std::string& clip) override { hits.push_back(clip); }
    void TryToPlayDestroyAudioClipForBlock(const std::string& clip) override {
        breaks.push_back(clip);
    }
    void CauseBlastWave(const engine::Vector3&, float weight) override {
        blastWeights.push_back(weight);
    }
    void PayBlockReward(BlockType type, const engine::Vector3&) override { paid.push_back(type); }
    void SpawnTntCube(const engine::Vector3&) override { ++tntCubes; }
    void CauseTntCubeBlast(const engine::Vector3& position, float) override {
        cubeBlasts.push_back(position);
    }
    [[nodiscard]] engine::GameObject* BlockContainer() const override { return container; }

    struct Overflow {
        BigDouble excess;
        int ticks;
    };

    std::vector<BlockController*> registered;
    std::vector<std::size_t> clearChecksWithLive;
    BigDouble chunkHealth;
    bool canBeHurt = true;
    BigDouble blockHP = BigDouble(2.0);
    BigDouble tapDamage = BigDouble(1.0);
    bool goldFinger = false;
    int prestiges = 0;
    bool overflowStarted = false;
    std::vector<Overflow> overflows;
    std::vector<std::string> hits;
    std::vector<std::string> breaks;
    std::vector<float> blastWeights;
    std::vector<BlockType> paid;
    int tntCubes = 0;
    std::vector<engine::Vector3> cubeBlasts;
    int taps = 0;
    engine::GameObject* container = nullptr;

private:
    BlockHost* m_previous = nullptr;
};

}  // namespace delve::testing

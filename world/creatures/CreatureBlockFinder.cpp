/*
 * Chooses the block a companion goes for and holds on to it until it turns inactive. Get only
 * checks the held target, while GetOrFind searches when there is none, so code that must not start
 * a search calls Get.
 */
#include "world/creatures/CreatureBlockFinder.h"

#include <optional>

#include "platform/engine/random/Random.h"
#include "world/blocks/BlockController.h"
#include "world/chunks/ChunkRunner.h"
#include "world/creatures/CreatureCollectionRunner.h"
#include "world/creatures/CreatureController.h"

namespace delve {

IBlock* CreatureBlockFinder::Get() {
    IBlock* block = m_block.Get();
    if (block != nullptr && block->IsActive()) return block;
    m_block.Reset();
    return nullptr;
}

IBlock* CreatureBlockFinder::GetOrFind() {
    if (IBlock* block = Get()) return block;
    ChunkRunner* chunks = ChunkRunner::Instance();
    if (chunks == nullptr) return nullptr;
    const CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
    if (creatures != nullptr && creatures->BossBattleActive.Value()) {
        // The result passes through Get again, so a missing or inactive boss gives nullptr and no
        // ordinary block is taken instead.
        m_block = chunks->BossBlock.Value();
        return Get();
    }
    const int r = engine::Random::Current().Range(0, 12);
    const engine::Vector3 c = m_controller.CameraRig();
    const bool ground = m_controller.Ground();
    const float y = ground ? 0.0f : 10.0f;
    const float z = ground ? -8.0f : -6.0f;
    BlockController* target = nullptr;
    // Nothing moves while the probes run: each creature's wanted spot is asked for once.
    CreatureCollectionRunner* all = CreatureCollectionRunner::Instance();
    std::optional<CreatureCollectionRunner::OtherSpots> others;
    if (all != nullptr) others.emplace(*all, m_controller.HeroIndex());
    // The probes lie on a line eleven long (the room above it is for their rounding).
    ChunkRunner::NearbySearch search(*chunks, 11.5f);
    for (int k = 0; k < 12; ++k) {
        // The x offsets run from -5.5 to 5.5 and wrap around: with r = 9 the probes go 3.5, 4.5,
        // 5.5, then -5.5 and on up to 2.5.
        const engine::Vector3 probe =
            c + engine::Vector3(static_cast<float>((k + r) % 12) - 5.5f, y, z);
        target = search.Closest(probe);
        if (target == nullptr) return nullptr;
        engine::Vector3 spot = target->Position();
        // Built as GetWantedPosition builds the spot of a ground melee creature, so that it can be
        // compared with what the others want.
        if (ground) spot.y = 0.0f;
        spot = spot + CreatureController::VisualOffset;
        // When all twelve spots are taken, the block of the last probe is used: sharing a target
        // is preferred to having none.
        if (!others || !others->Taken(spot)) break;
    }
    m_block = target;
    return Get();
}

}  // namespace delve

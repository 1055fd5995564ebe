#pragma once
// The recurring villain's planning: from the run's chunk counter it picks the chunk at which the
// villain shows up on the way (the spawning chunk) and the later chunk at which the player must
// fight him (always the last chunk of a free map node, so a big boss chunk). It publishes whether
// he has just appeared and whether the current chunk is his fight, stops the boss timer for his
// entrance, and dresses the biome row of his chunk in the villain's biome until the next start.
//
// A plan that points at no free node, or at a chunk the tables cannot hold (negative, not the end
// of a node, before the first biome row), is dropped and planned again from the current chunk, so
// the villain is never fought at chunk -1.

#include <cstdint>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class ZeVerezRunner : public Singleton<ZeVerezRunner> {
public:
    // The biome the villain's chunk is dressed in.
    static constexpr int kVillainBiomeIndex = 3;
    // The fixed first spawning chunk of a player who never prestiged.
    static constexpr int kFirstSpawningLevel = 37;
    static constexpr int kFirstRunChunkLimit = 40;
    // How long the boss timer stops for the villain's entrance.
    static constexpr double kEntrancePauseSeconds = 1.0;

    ZeVerezRunner();

    rx::ReadOnlyReactiveProperty<std::int32_t> SpawningLevel;
    rx::ReadOnlyReactiveProperty<bool> ZeVerezAppeared;
    rx::ReadOnlyReactiveProperty<std::int32_t> ZeVerezLevel;
    rx::ReadOnlyReactiveProperty<bool> ZeVerezBattle;
    // The villain's chunk just left behind; the map screens play his departure and set it back.
    rx::ReactiveProperty<std::int32_t> ZeVerezExitLevel{-1};
    // A companion just released from the villain's freeze (set with forced notification).
    rx::ReactiveProperty<std::int32_t> UnfrozenCompanionIndex{0};

    // Plans for the current chunk and links the boss timer's pause.
    void PostInit();

    void RefreshZeVerezLevels(int chunk);
    [[nodiscard]] int GetSpawningLevel(int chunk) const;
    // The villain's chunk after a spawning chunk, or -1 when no node ahead is free.
    [[nodiscard]] int GetZeVerezLevel(int startChunk) const;
    [[nodiscard]] bool CheckIfNodeIsEmpty(int node) const;
    void ForceJellyHeliAsBiome();

    // Whether the tables can hold a fight at this chunk.
    [[nodiscard]] static bool IsFightableLevel(int level);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve

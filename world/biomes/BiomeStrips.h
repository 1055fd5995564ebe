#pragma once
// The corridor's scenery: strips 30 units long, one per chunk, each an instance of a template
// chosen from the current biome's variations with PredictableRandom seeded by the chunk number,
// so a chunk always gets the same strip. Three strips are kept around the camera (behind,
// current, ahead); older ones go 3 s after they leave the queue. The prestige sequence lays a
// long run of strips behind the camera, one per frame.
//
// Owned by the chunk hub, which passes the current chunk and biome, and whether a tournament
// is on.

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/biomes/BiomeListManager.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

struct BiomePos {
    std::int32_t Z = 0;
    engine::Ref<engine::GameObject> Biome;
};

class BiomeStrips {
public:
    static constexpr float kStripLength = 30.0f;
    static constexpr float kDestroyDelay = 3.0f;
    static constexpr int kPrestigeStrips = 15;

    BiomeStrips(const BiomeListManager& list, engine::GameObject* container)
        : m_list(list), m_container(container) {}
    ~BiomeStrips();

    void UpdateBiomes(const engine::Vector3& pos, BiomeStart start, int chunkOffset,
                      int currentChunk, int biomeIndex, bool tournamentActive);
    engine::GameObject* CreateBasecamp();
    engine::GameObject* CreateBiome(float z, int chunk, int biomeIndex, bool startNode,
                                    bool tournamentActive);
    // The template path; "" when the biome has no variations (logged).
    std::string GetBiomeTemplate(int chunk, int biomeIndex, bool startNode, bool tournamentActive);
    // Strip i (0 to 14) of the run behind the camera at pos: the prestige sequence makes one per
    // frame. These strips stay until DestroyAll.
    engine::GameObject* CreatePrestigeStrip(int i, const engine::Vector3& pos, int chunk,
                                            int biomeIndex);
    // Every strip, queued or not (prestige, map sequence, level skip).
    void DestroyAll();

    [[nodiscard]] const std::deque<BiomePos>& Queue() const { return m_biomeQueue; }
    // Chunk numbers whose strip came from the tournament strips.
    rx::ReactiveProperty<std::vector<int>> TournamentChunk;

private:
    engine::GameObject* Place(const std::string& path, const engine::Vector3& at);

    const BiomeListManager& m_list;
    engine::GameObject* m_container;
    std::deque<BiomePos> m_biomeQueue;
    std::vector<engine::Ref<engine::GameObject>> m_all;
    rx::CompositeDisposable m_timers;
};

}  // namespace delve

#pragma once
// Where the colliders of the shading's layers stand, for the many small overlap queries of the
// vertex shading: the colliders and their world boxes in a grid of cells, made again whenever
// objects come, go or are switched, and followed at most once a frame for those that moved (kept
// aside until too many have). A query returns every collider whose box reaches the box around
// the sphere; the caller then tests each exactly.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace delve::engine {
class Collider;
}

namespace delve {

class AONeighbourIndex {
public:
    static constexpr float kCellSize = 4.0f;
    // Moved colliders kept aside before the grid is made again.
    static constexpr std::size_t kMostAside = 64;

    // The process's index over the colliders of layerMask, up to date.
    static AONeighbourIndex& Current(int layerMask);

    // The colliders whose boxes reach the box around the sphere (each once, in no set order).
    void Near(const engine::Vector3& centre, float radius, std::vector<engine::Collider*>& out);

private:
    struct Entry {
        engine::Collider* collider = nullptr;
        engine::Vector3 low;
        engine::Vector3 high;
        std::uint64_t pose = 0;
        bool aside = false;
    };
    void Build(int layerMask);
    // Takes the new boxes of the colliders that moved since they were last seen.
    void FollowMoves();
    static void Measure(Entry& entry);
    [[nodiscard]] static std::int64_t Key(int x, int y, int z);
    [[nodiscard]] static bool Reaches(const Entry& e, const engine::Vector3& low,
                                      const engine::Vector3& high);

    int m_mask = 0;
    bool m_built = false;
    int m_followedFrame = -1;
    std::uint64_t m_structure = 0;
    std::size_t m_colliderCount = 0;
    std::vector<Entry> m_entries;
    // (cell key, entry index), sorted by key.
    std::vector<std::pair<std::int64_t, std::uint32_t>> m_cells;
    // Entries that moved since the grid was made: looked at by every query.
    std::vector<std::uint32_t> m_aside;
    // The query of each entry last returned it in, so a box over several cells comes once.
    std::vector<std::uint64_t> m_seen;
    std::uint64_t m_query = 0;
    std::vector<engine::Collider*> m_all;
    std::vector<float> m_distances;
};

}  // namespace delve

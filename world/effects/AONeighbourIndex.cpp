/*
 * Answers box queries from a sorted list of cell keys paired with entry indices. Callers go
 * through Current, which rebuilds the grid or follows moves before handing the index out, and then
 * ask Near. An entry that has moved keeps its old cells in the grid, so Near skips it there and
 * tests it from the aside list until the next build. The index is one shared object with unguarded
 * scratch state, so queries must not overlap.
 */
#include "world/effects/AONeighbourIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"

namespace delve {

namespace {

// Far enough to hold every collider of the world: what the shading's queries may meet.
constexpr float kEverywhere = 1.0e15f;

// Rounds down rather than towards zero, so -0.5 falls in cell -1, not 0. The clamp comes before
// the cast because converting a float beyond the range of int is undefined.
int Cell(float v) {
    const float c = std::floor(v / AONeighbourIndex::kCellSize);
    return static_cast<int>(std::clamp(c, -1.0e6f, 1.0e6f));
}

}  // namespace

AONeighbourIndex& AONeighbourIndex::Current(int layerMask) {
    static AONeighbourIndex index;
    const engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    const std::size_t count = world != nullptr ? world->colliders().size() : 0;
    // Indices and collider pointers hold only for the set they were built from, so a change of
    // mask, structure or collider count discards them all. Build also notes the frame, so no
    // follow pass runs again in that frame.
    if (!index.m_built || index.m_mask != layerMask ||
        index.m_structure != engine::GameObject::structureVersion() ||
        index.m_colliderCount != count) {
        index.Build(layerMask);
        index.m_colliderCount = count;
    } else if (index.m_followedFrame != engine::Time::frameCount()) {
        index.FollowMoves();
    }
    return index;
}

std::int64_t AONeighbourIndex::Key(int x, int y, int z) {
    // 21 bits each: cells within a million of the origin, as Cell keeps them.
    constexpr std::int64_t kMask = (std::int64_t{1} << 21) - 1;
    // Masking keeps negative cells distinct: -1 becomes 2097151, which no positive cell within the
    // clamp reaches. The three parts fill 63 bits, so keys are never negative.
    return ((static_cast<std::int64_t>(x) & kMask) << 42) |
           ((static_cast<std::int64_t>(y) & kMask) << 21) | (static_cast<std::int64_t>(z) & kMask);
}

void AONeighbourIndex::Measure(Entry& entry) {
    const engine::Bounds box = entry.collider->bounds();
    entry.low = box.min();
    entry.high = box.max();
    entry.pose = entry.collider->transform().poseStamp();
}

bool AONeighbourIndex::Reaches(const Entry& e, const engine::Vector3& low,
                               const engine::Vector3& high) {
    return !(e.high.x < low.x || e.low.x > high.x || e.high.y < low.y || e.low.y > high.y ||
             e.high.z < low.z || e.low.z > high.z);
}

void AONeighbourIndex::Build(int layerMask) {
    m_built = true;
    m_mask = layerMask;
    m_followedFrame = engine::Time::frameCount();
    m_structure = engine::GameObject::structureVersion();
    m_all.clear();
    m_distances.clear();
    // The colliders a query of the physics counts, whatever their place.
    engine::Physics::OverlapSphereWithDistances(engine::Vector3::zero(), kEverywhere, layerMask,
                                                engine::TriggerQuery::Collide, m_all,
                                                m_distances);
    m_entries.clear();
    m_cells.clear();
    m_aside.clear();
    for (engine::Collider* collider : m_all) {
        Entry entry;
        entry.collider = collider;
        Measure(entry);
        const auto index = static_cast<std::uint32_t>(m_entries.size());
        m_entries.push_back(entry);
        // A box is listed in each cell it touches: one from x = 3 to x = 5 goes into cells 0 and 1
        // along x.
        for (int x = Cell(entry.low.x); x <= Cell(entry.high.x); ++x)
            for (int y = Cell(entry.low.y); y <= Cell(entry.high.y); ++y)
                for (int z = Cell(entry.low.z); z <= Cell(entry.high.z); ++z)
                    m_cells.emplace_back(Key(x, y, z), index);
    }
    std::sort(m_cells.begin(), m_cells.end());
    // Zero means not yet returned; Near raises m_query before using it, so no query carries that
    // number.
    m_seen.assign(m_entries.size(), 0);
}

void AONeighbourIndex::FollowMoves() {
    m_followedFrame = engine::Time::frameCount();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        // An unchanged stamp means the stored box still holds, which keeps the pass cheap for
        // colliders at rest.
        if (entry.collider->transform().poseStamp() == entry.pose) continue;
        Measure(entry);
        if (!entry.aside) {
            entry.aside = true;
            m_aside.push_back(static_cast<std::uint32_t>(i));
        }
    }
    // Done after the loop, because Build clears the entries being walked. The 65th moved collider
    // triggers it and empties the aside list.
    if (m_aside.size() > kMostAside) Build(m_mask);
}

void AONeighbourIndex::Near(const engine::Vector3& centre, float radius,
                            std::vector<engine::Collider*>& out) {
    out.clear();
    // Written as a negation so that a NaN radius is turned away along with negative ones.
    if (!(radius >= 0.0f)) return;
    const engine::Vector3 low = centre - engine::Vector3(radius, radius, radius);
    const engine::Vector3 high = centre + engine::Vector3(radius, radius, radius);
    ++m_query;
    for (int x = Cell(low.x); x <= Cell(high.x); ++x) {
        for (int y = Cell(low.y); y <= Cell(high.y); ++y) {
            for (int z = Cell(low.z); z <= Cell(high.z); ++z) {
                const std::int64_t key = Key(x, y, z);
                // Index 0 is the smallest partner of a key, so the search lands on the first entry
                // of that cell.
                auto it = std::lower_bound(
                    m_cells.begin(), m_cells.end(), std::pair<std::int64_t, std::uint32_t>{key, 0});
                for (; it != m_cells.end() && it->first == key; ++it) {
                    const Entry& e = m_entries[it->second];
                    if (e.aside || m_seen[it->second] == m_query) continue;
                    m_seen[it->second] = m_query;
                    if (Reaches(e, low, high)) out.push_back(e.collider);
                }
            }
        }
    }
    // No check for repeats is needed here: an entry joins this list once, and the grid pass has
    // skipped it.
    for (const std::uint32_t i : m_aside) {
        if (Reaches(m_entries[i], low, high)) out.push_back(m_entries[i].collider);
    }
}

}  // namespace delve

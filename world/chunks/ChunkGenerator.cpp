/*
 * Plans a chunk as a list of blocks with kinds, templates and centres, then places them from the
 * object pools; hand-made chunks and custom levels place their blocks without a plan. A plan works
 * on a copy of the map's spots and a budget in unit cells, of which a large block costs 64, a
 * medium one 8 and a small one 1. Sizes go from large to small, and each block changes the height,
 * weight and size limit of spots around it, which steers the later picks.
 */
#include "world/chunks/ChunkGenerator.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/helpers/EntityPoolManager.h"
#include "core/numbers/PredictableRandom.h"
#include "core/numbers/WeightedObjecExt.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "world/blocks/BlockController.h"
#include "world/boss/BossBlockController.h"
#include "world/chunks/BlockCatalogue.h"
#include "world/chunks/BlockPlaceholder.h"
#include "world/chunks/CustomLevelCheck.h"

namespace delve {

namespace {

// How likely a spot is to be picked, by the height already filled there.
constexpr std::array<float, 13> kHeightWeights = {50, 70, 50, 30, 20, 10, 5, 3, 0, 0, 0, 0, 0};

// Favours low ground: height 0 weighs 50, 1 weighs 70, 4 weighs 20, and from 8 up the weight is 0.
// Heights outside the table are handled first, so no index leaves the array.
float HeightWeight(int height) {
    if (height < 0) return kHeightWeights[0];
    if (height >= static_cast<int>(kHeightWeights.size())) return 0.0f;
    return kHeightWeights[static_cast<std::size_t>(height)];
}

// Bounds of the floor grid, both ends included: 10 cells in x by 16 in z. SpotGrid sizes its array
// from them and the column pass walks them.
constexpr int kMinX = -5;
constexpr int kMaxX = 4;
constexpr int kMinZ = -7;
constexpr int kMaxZ = 8;

// The spots by floor cell (the first spot of a cell), for the neighbour updates.
class SpotGrid {
public:
    // The cells hold indexes into spots, so the grid holds good only while no spot is erased or
    // moved; a spot's height, weight and limit may change freely. -1 marks an empty cell.
    explicit SpotGrid(const std::vector<WeightedObject<SpawnSpot>>& spots) {
        m_cells.fill(-1);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const int cell = Cell(spots[i].Value.X, spots[i].Value.Z);
            if (cell >= 0 && m_cells[static_cast<std::size_t>(cell)] < 0)
                m_cells[static_cast<std::size_t>(cell)] = static_cast<int>(i);
            else
                m_oneSpotPerCell = false;
        }
    }
    // True when every spot lies on the grid and no two share a cell: Find then finds each spot.
    [[nodiscard]] bool OneSpotPerCell() const { return m_oneSpotPerCell; }
    [[nodiscard]] int Find(int x, int z) const {
        const int cell = Cell(x, z);
        return cell < 0 ? -1 : m_cells[static_cast<std::size_t>(cell)];
    }

private:
    static int Cell(int x, int z) {
        // Without this test (-5, 9) would give 16, which is the number of cell (-4, -7).
        if (x < kMinX || x > kMaxX || z < kMinZ || z > kMaxZ) return -1;
        return (x - kMinX) * (kMaxZ - kMinZ + 1) + (z - kMinZ);
    }
    std::array<int, (kMaxX - kMinX + 1) * (kMaxZ - kMinZ + 1)> m_cells{};
    bool m_oneSpotPerCell = true;
};

// An integer from a to b, both included.
int IntegerFromTo(int a, int b) {
    // GetNextRangeInt leaves out its upper end, hence the + 1 below. For the largest int that sum
    // would overflow, so there the end itself cannot come up.
    if (b == std::numeric_limits<int>::max()) return PredictableRandom::GetNextRangeInt(a, b);
    return PredictableRandom::GetNextRangeInt(a, b + 1);
}

// Converting a float outside int's range is undefined, so both ends are clamped first. 2147483520
// is the largest float below 2^31. NaN becomes 0, and other values lose their fraction: 37.9 gives
// 37.
int SaturatingInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool IsMaterial(BlockType type) {
    return static_cast<int>(type) >= static_cast<int>(BlockType::Grass) &&
           static_cast<int>(type) <= static_cast<int>(BlockType::Metal);
}

// The material a pick of the mix counts towards; kinds outside Grass to Metal count nothing.
void CountMaterial(std::array<int, 5>& counts, BlockType type) {
    // The kind's number is the index, so other kinds must be dropped here. Such a pick leaves a
    // block without a material, and the caller's fallback kind may fill in.
    if (IsMaterial(type)) ++counts[static_cast<std::size_t>(type)];
}

// Takes one unit of the highest material left (Metal first); false when none is left.
bool TakeHighestMaterial(std::array<int, 5>& counts, BlockType& type) {
    for (int m = 4; m >= 0; --m) {
        if (counts[static_cast<std::size_t>(m)] > 0) {
            --counts[static_cast<std::size_t>(m)];
            type = static_cast<BlockType>(m);
            return true;
        }
    }
    return false;
}

// Picks by current weight among the spots that keep accepts and returns the index in spots, or -1
// when none is left. The list is rebuilt on each call because weights and limits change after each
// block.
template <typename Keep>
int PickWeighted(const std::vector<WeightedObject<SpawnSpot>>& spots,
                 std::vector<WeightedObject<int>>& scratch, Keep keep) {
    scratch.clear();
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (keep(spots[i].Value)) scratch.push_back({spots[i].Weight, static_cast<int>(i)});
    if (scratch.empty()) return -1;
    return WeightedObjecExt::PredictableAllotObject(scratch);
}

}  // namespace

std::string ChunkGenerator::GetTemplatePath(BlockType type, int size) {
    const std::string edge = std::to_string(size);
    return "Blocks/" + ToString(type) + "Cube_" + edge + "x" + edge;
}

// Only four kinds take a suffix: Stone at size 1 with Top gives "Blocks/StoneCube_1x1_Top", while
// Wood gives "Blocks/WoodCube_1x1" for every alignment. The overload taking a BlockSize has
// another rule, so the type of the size argument decides which one runs.
std::string ChunkGenerator::GetTemplatePath(BlockType type, int size, BlockAlignment alignment) {
    std::string path = GetTemplatePath(type, size);
    if (type == BlockType::Grass || type == BlockType::Dirt || type == BlockType::Stone ||
        type == BlockType::Gold)
        path += "_" + ToString(alignment);
    return path;
}

// Clears 42 cells in one rectangle and five more beside it. A cell the map lacks is skipped, and
// the order of the remaining spots is kept.
void ChunkGenerator::RemoveSpawnLocationsForBossFight(
    std::vector<WeightedObject<SpawnSpot>>& spots) {
    const auto removeFirst = [&spots](int x, int z) {
        for (auto it = spots.begin(); it != spots.end(); ++it) {
            if (it->Value.X == x && it->Value.Z == z) {
                spots.erase(it);
                return;
            }
        }
    };
    for (int x = -5; x <= 1; ++x)
        for (int z = 3; z <= 8; ++z) removeFirst(x, z);
    constexpr std::array<std::array<int, 2>, 5> kMore = {
        {{-5, 2}, {-4, 2}, {-3, 2}, {-3, 1}, {-3, 0}}};
    for (const auto& cell : kMore) removeFirst(cell[0], cell[1]);
}

std::vector<const BlockSpawnPoint*> ChunkGenerator::GetBlocksNearCoordinates(
    const std::vector<BlockSpawnPoint>& points, float x, float z) {
    // With the smallest positive float as the limit, only a difference of zero passes: this is an
    // exact match. The results point into points, so they dangle once that vector grows.
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    std::vector<const BlockSpawnPoint*> near;
    for (const BlockSpawnPoint& point : points)
        if (std::fabs(point.Coordinates.x - x) < kTiny &&
            std::fabs(point.Coordinates.z - z) < kTiny)
            near.push_back(&point);
    return near;
}

int ChunkGenerator::ChunkMapIndex(int chunk, bool bossFight) {
    if (bossFight) return 0;
    // Cycles through maps 0 to 4: chunk 7 gives 2. The added 5 is for negative numbers, as -1 % 5
    // is -1 in C++ and has to become 4.
    return ((chunk % 5) + 5) % 5;
}

ChunkLayout ChunkGenerator::PlanFromConfig(const ChunkGeneratingConfig& row,
                                           const ChunkMapConfig& map, const engine::Vector3& pos,
                                           int chunk, int prestige, int retryNumber, bool bossFight,
                                           bool villainBattle) {
    ChunkLayout layout;
    int budget = row.MaxBlocks;
    // The boss block spends 64 cells of the budget like any large block but is left out of the
    // chunk's count: 500 gives 436.
    layout.BlocksInChunk = bossFight ? row.MaxBlocks - 64 : row.MaxBlocks;

    // The gold target is drawn before the reseed, so it is the one part that varies.
    int gold = SaturatingInt(static_cast<float>(row.GoldBlockAverage) *
                             (0.75f + PredictableRandom::GetNextRangeFloat(0.0f, 0.5f)));
    // The layout keeps the target as drawn, while the local gold is spent as blocks are planned.
    // An average of 40 gives a target from 30 to 50.
    layout.GoldBlocks = gold;

    // Prestige and retry are added, so prestige 2 with retry 1 seeds like prestige 3 with retry 0.
    // Adding, removing or reordering a draw below changes the layouts that a seed gives.
    PredictableRandom::SetSeed(
        static_cast<std::uint32_t>(chunk),
        static_cast<std::uint32_t>(prestige) + static_cast<std::uint32_t>(retryNumber));

    std::vector<WeightedObject<SpawnSpot>> spots = map.ChunkMapClone();
    // The boss's cells must go before the grid is built, because erasing shifts the indexes it
    // holds. From here on no spot leaves the list; used-up ones only get a lower limit or drop out
    // of the candidates.
    if (bossFight) RemoveSpawnLocationsForBossFight(spots);
    const SpotGrid grid(spots);
    std::vector<WeightedObject<int>> scratch;

    // Large blocks.
    const int c4 = IntegerFromTo(row.FourBlockMin, row.FourBlockMax);
    for (int n = 0; n < c4; ++n) {
        // Large blocks choose evenly among the spots that still allow size 4, whatever their
        // weights. When none is left, the unspent budget passes to the smaller blocks.
        std::vector<int> candidates;
        for (std::size_t i = 0; i < spots.size(); ++i)
            if (spots[i].Value.MaxSize > 3) candidates.push_back(static_cast<int>(i));
        if (candidates.empty()) break;
        const int picked = candidates[static_cast<std::size_t>(
            IntegerFromTo(0, static_cast<int>(candidates.size()) - 1))];
        SpawnSpot spot = spots[static_cast<std::size_t>(picked)].Value;
        BlockType type = WeightedObjecExt::PredictableAllotObject(row.Materials);
        std::string path = GetTemplatePath(type, 4);
        // The first large block of a boss fight is replaced by the boss's own at a fixed spot,
        // after the ordinary draws were made. This needs one round of the loop, so a boss row must
        // ask for at least one large block and the map must have a spot for it.
        if (bossFight && layout.Blocks.empty()) {
            spot = SpawnSpot{0, 0, 1, 4};
            type = BlockType::Invalid;
            path = villainBattle ? kVillainBlockPath : kBossBlockPath;
        }
        // A spot is the corner at the block's middle: edge 4 at X covers cells X - 2 to X + 1, and
        // a base at height 0 puts the centre at y = 2.
        layout.Blocks.push_back(
            {type, path,
             pos + engine::Vector3(static_cast<float>(spot.X), static_cast<float>(spot.Height + 2),
                                   static_cast<float>(spot.Z))});
        // The walk covers the footprint and two cells on each side of it, as a block centred out
        // there could still reach into this one.
        for (int i = -4; i <= 3; ++i) {
            for (int j = -4; j <= 3; ++j) {
                const int index = grid.Find(spot.X + i, spot.Z + j);
                if (index < 0) continue;
                auto& cell = spots[static_cast<std::size_t>(index)];
                const bool footprint = i >= -2 && i <= 1 && j >= -2 && j <= 1;
                if (footprint) {
                    cell.Value.Height += 4;
                    cell.Weight = HeightWeight(cell.Value.Height);
                }
                // On bare ground the centre rises to 4 and keeps its limit, so another large block
                // can stack on it. The second brings it to 8, and the limit drops to 2.
                if (i == 0 && j == 0) {
                    if (cell.Value.Height >= 5) cell.Value.MaxSize = 2;
                } else if (i >= -1 && i <= 1 && j >= -1 && j <= 1) {
                    // A medium block centred here rests wholly on the large one. One step further
                    // out it would straddle the edge, so those spots take small blocks only.
                    cell.Value.MaxSize = 2;
                } else if (i >= -2 && i <= 2 && j >= -2 && j <= 2) {
                    cell.Value.MaxSize = 1;
                } else {
                    // Limits below 4 stay as they are. The weight follows the distance and not the
                    // spot's own height: 70 where both offsets lie from -3 to 2, otherwise 50.
                    if (cell.Value.MaxSize == 4) cell.Value.MaxSize = 2;
                    cell.Weight = (i >= -3 && i <= 2 && j >= -3 && j <= 2) ? HeightWeight(1)
                                                                           : HeightWeight(0);
                }
            }
        }
        budget -= 64;
    }

    // Medium blocks.
    std::array<int, 5> counts{};
    const int c2 = IntegerFromTo(row.TwoBlockMin, row.TwoBlockMax);
    int gold2 = 0;
    if (budget > 0) {
        // Gives medium blocks gold by their share of the budget, nine gold to a block: 10 blocks,
        // 400 cells and 45 gold make 80 / 400 * 45 / 9 = 1. The test above keeps the divisor from
        // being zero, and the wide product cannot overflow.
        gold2 = SaturatingInt(std::nearbyint(static_cast<float>(8 * static_cast<long long>(c2)) /
                                             static_cast<float>(budget) * static_cast<float>(gold) /
                                             9.0f));
    } else if (c2 > 0 && gold > 0) {
        // A row whose large blocks use up the whole budget leaves no share of gold to the
        // medium blocks: the gold goes to the small ones (if any) instead.
        io::Log::Warning("Chunk layout: no block budget left for medium blocks at chunk " +
                         std::to_string(chunk) + "; no medium gold blocks");
    }
    // One material is drawn for each of the c2 blocks in advance. Gold blocks use none of them, so
    // any left over stay in counts for the small blocks.
    for (int n = 0; n < c2; ++n)
        CountMaterial(counts, WeightedObjecExt::PredictableAllotObject(row.Materials));
    int tnt = 0;
    if (PredictableRandom::GetNextRangeFloat(0.0f, 1.0f) < row.TNTChance)
        tnt = IntegerFromTo(row.TNTMin, row.TNTMax);
    // TNT comes on top of c2: 6 blocks and 2 TNT make 8 rounds. The first rounds make TNT, the
    // next gold, and the rest use the drawn materials.
    const long long mediumRepeats = static_cast<long long>(c2) + std::max(0, tnt);
    for (long long n = 0; n < mediumRepeats; ++n) {
        const int picked =
            PickWeighted(spots, scratch, [](const SpawnSpot& s) { return s.MaxSize > 1; });
        if (picked < 0) break;
        const SpawnSpot spot = spots[static_cast<std::size_t>(picked)].Value;
        BlockType type = BlockType::Gold;
        if (tnt > 0) {
            --tnt;
            type = BlockType::TNT;
        } else if (gold2 > 0) {
            --gold2;
            // A medium block is worth nine gold. Rounding can take the rest below zero, which the
            // small blocks treat as none left.
            gold -= 9;
            type = BlockType::Gold;
        } else if (!TakeHighestMaterial(counts, type)) {
            type = BlockType::Gold;
        }
        layout.Blocks.push_back(
            {type, GetTemplatePath(type, 2),
             pos + engine::Vector3(static_cast<float>(spot.X), static_cast<float>(spot.Height + 1),
                                   static_cast<float>(spot.Z))});
        // The footprint is offsets -1 to 0. A medium block centred at offset 1 would also cut into
        // this one, so the limit falls to 1 there too; the centre keeps 2 for stacking. Height 10
        // closes a spot with 0, and offset -2 only has its weight refreshed.
        for (int i = -2; i <= 1; ++i) {
            for (int j = -2; j <= 1; ++j) {
                const int index = grid.Find(spot.X + i, spot.Z + j);
                if (index < 0) continue;
                auto& cell = spots[static_cast<std::size_t>(index)];
                if (i >= -1 && i <= 0 && j >= -1 && j <= 0) cell.Value.Height += 2;
                if (i >= -1 && i <= 1 && j >= -1 && j <= 1) {
                    if (cell.Value.Height >= 10)
                        cell.Value.MaxSize = 0;
                    else
                        cell.Value.MaxSize = (i == 0 && j == 0) ? 2 : 1;
                }
                cell.Weight = HeightWeight(cell.Value.Height);
            }
        }
        budget -= 8;
    }

    // Diamonds and the small blocks' materials.
    int diamonds = 0;
    if (PredictableRandom::GetNextRangeFloat(0.0f, 1.0f) < row.DiamondChance)
        diamonds = IntegerFromTo(row.DiamondMin, row.DiamondMax);
    // Whatever gold and diamonds do not take is material: 120 cells with 30 gold and 2 diamonds
    // need 88 picks. A negative result picks nothing.
    const long long materialPicks =
        static_cast<long long>(budget) - gold - static_cast<long long>(diamonds);
    for (long long n = 0; n < materialPicks; ++n)
        CountMaterial(counts, WeightedObjecExt::PredictableAllotObject(row.Materials));

    // Small blocks.
    std::vector<int> candidates;
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (spots[i].Value.MaxSize > 0) candidates.push_back(static_cast<int>(i));
    // With one spot per grid cell (the shipped maps are whole grids) a neighbour is found through
    // the grid, and the weighted list of the candidates is kept in step with them in place: it
    // always equals the list made afresh from the candidates, entry for entry. Otherwise each
    // neighbour is the first candidate on its cell and the list is made afresh for every block.
    const bool gridded = grid.OneSpotPerCell();
    std::vector<int> rank;  // a spot's place among the candidates, -1 for none
    if (gridded) {
        rank.assign(spots.size(), -1);
        scratch.clear();
        // Entry k of candidates and entry k of scratch belong to the same spot, and rank leads
        // from the spot back to k. Every change below must keep all three in step.
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            const auto index = static_cast<std::size_t>(candidates[k]);
            rank[index] = static_cast<int>(k);
            scratch.push_back({spots[index].Weight, candidates[k]});
        }
    }
    const std::size_t firstSmall = layout.Blocks.size();
    for (int n = 0; n < budget; ++n) {
        if (candidates.empty()) break;  // the rest of the budget places nothing
        if (!gridded) {
            scratch.clear();
            for (int index : candidates)
                scratch.push_back({spots[static_cast<std::size_t>(index)].Weight, index});
        }
        const SpawnSpot spot =
            spots[static_cast<std::size_t>(WeightedObjecExt::PredictableAllotObject(scratch))]
                .Value;
        // Diamonds go first, then gold, then materials from the highest down. Each block lands on
        // top of its column, so earlier kinds end up beneath later ones.
        BlockType type = BlockType::Diamond;
        if (diamonds > 0) {
            --diamonds;
        } else if (gold > 0) {
            --gold;
            type = BlockType::Gold;
        } else if (!TakeHighestMaterial(counts, type)) {
            type = BlockType::Diamond;
        }
        // The empty path marks a small block until the column pass chooses its variant. The halves
        // centre it in its cell: height 3 gives y = 3.5.
        layout.Blocks.push_back({type, std::string(),
                                 pos + engine::Vector3(static_cast<float>(spot.X) + 0.5f,
                                                       static_cast<float>(spot.Height) + 0.5f,
                                                       static_cast<float>(spot.Z) + 0.5f)});
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                if (gridded) {
                    const int index = grid.Find(spot.X + i, spot.Z + j);
                    if (index < 0) continue;
                    const int k = rank[static_cast<std::size_t>(index)];
                    if (k < 0) continue;
                    auto& cell = spots[static_cast<std::size_t>(index)];
                    if (i == 0 && j == 0) cell.Value.Height += 1;
                    if (cell.Value.Height >= 10) {
                        candidates.erase(candidates.begin() + k);
                        scratch.erase(scratch.begin() + k);
                        rank[static_cast<std::size_t>(index)] = -1;
                        // Erasing moves every later candidate down one place, so their ranks are
                        // rewritten from k on. Moving the last entry into the gap instead would
                        // break the match with a freshly made list.
                        for (std::size_t m = static_cast<std::size_t>(k); m < candidates.size();
                             ++m)
                            rank[static_cast<std::size_t>(candidates[m])] = static_cast<int>(m);
                    } else {
                        // The weight again follows the spot's own height, replacing any that a
                        // large block nearby had set by distance.
                        cell.Weight = HeightWeight(cell.Value.Height);
                        scratch[static_cast<std::size_t>(k)].Weight = cell.Weight;
                    }
                    continue;
                }
                for (auto it = candidates.begin(); it != candidates.end(); ++it) {
                    auto& cell = spots[static_cast<std::size_t>(*it)];
                    if (cell.Value.X != spot.X + i || cell.Value.Z != spot.Z + j) continue;
                    if (i == 0 && j == 0) cell.Value.Height += 1;
                    // Erasing invalidates the iterator, so the loop has to end with the break
                    // below.
                    if (cell.Value.Height >= 10)
                        candidates.erase(it);
                    else
                        cell.Weight = HeightWeight(cell.Value.Height);
                    break;
                }
            }
        }
    }

    // Column variants of the small blocks, walked from the top of each column down.
    for (int x = kMinX; x <= kMaxX; ++x) {
        for (int z = kMinZ; z <= kMaxZ; ++z) {
            // List order is bottom to top here, since each small block was put on the ones before
            // it. Larger blocks already have a path and are left out.
            std::vector<const BlockSpawnPoint*> column;
            for (const BlockSpawnPoint* point :
                 GetBlocksNearCoordinates(layout.Blocks, pos.x + static_cast<float>(x) + 0.5f,
                                          pos.z + static_cast<float>(z) + 0.5f))
                if (point->TemplatePath.empty()) column.push_back(point);
            BlockType prev = BlockType::Invalid;
            for (std::size_t k = column.size(); k-- > 0;) {
                const BlockSpawnPoint& block = *column[k];
                BlockAlignment alignment = BlockAlignment::Middle;
                // Each run of one kind is dressed from the top down: Dirt, Dirt, Dirt, Stone
                // become Top, Middle, Bottom, Top. A run of one is Top, because this test comes
                // first.
                if (block.Type != prev)
                    alignment = BlockAlignment::Top;
                else if (k == 0 || column[k - 1]->Type != block.Type)
                    alignment = BlockAlignment::Bottom;
                prev = block.Type;
                // The pointer's offset in the list is the block's index. The column points into
                // layout.Blocks, so nothing may be added to that vector during this pass.
                const auto index = static_cast<std::size_t>(column[k] - layout.Blocks.data());
                layout.Blocks[index].TemplatePath = GetTemplatePath(block.Type, 1, alignment);
            }
        }
    }
    // A small block off the grid (a chunk origin off whole units) still gets a template.
    for (std::size_t i = firstSmall; i < layout.Blocks.size(); ++i)
        if (layout.Blocks[i].TemplatePath.empty())
            layout.Blocks[i].TemplatePath =
                GetTemplatePath(layout.Blocks[i].Type, 1, BlockAlignment::Top);
    return layout;
}

namespace {

// A block from its pool at position, parented under container when it has no parent; nullptr
// (logged) when there is no pool manager or the path holds no template.
engine::GameObject* PlaceBlock(const std::string& path, const engine::Vector3& position,
                               engine::GameObject* container) {
    EntityPoolManager* pools = EntityPoolManager::Instance();
    if (pools == nullptr) return nullptr;
    engine::GameObject* object = nullptr;
    try {
        // Only the exception for an unknown path is caught; others reach the caller.
        object = &pools->GetOrCreateObject(path);
    } catch (const std::invalid_argument&) {
        io::Log::Error("Chunk layout: no block template \"" + path + "\"");
        return nullptr;
    }
    object->transform().SetPositionAndRotation(position, engine::Quaternion::identity());
    // A pooled object that already has a parent stays under it, whatever container is given.
    if (object->parent() == nullptr && container != nullptr) object->SetParent(container, true);
    return object;
}

}  // namespace

ChunkLayout ChunkGenerator::GenerateFromConfig(const ChunkGeneratingConfig& row,
                                               const ChunkMapConfig& map,
                                               const engine::Vector3& pos, int chunk, int prestige,
                                               int retryNumber, engine::GameObject* container,
                                               bool bossFight, bool villainBattle) {
    ChunkLayout layout =
        PlanFromConfig(row, map, pos, chunk, prestige, retryNumber, bossFight, villainBattle);
    // The returned layout is the plan, including blocks that could not be placed.
    Instantiate(layout, container);
    return layout;
}

void ChunkGenerator::Instantiate(const ChunkLayout& layout, engine::GameObject* container) {
    for (const BlockSpawnPoint& point : layout.Blocks) {
        engine::GameObject* object = PlaceBlock(point.TemplatePath, point.Coordinates, container);
        if (object == nullptr) continue;
        // The boss is planned with the kind Invalid, so its controller is started without one. An
        // object with neither controller is placed and left as it is.
        if (auto* block = object->GetComponent<BlockController>()) {
            block->Init(point.Type);
        } else if (auto* boss = object->GetComponent<BossBlockController>()) {
            boss->Init();
        }
    }
}

std::string ChunkGenerator::GetTemplatePath(BlockType type, BlockSize size,
                                            BlockAlignment alignment) {
    const int edge = BlockEdge(size);
    std::string path = GetTemplatePath(type, edge);
    // Here the alignment alone decides the suffix, whatever the kind; Automatic and Both give the
    // plain path.
    if (alignment == BlockAlignment::Top || alignment == BlockAlignment::Middle ||
        alignment == BlockAlignment::Bottom)
        path += "_" + ToString(alignment);
    return path;
}

int ChunkGenerator::GenerateFromPlaceholders(engine::GameObject& chunkTemplate,
                                             engine::GameObject* container) {
    int made = 0;
    for (BlockPlaceholder* placeholder :
         chunkTemplate.GetComponentsInChildren<BlockPlaceholder>()) {
        engine::GameObject* object = PlaceBlock(
            GetTemplatePath(placeholder->Type(), placeholder->Size(), placeholder->Alignment()),
            placeholder->transform().position(), container);
        if (object == nullptr) continue;
        if (auto* block = object->GetComponent<BlockController>()) block->Init(placeholder->Type());
        // Counts objects placed, with or without a BlockController.
        ++made;
    }
    return made;
}

bool ChunkGenerator::GenerateFromCustomLevel(const io::Json& level, const engine::Vector3& pos,
                                             engine::GameObject* container, ChunkLayout& counts) {
    // The check must come first, as the code below dereferences the block list and the parsed
    // kinds without testing them. On a refusal counts stays as the caller passed it.
    const std::string problem = CustomLevelCheck::Check(level);
    if (!problem.empty()) {
        io::Log::Warning("Custom level not shown: " + problem);
        return false;
    }
    const std::vector<io::Json>& blocks = level.Find("Blocks")->Elements();
    int gold = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const io::Json& entry = blocks[i];
        const io::Json* typeValue = entry.Find("Type");
        const io::Json* sizeValue = entry.Find("Size");
        const std::string typeText = typeValue != nullptr ? typeValue->Text() : std::string();
        const int size = sizeValue != nullptr ? static_cast<int>(sizeValue->IntegerValue()) : 0;
        if (size == 0 || typeText.empty()) continue;
        // A level without gold ends with one gold block.
        const BlockType type = i + 1 == blocks.size() && gold == 0
                                   ? BlockType::Gold
                                   : *BlockCatalogue::ParseType(typeText);
        const auto coordinate = [&entry](const char* key) {
            const io::Json* value = entry.Find(key);
            return value != nullptr ? static_cast<float>(value->NumberValue()) : 0.0f;
        };
        // One level unit is ten world units: X = 0.5 lies 5 from pos. A missing coordinate counts
        // as 0.
        const engine::Vector3 at =
            pos + engine::Vector3(coordinate("X"), coordinate("Y"), coordinate("Z")) * 10.0f;
        engine::GameObject* object = PlaceBlock(GetTemplatePath(type, size), at, container);
        if (object == nullptr) continue;
        if (auto* block = object->GetComponent<BlockController>()) {
            block->Init(type);
            // Gold is counted by size, and only for blocks that were placed and have a
            // BlockController: one large and two small make 75.
            if (type == BlockType::Gold) gold += size == 4 ? 73 : size == 2 ? 9 : 1;
        }
    }
    counts.Blocks.clear();
    // This is the number of entries, skipped ones included. Blocks is left empty because no plan
    // was made.
    counts.BlocksInChunk = static_cast<int>(blocks.size());
    counts.GoldBlocks = gold;
    return true;
}

}  // namespace delve

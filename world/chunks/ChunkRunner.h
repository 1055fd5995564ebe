#pragma once
// The hub of the main scene's playfield: the register of live blocks, the chunk loop (base camp,
// then one chunk after another, each laid out 30 units after the one before), the chunk's health
// and what blocks ask of the playfield around them. It is the blocks' host while it lives.
//
// Chunks are placed from a logical origin that moves 30 units per chunk, not from the camera,
// which may still be travelling when a fast clear asks for the next chunk.
//
// After the boss of a node's last chunk (every tenth) the map sequence takes the turn: the
// playfield empties behind the transition, the world map opens, the chunk rises and the next
// node's first chunk is laid out at the origin under the open map; play goes on when the player
// closes the map.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "world/biomes/BiomeListManager.h"
#include "world/blocks/BlockHost.h"
#include "world/blocks/IBlock.h"
#include "world/damage/BlastWave.h"

namespace delve::engine {
class Collider;
}

namespace delve {

class BiomeStrips;

class ChunkRunner : public Singleton<ChunkRunner>, public BlockHost {
public:
    static constexpr int ChunksPerBoss = 5;
    static constexpr int ChunksPerNode = 10;
    static constexpr float kChunkLength = 30.0f;

    ChunkRunner();
    ~ChunkRunner() override;
    // A released hub is no longer the blocks' host and drops the hits still waiting: it may
    // live on until its scene's loader goes, while the blocks of the next scene or a test come.
    void Release() override;

    rx::ReactiveProperty<int> AllBlockAmount{0};
    rx::Subject<bool> BlocksClearTriggered;
    rx::Subject<bool> MoveForward;
    rx::Subject<bool> BaseCampTrigger;
    rx::Subject<bool> TryBossAgainTriggered;
    rx::ReactiveProperty<int> BlocksInChunk{0};
    rx::ReactiveProperty<int> GoldBlocks{1};
    // The coins of one gold reward before the player's bonuses.
    rx::ReactiveProperty<BigDouble> GoldBlockReward;
    rx::ReactiveProperty<BigDouble> ChunkMaxHealth{BigDouble(1.0)};
    rx::ReactiveProperty<BigDouble> CurrentChunkHealth{BigDouble(1.0)};
    // True while the chunk on the playfield is the player's custom level.
    rx::ReactiveProperty<bool> CustomLevel{false};
    rx::Subject<bool> ChapterCompleted;
    rx::Subject<BlastWave> BlastWaveTriggered;
    // The live boss block, or nullptr; it counts in AllBlockAmount while registered.
    rx::ReactiveProperty<IBlock*> BossBlock{nullptr};
    // False until the first clear of the scene, then true again at every clear.
    rx::ReadOnlyReactiveProperty<bool> ShowNotification;
    // AllBlockAmount without the boss block: read at each change of AllBlockAmount, one fewer
    // while a boss block is registered (a boss registers after its count is raised, and
    // unregisters after it is lowered), never below 0.
    rx::ReadOnlyReactiveProperty<int> BlocksAmount;
    // The chunk's health left as a share of its full health.
    rx::ReadOnlyReactiveProperty<float> ChunkProgress;
    // "current / max" of the chunk's health in the short number form, for the heads-up display.
    rx::ReadOnlyReactiveProperty<std::string> ChunkHealthText;
    // The multiple of a biome's block reward that one gold block pays while the gold finger runs.
    static constexpr double kGoldFingerReward = 13.5;
    // The blast wave of an exploding TNT cube, as heavy as a dynamite's.
    static constexpr float kTntCubeBlastWeight = 5.0f;

    [[nodiscard]] static bool IsNextChunkBoss(int chunk) { return chunk % ChunksPerBoss == 4; }
    [[nodiscard]] static bool IsLastChunkForNode(int chunk) { return chunk % ChunksPerNode == 9; }
    [[nodiscard]] static bool IsLastChunkForBiome(int chunk) { return IsLastChunkForNode(chunk); }
    // The lifetime chunk takes no part: every node's end goes to the map.
    [[nodiscard]] static bool ShouldGoToMap(int chunk, int lifetimeChunk) {
        static_cast<void>(lifetimeChunk);
        return IsLastChunkForNode(chunk);
    }
    [[nodiscard]] static std::string GetChunkTemplatePath(int chunk);
    // The gold rewards one gold block pays with its splits: 1, 9 or 73 by its edge.
    [[nodiscard]] static int GoldUnits(int size);

    // Leaves the base camp; ignored while blocks or a boss are live.
    void StartAdventure();
    // The boss screen's request to fight an owed boss again; ignored unless a boss is owed, blocks
    // are left to dissolve and no boss stands.
    void TryBossAgain();
    void SpawnBaseCamp();
    void SpawnChunkIncrease();
    void SpawnGameLoaded();
    // The boss arena of the current chunk, 30 units ahead; the chunk number stays.
    void SpawnBoss();
    // Another layout of the current chunk while a boss is owed; the retry number rises.
    void SpawnChunkRetry();
    // Dissolves the blocks left and spawns the boss arena again.
    void SpawnBossRetry();

    // Empties the playfield: every block and every scenery strip.
    void ResetChunks();

    // The strip of biomes the prestige lays behind the camera at pos, one strip per frame; a
    // routine for the scene's root. The strips stay until the playfield is reset.
    engine::Routine GeneratePrestigeChunks(engine::Vector3 pos, int chunk, int biomeIndex);

    // The chunk numbers whose scenery strip came from the tournament strips (the sound routing
    // prunes the passed ones).
    // Whether a tournament runs on this device, which brings the tournament strips; the
    // tournament runner of the scene sets it and clears it (empty: no tournament) when it goes.
    void SetTournamentActiveSource(std::function<bool()> source) {
        m_tournamentActive = std::move(source);
    }
    [[nodiscard]] rx::ReactiveProperty<std::vector<int>>& TournamentChunk();
    // The scenery strips around the camera; nullptr while the scene has no biome list.
    [[nodiscard]] BiomeStrips* Biomes() const { return m_biomes.get(); }

    // Where the chunk on the playfield stands.
    [[nodiscard]] const engine::Vector3& ChunkOrigin() const { return m_chunkOrigin; }
    [[nodiscard]] const std::vector<BlockController*>& Blocks() const { return m_listBlocks; }

    // Wires the chunk loop and starts at the base camp or at the saved chunk.
    void PostInit();

    void RegisterBossBlock(IBlock& boss);
    void UnregisterBossBlock(IBlock& boss);

    // Damage from outside the taps. An area hit damages every block collider within areaSize of
    // pos with the full damage, one block per frame (the boss when none is there).
    void CauseAoeDamage(const BigDouble& damage, const engine::Vector3& pos, float areaSize);
    // Spread hits of damage / spread on random registered blocks (the boss's thirtieth when only
    // the boss stands).
    void CauseDamageToRandomBlocks(const BigDouble& damage, int spread);
    // The block nearest to pos takes damage and may overflow; half of it goes to the boss when
    // no block is left.
    void CauseDamageToClosestBlockOrBoss(const BigDouble& damage, const engine::Vector3& pos);
    // Excess damage of a broken block jumps to the closest block while the chunk allows it.
    void OverFlowExcessDamage(const BigDouble& damage, const engine::Vector3& pos, int ticksLeft);
    // One blast of the TNT skill: its damage in 128 x the TNT bonus hits, and a heavy wave.
    void CauseTntDamage(const BigDouble& damage);
    // The registered block nearest to pos. steps > 0 widens the search at most that many times;
    // steps = 0 widens it until a second collider is inside, at most to the playfield's size,
    // and then takes the nearest registered block: the search always ends.
    [[nodiscard]] BlockController* GetClosestBlock(const engine::Vector3& pos, int steps) const;

    // GetClosestBlock(point, 0) for several points within `spread` of the first one, asked in
    // a row while no block moves, appears or goes. The first point's query reaches further and
    // so lists every collider that the later points' searches can meet; those points measure
    // just these. A point farther out, or one asked after the scene's structure changed, is
    // answered by GetClosestBlock itself.
    class NearbySearch {
    public:
        NearbySearch(const ChunkRunner& chunks, float spread)
            : m_chunks(chunks), m_spread(spread) {}
        [[nodiscard]] BlockController* Closest(const engine::Vector3& pos);

    private:
        // A listed collider; a box that is not turned is measured here from its world box.
        struct Candidate {
            engine::Collider* collider = nullptr;
            bool unturned = false;
            engine::Vector3 center;
            engine::Vector3 half;
        };
        // The squared distance from p to the collider's closest point, as the physics' sphere
        // queries measure it.
        [[nodiscard]] static float SquaredDistance(const Candidate& c, const engine::Vector3& p);
        void List();
        // Whether no collider came or went since the first point (a component added, removed
        // or destroyed, or the world's count of colliders changed).
        [[nodiscard]] bool Unchanged() const;

        const ChunkRunner& m_chunks;
        float m_spread;
        bool m_started = false;
        bool m_wide = false;
        bool m_listed = false;
        engine::Vector3 m_first;
        std::uint64_t m_structure = 0;
        std::size_t m_worldColliders = 0;
        // The first point's wide query, in the physics world's order, and its distances.
        std::vector<engine::Collider*> m_colliders;
        std::vector<float> m_distances;
        std::vector<Candidate> m_candidates;
    };

    // BlockHost
    void RegisterBlock(BlockController& block) override;
    void UnregisterBlock(BlockController& block) override;
    void NotifyBlockDestroyed() override;
    void RemoveChunkHealth(const BigDouble& amount) override;
    // False while a prestige runs, while the villain's entrance pauses the boss fight and while
    // the map sequence is on.
    [[nodiscard]] bool CanBeHurt() const override;
    [[nodiscard]] BigDouble BiomeBlockHP() const override;
    TapDamage OnBlockTapped(BlockController& block) override;
    [[nodiscard]] bool GoldFingerActive() const override;
    [[nodiscard]] int LifetimePrestiges() const override;
    void BeginOverflow() override { overflowChunk = true; }
    void StaggerOverFlowDamage(const BigDouble& excess, const engine::Vector3& position,
                              int ticksLeft) override;
    // At most one hit sound and one break sound start per 0.05 s of game time; sooner ones are
    // dropped. The two kinds never hold each other back.
    void TryToPlayHitAudioClipForBlock(const std::string& clip) override;
    void TryToPlayDestroyAudioClipForBlock(const std::string& clip) override;
    // The sound timers advance by the game clock's ticks of a frame (100 ns each).
    void AdvanceSoundTimers(std::int64_t ticks);
    void CauseBlastWave(const engine::Vector3& pos, float weight) override;
    void PayBlockReward(BlockType type, const engine::Vector3& position) override;
    void SpawnTntCube(const engine::Vector3& position) override;
    // The live cube's blast: the dynamite damage on the blocks within reach, one per frame, and
    // a blast wave.
    void CauseTntCubeBlast(const engine::Vector3& position, float reach) override;
    [[nodiscard]] engine::GameObject* BlockContainer() const override;

private:
    void OnBlocksCleared();
    void OnBossSequenceClosed();
    // The world map between two nodes: the transition, the map, the next chunk under it.
    static engine::Routine MapSequenceRoutine(std::weak_ptr<ChunkRunner> self);
    void GenerateBossBlocks(const engine::Vector3& p);
    // Runs once when the camera is still: at once, or at its next stop (skipping the value it
    // has now when skipCurrent, as a move is about to start).
    void WhenCameraStill(std::function<void()> action, bool skipCurrent);
    // Lays out the current chunk at p; a layout with no block is cleared at once.
    void GenerateBlocks(const engine::Vector3& p);
    // A loaded custom level shows at every chunk c with c mod 5 = 2, or at once when asked for.
    [[nodiscard]] static bool ShowsCustomLevel(int chunk);
    void CalculateChunkHealth();
    // The chunk's health is reckoned once the camera has stopped on the new chunk (at once when
    // it stands still); a newer layout replaces a wait still pending. With skipCurrent the
    // camera's present state is passed over: it only starts moving on the move that follows.
    void CalculateChunkHealthWhenCameraStops(bool skipCurrent);
    // Brings the scenery strips in line with pos for the chunk now current.
    void UpdateBiomes(const engine::Vector3& pos, BiomeStart start, int chunkOffset);
    // The counts of a hand-made chunk: the row's block budget and the gold units on the field.
    void CalculateBlocksAndGoldBlocks();
    void SetBlockCounts(int blocksInChunk, int goldBlocks);
    void UpdateGoldBlockReward();
    // The reward's particle to its counter and, for coins and gems, its floating text.
    static void FlyReward(BlockType type, const engine::Vector3& position, const BigDouble& reward);
    [[nodiscard]] engine::Vector3 Here() const;
    void DamageNextInArea(std::vector<engine::Ref<BlockController>> blocks, std::size_t next,
                          BigDouble damage);
    void OnAutoMineHit();
    // Runs fn at the next frame unless the runner is released or destroyed first.
    template <class F>
    void NextFrame(F fn);
    [[nodiscard]] int HitsAround(const engine::Vector3& pos, float radius) const;
    // The live boss block's object, or nullptr.
    [[nodiscard]] const engine::GameObject* BossObject() const;
    // GetClosestBlock once m_searchColliders and m_searchDistances hold the colliders within
    // reach of pos and their squared distances: the radius the widening settles on, its hits and
    // the answer.
    [[nodiscard]] BlockController* SettleSearch(const engine::Vector3& pos, int steps,
                                                float reach) const;

    std::vector<BlockController*> m_listBlocks;
    engine::Vector3 m_chunkOrigin;
    // Whether overflow damage may jump to another block in this chunk.
    bool overflowChunk = false;
    bool m_countsSet = false;
    std::int64_t m_timeSinceLastHitSound = 0;
    std::int64_t m_timeSinceLastDestroySound = 0;
    BlockHost* m_previousHost = nullptr;
    std::unique_ptr<BiomeStrips> m_biomes;
    rx::ReactiveProperty<std::vector<int>> m_noTournamentChunks;
    std::function<bool()> m_tournamentActive;
    rx::SerialDisposable m_healthWait;
    rx::SerialDisposable m_tryBossAgainWait;
    SceneSubscriptions m_subscriptions;
    // Shared with the area hits and overflow hand-ons still waiting for their frame; false once
    // the runner is released or destroyed, which turns those waiting into no-ops. A flag rather
    // than a bag of handles: a waiting hit then costs nothing to schedule or to forget.
    std::shared_ptr<bool> m_routinesLive = std::make_shared<bool>(true);
    // The biome hit points of the chunk last asked about, while the biome table stays the one
    // loaded then (a reload makes a new table).
    struct BlockHPCache {
        bool Valid = false;
        int Chunk = 0;
        std::shared_ptr<const void> Rows;
        BigDouble HP;
    };
    mutable BlockHPCache m_blockHP;
    mutable std::array<engine::Collider*, 8> m_aoeBuffer{};
    // The closest-block search's colliders within its reach and their squared distances.
    mutable std::vector<engine::Collider*> m_searchColliders;
    mutable std::vector<float> m_searchDistances;
};

}  // namespace delve

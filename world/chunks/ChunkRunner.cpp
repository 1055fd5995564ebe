/*
 * Drives the run along a corridor of chunks: it lays out blocks or a boss arena, tracks what still
 * stands, and moves on when nothing is left. A clear signal picks the next step, which moves the
 * shared origin, lays biome strips, asks the camera forward and fills m_listBlocks; counts and
 * health are reckoned from that. Taps, companions, TNT and overflow reach blocks through area,
 * random and closest-block searches, with the boss as the target when these find no block. A block
 * must be unregistered before its destruction is notified, because the clear test reads the list.
 */
#include "world/chunks/ChunkRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/clock/TickerService.h"
#include "core/helpers/EntityPoolManager.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/numbers/BigString.h"
#include "core/registries/BindingManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/settings/GameSettings.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/boosters/GoldFingerRunner.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/skills/AutoMineRunner.h"
#include "economy/skills/TntRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/rx/FrameLoop.h"
#include "platform/rx/Pair.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventAction.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/enums/BoosterEnum.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "world/biomes/BiomeStrips.h"
#include "world/blocks/BlockController.h"
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossSuccessRunner.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraMoveRunner.h"
#include "world/chunks/ChunkGenerator.h"
#include "world/drops/BlockSwipeRunner.h"
#include "world/editor/ARService.h"
#include "world/events/DynamiteRunner.h"
#include "world/events/ZeVerezRunner.h"
#include "world/flyins/SlerpTarget.h"
#include "world/flyins/TextSlerpHelper.h"
#include "world/input/WorldLayers.h"
#include "world/map/MapNodeRunner.h"
#include "world/map/MapRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve {

namespace {

// The world runner's chunk wins while there is one; the saved record's MainChunk answers
// otherwise, so this also works without a world runner.
int CurrentChunkIndex() {
    if (const WorldRunner* world = WorldRunner::Instance()) return world->CurrentChunk().Index;
    return PlayerData::Instance().MainChunk.Value();
}

// The "biomes" row of the chunk on the playfield, or nullptr (no tables, a negative chunk).
const BiomeConfig* CurrentBiome() {
    // The world runner's row is returned as it stands, null included. The tables are asked only
    // when there is no world runner.
    if (const WorldRunner* world = WorldRunner::Instance()) return world->CurrentBiomeConfig.Value();
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    const int chunk = CurrentChunkIndex();
    return helpers != nullptr && chunk >= 0 ? &helpers->GetBiomeConfig(chunk) : nullptr;
}

}  // namespace

// Builds the derived values and the subscriptions that need nothing but this object. Hooks to
// other runners wait for PostInit.
ChunkRunner::ChunkRunner() {
    // The runner that was current until now is remembered, so that Release or the destructor can
    // put it back.
    m_previousHost = SetCurrent(this);
    // Made with the runner: the sound routing follows the strips' tournament chunks.
    if (const BindingManager* binding = BindingManager::Instance()) {
        // Without a biome list m_biomes stays null. Its users test for that: no strips are laid or
        // destroyed, and TournamentChunk hands out an empty stand-by property.
        if (const BiomeListManager* list = binding->BiomeList.Get()) {
            m_biomes = std::make_unique<BiomeStrips>(*list, binding->BiomeContainer.Get());
        }
    }
    // The custom level's markers: shown while it is on the playfield, then its finish.
    m_subscriptions.Add(CustomLevel.Pairwise().Subscribe([](const rx::Pair<bool>& change) {
        // Pairwise compares the old and the new value, so writing false over false, as a run of
        // generated chunks does, switches no marker.
        const BindingManager* binding = BindingManager::Instance();
        if (binding == nullptr) return;
        if (!change.Previous && change.Current) {
            if (engine::GameObject* node = binding->CustomLevelNode.Get()) node->SetActive(true);
        } else if (change.Previous && !change.Current) {
            if (engine::GameObject* node = binding->CustomLevelNode.Get()) node->SetActive(false);
            if (engine::GameObject* done = binding->CustomLevelFinishedNode.Get())
                done->SetActive(true);
        }
    }));
    // Starts false and turns true at the first clear. EveryValue matters because the later values
    // are all true as well: publishing changes alone would announce the first clear and no other.
    ShowNotification = BlocksClearTriggered.Select([](bool) { return true; })
                           .ToReadOnlyReactiveProperty(false, rx::PublishMode::EveryValue);
    m_subscriptions.Add(ShowNotification.AsDisposable());
    BlocksAmount = AllBlockAmount
                       .Select([this](int all) {
                           // The boss is part of AllBlockAmount but is not an ordinary block. The
                           // floor at 0 is needed when the boss falls last: UnregisterBossBlock
                           // lowers the count to 0 while BossBlock is still set, which would give
                           // -1 here.
                           return BossBlock.Value() == nullptr ? all : std::max(0, all - 1);
                       })
                       .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(BlocksAmount.AsDisposable());
    // The share of health left, reckoned again when either side changes: 50 of 200 gives 0.25.
    ChunkProgress = rx::CombineLatest(CurrentChunkHealth, ChunkMaxHealth,
                                      [](const BigDouble& current, const BigDouble& max) {
                                          return (current / max).ToFloat();
                                      })
                        .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(ChunkProgress.AsDisposable());
    ChunkHealthText = rx::CombineLatest(CurrentChunkHealth, ChunkMaxHealth,
                                        [](const BigDouble& current, const BigDouble& max) {
                                            return BigString::ToString(current, 2) + " / " +
                                                   BigString::ToString(max, 2);
                                        })
                          .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(ChunkHealthText.AsDisposable());
    // Subscribing delivers the held value at once, so UpdateGoldBlockReward already runs during
    // construction. m_countsSet keeps it from dividing by counts that no layout has set yet.
    m_subscriptions.Add(BlocksInChunk.Subscribe([this](int) { UpdateGoldBlockReward(); }));
    m_subscriptions.Add(GoldBlocks.Subscribe([this](int) { UpdateGoldBlockReward(); }));
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

// Takes back what could still call into the object: the camera wait, and the hits queued by
// NextFrame, which test the lowered flag.
ChunkRunner::~ChunkRunner() {
    m_healthWait.Dispose();
    *m_routinesLive = false;
    // The earlier host returns only if this runner is still the current one; a runner made later
    // keeps its place.
    if (Current() == this) SetCurrent(m_previousHost);
}

// Repeats the destructor's steps at the moment the singleton is given up, so queued hits stop
// then, even if somebody still holds the object.
void ChunkRunner::Release() {
    Singleton<ChunkRunner>::Release();
    *m_routinesLive = false;
    if (Current() == this) SetCurrent(m_previousHost);
}

rx::ReactiveProperty<std::vector<int>>& ChunkRunner::TournamentChunk() {
    return m_biomes ? m_biomes->TournamentChunk : m_noTournamentChunks;
}

// The strips are laid for the current chunk number plus chunkOffset. SpawnChunkIncrease passes 1
// because it calls this before the number goes up; the other callers pass 0.
void ChunkRunner::UpdateBiomes(const engine::Vector3& pos, BiomeStart start, int chunkOffset) {
    if (!m_biomes) return;
    const int chunk = CurrentChunkIndex();
    const BiomeConfig* biome = CurrentBiome();
    // With no biome row the strips fall back to biome 0.
    const int biomeIndex = biome != nullptr ? biome->BiomeIndex : 0;
    // m_tournamentActive is a callback that may not be set; unset counts as no tournament.
    const bool tournamentActive = m_tournamentActive && m_tournamentActive();
    m_biomes->UpdateBiomes(pos, start, chunkOffset, chunk, biomeIndex, tournamentActive);
}

// Chunk 7 gives "Chunks/Chunk7". A number without such a resource is no error: GenerateBlocks goes
// on to its next source.
std::string ChunkRunner::GetChunkTemplatePath(int chunk) {
    return "Chunks/Chunk" + std::to_string(chunk);
}

// The spot on the ground under the camera, from which a fresh corridor is started. Without a
// camera the last chunk origin serves.
engine::Vector3 ChunkRunner::Here() const {
    if (const BindingManager* binding = BindingManager::Instance()) {
        if (const CameraController* camera = binding->CameraCtrl.Get()) {
            engine::Vector3 p = camera->gameObject().transform().position();
            // Chunk origins lie on the ground, so the camera's height must not reach them.
            p.y = 0.0f;
            return p;
        }
    }
    return m_chunkOrigin;
}

engine::GameObject* ChunkRunner::BlockContainer() const {
    if (const BindingManager* binding = BindingManager::Instance())
        return binding->BlockContainer.Get();
    return nullptr;
}

// Hooks this runner to the others and then opens the playfield. Each runner is looked up once
// here, so one that does not exist yet at this call stays unconnected. The order of the
// subscriptions counts, as handlers of the same signal run in the order they were added.
void ChunkRunner::PostInit() {
    // A prestige empties the playfield (a boss arena with its boss too) and shows the base camp.
    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        m_subscriptions.Add(
            prestige->PrestigeTriggered
                .Where([](PrestigeOrder phase) { return phase == PrestigeOrder::PrestigePost; })
                .Subscribe([this](PrestigeOrder) {
                    // Emptying comes first: SpawnBaseCamp lays new strips, and ResetChunks
                    // destroys all strips it finds.
                    ResetChunks();
                    SpawnBaseCamp();
                }));
    }
    m_subscriptions.Add(BlocksClearTriggered.Subscribe([this](bool) { OnBlocksCleared(); }));
    if (BossSuccessRunner* success = BossSuccessRunner::Instance()) {
        m_subscriptions.Add(
            success->SequenceClosed.Subscribe([this](bool) { OnBossSequenceClosed(); }));
    }
    // Skip(1) in the first subscription drops the result held at this moment, so a loss from
    // before cannot start a retry layout.
    if (BossBattleRunner* boss = BossBattleRunner::Instance()) {
        // A lost fight is followed, 3 s later, by a retry layout while the boss stays owed.
        m_subscriptions.Add(boss->BossBattleResult.Skip(1)
                                .Where([](bool won) { return !won; })
                                .Delay(3.0)
                                .Subscribe([this](bool) {
                                    // Asked after the 3 s delay, not before it, since the flag may
                                    // have changed while waiting.
                                    if (PlayerData::Instance().BossFailedLastTime.Value())
                                        SpawnChunkRetry();
                                }));
        // The health bar shows the boss while the fight is on, and nothing once it ends.
        m_subscriptions.Add(rx::CombineLatest(boss->BossBattleActive, boss->BossCurrentHP,
                                              [](bool active, const BigDouble&) { return active; })
                                .Where([](bool active) { return active; })
                                .Subscribe([this](bool) {
                                    // Runs again at each change of the boss's health during the
                                    // fight, because the combination emits for either of its
                                    // sources.
                                    const BossBattleRunner* runner = BossBattleRunner::Instance();
                                    if (runner == nullptr) return;
                                    ChunkMaxHealth.Value(runner->BossFullHP.Value());
                                    CurrentChunkHealth.Value(runner->BossCurrentHP.Value());
                                }));
        // Reacts to the step from true to false. Acting on a plain false would also empty the bar
        // of an ordinary chunk at the moment of subscribing.
        m_subscriptions.Add(
            boss->BossBattleActive.Pairwise()
                .Where([](const rx::Pair<bool>& p) { return p.Previous && !p.Current; })
                .Subscribe(
                    [this](const rx::Pair<bool>&) { CurrentChunkHealth.Value(BigDouble()); }));
    }
    // After the next chunk's layout: the bar stays empty until its health is reckoned.
    m_subscriptions.Add(
        BlocksClearTriggered.Subscribe([this](bool) { CurrentChunkHealth.Value(BigDouble()); }));
    m_subscriptions.Add(TryBossAgainTriggered.Subscribe([this](bool) {
        // A newer request replaces one still waiting for the camera.
        m_tryBossAgainWait.Set(rx::Disposable());
        WhenCameraStill(
            [this] {
                // Tested when the camera comes to rest, because a boss level may have begun during
                // the wait and a second arena must not be laid over it.
                const BossBattleRunner* boss = BossBattleRunner::Instance();
                if (boss == nullptr || !boss->BossLevelActive.Value()) SpawnBossRetry();
            },
            false);
    }));
    m_subscriptions.Add(TickerService::MasterTicksFast().Subscribe(
        [this](std::int64_t ticks) { AdvanceSoundTimers(ticks); }));
    if (const AutoMineRunner* autoMine = AutoMineRunner::Instance()) {
        m_subscriptions.Add(
            autoMine->DamageTriggered().Subscribe([this](bool) { OnAutoMineHit(); }));
    }
    // Beyond chunk 0 the run resumes with its blocks laid out under the camera. At chunk 0 the
    // base camp stands without blocks until StartAdventure leads on.
    if (CurrentChunkIndex() != 0) {
        SpawnGameLoaded();
    } else {
        SpawnBaseCamp();
    }
    // A first start opens on the world map, which the player closes to set off (a record that
    // stands beyond chunk 0 has started, whatever its lifetime chunk says).
    const PlayerData& data = PlayerData::Instance();
    if (data.LifetimeChunk.Value() == 0 && CurrentChunkIndex() == 0 &&
        GameSettings::Instance().IntroSequenceOn) {
        if (const BindingManager* binding = BindingManager::Instance()) {
            if (engine::GameObject* map = binding->MapPanel.Get()) map->SetActive(true);
        }
    }
    // The TNT skill's explosions go out over the chunk's blocks.
    if (TntRunner* tnt = TntRunner::Instance()) {
        m_subscriptions.Add(
            tnt->TntTriggered.Subscribe([this](const BigDouble& damage) { CauseTntDamage(damage); }));
    }
    // The gold reward follows the gold finger; when it ends the finger's reward stays on until
    // the next chunk, so the blocks it turned to gold pay it too.
    if (GoldFingerRunner* finger = GoldFingerRunner::Instance()) {
        m_subscriptions.Add(
            finger->GoldFingerActive.Subscribe([this](bool) { UpdateGoldBlockReward(); }));
        // Must stay after the subscription above. When the finger ends, that one first writes the
        // ordinary reward and this one then replaces it with the finger's; the other way round the
        // finger's reward would be lost at once.
        m_subscriptions.Add(
            finger->GoldFingerActive.Pairwise()
                .Where([](const rx::Pair<bool>& p) { return p.Previous && !p.Current; })
                .Subscribe([this](const rx::Pair<bool>&) {
                    if (const BiomeConfig* biome = CurrentBiome())
                        GoldBlockReward.SetValueAndForceNotify(biome->BlockReward *
                                                              BigDouble(kGoldFingerReward));
                }));
    }
    // The reward depends on the biome row, so a new row needs a new reckoning even when the block
    // counts stay the same.
    if (WorldRunner* world = WorldRunner::Instance()) {
        m_subscriptions.Add(world->CurrentBiomeConfig.Subscribe(
            [this](const BiomeConfig*) { UpdateGoldBlockReward(); }));
    }
}

// Chooses what follows a cleared field. The chunk number is still that of the cleared chunk. An
// ordinary next chunk raises it; a boss arena and the retry layout that stands in for it while a
// lost boss is owed both leave it as it is.
void ChunkRunner::OnBlocksCleared() {
    const int chunk = CurrentChunkIndex();
    if (!IsNextChunkBoss(chunk)) {
        SpawnChunkIncrease();
    } else if (PlayerData::Instance().BossFailedLastTime.Value()) {
        SpawnChunkRetry();
    } else {
        SpawnBoss();
    }
}

// After the boss sequence the run either steps straight into the next chunk or passes over the
// world map first. Both ways raise the chunk number, the second one inside the routine.
void ChunkRunner::OnBossSequenceClosed() {
    if (!ShouldGoToMap(CurrentChunkIndex(), PlayerData::Instance().LifetimeChunk.Value())) {
        SpawnChunkIncrease();
        return;
    }
    SceneLoader* loader = SceneLoader::Instance();
    if (loader == nullptr) {
        io::Log::Warning("The map sequence needs the scene's loader: the corridor goes straight on");
        SpawnChunkIncrease();
        return;
    }
    // The loader runs the routine, which gets a weak pointer: a pending map sequence does not keep
    // this runner alive.
    loader->StartRoutine(MapSequenceRoutine(weak_from_this()));
}

// Empties the playfield behind the map, raises the chunk number, animates the two nodes and lays
// out the new chunk. The runner is locked anew after each wait and let go before the next, and the
// routine ends quietly if the runner has gone.
engine::Routine ChunkRunner::MapSequenceRoutine(std::weak_ptr<ChunkRunner> weak) {
    if (EnableObjectsRunner* flags = EnableObjectsRunner::Instance())
        flags->MapCloseButton.Value(false);
    if (WorldRunner* world = WorldRunner::Instance()) world->StartTransition();
    co_await engine::WaitForSeconds(1.5f);
    // Declared outside the locked block because both node numbers are needed again after the
    // second wait.
    int completed = 0;
    int current = 0;
    if (const std::shared_ptr<ChunkRunner> self = weak.lock()) {
        WorldRunner* world = WorldRunner::Instance();
        if (world != nullptr) world->GoToMap();
        self->ResetChunks();
        // Taken before IncreaseChunk, while current is taken after it. When the step crosses into
        // another node the two differ, which gives the node to mark as completed and the one to
        // travel to.
        completed = CurrentChunkIndex() / ChunksPerNode;
        if (world != nullptr) world->IncreaseChunk();
        current = CurrentChunkIndex() / ChunksPerNode;
        self->ChapterCompleted.OnNext(true);
    } else {
        co_return;
    }
    co_await engine::WaitForSeconds(0.5f);
    const std::shared_ptr<ChunkRunner> self = weak.lock();
    if (!self) co_return;
    if (MapRunner* map = MapRunner::Instance()) {
        if (MapNodeRunner* done = map->GetOrCreateMapNodeRunner(completed)) done->AnimateCompleted();
        if (MapNodeRunner* next = map->GetOrCreateMapNodeRunner(current)) next->AnimateTravel();
    }
    // The field was emptied above, so this lays the chunk anew at the camera's place and moves
    // neither the origin ahead nor the camera forward.
    self->SpawnGameLoaded();
}

// Runs action once, when the camera reports that it is not moving. With skipCurrent false a camera
// already at rest counts, and action then runs before this returns; with true the held state is
// ignored and a later report is awaited. Without a camera runner action runs at once.
void ChunkRunner::WhenCameraStill(std::function<void()> action, bool skipCurrent) {
    CameraMoveRunner* camera = CameraMoveRunner::Instance();
    if (camera == nullptr) {
        action();
        return;
    }
    const rx::Observable<bool> moving =
        skipCurrent ? camera->IsCameraMoving.Skip(1) : camera->IsCameraMoving.AsObservable();
    m_tryBossAgainWait.Set(moving.Where([](bool m) { return !m; })
                               .Take(1)
                               .Subscribe([action = std::move(action)](bool) { action(); }));
}

// Does nothing while blocks or a boss stand, so a repeated call cannot skip a chunk.
void ChunkRunner::StartAdventure() {
    if (!m_listBlocks.empty() || BossBlock.Value() != nullptr) return;
    SpawnChunkIncrease();
}

// Needs a boss that is still owed, blocks on the field and no boss among them. It raises a signal
// instead of spawning, because the subscriber in PostInit first waits for the camera.
void ChunkRunner::TryBossAgain() {
    if (!PlayerData::Instance().BossFailedLastTime.Value()) return;
    if (AllBlockAmount.Value() <= 0 || BossBlock.Value() != nullptr) return;
    TryBossAgainTriggered.OnNext(true);
}

// Lays the arena one chunk length further on. The chunk number does not change, so the arena
// belongs to the chunk just cleared.
void ChunkRunner::SpawnBoss() {
    m_chunkOrigin = m_chunkOrigin + engine::Vector3(0.0f, 0.0f, kChunkLength);
    GenerateBossBlocks(m_chunkOrigin);
    UpdateBiomes(m_chunkOrigin, BiomeStart::Normal, 0);
    MoveForward.OnNext(true);
}

// Lays another version of the current chunk one length further on, without raising the chunk
// number.
void ChunkRunner::SpawnChunkRetry() {
    m_chunkOrigin = m_chunkOrigin + engine::Vector3(0.0f, 0.0f, kChunkLength);
    UpdateBiomes(m_chunkOrigin, BiomeStart::Normal, 0);
    MoveForward.OnNext(true);
    PlayerData& data = PlayerData::Instance();
    // The retry count is part of the generator's seed, so raising it gives the same chunk a
    // different layout. It has to happen before GenerateBlocks reads it. The saturating sum stays
    // at the largest int instead of overflowing.
    data.RetryLevelNumber.Value(engine::SaturatingAdd(data.RetryLevelNumber.Value(), 1));
    GenerateBlocks(m_chunkOrigin);
}

void ChunkRunner::SpawnBossRetry() {
    // A copy is walked because a dissolving block can leave m_listBlocks through UnregisterBlock,
    // which would upset a loop over the list itself.
    const std::vector<BlockController*> left = m_listBlocks;
    for (BlockController* block : left) block->DisolveBlock();
    SpawnBoss();
}

void ChunkRunner::GenerateBossBlocks(const engine::Vector3& p) {
    CustomLevel.Value(false);
    const int chunk = CurrentChunkIndex();
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    const auto& maps = Economies::Instance().ChunkMaps();
    const auto mapIndex = static_cast<std::size_t>(ChunkGenerator::ChunkMapIndex(chunk, true));
    if (helpers == nullptr || !maps || mapIndex >= maps->size()) {
        io::Log::Error("The boss arena of chunk " + std::to_string(chunk) +
                       " has no tables to be laid out from");
        return;
    }
    // The prestige and retry counts read here feed the seed, so the same attempt gets the same
    // arena. The villain's battle flag decides who stands in the boss's place.
    const PlayerData& data = PlayerData::Instance();
    const ZeVerezRunner* villain = ZeVerezRunner::Instance();
    const ChunkLayout layout = ChunkGenerator::GenerateFromConfig(
        helpers->GetChunkGeneratingConfig(chunk, true), (*maps)[mapIndex], p, chunk,
        data.LifetimePrestiges.Value(), data.RetryLevelNumber.Value(), BlockContainer(), true,
        villain != nullptr && villain->ZeVerezBattle.Value());
    SetBlockCounts(layout.BlocksInChunk, layout.GoldBlocks);
    // Reckoned at once, with no wait for the camera. m_listBlocks does not hold the boss, so this
    // is the health of the other blocks; the boss's own health takes over the bar while the fight
    // is active.
    CalculateChunkHealth();
    if (BossBlock.Value() == nullptr) {
        // Without a boss the arena could never end: its blocks go and the corridor goes on.
        io::Log::Error("The boss arena of chunk " + std::to_string(chunk) + " has no boss");
        const std::vector<BlockController*> left = m_listBlocks;
        for (BlockController* block : left) block->DisolveBlock();
        SpawnChunkIncrease();
    }
}

// Damage is held off while a prestige sequence runs, the boss battle is paused or the map sequence
// is on. A runner that does not exist holds nothing off.
bool ChunkRunner::CanBeHurt() const {
    if (const PrestigeRunner* prestige = PrestigeRunner::Instance();
        prestige != nullptr && !prestige->SequenceDone.Value())
        return false;
    if (const BossBattleRunner* boss = BossBattleRunner::Instance();
        boss != nullptr && boss->BossBattlePaused.Value())
        return false;
    if (const WorldRunner* world = WorldRunner::Instance();
        world != nullptr && world->MapSequence.Value())
        return false;
    return true;
}

bool ChunkRunner::GoldFingerActive() const {
    const GoldFingerRunner* finger = GoldFingerRunner::Instance();
    return finger != nullptr && finger->GoldFingerActive.Value();
}

// Starts a corridor under the camera with strips alone. The origin set here is what the first
// SpawnChunkIncrease steps forward from, and that call also takes the camp signal back to false.
void ChunkRunner::SpawnBaseCamp() {
    m_chunkOrigin = Here();
    UpdateBiomes(m_chunkOrigin, BiomeStart::BaseCamp, 0);
    BaseCampTrigger.OnNext(true);
}

// Lays the current chunk, number unchanged, under the camera. Used when a saved run opens and when
// the map sequence ends.
void ChunkRunner::SpawnGameLoaded() {
    m_chunkOrigin = Here();
    UpdateBiomes(m_chunkOrigin, BiomeStart::StartNode, 0);
    GenerateBlocks(m_chunkOrigin);
}

// The one step that raises the chunk number within the corridor. The order matters: leaving chunk
// 6, the strips are asked for with chunk 6 and offset 1, then the number goes up, and then
// GenerateBlocks reads the new number.
void ChunkRunner::SpawnChunkIncrease() {
    m_chunkOrigin = m_chunkOrigin + engine::Vector3(0.0f, 0.0f, kChunkLength);
    UpdateBiomes(m_chunkOrigin, BiomeStart::Normal, 1);
    MoveForward.OnNext(true);
    if (WorldRunner* world = WorldRunner::Instance()) {
        world->IncreaseChunk();
    } else {
        // The corridor still moves on, but GenerateBlocks then lays out the same chunk number
        // again.
        io::Log::Error("The chunk hub moves on without the world runner: the chunk stays");
    }
    GenerateBlocks(m_chunkOrigin);
    BaseCampTrigger.OnNext(false);
}

// Needs a loaded level. Given one, it is shown on chunks that leave remainder 2 when divided by
// ChunksPerBoss, and on any other chunk when ShowCustomLevel asks for it.
bool ChunkRunner::ShowsCustomLevel(int chunk) {
    const ARService& custom = ARService::Instance();
    if (custom.ARLevelObject() == nullptr) return false;
    return chunk % ChunksPerBoss == 2 || custom.ShowCustomLevel.Value();
}

// Tries three sources in turn: a hand-made template, the player's level, the generator. laidOut
// marks the first that succeeds, and each source sets the block counts that the gold reward needs.
// Blocks are expected in m_listBlocks by the time the layout call returns.
void ChunkRunner::GenerateBlocks(const engine::Vector3& p) {
    const int chunk = CurrentChunkIndex();
    const PlayerData& data = PlayerData::Instance();
    engine::GameObject* container = BlockContainer();
    int made = 0;
    bool laidOut = false;
    // Templates serve chunks below 20 before the first prestige: chunk 19 looks for one, chunk 20
    // does not. A missing template leaves laidOut false and the next source is tried.
    if (chunk < 20 && data.LifetimePrestiges.Value() <= 0) {
        if (engine::GameObject* chunkTemplate =
                SceneObjectExtensions::InstantiateFromResources(GetChunkTemplatePath(chunk))) {
            chunkTemplate->transform().SetPosition(p);
            made = ChunkGenerator::GenerateFromPlaceholders(*chunkTemplate, container);
            // Removed within this call, not at the end of the frame, so the placeholders do not
            // stand among the blocks made from them.
            engine::Object::DestroyImmediate(*chunkTemplate);
            laidOut = true;
            // Weighs the registered blocks, so it has to come after the placeholders have been
            // turned into blocks.
            CalculateBlocksAndGoldBlocks();
        }
    }
    if (!laidOut && ShowsCustomLevel(chunk)) {
        ARService& custom = ARService::Instance();
        ChunkLayout counts;
        // The call reports success but not how many blocks it made; the growth of the list tells
        // that.
        const std::size_t before = m_listBlocks.size();
        // A level that fails its check is logged and the chunk is generated instead.
        if (ChunkGenerator::GenerateFromCustomLevel(*custom.ARLevelObject(), p, container,
                                                    counts)) {
            laidOut = true;
            made = static_cast<int>(m_listBlocks.size() - before);
            CustomLevel.Value(true);
            SetBlockCounts(counts.BlocksInChunk, counts.GoldBlocks);
        }
        // Taken back whether or not the level passed its check, so one request is spent on one
        // chunk.
        custom.ShowCustomLevel.Value(false);
    }
    if (!laidOut) {
        CustomLevel.Value(false);
        const EconomyHelpers* helpers = EconomyHelpers::Instance();
        if (helpers == nullptr) {
            io::Log::Error("Chunk " + std::to_string(chunk) + " has no tables to be laid out from");
        } else {
            const auto& maps = Economies::Instance().ChunkMaps();
            const auto mapIndex =
                static_cast<std::size_t>(ChunkGenerator::ChunkMapIndex(chunk, false));
            if (maps && mapIndex < maps->size()) {
                const ChunkLayout layout = ChunkGenerator::GenerateFromConfig(
                    helpers->GetChunkGeneratingConfig(chunk, false), (*maps)[mapIndex], p, chunk,
                    data.LifetimePrestiges.Value(), data.RetryLevelNumber.Value(), container, false,
                    false);
                made = static_cast<int>(layout.Blocks.size());
                SetBlockCounts(layout.BlocksInChunk, layout.GoldBlocks);
            } else {
                io::Log::Error("Chunk " + std::to_string(chunk) + " has no chunk map");
            }
        }
    }
    // A layout that made no block would leave the run waiting for a clear that never comes.
    if (made == 0 || m_listBlocks.empty()) {
        // A wait left from the previous layout would otherwise write its health later. The signal
        // below runs OnBlocksCleared before it returns, so the next layout starts inside this call
        // and nothing more may be done here.
        m_healthWait.Set(rx::Disposable());
        CalculateChunkHealth();
        BlocksClearTriggered.OnNext(true);
        return;
    }
    // A camera already at rest is accepted, so a layout that moves no camera, such as a loaded
    // game, gets its health at once.
    CalculateChunkHealthWhenCameraStops(false);
}

// Puts off the health reckoning until the camera rests. Each call replaces the wait before it, and
// First ends the wait after one match, so a layout is reckoned once. Without a camera runner the
// health is set immediately.
void ChunkRunner::CalculateChunkHealthWhenCameraStops(bool skipCurrent) {
    CameraMoveRunner* camera = CameraMoveRunner::Instance();
    if (camera == nullptr) {
        m_healthWait.Set(rx::Disposable());
        CalculateChunkHealth();
        return;
    }
    rx::Observable<bool> moving = camera->IsCameraMoving;
    if (skipCurrent) moving = moving.Skip(1);
    // Cleared first: the wait may end at once, inside the subscription.
    m_healthWait.Set(rx::Disposable());
    m_healthWait.Set(moving.First([](bool isMoving) { return !isMoving; }).Subscribe([this](bool) {
        CalculateChunkHealth();
    }));
}

// Adds up the hit points of the registered blocks and fills the bar with the sum. An empty list
// gives 0 for both values.
void ChunkRunner::CalculateChunkHealth() {
    BigDouble total;
    for (const BlockController* block : m_listBlocks) total = total + block->AllBlocksHitPoints;
    // Progress and health text listen to both values, so between these two writes they briefly
    // pair the new maximum with the old health.
    ChunkMaxHealth.Value(total);
    CurrentChunkHealth.Value(total);
}

// Weighs a gold block by its edge length: one 4-block and two 1-blocks come to 73 + 1 + 1 = 75
// units. Other sizes add nothing.
int ChunkRunner::GoldUnits(int size) {
    switch (size) {
        case 1:
            return 1;
        case 2:
            return 9;
        case 4:
            return 73;
        default:
            return 0;
    }
}

// m_countsSet goes first because both writes run UpdateGoldBlockReward on the spot. Notifying is
// forced so that a chunk with the same counts as the last one still gets a fresh reward, which
// also ends one left over from the gold finger. The first write reckons with the old gold count;
// the second puts that right.
void ChunkRunner::SetBlockCounts(int blocksInChunk, int goldBlocks) {
    m_countsSet = true;
    BlocksInChunk.SetValueAndForceNotify(blocksInChunk);
    GoldBlocks.SetValueAndForceNotify(goldBlocks);
}

// Counts for a hand-made chunk. The block total is the MaxBlocks of the chunk's table row, not the
// number of blocks placed; only the gold is taken from what stands on the field.
void ChunkRunner::CalculateBlocksAndGoldBlocks() {
    int budget = 0;
    if (const EconomyHelpers* helpers = EconomyHelpers::Instance())
        budget = helpers->GetChunkGeneratingConfig(CurrentChunkIndex(), false).MaxBlocks;
    int gold = 0;
    for (const BlockController* block : m_listBlocks)
        if (block->Type == BlockType::Gold) gold += GoldUnits(block->ApproximateSize());
    SetBlockCounts(budget, gold);
}

// Spreads the chunk's whole reward over its gold units. With 200 blocks, a block reward of 5 and
// 20 gold units it is 200 * 5 / 20 = 50, so less gold pays more apiece.
void ChunkRunner::UpdateGoldBlockReward() {
    const BiomeConfig* biome = CurrentBiome();
    if (biome == nullptr) return;
    // The finger's flat reward comes before the test of the counts, because it needs the biome row
    // alone.
    if (GoldFingerActive()) {
        GoldBlockReward.Value(biome->BlockReward * BigDouble(kGoldFingerReward));
        return;
    }
    // Until a chunk is laid out there is no reward to reckon.
    if (!m_countsSet) return;
    // GoldBlocks 0 gives infinity: there is then no gold block to pay it.
    GoldBlockReward.Value(BigDouble(static_cast<double>(BlocksInChunk.Value())) *
                          biome->BlockReward / BigDouble(static_cast<double>(GoldBlocks.Value())));
}

// Pays for one broken block and counts it. Gold pays coins and diamond pays gems; other kinds pay
// nothing here but are still flown and counted. Without a wallet none of this happens.
void ChunkRunner::PayBlockReward(BlockType type, const engine::Vector3& position) {
    FundRunner* wallet = FundRunner::Instance();
    if (wallet == nullptr) return;
    BigDouble shown;
    if (type == BlockType::Gold) {
        BigDouble reward =
            GoldBlockReward.Value() * CumulativeBonusRunner::Current(BonusTypeEnum::MaterialDrop);
        // The drop bonus and the booster multiply: a reward of 50 with bonus 2 and booster 3 pays
        // 300. An effects list too short to hold the booster leaves the reward as it is.
        const auto& effects = PlayerData::Instance().BoostersEffect;
        const auto booster = static_cast<std::size_t>(BoosterEnum::GoldMultiplier);
        if (booster < effects.size())
            reward = reward * BigDouble(static_cast<double>(effects[booster].Value()));
        wallet->AddCoins(reward);
        shown = reward;
    } else if (type == BlockType::Diamond) {
        const int gems = GameSettings::Instance().GemBlockReward;
        wallet->AddGems(gems, "blockReward", "blocks");
        shown = BigDouble(static_cast<double>(gems));
    }
    FlyReward(type, position, shown);
    wallet->CountBlockDestroy(static_cast<int>(type));
}

// Display alone: the payment is already made, so the early returns lose the player nothing. Kinds
// without a target in the switch show nothing.
void ChunkRunner::FlyReward(BlockType type, const engine::Vector3& position,
                            const BigDouble& reward) {
    const BindingManager* binding = BindingManager::Instance();
    if (binding == nullptr || !EnableObjectsRunner::GameViewShown()) return;
    engine::Ref<SlerpTarget> target;
    switch (type) {
        case BlockType::Grass:
            target = binding->GrassTarget;
            break;
        case BlockType::Dirt:
            target = binding->DirtTarget;
            break;
        case BlockType::Wood:
            target = binding->WoodTarget;
            break;
        case BlockType::Stone:
            target = binding->StoneTarget;
            break;
        case BlockType::Metal:
            target = binding->MetalTarget;
            break;
        case BlockType::Gold:
            target = binding->CoinsTarget;
            break;
        case BlockType::Diamond:
            target = binding->UIGemsTarget;
            break;
        default:
            return;
    }
    // An unset target skips the flying icon, while the amount for gold and diamond is still shown.
    if (SlerpTarget* to = target.Get()) to->SlerpFromWorld(position);
    if (type == BlockType::Gold || type == BlockType::Diamond)
        TextSlerpHelper::SlerpTextBigText(reward, position);
}

namespace {

// 0.05 s in 100-ns ticks.
constexpr std::int64_t kSoundInterval = 500'000;

// Lets a clip through when more than 0.05 s has passed since the last one on this timer. A clip
// that comes sooner is dropped, not kept for later, so many blocks hit together do not pile up
// sounds. Exactly 500,000 ticks is still too soon.
void TryToPlay(std::int64_t& timer, const std::string& clip) {
    if (timer <= kSoundInterval) return;
    AudioController::QueueEvent(AudioEvent(clip, AUDIOEVENTACTION::Play));
    timer = 0;
}

}  // namespace

// The sums saturate because a long silence would otherwise overflow the counters, and a negative
// value would keep the sounds from playing.
void ChunkRunner::AdvanceSoundTimers(std::int64_t ticks) {
    m_timeSinceLastHitSound = engine::SaturatingAdd(m_timeSinceLastHitSound, ticks);
    m_timeSinceLastDestroySound = engine::SaturatingAdd(m_timeSinceLastDestroySound, ticks);
}

// Hits and breaks run on separate timers, so a burst of hits cannot swallow the sound of a block
// breaking. Each timer is shared by all clips of its kind.
void ChunkRunner::TryToPlayHitAudioClipForBlock(const std::string& clip) {
    TryToPlay(m_timeSinceLastHitSound, clip);
}

void ChunkRunner::TryToPlayDestroyAudioClipForBlock(const std::string& clip) {
    TryToPlay(m_timeSinceLastDestroySound, clip);
}

// Empties the playfield without laying anything new; the caller has to follow with a spawn.
void ChunkRunner::ResetChunks() {
    // A health wait still open would refill the bar for blocks that are gone.
    m_healthWait.Set(rx::Disposable());
    CurrentChunkHealth.SetValueAndForceNotify(BigDouble());
    if (m_biomes) m_biomes->DestroyAll();
    if (engine::GameObject* container = BlockContainer()) {
        // Blocks are pooled, so they are switched off and not destroyed. Walking backwards keeps
        // the remaining indices right if a child leaves the container as it is switched off.
        for (int i = container->childCount() - 1; i >= 0; --i) {
            if (engine::GameObject* child = container->GetChild(i)) child->SetActive(false);
        }
    }
    // The strips and whatever else stands among them (a dropped TNT block).
    if (const BindingManager* binding = BindingManager::Instance()) {
        if (engine::GameObject* strips = binding->BiomeContainer.Get()) {
            for (int i = strips->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(strips->GetChild(i));
        }
    }
}

namespace {

// Lays one strip per frame, which spreads the cost of a prestige over several frames. The
// arguments are taken by value because the routine outlives the call that made it.
engine::Routine PrestigeStrips(std::weak_ptr<ChunkRunner> weak, engine::Vector3 pos, int chunk,
                               int biomeIndex) {
    for (int i = 0; i < BiomeStrips::kPrestigeStrips; ++i) {
        {
            // The inner block drops the strong pointer before the wait, so the routine does not
            // keep the runner alive between frames.
            const std::shared_ptr<ChunkRunner> self = weak.lock();
            if (!self || self->Biomes() == nullptr) co_return;
            self->Biomes()->CreatePrestigeStrip(i, pos, chunk, biomeIndex);
        }
        co_await engine::WaitForFrames(1);
    }
}

}  // namespace

engine::Routine ChunkRunner::GeneratePrestigeChunks(engine::Vector3 pos, int chunk,
                                                    int biomeIndex) {
    return PrestigeStrips(weak_from_this(), pos, chunk, biomeIndex);
}

void ChunkRunner::SpawnTntCube(const engine::Vector3& position) {
    const BindingManager* binding = BindingManager::Instance();
    EntityPoolManager* pools = EntityPoolManager::Instance();
    if (binding == nullptr || pools == nullptr || !binding->TntCubeBlockTemplate.valid()) return;
    engine::GameObject& cube = pools->GetOrCreateObject(binding->TntCubeBlockTemplate);
    // A cube taken from the pool may still carry the speed of its last fall.
    if (auto* body = cube.GetComponent<engine::Rigidbody>()) body->velocity = engine::Vector3::zero();
    cube.transform().SetPosition(position);
    if (engine::GameObject* container = BlockContainer()) cube.SetParent(container, true);
}

// The damage is the dynamite's current damage and goes to what stands within reach. The wave is a
// separate signal with its own weight and hurts nothing here.
void ChunkRunner::CauseTntCubeBlast(const engine::Vector3& position, float reach) {
    CauseAoeDamage(DynamiteRunner::DynamiteCurrentDamage(), position, reach);
    CauseBlastWave(position, kTntCubeBlastWeight);
}

// Keeps a bare pointer, so the block must be unregistered before it goes away. Listeners to the
// count run before the block is in the list.
void ChunkRunner::RegisterBlock(BlockController& block) {
    AllBlockAmount.Value(AllBlockAmount.Value() + 1);
    m_listBlocks.push_back(&block);
}

// Call once for each registration: the count falls by one even when the block is not in the list.
void ChunkRunner::UnregisterBlock(BlockController& block) {
    AllBlockAmount.Value(AllBlockAmount.Value() - 1);
    std::erase(m_listBlocks, &block);
}

// Call after UnregisterBlock or UnregisterBossBlock, as a block still listed or a boss still set
// holds the signal back. Blocks and boss must both be gone.
void ChunkRunner::NotifyBlockDestroyed() {
    if (m_listBlocks.empty() && BossBlock.Value() == nullptr) {
        // Cleared before the signal, because the next chunk is laid out inside it and leftover
        // overflow damage must not carry on into the new blocks.
        overflowChunk = false;
        BlocksClearTriggered.OnNext(true);
    }
}

// Stops at 0: taking 50 from 30 leaves 0, not -20.
void ChunkRunner::RemoveChunkHealth(const BigDouble& amount) {
    BigDouble next = CurrentChunkHealth.Value() - amount;
    if (next < BigDouble()) next = BigDouble();
    CurrentChunkHealth.Value(next);
}

// The hit points of a block in the current chunk, kept until the chunk or the loaded table
// changes. A negative chunk or missing helpers give 1.
BigDouble ChunkRunner::BiomeBlockHP() const {
    if (const EconomyHelpers* helpers = EconomyHelpers::Instance()) {
        const int chunk = CurrentChunkIndex();
        if (chunk < 0) return BigDouble(1.0);
        // The row depends on nothing but the chunk and the biome table, and a loaded table is
        // never edited: a reload replaces it, so its address tells whether the answer stands.
        const Economies::List<BiomeConfig>& rows = Economies::Instance().Biomes();
        if (!m_blockHP.Valid || m_blockHP.Chunk != chunk || m_blockHP.Rows.get() != rows.get()) {
            m_blockHP.HP = helpers->GetBiomeConfig(chunk).BlockHP;
            m_blockHP.Chunk = chunk;
            // The handle itself is kept, not a bare address. It holds the old table in memory, so
            // a reloaded table cannot turn up at the same address and pass for the old one.
            m_blockHP.Rows = rows;
            m_blockHP.Valid = true;
        }
        return m_blockHP.HP;
    }
    return BigDouble(1.0);
}

// Works out what a tap does but leaves the block's damage to the caller. Hero 0 fills in the
// damage and the critical flag; without that hero a tap does 1 and is not critical.
TapDamage ChunkRunner::OnBlockTapped(BlockController& block) {
    if (BlockSwipeRunner* swipes = BlockSwipeRunner::Instance()) swipes->BlockSwipe(block);
    TapDamage tap{BigDouble(1.0), false};
    if (HeroTeamRunner* team = HeroTeamRunner::Instance()) {
        if (HeroDamageRunner* hero = team->GetOrCreateHeroDamageRunner(0))
            hero->EvaluateDamageAndCritical(tap.Damage, tap.Critical);
    }
    return tap;
}

int ChunkRunner::LifetimePrestiges() const {
    return PlayerData::Instance().LifetimePrestiges.Value();
}

// Runs fn one frame later. The flag is shared with the queued call, so it can still be read after
// the runner is destroyed, and fn may use the runner because it is not called once the flag is
// lowered.
template <class F>
void ChunkRunner::NextFrame(F fn) {
    // The frame loop's handle is dropped: dropping it cancels nothing, and the flag stops a hit
    // whose runner has gone.
    (void)rx::FrameLoop::Main().AfterFrames(1,
                                            [live = m_routinesLive, fn = std::move(fn)]() mutable {
                                                if (*live) fn();
                                            });
}

void ChunkRunner::StaggerOverFlowDamage(const BigDouble& excess, const engine::Vector3& position,
                                       int ticksLeft) {
    // The position is taken now: in the frame of waiting the broken block's pooled object may
    // already stand elsewhere as a new block.
    NextFrame(
        [this, excess, position, ticksLeft] { OverFlowExcessDamage(excess, position, ticksLeft); });
}

// ---- Damage from companions, skills and overflow ----

namespace {

// Far enough to span the playfield (ten by sixteen cells, sixteen high) from a point in front
// of the camera, so the widening search of a chunk with one collider left ends.
constexpr float kMaxSearchRadius = 32.0f;

}  // namespace

void ChunkRunner::CauseBlastWave(const engine::Vector3& pos, float weight) {
    BlastWaveTriggered.OnNext(BlastWave{pos, weight});
}

// The boss joins the count but not m_listBlocks, so code that walks the list does not meet it.
void ChunkRunner::RegisterBossBlock(IBlock& boss) {
    AllBlockAmount.Value(AllBlockAmount.Value() + 1);
    BossBlock.Value(&boss);
}

// Ignores anything but the boss now registered, so a second call for the same boss cannot lower
// the count twice.
void ChunkRunner::UnregisterBossBlock(IBlock& boss) {
    if (BossBlock.Value() != &boss) return;
    AllBlockAmount.Value(AllBlockAmount.Value() - 1);
    BossBlock.Value(nullptr);
}

// The block interface does not lead to the scene object, hence the cast across to the component.
// No boss, or one that is not a component, gives null.
const engine::GameObject* ChunkRunner::BossObject() const {
    const auto* boss = dynamic_cast<const engine::Component*>(BossBlock.Value());
    return boss != nullptr ? &boss->gameObject() : nullptr;
}

// Fills the shared buffer and returns how many entries are valid, at most its size. The next
// search overwrites them, so results must be used or copied first.
int ChunkRunner::HitsAround(const engine::Vector3& pos, float radius) const {
    return engine::Physics::OverlapSphere(pos, radius, m_aoeBuffer,
                                          engine::LayerMask::GetMask({WorldLayers::kBlocksName}),
                                          engine::TriggerQuery::Collide);
}

// Gives each block within the area the full damage, one block per frame: 40 damage over three
// blocks takes 40 from each. With no block in the area the boss takes it, however far away it
// stands.
void ChunkRunner::CauseAoeDamage(const BigDouble& damage, const engine::Vector3& pos,
                                 float areaSize) {
    const int hits = HitsAround(pos, areaSize);
    // Copied out of the shared buffer because the hits stretch over later frames, in which other
    // searches reuse it and blocks can disappear.
    std::vector<engine::Ref<BlockController>> blocks;
    for (int i = 0; i < hits; ++i) {
        if (auto* block = m_aoeBuffer[static_cast<std::size_t>(i)]->GetComponent<BlockController>())
            blocks.emplace_back(block);
    }
    if (!blocks.empty()) {
        DamageNextInArea(std::move(blocks), 0, damage);
    } else if (IBlock* boss = BossBlock.Value()) {
        boss->CauseDamage(damage);
    }
}

// Hits one block now and hands the rest to the next frame. A block that has gone, or has returned
// to the pool in the meantime, is passed over but still uses up its frame.
void ChunkRunner::DamageNextInArea(std::vector<engine::Ref<BlockController>> blocks,
                                   std::size_t next, BigDouble damage) {
    if (next >= blocks.size()) return;
    if (BlockController* block = blocks[next].Get(); block != nullptr && block->IsActive())
        block->CauseDamage(damage);
    if (next + 1 >= blocks.size()) return;
    NextFrame([this, blocks = std::move(blocks), next, damage]() mutable {
        DamageNextInArea(std::move(blocks), next + 1, damage);
    });
}

// Splits the damage into spread equal shares and deals each to a block drawn at random: 640 over
// 128 gives shares of 5. The same block can be drawn more than once.
void ChunkRunner::CauseDamageToRandomBlocks(const BigDouble& damage, int spread) {
    if (m_listBlocks.empty()) {
        // A boss standing alone takes one thirtieth in a single hit, whatever the spread: 300
        // becomes 10.
        if (IBlock* boss = BossBlock.Value()) boss->CauseDamage(damage / BigDouble(30.0));
        return;
    }
    if (spread <= 0) return;
    const BigDouble share = damage / BigDouble(static_cast<double>(spread));
    // A hit can remove a block from the list, so both the emptiness and the size are read again
    // for each share.
    for (int i = 0; i < spread && !m_listBlocks.empty(); ++i) {
        const int pick = engine::Random::Current().Range(0, static_cast<int>(m_listBlocks.size()));
        m_listBlocks[static_cast<std::size_t>(pick)]->CauseDamage(share);
    }
}

// Searches without a distance limit. If there is no block to be found the boss takes half the
// damage.
void ChunkRunner::CauseDamageToClosestBlockOrBoss(const BigDouble& damage,
                                                  const engine::Vector3& pos) {
    if (BlockController* block = GetClosestBlock(pos, 0)) {
        // Set before the hit, since a block that breaks may pass its excess on and
        // OverFlowExcessDamage refuses it without this flag.
        overflowChunk = true;
        block->CauseDamageAndOverflowExcess(damage,
                                            GameSettings::Instance().OverflowDamageTickAmount);
    } else if (IBlock* boss = BossBlock.Value()) {
        boss->CauseDamage(damage / BigDouble(2.0));
    }
}

// Carries excess damage to the block nearest the broken one, within the jump distance. Each
// passage uses up one tick: a hit that came with 5 passes on 4. With no block near enough the
// excess is lost; the boss does not take it.
void ChunkRunner::OverFlowExcessDamage(const BigDouble& damage, const engine::Vector3& pos,
                                       int ticksLeft) {
    if (!overflowChunk) return;
    if (BlockController* block =
            GetClosestBlock(pos, GameSettings::Instance().OverflowDamageMaxJumpDistance))
        block->CauseDamageAndOverflowExcess(damage, ticksLeft - 1);
}

// One hit of the auto mine: hero 0's damage, or 1 without that hero, times the setting's
// multiplier. It strikes from the tornado's node, or from under the camera when the node is
// missing.
void ChunkRunner::OnAutoMineHit() {
    BigDouble damage(1.0);
    if (HeroTeamRunner* team = HeroTeamRunner::Instance())
        if (const HeroDamageRunner* hero = team->GetOrCreateHeroDamageRunner(0))
            damage = hero->Damage.Value();
    damage = damage * BigDouble(static_cast<double>(GameSettings::Instance().AutoMineMultiplier));
    engine::Vector3 at = Here();
    if (const BindingManager* binding = BindingManager::Instance())
        if (const engine::GameObject* node = binding->TornadoDamageNode.Get())
            at = node->transform().position();
    CauseDamageToClosestBlockOrBoss(damage, at);
}

void ChunkRunner::CauseTntDamage(const BigDouble& damage) {
    BigDouble bonus(1.0);
    if (const CumulativeBonusRunner* bonuses = CumulativeBonusRunner::Instance())
        bonus = bonuses->BonusMult[static_cast<std::size_t>(BonusTypeEnum::SkillTNTDamage)].Value();
    // The bonus raises the number of shares, not the damage handed over: a bonus of 1.5 gives 192
    // shares of 1/192 each.
    CauseDamageToRandomBlocks(damage, (BigDouble(128.0) * bonus).ToInt());
    engine::Vector3 at = Here();
    if (const BindingManager* binding = BindingManager::Instance())
        if (const engine::GameObject* camera = binding->PerspCamera.Get())
            at = camera->transform().position();
    at.y = 0.0f;
    CauseBlastWave(at, 10.0f);
}

// The block nearest to pos, or null. Positive steps bound the search to a radius of 1 + steps, so
// 3 steps reach 4; 0 searches up to kMaxSearchRadius and then falls back on the list; a negative
// value looks within radius 1.
BlockController* ChunkRunner::GetClosestBlock(const engine::Vector3& pos, int steps) const {
    // One query at the widest radius the search can reach; the widening search (radius 1, 2, 3
    // ... while too few colliders are within it) is then settled from the colliders' distances:
    // the same hits, in the same order, as one query per radius. The radii are whole numbers,
    // so their squares are exact and the comparisons are those of the queries.
    const float reach =
        steps > 0 ? 1.0f + static_cast<float>(steps) : (steps == 0 ? kMaxSearchRadius : 1.0f);
    // The two lists are working storage shared with NearbySearch and are overwritten by the next
    // search.
    m_searchColliders.clear();
    m_searchDistances.clear();
    engine::Physics::OverlapSphereWithDistances(
        pos, reach, engine::LayerMask::GetMask({WorldLayers::kBlocksName}),
        engine::TriggerQuery::Collide, m_searchColliders, m_searchDistances);
    return SettleSearch(pos, steps, reach);
}

// Expects the colliders and their squared distances side by side, covering at least the radius
// reach. With squared distances 2.5 and 10, a bounded search settles at radius 2, as 4 covers 2.5,
// and the unbounded one at radius 4, as 16 covers 10.
BlockController* ChunkRunner::SettleSearch(const engine::Vector3& pos, int steps,
                                           float reach) const {
    // The two smallest distances: one collider is enough to stop a bounded widening, the
    // unbounded one looks for two.
    float nearest = std::numeric_limits<float>::infinity();
    float second = std::numeric_limits<float>::infinity();
    for (const float d : m_searchDistances) {
        if (d < nearest) {
            second = nearest;
            nearest = d;
        } else if (d < second) {
            second = d;
        }
    }
    // The smallest whole radius from 1 up to last whose sphere holds a distance of `wanted`.
    const auto widenTo = [](float wanted, float last) {
        float radius = 1.0f;
        while (radius < last && radius * radius < wanted) radius += 1.0f;
        return radius;
    };
    float radius = 1.0f;
    // A block that stands alone is the answer from any distance, even in a bounded search. The
    // radius then stays 1, and only a collider that close can take its place.
    BlockController* fallback = m_listBlocks.size() == 1 ? m_listBlocks.front() : nullptr;
    if (fallback == nullptr && !m_listBlocks.empty()) {
        if (steps > 0) {
            radius = m_searchDistances.empty() ? reach : widenTo(nearest, reach);
        } else if (steps == 0) {
            // With fewer than two colliders the widening would not find its second one and would
            // run to the end.
            radius =
                m_searchDistances.size() < 2 ? kMaxSearchRadius : widenTo(second, kMaxSearchRadius);
        }
    } else if (fallback == nullptr && steps > 0) {
        // With no block registered the bounded search widens to its end.
        radius = reach;
    }
    // The hits of that radius: the first colliders within it, as many as the buffer holds.
    std::size_t hits = 0;
    for (std::size_t i = 0; i < m_searchColliders.size() && hits < m_aoeBuffer.size(); ++i) {
        if (m_searchDistances[i] <= radius * radius) m_aoeBuffer[hits++] = m_searchColliders[i];
    }
    if (fallback == nullptr && steps == 0 && hits == 0) {
        // Nothing within the playfield's reach: the nearest registered block.
        float best = 0.0f;
        for (BlockController* block : m_listBlocks) {
            const float d = (block->Position() - pos).sqrMagnitude();
            if (fallback == nullptr || d < best) {
                fallback = block;
                best = d;
            }
        }
    }
    // The boss's collider is never the answer.
    const engine::GameObject* boss = hits > 0 ? BossObject() : nullptr;
    const engine::Collider* chosen = nullptr;
    float best = 0.0f;
    for (std::size_t i = 0; i < hits; ++i) {
        const engine::Collider* collider = m_aoeBuffer[i];
        if (boss != nullptr && &collider->gameObject() == boss) continue;
        // The choice goes by the object's position, while the radius was settled by the distance
        // the query reported. The two can rank blocks differently. On a tie the first in query
        // order stays.
        const float d = (collider->transform().position() - pos).sqrMagnitude();
        if (chosen == nullptr || d < best) {
            chosen = collider;
            best = d;
        }
    }
    // When the boss was the sole hit nothing is chosen and the fallback is returned, which may be
    // null; callers have to test for that.
    if (chosen != nullptr) return chosen->GetComponent<BlockController>();
    return fallback;
}

// ---- Several closest-block searches in a row ----

namespace {

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// The squared distance from p to the nearest point of the collider. For a box at the origin with
// half size 1 and p at (3, 0, 0) the nearest point is (1, 0, 0), which gives 4. Turned boxes and
// other shapes are asked directly.
inline float ChunkRunner::NearbySearch::SquaredDistance(const Candidate& c,
                                                        const engine::Vector3& p) {
    if (!c.unturned) [[unlikely]]
        return (c.collider->ClosestPoint(p) - p).sqrMagnitude();
    // BoxCollider::ClosestPoint of a box that is not turned, step for step.
    const engine::Vector3 local = p - c.center;
    const engine::Vector3 clamped{std::clamp(local.x, -c.half.x, c.half.x),
                                  std::clamp(local.y, -c.half.y, c.half.y),
                                  std::clamp(local.z, -c.half.z, c.half.z)};
    // A point inside the box has distance 0. Going through the centre and back could round to a
    // slightly different point and give a tiny distance instead.
    if (clamped == local) return (p - p).sqrMagnitude();
    return ((c.center + clamped) - p).sqrMagnitude();
}

// Reads each collider's box once for the searches to come. It runs at the second search, so a
// single search does not pay for it.
void ChunkRunner::NearbySearch::List() {
    m_listed = true;
    m_candidates.clear();
    m_candidates.reserve(m_colliders.size());
    for (engine::Collider* collider : m_colliders) {
        Candidate c;
        c.collider = collider;
        // Exactly a box collider: a class derived from it could measure another way.
        if (typeid(*collider) == typeid(engine::BoxCollider)) {
            const engine::BoxCollider::WorldBox world =
                static_cast<const engine::BoxCollider*>(collider)->worldBox();
            // The comparison is exact: a box turned ever so slightly goes the slower way and is
            // still measured correctly.
            if (world.rotation == engine::Quaternion::identity()) {
                c.unturned = true;
                c.center = world.center;
                c.half = world.half;
            }
        }
        m_candidates.push_back(c);
    }
}

// The stored colliders may be used again only while the scene's structure and the number of
// colliders in the world match those noted at the first search.
bool ChunkRunner::NearbySearch::Unchanged() const {
    const engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    return m_structure == engine::GameObject::structureVersion() &&
           m_worldColliders == (world != nullptr ? world->colliders().size() : 0);
}

// Gives the same answer as an unbounded GetClosestBlock, at less cost for several points close
// together. The first call makes one wide query; later calls measure its colliders again from
// their own point, or fall back to the plain search when the stored ones cannot vouch for it.
BlockController* ChunkRunner::NearbySearch::Closest(const engine::Vector3& pos) {
    auto& colliders = m_chunks.m_searchColliders;
    auto& distances = m_chunks.m_searchDistances;
    const float reach2 = kMaxSearchRadius * kMaxSearchRadius;
    if (!m_started) {
        m_started = true;
        // m_wide stays false on this way out, so the later calls of this search go to the plain
        // search as well.
        if (!Finite(pos) || !std::isfinite(m_spread)) return m_chunks.GetClosestBlock(pos, 0);
        m_first = pos;
        m_structure = engine::GameObject::structureVersion();
        const engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
        m_worldColliders = world != nullptr ? world->colliders().size() : 0;
        // The plain search's query, only wider: every collider within reach of a point within
        // the spread is within reach plus spread of this one, and the margin keeps it so for
        // the rounded distances at any scale. Those within reach of this point are, in order,
        // what the plain query returns.
        const double scale =
            std::max({std::fabs(static_cast<double>(pos.x)), std::fabs(static_cast<double>(pos.y)),
                      std::fabs(static_cast<double>(pos.z))});
        // With a reach of 32, a spread of 4 and a largest coordinate of 100 the query takes radius
        // 32 + 4 + 1 + 0.1 = 37.1. The last term grows with the coordinates because float rounding
        // does.
        const auto wide = static_cast<float>(static_cast<double>(kMaxSearchRadius) + m_spread +
                                             1.0 + 1e-3 * scale);
        m_colliders.clear();
        m_distances.clear();
        engine::Physics::OverlapSphereWithDistances(
            pos, wide, engine::LayerMask::GetMask({WorldLayers::kBlocksName}),
            engine::TriggerQuery::Collide, m_colliders, m_distances);
        m_wide = true;
        // Cuts the wide result back to the plain reach, so SettleSearch sees what a plain query
        // from this point would have given it.
        colliders.clear();
        distances.clear();
        for (std::size_t i = 0; i < m_colliders.size(); ++i) {
            if (m_distances[i] <= reach2) {
                colliders.push_back(m_colliders[i]);
                distances.push_back(m_distances[i]);
            }
        }
        return m_chunks.SettleSearch(pos, 0, kMaxSearchRadius);
    }
    // Written as a negated comparison so that a value that is not a number also leads to the plain
    // search. A block broken between two searches changes the structure and ends the reuse here
    // too.
    if (!m_wide || !Finite(pos) || !((pos - m_first).sqrMagnitude() <= m_spread * m_spread) ||
        !Unchanged())
        return m_chunks.GetClosestBlock(pos, 0);
    if (!m_listed) List();
    // What the plain query returns for this point, in its order.
    const std::size_t n = m_candidates.size();
    // Sized for the worst case, then filled in place: each candidate is written at kept, and one
    // beyond the reach is overwritten by the next because kept does not advance. The final resize
    // cuts off what is left over.
    colliders.resize(n);
    distances.resize(n);
    std::size_t kept = 0;
    for (const Candidate& c : m_candidates) {
        const float d = SquaredDistance(c, pos);
        colliders[kept] = c.collider;
        distances[kept] = d;
        if (d <= reach2) ++kept;
    }
    colliders.resize(kept);
    distances.resize(kept);
    return m_chunks.SettleSearch(pos, 0, kMaxSearchRadius);
}

}  // namespace delve

namespace delve {
// Names the values offered to property binding; the constructor adds this object as a root
// context. A value meant to be bound has to be listed here under its member name.
DELVE_PROPERTY_CLASS(ChunkRunner, AllBlockAmount, BlocksAmount, BlocksInChunk, GoldBlocks, GoldBlockReward,
                     ChunkMaxHealth, CurrentChunkHealth, ShowNotification, ChunkProgress,
                     ChunkHealthText, CustomLevel);
}  // namespace delve

/*
 * Builds the main scene's object graph in three steps and takes it down again. DoAwake releases
 * what stood before, creates the registries and the binding manager, and runs the construction
 * table; DoStart installs the property contexts and runs the completion table; DoSceneStarted
 * starts the tickers and the late services. Most rows construct a runner directly, while four go
 * through a function here that also hands the new runner, or one made earlier, its streams and
 * callbacks. These functions find the other runners through their Instance calls, so the order of
 * the rows decides what they can link to.
 */
#include "game/installers/MainInstaller.h"

#include <array>

#include "core/binding/PropertyManager.h"
#include "core/clock/TickerService.h"
#include "core/helpers/EntityPoolManager.h"
#include "core/lifetimes/ResetRunner.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/registries/BindingManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/boosters/BoosterCollectionRunner.h"
#include "economy/boosters/GoldBoosterCollectionRunner.h"
#include "economy/boosters/GoldFingerRunner.h"
#include "economy/chests/ChestRunner.h"
#include "economy/gamble/GamblingAvailableRunner.h"
#include "economy/gear/AfterPrestigeFundCollector.h"
#include "economy/gear/GearBoostRunner.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearMilestoneRunner.h"
#include "economy/gear/GearSetCollectionRunner.h"
#include "economy/goals/PlayerGoalCollectionRunner.h"
#include "economy/goals/TutorialGoalCollectionRunner.h"
#include "economy/heroes/HeroNotificaitonRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/heroes/HeroUnlockRunner.h"
#include "economy/heroes/HeroVisibleCountRunner.h"
#include "economy/hints/MaterialNotificationRunner.h"
#include "economy/hints/NewUpdateRunner.h"
#include "economy/hints/NotEnoughGemsRunner.h"
#include "economy/perks/PerkMilestoneRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/skills/AutoMineRunner.h"
#include "economy/skills/HammerTimeRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/TapBoostRunner.h"
#include "economy/skills/TeamBoostRunner.h"
#include "economy/skills/TntRunner.h"
#include "economy/upgrades/UpgradeRunner.h"
#include "economy/wallet/FakeFundRunner.h"
#include "economy/wallet/FundRunner.h"
#include "game/startup/ForceUpdateService.h"
#include "online/backend/CloudSyncRunner.h"
#include "online/backend/PlayFabService.h"
#include "online/social/FacebookRunner.h"
#include "online/social/GiftRewardRunner.h"
#include "online/tournament/LeaderboardRunner.h"
#include "online/tournament/TournamentRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "screens/stacks/BlurRunner.h"
#include "services/ads/AdRunner.h"
#include "services/ads/cachers/AdNetworkCachers.h"
#include "services/ads/providers/AdColonyProvider.h"
#include "services/xpromo/XPromoRunner.h"
#include "sound/AudioBindingManager.h"
#include "state/record/PlayerData.h"
#include "state/tables/world/BiomeConfig.h"
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossIndexRunner.h"
#include "world/boss/BossSuccessRunner.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraMoveRunner.h"
#include "world/chunks/ChunkRunner.h"
#include "world/collectables/CollectableRewardRunner.h"
#include "world/creatures/CreatureCollectionRunner.h"
#include "world/damage/DamageRunner.h"
#include "world/drops/BlockStepRunner.h"
#include "world/drops/BlockSwipeRunner.h"
#include "world/editor/ARRunner.h"
#include "world/effects/AORunner.h"
#include "world/events/DrillRunner.h"
#include "world/events/ZeVerezRunner.h"
#include "world/map/MapRunner.h"
#include "world/music/AudioRunner.h"
#include "world/progress/WelcomeBackRunner.h"
#include "world/progress/WorldRunner.h"
#include "world/skips/LevelSkipRunner.h"

namespace delve {

namespace {

// The camera's runner follows the chunk hub's moves and drives the scene's rig, which follows
// the same moves (the scene is laid out before its installer wakes).
void ConstructCameraMoveRunner() {
    // The runner is created first and its inputs are gathered field by field; a source that does
    // not exist leaves its field at the default, so one absent runner does not stop the others
    // from being linked.
    CameraMoveRunner& runner = CameraMoveRunner::Construct();
    CameraMoveRunner::Inputs inputs;
    // Kept in a variable because it is needed twice: for the runner's inputs here and for the rig
    // at the end.
    ChunkRunner* chunks = ChunkRunner::Instance();
    if (chunks != nullptr) {
        inputs.MoveForward = chunks->MoveForward;
        inputs.BaseCampTrigger = chunks->BaseCampTrigger;
    }
    // The battle runner is in row 60 and this step in row 61. Moved above it, this lookup would
    // find null and the camera would be bound without the battle streams.
    if (BossBattleRunner* boss = BossBattleRunner::Instance()) {
        inputs.BossBattleActive = boss->BossBattleActive.AsObservable();
        // AsUnit drops the result's value: the camera learns that a result came, not which one.
        inputs.BossBattleResult = boss->BossBattleResult.AsUnit();
    }
    if (WorldRunner* world = WorldRunner::Instance())
        inputs.MapSequence = world->MapSequence.AsObservable();
    // The delay is handed over as a function, not as a number, so each call reads the value the
    // prestige runner holds at that moment. It captures nothing and looks the runner up again,
    // which gives a delay of 0 once the runner is gone instead of a dangling pointer.
    inputs.PrestigeBasecampCameraDelay = [] {
        const PrestigeRunner* prestige = PrestigeRunner::Instance();
        return prestige != nullptr ? prestige->PrestigeBasecampCameraDelay : 0.0f;
    };
    // The registry supplies the scene objects: the animator and clouds for the runner, and further
    // down the rig. DoAwake constructs it before the table runs, so it is there when this step is
    // reached from the table.
    BindingManager* binding = BindingManager::Instance();
    if (binding != nullptr) {
        inputs.CameraAnimator = binding->CameraAnimator.Get();
        inputs.EntryClouds = binding->EntryClouds.Get();
    }
    // Bind comes after the last field is filled, and it runs even when some sources were absent.
    runner.Bind(inputs);
    // A null registry and an empty rig reference both end as a null rig, so the test below covers
    // the two cases at once.
    CameraController* rig = binding != nullptr ? binding->CameraCtrl.Get() : nullptr;
    // The rig needs the chunk hub's streams, so both must exist. If either is absent the error is
    // logged, but the runner above has already been bound with whatever was found.
    if (rig != nullptr && chunks != nullptr) {
        // The rig gets the same MoveForward stream as the runner, which keeps the two in step; a
        // completed chapter reaches it as a bare signal without its value.
        rig->Bind(chunks->MoveForward, chunks->ChapterCompleted.AsUnit());
        if (PrestigeRunner* prestige = PrestigeRunner::Instance())
            rig->ListenToPrestige(prestige->PrestigeTriggered);
    } else {
        io::Log::Error("\"Main\" has no camera rig or chunk hub: the camera stays where it is");
    }
}

// The prestige, with the strip of biomes it lays behind the camera: the chunk hub's strips from
// where the camera stands, for the run's chunk and its biome.
void ConstructPrestigeRunner() {
    // Only the callback is stored here. The chunk hub, the registry and the world are looked up
    // when the strip is laid, so this function itself does not depend on their rows, though the
    // runner's own constructor may.
    PrestigeRunner& prestige = PrestigeRunner::Construct();
    prestige.SetPrestigeStrip([](engine::Behaviour& host) {
        ChunkRunner* chunks = ChunkRunner::Instance();
        const BindingManager* binding = BindingManager::Instance();
        // Without the hub there is nothing to lay the strip with, and without the registry no way
        // to ask for the rig, so the request ends quietly and no routine is started.
        if (chunks == nullptr || binding == nullptr) return;
        // The hub's origin is the fallback position; it stays in use when the registry holds no
        // camera rig.
        engine::Vector3 at = chunks->ChunkOrigin();
        if (const CameraController* rig = binding->CameraCtrl.Get())
            at = rig->transform().position();
        // The strip is laid at height zero whatever the camera's height: a rig at (3, 12, 40)
        // gives a start of (3, 0, 40).
        at.y = 0.0f;
        // Biome 0 is used when there is no world runner or when it has no biome row at the moment.
        int biome = 0;
        if (const WorldRunner* world = WorldRunner::Instance())
            if (const BiomeConfig* row = world->MainBiomeConfig.Value()) biome = row->BiomeIndex;
        // The routine runs on the host that asked for the strip, not on the chunk hub. The
        // position, the run's chunk and the biome are read before it starts, so it is given the
        // state at the time of the request.
        host.StartRoutine(
            chunks->GeneratePrestigeChunks(at, PlayerData::Instance().MainChunk.Value(), biome));
    });
}

// The boss fight, and what the creatures (made before it) see of it and of the villain.
void ConstructBossBattleRunner() {
    // The fight is constructed before the creatures are looked up, so it exists even when the
    // function leaves early below.
    BossBattleRunner& boss = BossBattleRunner::Construct();
    // The creatures are in row 33 and the fight in row 60, so their constructor cannot reach the
    // fight. The link is therefore made backwards from here, once both exist.
    CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
    if (creatures == nullptr) return;
    CreatureCollectionRunner::Inputs inputs;
    inputs.BossBattleActive = boss.BossBattleActive.AsObservable();
    // Skip(1) drops the first value a subscriber would receive, so the creatures react from the
    // second one on. The camera's link to the same result has no such skip.
    inputs.BossBattleResult = boss.BossBattleResult.Skip(1);
    // The villain's runner is in row 27, well above this step. If it is absent, the field keeps
    // its default and the remaining inputs are still set.
    if (ZeVerezRunner* villain = ZeVerezRunner::Instance())
        inputs.ZeVerezBattle = villain->ZeVerezBattle.AsObservable();
    if (WorldRunner* world = WorldRunner::Instance())
        inputs.MapSequence = world->MapSequence.AsObservable();
    // The tap ring: the blocks the player tapped lately, which the main hero follows.
    inputs.TimeSinceLastSwipe = [] {
        // Looked up on each call, so the creatures hold no pointer to the swipe runner. Without
        // one the answer is 1.0e9, which reads as a swipe very long ago, whereas 0 would read as
        // one that has just happened.
        const BlockSwipeRunner* swipes = BlockSwipeRunner::Instance();
        return swipes != nullptr ? swipes->TimeSinceLastSwipe() : 1.0e9f;
    };
    inputs.ClosestTappedBlock = [](const engine::Vector3& pos, IBlock* previous,
                                   float within) -> IBlock* {
        // The ring keeps its own previous target; the creature's is only a hint for it.
        static_cast<void>(previous);
        // The result can be null, at least when there is no swipe runner, so the creature has to
        // be ready for having no tapped block to go to.
        BlockSwipeRunner* swipes = BlockSwipeRunner::Instance();
        return swipes != nullptr ? swipes->GetClosestBlockInBufferPreferPrev(pos, within) : nullptr;
    };
    // The way back: a block swiped by a creature goes through the same runner that handles the tap
    // ring. Without that runner the swipe is dropped.
    inputs.BlockSwipe = [](IBlock& block) {
        if (BlockSwipeRunner* swipes = BlockSwipeRunner::Instance()) swipes->BlockSwipe(block);
    };
    // The inputs are handed over in one call after the last one is set; a field filled in below
    // this line would not reach the creatures.
    creatures->Bind(inputs);
}

// The cloud save: a copy from a newer save format shows the start-up's force-update dialog.
void ConstructCloudSyncRunner() {
    // The cloud save receives the dialog as a plain function pointer, so it needs no object of the
    // start-up code to be alive. It is set directly after construction, before the next row runs.
    CloudSyncRunner::Construct().SetForceUpdateDialog(&ForceUpdateService::ShowForceUpdateDialog);
}

// A slot made by hand for a runner that needs more than its constructor. It holds the address of
// the step, so making the slot constructs nothing; the runner appears when RunSteps reaches the
// row. The type_info it points to lives as long as the program.
InstallerSlot CloudSyncSlot(std::string_view name) {
    return {name, &ConstructCloudSyncRunner, &typeid(CloudSyncRunner)};
}

// This row has to stay below those of the creatures, the villain and the world, because its step
// looks them up at once. The swipe runner is free of that rule, since it is looked up inside the
// callbacks.
InstallerSlot BossBattleSlot(std::string_view name) {
    return {name, &ConstructBossBattleRunner, &typeid(BossBattleRunner)};
}

// The step reads four runners directly: the chunk hub (row 29), the world (32), the prestige (52)
// and the boss fight (60). Row 61 is the first place where all of them exist.
InstallerSlot CameraMoveSlot(std::string_view name) {
    return {name, &ConstructCameraMoveRunner, &typeid(CameraMoveRunner)};
}

// The runner and its strip callback are set up in one step, so the rows after it find a prestige
// that already knows how to lay its strip.
InstallerSlot PrestigeSlot(std::string_view name) {
    return {name, &ConstructPrestigeRunner, &typeid(PrestigeRunner)};
}

// The runners of "Main" in construction order: the dependency order of the game. A runner's
// constructor may use every runner above it; links to runners below it are made in PostInit.
const std::array<InstallerSlot, MainInstaller::kRunnerCount>& RunnerTable() {
    // Built on the first call and kept for the rest of the program, so a later load of the scene
    // runs the same rows again. The row numbers at the right are plain comments and have to be
    // kept by hand; the array size comes from kRunnerCount, and more rows than that do not
    // compile.
    static const std::array<InstallerSlot, MainInstaller::kRunnerCount> table = {
        installer::Runner<NewUpdateRunner>("NewUpdateRunner"),                            // 1
        installer::Runner<AORunner>("AORunner"),                                          // 2
        CloudSyncSlot("CloudSyncRunner"),                                                 // 3
        installer::Runner<FacebookRunner>("FacebookRunner"),                              // 4
        installer::Runner<XPromoRunner>("XPromoRunner"),                                  // 5
        installer::NotBuiltYet("ReviewAppRunner"),                                        // 6
        installer::NotBuiltYet("SettingsRunner"),                                         // 7
        installer::Runner<CumulativeBonusRunner>("CumulativeBonusRunner"),                // 8
        installer::Runner<AfterPrestigeFundCollector>("AfterPrestigeFundCollector"),      // 9
        installer::NotBuiltYet("IAPRunner"),                                              // 10
        installer::Runner<AdRunner>("AdRunner"),                                          // 11
        installer::Runner<AdNetworkCachers>("AdNetworkCachers"),                          // 12
        installer::NotBuiltYet("IAPItemCollectionRunner"),                                // 13
        installer::NotBuiltYet("IAPBundleRunner"),                                        // 14
        installer::Runner<EconomyHelpers>("EconomyHelpers"),                              // 15
        installer::Runner<EntityPoolManager>("EntityPoolManager"),                        // 16
        installer::NotBuiltYet("QualitySettingsRunner"),                                  // 17
        installer::Runner<ResetRunner>("ResetRunner"),                                    // 18
        installer::Runner<FundRunner>("FundRunner"),                                      // 19
        installer::Runner<HeroTeamRunner>("HeroTeamRunner"),                              // 20
        installer::Runner<BoosterCollectionRunner>("BoosterCollectionRunner"),            // 21
        installer::Runner<GoldBoosterCollectionRunner>("GoldBoosterCollectionRunner"),    // 22
        installer::Runner<NotEnoughGemsRunner>("NotEnoughGemsRunner"),                    // 23
        installer::Runner<HammerTimeRunner>("HammerTimeRunner"),                          // 24
        installer::Runner<ARRunner>("ARRunner"),                                          // 25
        installer::Runner<BlockStepRunner>("BlockStepRunner"),                            // 26
        installer::Runner<ZeVerezRunner>("ZeVerezRunner"),                                // 27
        installer::Runner<TournamentRunner>("TournamentRunner"),                          // 28
        installer::Runner<ChunkRunner>("ChunkRunner"),                                    // 29
        installer::Runner<UpgradeRunner>("UpgradeRunner"),                                // 30
        installer::Runner<MapRunner>("MapRunner"),                                        // 31
        installer::Runner<WorldRunner>("WorldRunner"),                                    // 32
        installer::Runner<CreatureCollectionRunner>("CreatureCollectionRunner"),          // 33
        installer::Runner<HeroUnlockRunner>("HeroUnlockRunner"),                          // 34
        installer::Runner<WelcomeBackRunner>("WelcomeBackRunner"),                        // 35
        installer::Runner<DrillRunner>("DrillRunner"),                                    // 36
        installer::Runner<HeroVisibleCountRunner>("HeroVisibleCountRunner"),              // 37
        installer::Runner<BossIndexRunner>("BossIndexRunner"),                            // 38
        installer::Runner<BossSuccessRunner>("BossSuccessRunner"),                        // 39
        installer::Runner<BlurRunner>("BlurRunner"),                                      // 40
        installer::Runner<EnableObjectsRunner>("EnableObjectsRunner"),                    // 41
        installer::Runner<GearCollectionRunner>("GearCollectionRunner"),                  // 42
        installer::Runner<GearBoostRunner>("GearBoostRunner"),                            // 43
        installer::Runner<ChestRunner>("ChestRunner"),                                    // 44
        installer::Runner<GearMilestoneRunner>("GearMilestoneRunner"),                    // 45
        installer::Runner<FakeFundRunner>("FakeFundRunner"),                              // 46
        installer::Runner<BlockSwipeRunner>("BlockSwipeRunner"),                          // 47
        installer::Runner<MaterialNotificationRunner>("MaterialNotificationRunner"),      // 48
        installer::Runner<LeaderboardRunner>("LeaderboardRunner"),                        // 49
        installer::Runner<GiftRewardRunner>("GiftRewardRunner"),                          // 50
        installer::Runner<LevelSkipRunner>("LevelSkipRunner"),                            // 51
        PrestigeSlot("PrestigeRunner"),                                                   // 52
        installer::Runner<GearSetCollectionRunner>("GearSetCollectionRunner"),            // 53
        installer::Runner<PerkMilestoneRunner>("PerkMilestoneRunner"),                    // 54
        installer::Runner<DamageRunner>("DamageRunner"),                                  // 55
        installer::Runner<SkillCollectionRunner>("SkillCollectionRunner"),                // 56
        installer::Runner<PlayerGoalCollectionRunner>("PlayerGoalCollectionRunner"),      // 57
        installer::Runner<TutorialGoalCollectionRunner>("TutorialGoalCollectionRunner"),  // 58
        installer::Runner<PlayerGoalClaimRunner>("PlayerGoalClaimRunner"),                // 59
        BossBattleSlot("BossBattleRunner"),                                               // 60
        CameraMoveSlot("CameraMoveRunner"),                                               // 61
        installer::Runner<HeroNotificaitonRunner>("HeroNotificaitonRunner"),              // 62
        installer::Runner<AutoMineRunner>("AutoMineRunner"),                              // 63
        installer::Runner<TeamBoostRunner>("TeamBoostRunner"),                            // 64
        installer::Runner<TapBoostRunner>("TapBoostRunner"),                              // 65
        installer::Runner<GoldFingerRunner>("GoldFingerRunner"),                          // 66
        installer::Runner<TntRunner>("TntRunner"),                                        // 67
        installer::Runner<CollectableRewardRunner>("CollectableRewardRunner"),            // 68
        installer::Runner<GamblingAvailableRunner>("GamblingAvailableRunner"),            // 69
        installer::Runner<AudioRunner>("AudioRunner"),                                    // 70
        installer::NotBuiltYet("TweakableManager"),                                       // 71
    };
    return table;
}

// The runners completed when the scene starts, in this order; the other runners have no PostInit.
const std::array<InstallerSlot, MainInstaller::kPostInitCount>& PostInitTable() {
    // This order is its own and does not follow the construction table: TournamentRunner is
    // constructed in row 28 but completed first, and HammerTimeRunner, constructed in row 24, is
    // completed after ChestRunner from row 44. Sorting one table by the other would change which
    // links exist when a PostInit runs. A runner added here needs a row in the construction table
    // too.
    static const std::array<InstallerSlot, MainInstaller::kPostInitCount> table = {
        installer::PostInit<TournamentRunner>("TournamentRunner"),                          // 1
        installer::PostInit<ZeVerezRunner>("ZeVerezRunner"),                                // 2
        installer::NotBuiltYet("ReviewAppRunner"),                                          // 3
        installer::PostInit<CumulativeBonusRunner>("CumulativeBonusRunner"),                // 4
        installer::NotBuiltYet("IAPRunner"),                                                // 5
        installer::NotBuiltYet("IAPBundleRunner"),                                          // 6
        installer::NotBuiltYet("QualitySettingsRunner"),                                    // 7
        installer::PostInit<ResetRunner>("ResetRunner"),                                    // 8
        installer::PostInit<FundRunner>("FundRunner"),                                      // 9
        installer::PostInit<ChunkRunner>("ChunkRunner"),                                    // 10
        installer::PostInit<UpgradeRunner>("UpgradeRunner"),                                // 11
        installer::PostInit<MapRunner>("MapRunner"),                                        // 12
        installer::PostInit<WorldRunner>("WorldRunner"),                                    // 13
        installer::PostInit<CreatureCollectionRunner>("CreatureCollectionRunner"),          // 14
        installer::PostInit<HeroUnlockRunner>("HeroUnlockRunner"),                          // 15
        installer::PostInit<WelcomeBackRunner>("WelcomeBackRunner"),                        // 16
        installer::PostInit<DrillRunner>("DrillRunner"),                                    // 17
        installer::PostInit<ChestRunner>("ChestRunner"),                                    // 18
        installer::PostInit<HammerTimeRunner>("HammerTimeRunner"),                          // 19
        installer::PostInit<LevelSkipRunner>("LevelSkipRunner"),                            // 20
        installer::PostInit<BossSuccessRunner>("BossSuccessRunner"),                        // 21
        installer::PostInit<PlayerGoalCollectionRunner>("PlayerGoalCollectionRunner"),      // 22
        installer::PostInit<TutorialGoalCollectionRunner>("TutorialGoalCollectionRunner"),  // 23
        installer::PostInit<GearMilestoneRunner>("GearMilestoneRunner"),                    // 24
        installer::PostInit<FacebookRunner>("FacebookRunner"),                              // 25
        installer::PostInit<AutoMineRunner>("AutoMineRunner"),                              // 26
        installer::PostInit<TntRunner>("TntRunner"),                                        // 27
        installer::NotBuiltYet("TweakableManager"),                                         // 28
    };
    return table;
}

}  // namespace

// The span points into the static table, so it stays valid after the call. Asking for it runs no
// step, and it can be read before the scene has been built.
std::span<const InstallerSlot> MainInstaller::Runners() {
    return RunnerTable();
}

std::span<const InstallerSlot> MainInstaller::PostInits() {
    return PostInitTable();
}

void MainInstaller::ReleaseAll() {
    // The runners go first, while the two registries still stand, because their release may still
    // use scene objects taken from there. The registries then follow in the reverse of the order
    // in which DoAwake makes them.
    SingletonManager::ReleaseAll();
    BindingManager::Release();
    AudioBindingManager::Release();
}

void MainInstaller::DoAwake() {
    // A second load of the scene would otherwise meet the singletons of the first one. Clearing at
    // the start also covers a scene that ended without its own release.
    ReleaseAll();
    // The sound registry first: the main registry copies its sound references.
    AudioBindingManager::Construct();
    // The main registry has to stand before the table runs: the camera's step takes the animator,
    // the clouds and the rig from it.
    BindingManager::Construct();
    PropertyManager& properties = PropertyManager::Construct();
    // The player record becomes a root context before the first runner is constructed, and well
    // before DoStart installs the scene's contexts.
    properties.AddRootContext(PlayerData::Instance());
    // From here on the rows run in table order, and each step can find through Instance the
    // runners made by the rows above it.
    installer::RunSteps(RunnerTable().data(), RunnerTable().size());
}

void MainInstaller::DoStart() {
    // The tween library: its tweens are never recycled and end quietly when their object is gone
    // (its safe mode), so only its log is set, to errors only.
    engine::Tweens::SetLogLevel(engine::TweenLogLevel::ErrorsOnly);
    // The contexts are installed after the runners exist and before they are completed, so a
    // PostInit can count on the installed scene. If the manager is gone, the error is logged and
    // the completions below still run.
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->InstallScene();
    } else {
        io::Log::Error("\"Main\" starts without its screen-binding manager: nothing is bound");
    }
    // By now the whole construction table has run, so a PostInit may link to a runner that was
    // constructed after its own.
    installer::RunSteps(PostInitTable().data(), PostInitTable().size());
}

// The last of the three steps: the tickers start here, after DoStart has completed the runners, so
// that a tick does not meet a runner whose links are still open.
void MainInstaller::DoSceneStarted() {
    // The tickers are started on the scene's loader. Without a loader they are left out without a
    // log entry, and the late service starts below go ahead all the same.
    if (SceneLoader* loader = SceneLoader::Instance()) TickerService::StartTickers(*loader);
    // The late starts of the achievements, backend and AdColony services, in that order (the
    // achievements service joins as it arrives); the platform bridge's debug logging stays off.
    PlayFabService::Instance().LateInitialize();
    // This one comes after the backend's late start; the order of the two calls is the order named
    // above and has to be kept.
    AdColonyProvider::Instance().LateInitialize();
}

}  // namespace delve

#pragma once
// The player record: the whole persistent state of one player, one object for the process.
// Every subsystem reads and writes its fields directly; the save writes it whole (see
// PlayerDataLoader), never in pieces.
//
// Loading the save, a new game and applying the cloud save all fill this same object. A fill
// assigns the value of every reactive cell, so a subscriber to a cell keeps receiving values, but
// it replaces the per-kind lists (with new cells), the record lists, the collections and the
// gamble record: code that must survive a fill subscribes to a cell of PlayerData itself, never
// to an entry or a list taken before the fill. Before the first fill the per-kind and record
// lists are empty; start-up fills the record before any scene runs.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/numbers/BigDouble.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/enums/BlockType.h"
#include "state/enums/BoosterEnum.h"
#include "state/enums/ChestEnum.h"
#include "state/enums/LevelSkipEnum.h"
#include "state/record/BaseData.h"
#include "state/record/GamblingState.h"
#include "state/record/GearState.h"
#include "state/record/HeroState.h"
#include "state/record/PlayerGoalState.h"
#include "state/record/SkillState.h"

namespace delve {

class PlayerData : public BaseData {
public:
    // Reactive properties are handles: a copy shares the cell.
    template <typename T>
    using CellList = std::vector<rx::ReactiveProperty<T>>;

    static constexpr int kBoosterCount = static_cast<int>(BoosterEnum::BoosterNum);
    static constexpr int kMaterialCount = static_cast<int>(BlockType::NumCraftingTypes);
    static constexpr int kChestCount = static_cast<int>(ChestEnum::ChestNum);
    static constexpr int kGemSkipCount = static_cast<int>(LevelSkipEnum::SkipsNum);
    static constexpr int kTournamentRunLength = 90;
    // 99 days in ticks: the golden hammer counts as used long ago.
    static constexpr std::int64_t kHammerLongAgoTicks = 85'536'000'000'000;
    // No bundle offer chosen yet.
    static constexpr std::int32_t kNoBundle = std::numeric_limits<std::int32_t>::min();

    // The one record, created on first use with the values below.
    static PlayerData& Instance();

    PlayerData() = default;

    // Currencies and lifetime counters.
    rx::ReactiveProperty<BigDouble> Coins{BigDouble::ZERO};
    rx::ReactiveProperty<BigDouble> WelcomebackCoins{BigDouble::ZERO};  // earned while away
    rx::ReactiveProperty<BigDouble> LifetimeCoins{BigDouble::ZERO};
    rx::ReactiveProperty<std::int32_t> LifetimePrestiges{0};
    rx::ReactiveProperty<std::int32_t> RetryLevelNumber{0};
    rx::ReactiveProperty<std::int32_t> Gems{0};
    rx::ReactiveProperty<std::int32_t> LifetimeGems{0};
    rx::ReactiveProperty<std::int32_t> Keys{0};
    rx::ReactiveProperty<std::int32_t> LifetimeKeys{0};
    rx::ReactiveProperty<std::int32_t> Medals{0};
    rx::ReactiveProperty<std::int32_t> LifetimeMedals{0};
    rx::ReactiveProperty<std::int32_t> Trophies{0};
    rx::ReactiveProperty<std::int32_t> LifetimeGamblings{0};

    // Gem boosters, one cell per BoosterEnum member.
    CellList<std::int32_t> BoostersBought;
    CellList<float> BoostersEffect;

    // Timed features and bundle offers.
    rx::ReactiveProperty<std::int64_t> HammerTimeElapsedTime{kHammerLongAgoTicks};
    rx::ReactiveProperty<std::int32_t> HammerTimeBonusDuration{0};
    rx::ReactiveProperty<std::int32_t> CurrentBundleEnum{kNoBundle};
    rx::ReactiveProperty<std::int32_t> CurrentBundleGearIndex{0};
    rx::ReactiveProperty<std::int64_t> BundleTimeStamp{0};
    rx::ReactiveProperty<std::int32_t> LifetimeBundles{0};
    rx::ReactiveProperty<std::int64_t> LifetimeBlocksTaps{0};
    rx::ReactiveProperty<std::int32_t> LifetimeCreatures{0};
    rx::ReactiveProperty<std::int32_t> LifetimeGears{0};
    rx::ReactiveProperty<std::int32_t> LifetimeGearLevels{0};

    // Materials, one cell per crafting material Grass to Relics.
    CellList<std::int64_t> LifetimeBlocksDestroyed;
    CellList<std::int64_t> BlocksInBackpack;  // carried during the run
    CellList<std::int64_t> BlocksCollected;   // banked for crafting
    rx::ReactiveProperty<std::int64_t> LifetimeRelics{0};
    rx::ReactiveProperty<std::int64_t> LifetimeBerries{0};

    // Chests; GearChestsToCollect has one cell per ChestEnum member.
    CellList<std::int32_t> GearChestsToCollect;
    rx::ReactiveProperty<std::int32_t> NormalChests{0};
    rx::ReactiveProperty<std::int32_t> SilverChests{0};
    rx::ReactiveProperty<std::int32_t> GoldChests{0};
    rx::ReactiveProperty<std::int32_t> LifetimeAllOpenedChests{0};

    // Goals, tutorial and world progress.
    rx::ReactiveCollection<std::string> PlayerGoalsSeen;
    rx::ReactiveProperty<std::int32_t> TutorialStep{0};
    rx::ReactiveProperty<std::int32_t> ARTutorialStep{0};
    rx::ReactiveProperty<std::int32_t> MainChunk{0};
    rx::ReactiveProperty<std::int32_t> BonusChunk{-1};
    rx::ReactiveProperty<std::int32_t> LifetimeChunk{0};
    rx::ReactiveProperty<bool> BiomeStarted{true};
    CellList<std::int32_t> LevelSkipsBought;  // one cell per gem skip Small, Medium, Large

    // The gamble.
    rx::ReactiveProperty<std::int64_t> GamblingTimeStamp{0};
    rx::ReactiveProperty<std::shared_ptr<GamblingState>> Gambling{
        std::make_shared<GamblingState>()};

    // Records by index (skills by SkillsEnum value), grown on demand by their owners; goals by id.
    std::vector<std::shared_ptr<SkillState>> SkillStates;
    std::vector<std::shared_ptr<HeroState>> HeroStates;
    std::vector<std::shared_ptr<GearState>> GearStates;
    std::vector<std::shared_ptr<PlayerGoalState>> PlayerGoalStates;

    // Bosses, side events and the drill.
    rx::ReactiveProperty<bool> BossFailedLastTime{false};
    rx::ReactiveProperty<std::int64_t> WelcomebackTimeStamp{0};
    rx::ReactiveProperty<std::int64_t> DrillTimeStamp{0};
    rx::ReactiveProperty<std::int32_t> DrillLevel{0};
    rx::ReactiveProperty<std::int32_t> ZeVerezLevel{-1};
    rx::ReactiveProperty<std::int32_t> ZeVerezSpawningLevel{-1};

    // The tournament.
    rx::ReactiveProperty<std::int64_t> TournamentTimeStamp{0};
    rx::ReactiveProperty<std::int32_t> TournamentIdCurrent{-1};
    rx::ReactiveProperty<std::int64_t> TournamentLastPointOnline{-1};
    rx::ReactiveProperty<std::vector<std::int16_t>> TournamentRun{
        std::vector<std::int16_t>(kTournamentRunLength, 0)};
    rx::ReactiveProperty<std::string> TournamentEnteringDevice{std::string()};

    // Profile.
    rx::ReactiveProperty<std::string> DisplayName{std::string()};
    rx::ReactiveProperty<bool> AREditorChosen{false};
    // Backend player id to social-network id of friends; never saved.
    rx::ReactiveProperty<std::shared_ptr<std::map<std::string, std::string>>> PlayFabToFBIds{
        nullptr};
    rx::ReactiveProperty<bool> AndroidEarlyAccess{false};
};

}  // namespace delve

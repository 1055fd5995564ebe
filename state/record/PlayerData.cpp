#include "state/record/PlayerData.h"

#include "core/binding/PropertyClassRegistry.h"

namespace delve {
namespace {

#define DELVE_BASE_DATA_FIELDS                                                                  \
    LastSavedToCloud, LastSessionStart, SumOfPreviousSessionTimes, DaysRetained, SessionNumber, \
        HasReviewed, NotificationDecision, FBId, PFId

// Screens bind to the record by name: the player record, with the fields of its base (a class of
// its own, never a root context).
[[maybe_unused]] const bool kBaseRegistered =
    PropertyClassRegistry::Instance()
        .Register<BaseData>("BaseData")
            DELVE_PP_FOR_EACH(DELVE_PROPERTY_FIELD, BaseData, DELVE_BASE_DATA_FIELDS)
        .Done();
[[maybe_unused]] const bool kRecordRegistered =
    PropertyClassRegistry::Instance()
        .Register<PlayerData>("PlayerData") DELVE_PP_FOR_EACH(
            DELVE_PROPERTY_FIELD, PlayerData, DELVE_BASE_DATA_FIELDS, Coins, WelcomebackCoins,
            LifetimeCoins, LifetimePrestiges, RetryLevelNumber, Gems, LifetimeGems, Keys,
            LifetimeKeys, Medals, LifetimeMedals, Trophies, LifetimeGamblings,
            HammerTimeElapsedTime, HammerTimeBonusDuration, CurrentBundleEnum,
            CurrentBundleGearIndex, BundleTimeStamp, LifetimeBundles, LifetimeBlocksTaps,
            LifetimeCreatures, LifetimeGears, LifetimeGearLevels, LifetimeRelics, LifetimeBerries,
            NormalChests, SilverChests, GoldChests, LifetimeAllOpenedChests, TutorialStep,
            ARTutorialStep, MainChunk, BonusChunk, LifetimeChunk, BiomeStarted, GamblingTimeStamp,
            BossFailedLastTime, WelcomebackTimeStamp, DrillTimeStamp, DrillLevel, ZeVerezLevel,
            ZeVerezSpawningLevel, TournamentTimeStamp, TournamentIdCurrent,
            TournamentLastPointOnline, TournamentEnteringDevice, DisplayName, AREditorChosen,
            AndroidEarlyAccess)
        .Done();

#undef DELVE_BASE_DATA_FIELDS

}  // namespace

PlayerData& PlayerData::Instance() {
    // Never released: subscriptions to its cells may live as long as the process.
    static PlayerData* const instance = new PlayerData();
    return *instance;
}

}  // namespace delve

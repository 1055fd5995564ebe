// The bindable classes of the core itself, registered when the registry is first used: the player
// record (with the fields of its base, which is a class of its own but never a root context) and
// the parameter holder of generic templates.

#include "core/binding/ParameterRunner.h"
#include "core/binding/PropertyClassRegistry.h"
#include "state/record/BaseData.h"
#include "state/record/PlayerData.h"

namespace delve::detail {

#define DELVE_BASE_DATA_FIELDS                                                                  \
    LastSavedToCloud, LastSessionStart, SumOfPreviousSessionTimes, DaysRetained, SessionNumber, \
        HasReviewed, NotificationDecision, FBId, PFId

void RegisterBuiltInPropertyClasses(PropertyClassRegistry& registry) {
    registry
        .Register<BaseData>("BaseData")
            DELVE_PP_FOR_EACH(DELVE_PROPERTY_FIELD, BaseData, DELVE_BASE_DATA_FIELDS)
        .Done();
    registry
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
    registry
        .Register<ParameterRunner>("ParameterRunner") DELVE_PP_FOR_EACH(
            DELVE_PROPERTY_FIELD, ParameterRunner, IntValue, BigDoubleValue, StringValue, BoolValue)
        .Done();
}

#undef DELVE_BASE_DATA_FIELDS

}  // namespace delve::detail

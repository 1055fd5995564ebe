/*
 * Chooses how a goal is measured and, for counting tasks, which part of the player record or the
 * scene feeds it. Create settles the special tasks itself and sends the others through
 * ReferenceTaskTarget, whose result becomes the counter of a threshold goal. The sources use
 * different number types, so they are brought to one BigDouble stream. A source that cannot be
 * found does not stop the goal from being made: a warning is logged and the counter stays silent.
 */
#include "economy/goals/PlayerGoalActionFactory.h"

#include <string>
#include <vector>

#include "core/config/EnumNames.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/SkillRunner.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"

namespace delve {

namespace {

// The conversion goes through double, so integer counts above 2^53 can be rounded.
template <class T>
rx::Observable<BigDouble> AsBig(const rx::ReactiveProperty<T>& property) {
    return property.AsObservable().Select(
        [](const T& value) { return BigDouble(static_cast<double>(value)); });
}

// Never neither emits nor completes, so the goal still gets its measure, but the counter brings it
// no progress.
rx::Observable<BigDouble> NoCounter(PlayerGoalTask task, const char* why) {
    io::Log::Warning("Player goal of task " + ToString(task) + ": " + why);
    return rx::Observable<BigDouble>::Never();
}

// The team is looked up once, when the goal is made. It has to exist by then, because a silent
// counter is not replaced when a team appears later.
rx::Observable<BigDouble> HeroCounter(PlayerGoalTask task, int hero, bool tier) {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr) return NoCounter(task, "no hero team in this scene");
    HeroRunner* runner = team->GetOrCreateHeroRunner(hero);
    if (runner == nullptr) return NoCounter(task, "no such hero");
    return AsBig(tier ? runner->Tier : runner->LifetimeLevel);
}

}  // namespace

// The record is shared and not copied, so the measure and the goal's runner see the same stars. A
// null result is a valid answer that callers have to handle.
std::unique_ptr<PlayerGoalAction> PlayerGoalActionFactory::Create(
    const PlayerGoalConfig& config, std::shared_ptr<PlayerGoalState> state) {
    switch (config.Task) {
        case PlayerGoalTask::None:
            return nullptr;
        case PlayerGoalTask::Never:
            return std::make_unique<PlayerGoalActionNever>();
        case PlayerGoalTask::Skip:
            return std::make_unique<PlayerGoalActionSkip>();
        case PlayerGoalTask::Triggered:
            return std::make_unique<PlayerGoalActionTriggered>(std::move(state), config.StarReq);
        default:
            return std::make_unique<PlayerGoalActionBigDouble>(
                ReferenceTaskTarget(config.Task, config.Parameter), std::move(state),
                config.StarReq);
    }
}

rx::Observable<BigDouble> PlayerGoalActionFactory::ReferenceTaskTarget(PlayerGoalTask task,
                                                                       int parameter) {
    PlayerData& data = PlayerData::Instance();
    switch (task) {
        case PlayerGoalTask::AmountCoins:
            return data.LifetimeCoins.AsObservable();
        case PlayerGoalTask::AmountBlocks: {
            // One stream per cell, combined so that a change in any of them gives a new total:
            // cells of 10, 20 and 5 give 35. CombineLatest waits until every cell has a value.
            // Summing as double keeps the total from overflowing 64 bits.
            std::vector<rx::Observable<std::int64_t>> cells;
            for (const auto& cell : data.LifetimeBlocksDestroyed)
                cells.push_back(cell.AsObservable());
            return rx::CombineLatest(std::move(cells))
                .Select([](const std::vector<std::int64_t>& counts) {
                    double sum = 0.0;
                    for (const std::int64_t count : counts) sum += static_cast<double>(count);
                    return BigDouble(sum);
                });
        }
        case PlayerGoalTask::HeroLevel:
            return HeroCounter(task, parameter, false);
        case PlayerGoalTask::HeroTier:
            return HeroCounter(task, parameter, true);
        case PlayerGoalTask::NumCreatures:
            // One creature is left out of the count: a record of 5 gives 4, so a threshold of 4
            // needs 5 creatures.
            return data.LifetimeCreatures.AsObservable().Select(
                [](std::int32_t count) { return BigDouble(static_cast<double>(count) - 1.0); });
        case PlayerGoalTask::NumPrestiges:
            return AsBig(data.LifetimePrestiges);
        case PlayerGoalTask::AmountSkillUsed: {
            SkillCollectionRunner* skills = SkillCollectionRunner::Instance();
            if (skills == nullptr) return NoCounter(task, "no skills in this scene");
            // Checked before the cast, so that just the indexes from 0 to NumSkills - 1 reach the
            // skill collection.
            if (parameter < 0 || parameter >= static_cast<int>(SkillsEnum::NumSkills))
                return NoCounter(task, "no such skill");
            return AsBig(
                skills->GetOrCreateSkillRunner(static_cast<SkillsEnum>(parameter)).LifetimeUsed);
        }
        case PlayerGoalTask::NumGears:
            return AsBig(data.LifetimeGears);
        case PlayerGoalTask::AmountRelics:
            return AsBig(data.LifetimeRelics);
        case PlayerGoalTask::Chunk:
            return AsBig(data.LifetimeChunk);
        case PlayerGoalTask::OpenChests:
            return AsBig(data.LifetimeAllOpenedChests);
        case PlayerGoalTask::TapBlocks:
            return AsBig(data.LifetimeBlocksTaps);
        case PlayerGoalTask::StartAdventure:
            // Emits when MainChunk takes a value above 0, and reads the prestige count at that
            // moment; a prestige alone brings no new value until the chunk changes. The record is
            // held by reference, so it must outlive the stream.
            return data.MainChunk.AsObservable()
                .Where([](std::int32_t chunk) { return chunk > 0; })
                .Select([&data](std::int32_t) {
                    return BigDouble(static_cast<double>(data.LifetimePrestiges.Value()));
                });
        default:
            return NoCounter(task, "the task has no counter");
    }
}

}  // namespace delve

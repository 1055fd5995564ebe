/*
 * Follows the saved main chunk: the constructor derives the number of unlocked heroes from it, and
 * PostInit then subscribes the actual locking and the creature count. PostInit must come after
 * construction, as it uses NumUnlockedHeroes, and only once, since a further call would add the
 * subscriptions again.
 */
#include "economy/heroes/HeroUnlockRunner.h"

#include <algorithm>

#include "economy/balance/EconomyHelpers.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "state/record/PlayerData.h"
#include "world/creatures/CreatureCollectionRunner.h"

namespace delve {

HeroUnlockRunner::HeroUnlockRunner() {
    NumUnlockedHeroes =
        PlayerData::Instance()
            .MainChunk
            .Select([](int chunk) { return EconomyHelpers::Current().GetNumUnlockedHeroes(chunk); })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(NumUnlockedHeroes.AsDisposable());
}

void HeroUnlockRunner::PostInit() {
    PlayerData& data = PlayerData::Instance();
    m_subscriptions.Add(data.MainChunk.Subscribe([this](int chunk) { UnlockHeroes(chunk); }));
    rx::ReactiveProperty<std::int32_t> creatures = data.LifetimeCreatures;
    m_subscriptions.Add(NumUnlockedHeroes.Subscribe([creatures](int unlocked) mutable {
        if (unlocked > creatures.Value()) creatures.Value(unlocked);
    }));
}

void HeroUnlockRunner::UnlockHeroes(int chunk) {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr) return;
    const int heroes = HeroTeamRunner::NumHeroes();
    for (int h = 0; h < heroes; ++h) {
        HeroRunner* hero = team->GetOrCreateHeroRunner(h);
        // A hero whose ChunkIndex is 30 is locked at chunk 29 and unlocked at 30.
        if (chunk < hero->ChunkIndex.Value()) {
            hero->Level.Value(HeroState::LockedLevel);
        } else {
            // Taking the maximum keeps progress when the chunk changes for a hero already
            // unlocked: level 40 stays 40, while a locked one rises to UnlockedLevel.
            hero->Level.Value(std::max(hero->Level.Value(), HeroState::UnlockedLevel));
            hero->Tier.Value(std::max(hero->Tier.Value(), 1));
            if (CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance())
                creatures->GetOrCreateCreature(h);
        }
    }
}

}  // namespace delve

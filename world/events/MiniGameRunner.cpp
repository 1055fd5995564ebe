/*
 * Counts slow master ticks while the boss battle and the villain's fight are both on, and every
 * few ticks shoots, waits and freezes a random draw of companions. The list of frozen companions
 * is the shared state: it gates new attacks, filters the candidates and shrinks when the villain's
 * runner announces a release. Subscriptions last from enable to disable, and each enable starts
 * with an empty list.
 */
#include "world/events/MiniGameRunner.h"

#include <algorithm>

#include "core/clock/TickerService.h"
#include "economy/heroes/HeroUnlockRunner.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "world/boss/BossBattleRunner.h"
#include "world/creatures/AbstractCreatureController.h"
#include "world/creatures/CreatureCollectionRunner.h"
#include "world/events/ZeVerezController.h"
#include "world/events/ZeVerezRunner.h"

namespace delve {

namespace {

int NumUnlockedHeroes() {
    if (const HeroUnlockRunner* unlock = HeroUnlockRunner::Instance())
        return unlock->NumUnlockedHeroes.Value();
    // With no unlock runner the count is 1, which leaves nobody to freeze, so no attack starts.
    return 1;
}

}  // namespace

void MiniGameRunner::Awake() {
    if (djc == nullptr) djc = gameObject().GetComponent<ZeVerezController>();
}

void MiniGameRunner::OnEnable() {
    frozenCompanions.clear();
    // Starting at 2 with an interval of 5 makes the first attack come on the third tick; later
    // ones are five ticks apart.
    lastAttackSince = 2;
    m_subscriptions.Clear();
    BossBattleRunner* boss = BossBattleRunner::Instance();
    ZeVerezRunner* villain = ZeVerezRunner::Instance();
    if (boss == nullptr || villain == nullptr) return;
    rx::CombineLatest(rx::CombineLatest(TickerService::MasterTicksSlow(), boss->BossBattleActive,
                                        [](std::int64_t, bool battle) { return battle; }),
                      villain->ZeVerezBattle,
                      [](bool battle, bool fight) { return battle && fight; })
        .Where([](bool both) { return both; })
        .Subscribe([this](bool) { CountTick(); })
        .AddTo(m_subscriptions);
}

void MiniGameRunner::OnDisable() {
    m_subscriptions.Clear();
}

void MiniGameRunner::CountTick() {
    ++lastAttackSince;
    if (lastAttackSince < attackInterval) return;
    lastAttackSince = 0;
    // Hero 0 is never a candidate, so at most unlocked - 1 can be frozen. The count has already
    // restarted, so a skipped attack waits a full interval again.
    if (static_cast<int>(frozenCompanions.size()) < NumUnlockedHeroes() - 1) StartRoutine(Attack());
}

engine::Routine MiniGameRunner::Attack() {
    if (djc != nullptr) djc->Shoot();
    co_await engine::WaitForSeconds(kFreezeDelaySeconds);
    // Read after the wait, so a hero unlocked during the delay counts. The upper bound of Range is
    // exclusive: 10 heroes give Range(2, 6), so 2 to 5 are frozen.
    const int n = NumUnlockedHeroes();
    const int low = std::max(n / 4, 1);
    const int high = std::max(n / 2, 1) + 1;
    FreezeCompanions(engine::Random::Current().Range(low, high), n);
}

void MiniGameRunner::FreezeCompanions(int count, int unlocked) {
    std::vector<std::int32_t> candidates;
    for (int hero = 1; hero < unlocked; ++hero)
        if (std::find(frozenCompanions.begin(), frozenCompanions.end(), hero) ==
            frozenCompanions.end())
            candidates.push_back(hero);
    CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
    ZeVerezRunner* villain = ZeVerezRunner::Instance();
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(
            engine::Random::Current().Range(0, static_cast<int>(candidates.size())));
        const std::int32_t hero = candidates[pick];
        // Removing the pick keeps one volley from drawing the same hero twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        if (creatures != nullptr) {
            if (AbstractCreatureController* creature = creatures->GetOrCreateCreature(hero))
                creature->Freeze();
        }
        frozenCompanions.push_back(hero);
        if (villain == nullptr) continue;
        // Skip(1) drops the value the property already holds; without it, an earlier release of
        // this same hero would unlist him at once. First ends the wait after one match, and the
        // empty handler absorbs the error it raises if the source completes without one.
        villain->UnfrozenCompanionIndex.Skip(1)
            .First([hero](std::int32_t freed) { return freed == hero; })
            .Subscribe([this, hero](std::int32_t) { std::erase(frozenCompanions, hero); },
                       [](std::exception_ptr) {})
            .AddTo(m_subscriptions);
    }
}

}  // namespace delve

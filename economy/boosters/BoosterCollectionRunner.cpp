/*
 * Hands out one runner per gem booster, keeps the card selection in step with the coin packs, and
 * turns saved effects into texts. Effects live in PlayerData's BoostersEffect, indexed by booster;
 * the static methods read or raise them there without a runner, as long as the record already has
 * the cell. Runners call back here for their texts, their starting effect and the save after a
 * purchase.
 */
#include "economy/boosters/BoosterCollectionRunner.h"

#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/settings/GameSettings.h"
#include "economy/boosters/BoosterRunner.h"
#include "economy/boosters/BoosterTexts.h"
#include "economy/boosters/GoldBoosterCollectionRunner.h"
#include "state/enums/BoosterEnum.h"
#include "state/record/PlayerData.h"
#include "state/save/MainSaver.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

constexpr int kHammer = static_cast<int>(BoosterEnum::HammerDuration);
constexpr int kLastBooster = static_cast<int>(BoosterEnum::BoosterNum) - 1;

// Null for an index outside the record's list. Cells are not added here, so GiveBooster then does
// nothing and the bonus text works with an effect of 0.
rx::ReactiveProperty<float>* EffectCell(int booster) {
    auto& effects = PlayerData::Instance().BoostersEffect;
    if (booster < 0 || static_cast<std::size_t>(booster) >= effects.size()) return nullptr;
    return &effects[static_cast<std::size_t>(booster)];
}

// The negated test also catches NaN, and 2.0e9 lies below the int limit, so the cast cannot
// overflow. 12.9 gives 12.
int Truncated(float value) {
    if (!(std::fabs(value) < 2.0e9f)) return 0;
    return static_cast<int>(value);
}

float RewardOf(int booster) {
    const auto& rows = Economies::Instance().Boosters();
    if (!rows || booster < 0 || static_cast<std::size_t>(booster) >= rows->size()) return 0.0f;
    return (*rows)[static_cast<std::size_t>(booster)].RewardAmount;
}

}  // namespace

BoosterCollectionRunner::BoosterCollectionRunner()
    : m_save([](const std::string& reason) { MainSaver::Instance().PleaseSave(reason); }) {}

BoosterCollectionRunner::~BoosterCollectionRunner() = default;

BoosterRunner* BoosterCollectionRunner::GetOrCreateBoosterRunner(int booster) {
    if (booster < 0) return nullptr;
    // Runners are added in index order, so position and BoosterIndex agree: with two present, a
    // request for 4 makes 2, 3 and 4.
    while (m_boosterRunners.size() <= static_cast<std::size_t>(booster)) {
        m_boosterRunners.push_back(
            std::make_unique<BoosterRunner>(static_cast<int>(m_boosterRunners.size())));
    }
    return m_boosterRunners[static_cast<std::size_t>(booster)].get();
}

void BoosterCollectionRunner::SetActiveBooster(int booster) {
    ActiveBooster.SetValueAndForceNotify(booster);
    if (GoldBoosterCollectionRunner* packs = GoldBoosterCollectionRunner::Instance()) {
        // Written directly, because the packs' own SetActiveBooster would set the selection just
        // made back to -1.
        packs->ActiveBooster.SetValueAndForceNotify(-1);
    }
}

void BoosterCollectionRunner::Save(const std::string& reason) const {
    if (m_save) m_save(reason);
}

void BoosterCollectionRunner::GiveBooster(int booster, float amount) {
    if (rx::ReactiveProperty<float>* cell = EffectCell(booster)) {
        cell->Value(cell->Value() + amount);
    }
}

// Decides the starting effect of a new cell: 1 for a multiplier, 0 otherwise.
bool BoosterCollectionRunner::IsBoosterMultiplier(int booster) {
    return (booster >= 0 && booster <= 4) ||
           booster == static_cast<int>(BoosterEnum::BerryDropChance);
}

std::string BoosterCollectionRunner::GetBoosterBonusString(int booster) {
    const rx::ReactiveProperty<float>* cell = EffectCell(booster);
    const float effect = cell != nullptr ? cell->Value() : 0.0f;
    // The hammer's effect is extra seconds on top of its initial duration: 300 plus an effect of
    // 60 shows "6m".
    if (booster == kHammer) {
        return FormatSecondsForBoosters(GameSettings::Instance().GoldenHammerInitialDuration +
                                        Truncated(effect));
    }
    if (booster > kLastBooster) return FormatSecondsForBoosters(Truncated(effect));
    // The game's one-decimal pattern rounds midpoints away from zero (2.25 shows 2.3X).
    if (std::isfinite(effect) && effect != std::trunc(effect))
        return NumberFormat::FormatOneDecimal(effect) + "X";
    return NumberFormat::FormatGeneral(effect) + "X";
}

std::string BoosterCollectionRunner::GetBoosterNextUpgradeString(int booster) {
    const float reward = RewardOf(booster);
    if (booster == kHammer || booster > kLastBooster) {
        return "+" + FormatSecondsForBoosters(Truncated(reward));
    }
    return "+" + NumberFormat::FormatGeneral(reward) + "X";
}

std::string BoosterCollectionRunner::FormatSecondsForBoosters(int seconds) {
    return FormatBoosterSeconds(seconds);
}

}  // namespace delve

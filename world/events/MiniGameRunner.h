#pragma once
// The villain's attack during his boss fight: every few counted seconds he shoots, and a moment
// later a random share of the unlocked companions is frozen in jelly and stops fighting. A
// companion comes free when its jelly breaks or the battle ends; a freed one may be frozen again.
// It sits with the villain's figure and works while it is enabled.

#include <cstdint>
#include <vector>

#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve {

class ZeVerezController;

class MiniGameRunner : public engine::Behaviour {
public:
    static constexpr float kFreezeDelaySeconds = 2.2f;

    std::int32_t attackInterval = 5;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One second of the villain's fight (or a change of the fight's flags while it is on).
    void CountTick();

    [[nodiscard]] const std::vector<std::int32_t>& FrozenCompanions() const {
        return frozenCompanions;
    }
    [[nodiscard]] std::int32_t LastAttackSince() const { return lastAttackSince; }

private:
    engine::Routine Attack();
    void FreezeCompanions(int count, int unlocked);

    std::int32_t lastAttackSince = 2;
    std::vector<std::int32_t> frozenCompanions;
    ZeVerezController* djc = nullptr;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve

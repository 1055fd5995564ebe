#pragma once
// Which companion the boss of the current chunk holds captive, or -1: the companion whose unlock
// chunk is the next chunk, since the companion joins when the run moves on after the boss.

#include <cstdint>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class BossIndexRunner : public Singleton<BossIndexRunner> {
public:
    BossIndexRunner();

    rx::ReadOnlyReactiveProperty<std::int32_t> CurrentBossIndex;
    rx::ReadOnlyReactiveProperty<bool> IsCurrentBossNew;

    // The first "heros" row unlocked at chunk + 1, else -1.
    [[nodiscard]] static std::int32_t GetMegaBossIndexOrNone(int chunk);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve

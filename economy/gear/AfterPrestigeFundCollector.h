#pragma once
// A live preview, per material kind, of the banked amount the player would hold after a
// prestige: the banked amount plus the backpack amount times the kind's conversion bonus,
// the bonus rounded to a whole number first (so a bonus of 1.4 adds the backpack once).

#include <array>
#include <cstdint>

#include "core/lifetimes/Singleton.h"
#include "economy/balance/CraftingRequirement.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class AfterPrestigeFundCollector : public Singleton<AfterPrestigeFundCollector> {
public:
    static constexpr int kCount = CraftingRequirement::kCount;

    AfterPrestigeFundCollector();

    // Indexed by block type, grass to relics.
    std::array<rx::ReadOnlyReactiveProperty<std::int64_t>, kCount> FundsAfterPrestige;
    // The previews of every kind as one requirement. The gears compare it with their prices; as
    // one shared property a change of one kind is combined once rather than once per gear.
    rx::ReadOnlyReactiveProperty<CraftingRequirement> BlocksAfterPrestige;

    // The preview of one kind over the player record and the combined bonuses.
    [[nodiscard]] static rx::Observable<std::int64_t> CreateFundsObservable(int blockType);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve

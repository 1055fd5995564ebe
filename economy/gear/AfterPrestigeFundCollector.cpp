/*
 * Builds one stream per material from its banked cell, its backpack cell and its conversion bonus,
 * then joins those streams into a single requirement. The constructor fills the per-kind previews
 * first because the joined property is built from them. A missing cell or bonus runner is replaced
 * by a constant, so the join still gets a value from each kind.
 */
#include "economy/gear/AfterPrestigeFundCollector.h"

#include <cstdint>
#include <vector>

#include "core/numbers/BigDouble.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "platform/engine/math/Saturating.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

// The conversion bonuses of the materials follow each other from grass on.
constexpr int kFirstConversionBonus = static_cast<int>(BonusTypeEnum::ConvertGrass);

// A record without the kind's cell (a bare record) holds none of it.
rx::Observable<std::int64_t> Cell(PlayerData::CellList<std::int64_t>& list, int t) {
    if (t < 0 || static_cast<std::size_t>(t) >= list.size()) {
        return rx::Observable<std::int64_t>::Return(0);
    }
    return list[static_cast<std::size_t>(t)];
}

rx::Observable<BigDouble> Bonus(int t) {
    const int kind = kFirstConversionBonus + t;
    // The choice is made once, when the stream is built: without a bonus runner the factor stays 1
    // and the backpack counts unchanged.
    if (CumulativeBonusRunner* bonuses = CumulativeBonusRunner::Instance()) {
        return bonuses->BonusMult[kind];
    }
    return rx::Observable<BigDouble>::Return(BigDouble(1.0));
}

// A product past the 64-bit range stops at its end rather than wrapping.
std::int64_t Times(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Only a product that overflowed gets here, so neither factor is zero and the signs alone pick
    // the end: 2 times INT64_MAX gives INT64_MAX, -2 times it gives INT64_MIN.
    return (a < 0) == (b < 0) ? INT64_MAX : INT64_MIN;
}

}  // namespace

AfterPrestigeFundCollector::AfterPrestigeFundCollector() {
    for (int t = 0; t < kCount; ++t) {
        FundsAfterPrestige[t] = CreateFundsObservable(t).ToReadOnlyReactiveProperty();
        m_subscriptions.Add(FundsAfterPrestige[t].AsDisposable());
    }
    std::vector<rx::Observable<std::int64_t>> kinds(FundsAfterPrestige.begin(),
                                                    FundsAfterPrestige.end());
    BlocksAfterPrestige =
        rx::CombineLatest(std::move(kinds))
            .Select([](const std::vector<std::int64_t>& amounts) {
                CraftingRequirement req;
                for (std::size_t t = 0; t < amounts.size() && t < req.Resources.size(); ++t) {
                    req.Resources[t] = amounts[t];
                }
                return req;
            })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(BlocksAfterPrestige.AsDisposable());
}

rx::Observable<std::int64_t> AfterPrestigeFundCollector::CreateFundsObservable(int blockType) {
    PlayerData& data = PlayerData::Instance();
    // With 200 banked, 50 in the backpack and a bonus of 3 the preview is 200 + 150 = 350. The
    // lambda's parameters follow the order of the sources.
    return rx::CombineLatest(Cell(data.BlocksInBackpack, blockType), Bonus(blockType),
                             Cell(data.BlocksCollected, blockType),
                             [](std::int64_t backpack, const BigDouble& mult, std::int64_t banked) {
                                 return engine::SaturatingAdd(banked,
                                                              Times(backpack, mult.ToLong()));
                             });
}

}  // namespace delve

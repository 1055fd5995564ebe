/*
 * Builds the texts of a material card as streams derived from PlayerData and the cumulative
 * bonuses. The constructor wires each stream once, using the material's number as the index into
 * the amount lists, and they then follow their sources without further calls. An index outside a
 * list leaves its text as a default property.
 */
#include "world/drops/BlockResourceRunner.h"

#include <cstdint>

#include "core/binding/PropertyClassRegistry.h"
#include "core/numbers/BigString.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "platform/rx/Pair.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/record/PlayerData.h"

namespace delve {

namespace {

rx::ReadOnlyReactiveProperty<std::string> AmountText(
    std::vector<rx::ReactiveProperty<std::int64_t>>& cells, std::size_t index) {
    if (index >= cells.size()) return rx::ReadOnlyReactiveProperty<std::string>();
    return cells[index]
        .Select([](std::int64_t amount) { return std::to_string(amount); })
        .ToReadOnlyReactiveProperty();
}

}  // namespace

std::string BlockResourceRunner::MultText(const BigDouble& bonus) {
    // Only an exact 1 hides the text; a bonus slightly above or below it is still shown.
    if (bonus == BigDouble(1.0)) return std::string();
    return BigString::ToString(bonus, 2) + "x";
}

BlockResourceRunner::BlockResourceRunner(BlockType type) : m_type(type) {
    PlayerData& data = PlayerData::Instance();
    const auto index = static_cast<std::size_t>(type);
    CollectedAmount = AmountText(data.BlocksCollected, index);
    BackpackAmount = AmountText(data.BlocksInBackpack, index);
    if (index < data.BlocksInBackpack.size()) {
        // Each change is seen with the value before it, and only a drop to zero passes: 120 to 0
        // yields "120", while 120 to 150 yields nothing.
        PrestigeBackpackAmount =
            data.BlocksInBackpack[index]
                .Pairwise()
                .Where([](const rx::Pair<std::int64_t>& p) { return p.Current == 0; })
                .Select([](const rx::Pair<std::int64_t>& p) { return std::to_string(p.Previous); })
                .ToReadOnlyReactiveProperty();
    }
    // ConvertGrass (13) to ConvertGold (18), then ConvertJelly (19) for the relics.
    const auto kind = static_cast<std::size_t>(static_cast<int>(BonusTypeEnum::ConvertGrass) +
                                               static_cast<int>(type));
    // Looked up once, here: if the bonus runner does not exist yet when this object is built, the
    // multiplier text stays a default property for good.
    const CumulativeBonusRunner* bonuses = CumulativeBonusRunner::Instance();
    if (bonuses != nullptr && kind < bonuses->BonusMult.size()) {
        PrestigeBackpackMult = bonuses->BonusMult[kind]
                                   .Select([](const BigDouble& bonus) { return MultText(bonus); })
                                   .ToReadOnlyReactiveProperty();
    }
    // Done last, when all four properties hold their final streams; a handle taken before the
    // assignments above would belong to the default property and not to the live one.
    m_subscriptions.Add(CollectedAmount.AsDisposable());
    m_subscriptions.Add(BackpackAmount.AsDisposable());
    m_subscriptions.Add(PrestigeBackpackAmount.AsDisposable());
    m_subscriptions.Add(PrestigeBackpackMult.AsDisposable());
}

DELVE_PROPERTY_CLASS(BlockResourceRunner, CollectedAmount, BackpackAmount, PrestigeBackpackAmount,
                     PrestigeBackpackMult);

}  // namespace delve

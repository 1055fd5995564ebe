#pragma once
// The display texts of one material for the material cards: banked amount, carried amount, the
// carried amount just before the backpack was last emptied (no text until that happens in the
// scene), and the prestige conversion bonus ("" at exactly 1, else its short form and "x").

#include <string>

#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/enums/BlockType.h"

namespace delve {

class BlockResourceRunner {
public:
    // type: a material, Grass 0 to Relics 6.
    explicit BlockResourceRunner(BlockType type);
    BlockResourceRunner(const BlockResourceRunner&) = delete;
    BlockResourceRunner& operator=(const BlockResourceRunner&) = delete;

    [[nodiscard]] BlockType Type() const { return m_type; }

    rx::ReadOnlyReactiveProperty<std::string> CollectedAmount;
    rx::ReadOnlyReactiveProperty<std::string> BackpackAmount;
    rx::ReadOnlyReactiveProperty<std::string> PrestigeBackpackAmount;
    rx::ReadOnlyReactiveProperty<std::string> PrestigeBackpackMult;

    // The text of a conversion bonus.
    [[nodiscard]] static std::string MultText(const BigDouble& bonus);

private:
    BlockType m_type;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve

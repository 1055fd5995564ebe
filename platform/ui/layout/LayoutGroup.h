#pragma once
// The base of the layout groups: places the active children of its object (those with a
// RectTransform) inside its rect less the padding, aligned by childAlignment. Children are
// anchored at the group's upper-left corner.
//
// A group lays its children out again in LateUpdate only when something it depends on changed
// since it last did: a child was added, removed, reordered, turned on or off, or changed its
// anchors, pivot, size or position (each marks the group dirty); the group's own size changed;
// or one of its settings (padding, alignment, spacing...) was changed. Rebuild lays out at once,
// so rows added by code can be placed in the same frame.

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/layout/CachedLookup.h"
#include "platform/ui/layout/FreshOnCopy.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::ui {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int horizontal() const { return left + right; }
    [[nodiscard]] constexpr int vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public engine::Behaviour {
public:
    LayoutGroup() = default;
    // A copy lays its own children out in its first frame.
    LayoutGroup(const LayoutGroup& other);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays the children out now.
    void Rebuild();
    // Asks for a layout in the next LateUpdate.
    void SetDirty() { m_dirty = true; }
    // Whether the next LateUpdate lays out.
    [[nodiscard]] bool NeedsLayout() const;
    // How many times the children were laid out, so tests can tell that unchanged groups stay
    // put.
    [[nodiscard]] std::uint64_t layoutCount() const { return m_layouts; }

protected:
    void LateUpdate() override;
    // LateUpdate for a group that compares its own settings inline (this runs for every group
    // in every frame): lays the children out when they changed or anything else did.
    void LayOutIfChanged(bool settingsChanged) {
        if (settingsChanged || !OthersUnchanged()) Rebuild();
    }
    virtual void SetLayout(const std::vector<RectTransform*>& children,
                           const engine::Vector2& size) = 0;
    // Whether the settings of the derived group differ from those of its last layout, and
    // keeping them at a layout.
    [[nodiscard]] virtual bool SettingsChanged() const = 0;
    virtual void KeepSettings() = 0;
    // Places a child with its upper-left corner at (x, y) measured right and down from the
    // group's upper-left corner, at the given size.
    void PlaceChild(RectTransform& child, float x, float y, const engine::Vector2& size) const;

private:
    [[nodiscard]] RectTransform* self() const;
    // Whether nothing the last layout depended on changed but for the derived group's settings:
    // the usual answer takes a few loads and compares, without a branch per field; whether the
    // group's size changed is looked at only when some rect or the structure changed.
    [[nodiscard]] bool OthersUnchanged() const {
        const bool dirty = m_dirty | (m_childrenVersion != gameObject().childrenVersion());
        // The padding's four numbers as two words (equal words, equal numbers).
        using Words = std::array<std::uint64_t, 2>;
        const Words now = std::bit_cast<Words>(padding);
        const Words kept = std::bit_cast<Words>(m_padding);
        const std::uint64_t placement =
            (now[0] ^ kept[0]) | (now[1] ^ kept[1]) |
            static_cast<std::uint64_t>(static_cast<int>(childAlignment) ^
                                       static_cast<int>(m_childAlignment));
        if (dirty | (placement != 0)) return false;
        return (m_sizeSeen.rectVersion == RectTransform::rectVersion() &&
                m_sizeSeen.structureVersion == engine::GameObject::structureVersion()) ||
               !SizeChanged();
    }
    // Whether the group's own size changed; if not, notes the versions it was found the same at.
    [[nodiscard]] bool SizeChanged() const;

    mutable CachedLookup<RectTransform> m_self;
    bool m_dirty = true;
    std::uint64_t m_childrenVersion = 0;
    engine::Vector2 m_size;
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::uint64_t m_layouts = 0;
    // The rect and structure versions when the group's size was last found the same as at its
    // layout; until one of them changes, the size is the same (a copy reads it again).
    struct SizeSeen {
        std::uint64_t rectVersion = ~std::uint64_t{0};
        std::uint64_t structureVersion = ~std::uint64_t{0};
    };
    mutable FreshOnCopy<SizeSeen> m_sizeSeen;
};

}  // namespace delve::ui

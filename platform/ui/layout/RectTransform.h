#pragma once
// The rectangle of an interface element, laid out in its parent's rectangle. Anchors (fractions
// of the parent's rect, min and max corner) say which part of the parent the element follows; the
// pivot (a fraction of the element's own rect) is the point that its position places; the
// anchored position is the pivot's offset from the anchor reference point; the size delta is what
// the element adds to the anchors' span (its whole size when both anchors coincide).
//
// The object's Transform carries the result: its local position is kept at the anchor reference
// point plus the anchored position, relative to the parent's pivot, so world corners come from the
// Transform chain (scale and rotation included). Code that moves the Transform directly (a flying
// particle) is seen at the next query: the anchored position then follows the Transform.
// Under a screen-space canvas, world units are screen pixels with y up from the lower-left corner.
//
// The rect and the lookups of the parent's RectTransform and of the canvas are kept between
// queries: the rect until some element's anchors, pivot or size change, the lookups until the
// hierarchy changes (reparenting, components added or removed). A change of any of the element's
// own settings asks the layout group of its parent, if any, to lay its children out again.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/ui/layout/CachedLookup.h"
#include "platform/ui/layout/FreshOnCopy.h"
#include "platform/ui/layout/Rect.h"

namespace delve::engine {
class GameObject;
}

namespace delve::ui {

class Canvas;
class LayoutGroup;

class RectTransform : public engine::Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    // A new object with a RectTransform, under parent when given.
    static RectTransform& Create(std::string name, engine::GameObject* parent = nullptr);
    // The object's RectTransform, added when it has none.
    static RectTransform& Of(engine::GameObject& object);

    [[nodiscard]] engine::Vector2 anchorMin() const { return m_anchorMin; }
    [[nodiscard]] engine::Vector2 anchorMax() const { return m_anchorMax; }
    [[nodiscard]] engine::Vector2 pivot() const { return m_pivot; }
    [[nodiscard]] engine::Vector2 sizeDelta() const { return m_sizeDelta; }
    [[nodiscard]] engine::Vector2 anchoredPosition() const;
    void SetAnchorMin(const engine::Vector2& v);
    void SetAnchorMax(const engine::Vector2& v);
    void SetAnchors(const engine::Vector2& min, const engine::Vector2& max);
    void SetPivot(const engine::Vector2& v);
    void SetSizeDelta(const engine::Vector2& v);
    void SetAnchoredPosition(const engine::Vector2& v);
    // Stretches over the whole parent rect with no margins.
    void StretchToParent();
    // Gives the element this size along an axis, whatever its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The element's rect in its own space, relative to its pivot.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] engine::Vector2 size() const { return rect().size(); }
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    [[nodiscard]] std::array<engine::Vector3, 4> WorldCorners() const;
    // The axis-aligned bounds of the world corners in the x-y plane (screen pixels under a
    // screen-space canvas).
    [[nodiscard]] Rect WorldRect() const;
    // Whether a point of the x-y world plane lies on the element's rect.
    [[nodiscard]] bool ContainsWorldPoint(const engine::Vector2& point) const;
    // Bounds in the x-y world plane for the element's present pose and rect: ContainsWorldPoint
    // is false for a point below a minimum or above a maximum. None while the element is turned
    // out of that plane or collapsed.
    struct HitBounds {
        float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
    };
    [[nodiscard]] std::optional<HitBounds> WorldHitBounds() const;
    // A world point of the x-y plane in the element's own space (relative to its pivot).
    [[nodiscard]] engine::Vector2 WorldToLocal(const engine::Vector2& point) const;

    // The parent's RectTransform, or nullptr.
    [[nodiscard]] RectTransform* parentRect() const;

    // While one lives, an element brought in line with its Transform counts as in line: a walk
    // over many elements (a hit test) brings each one above them in line once, not once for every
    // element below it. Nothing may change an element's settings or move a Transform meanwhile.
    class SyncedPass {
    public:
        SyncedPass();
        ~SyncedPass();
        SyncedPass(const SyncedPass&) = delete;
        SyncedPass& operator=(const SyncedPass&) = delete;

    private:
        std::uint64_t m_previous;
    };
    // The nearest enabled canvas at or above the element (nullptr when none).
    [[nodiscard]] Canvas* canvas() const;

    // Rises with every change of any element's anchors, pivot or size: while it and
    // GameObject::structureVersion stay the same, so does every element's rect.
    [[nodiscard]] static std::uint64_t rectVersion() { return s_rectVersion; }

private:
    // A kept rect, valid while no element's rect settings changed and the hierarchy stayed put.
    struct KeptRect {
        static constexpr std::uint64_t kNever = ~std::uint64_t{0};
        Rect rect;
        std::uint64_t rectVersion = kNever;
        std::uint64_t structureVersion = kNever;
    };

    // Bounds in the x-y world plane that every point the element contains lies in, kept for one
    // pose and rect. Usable only while every transform from the element up turns about the z
    // axis alone with a unit rotation and stretches neither x nor y to zero: then the element
    // is a flat parallelogram in that plane and its corners bound it. A hit test rejects the
    // points outside them without working out the point in the element's own space.
    struct KeptBounds {
        std::uint64_t stamp = 0;  // the pose's stamp; 0: none (stamps start at 1)
        Rect rect;
        bool usable = false;
        float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
    };
    // Brings the kept bounds up to the element's pose and rect r. The element must be in line
    // with its Transform.
    void KeepBounds(const Rect& r) const;
    // Whether the point lies outside the kept bounds (false when they are not usable), after
    // KeepBounds(r).
    [[nodiscard]] bool OutsideBounds(const engine::Vector2& point, const Rect& r) const;
    // WorldToLocal for an element already in line with its Transform.
    [[nodiscard]] engine::Vector2 SyncedWorldToLocal(const engine::Vector2& point) const;

    // After a change of the element's own settings: kept rects go stale when sizeChanged, and
    // the parent's layout group lays out again.
    void Changed(bool sizeChanged) const;
    // Brings the Transform and the anchored position in line, parents first.
    void SyncChain() const;
    // SyncChain, skipped while m_inLine still holds.
    void SyncChainKept() const;
    void Sync() const;
    [[nodiscard]] engine::Vector2 AnchorReference() const;
    void Write() const;

    engine::Vector2 m_anchorMin{0.5f, 0.5f};
    engine::Vector2 m_anchorMax{0.5f, 0.5f};
    engine::Vector2 m_pivot{0.5f, 0.5f};
    engine::Vector2 m_sizeDelta{100.0f, 100.0f};
    mutable engine::Vector2 m_anchoredPosition;
    // The local position last written to the Transform, to notice moves made by others.
    mutable engine::Vector2 m_written;
    mutable bool m_hasWritten = false;
    mutable FreshOnCopy<KeptRect> m_kept;
    mutable FreshOnCopy<KeptBounds> m_bounds;
    // The element's pose stamp and the rect and structure versions just after the chain from it
    // up was last brought in line by SyncChainKept. While all three still hold, no Transform in
    // the chain has been written since (writing one gives the element a new stamp) and no rect
    // or parent changed, so every element of the chain is still in line (SyncChain would change
    // nothing), and the world corners, worked out from those same rects and Transforms, are the
    // same to the bit.
    struct KeptInLine {
        std::uint64_t stamp = 0;  // 0: never (stamps start at 1)
        std::uint64_t rectVersion = 0;
        std::uint64_t structureVersion = 0;
        bool hasCorners = false;
        std::array<engine::Vector3, 4> corners;
    };
    mutable FreshOnCopy<KeptInLine> m_inLine;
    mutable CachedLookup<RectTransform> m_parentRect;
    mutable CachedLookup<LayoutGroup> m_parentLayout;
    mutable CachedLookup<Canvas> m_canvas;
    // The pass this element was last brought in line in.
    mutable std::uint64_t m_syncedPass = 0;
    // The rect and structure versions when it was last brought in line (a copy starts afresh).
    struct KeptSync {
        std::uint64_t rectVersion = ~std::uint64_t{0};
        std::uint64_t structureVersion = ~std::uint64_t{0};
    };
    mutable FreshOnCopy<KeptSync> m_synced;

    // The live SyncedPass's number (0: none), and the last one handed out.
    inline static std::uint64_t s_pass = 0;
    inline static std::uint64_t s_lastPass = 0;
    // Rises with every change of any element's anchors, pivot or size.
    inline static std::uint64_t s_rectVersion = 0;
};

}  // namespace delve::ui

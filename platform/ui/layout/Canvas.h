#pragma once
// The root of a tree of interface elements. A screen-space canvas covers the screen: while it is
// the root canvas (no enabled canvas above it) it keeps its rect at the screen's size divided by
// its scale factor, placed so that world units below it are screen pixels. A world-space canvas
// is an element in the world with the size its RectTransform gives it; the event system does not
// hit-test world-space canvases.
//
// Drawing and hit order: canvases with a higher sorting order are above lower ones; a nested
// canvas follows its root canvas's order unless it overrides the sorting; within one order,
// elements later in the hierarchy are above earlier ones.

#include <cstdint>
#include <vector>

#include "platform/engine/scene/Behaviour.h"

namespace delve::ui {

class RectTransform;

class Canvas : public engine::Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 1 };

    Canvas() = default;
    Canvas(const Canvas& other);

    [[nodiscard]] RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    [[nodiscard]] int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    [[nodiscard]] bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    // Canvas units per screen pixel (set by a CanvasScaler, or by hand). Values that are not
    // positive and finite are ignored.
    [[nodiscard]] float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor);

    // No enabled canvas above this one.
    [[nodiscard]] bool isRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    [[nodiscard]] Canvas& rootCanvas();
    // The order this canvas draws at: its own when it is a root or overrides, else its root's.
    [[nodiscard]] int effectiveSortingOrder();
    [[nodiscard]] RectTransform& rectTransform();

    // Places a root screen-space canvas over the screen again (after a change of screen size or
    // scale factor); other canvases are left alone.
    void RefreshRootPose();

    // The nearest enabled canvas at or above an object (nullptr when none).
    [[nodiscard]] static Canvas* Of(const engine::GameObject& object);
    // Enabled canvases on active objects, in the order they were enabled.
    [[nodiscard]] static const std::vector<Canvas*>& AllEnabled();
    // Rises whenever a canvas joins or leaves AllEnabled.
    [[nodiscard]] static std::uint64_t enabledVersion() { return s_enabledVersion; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1.0f;
    std::uint64_t m_screenVersion = ~std::uint64_t{0};
    inline static std::uint64_t s_enabledVersion = 0;
};

}  // namespace delve::ui

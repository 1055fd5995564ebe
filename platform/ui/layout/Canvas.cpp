/*
 * Keeps the list of enabled canvases, finds the canvas that governs an object, and fits a root
 * overlay canvas to the screen. The hierarchy queries walk up the parents on each call and count
 * only enabled canvases, so they hold no cached answer that could go stale. m_screenVersion is the
 * screen version last handled: OnEnable and the setters of an attached canvas refit at once, and
 * LateUpdate refits when the version has moved on.
 */
#include "platform/ui/layout/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"

namespace delve::ui {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

// A copy is a new canvas that has not placed itself yet.
Canvas::Canvas(const Canvas& other)
    : engine::Behaviour(other),
      m_renderMode(other.m_renderMode),
      m_sortingOrder(other.m_sortingOrder),
      m_overrideSorting(other.m_overrideSorting),
      m_scaleFactor(other.m_scaleFactor) {}

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    // Forgets the version handled, so that a canvas not yet attached still gets fitted later.
    m_screenVersion = ~std::uint64_t{0};
    if (attached()) RefreshRootPose();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as !(factor > 0) so that NaN is refused too; RefreshRootPose divides by the factor.
    if (!(factor > 0.0f) || !std::isfinite(factor)) return;
    if (factor == m_scaleFactor) return;
    m_scaleFactor = factor;
    m_screenVersion = ~std::uint64_t{0};
    if (attached()) RefreshRootPose();
}

bool Canvas::isRootCanvas() const {
    for (engine::GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (c->enabled()) return false;
        }
    }
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (engine::GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            // No early return here: the last one found is the topmost. With none above, the canvas
            // is its own root.
            if (c->enabled()) root = c;
        }
    }
    return *root;
}

int Canvas::effectiveSortingOrder() {
    if (m_overrideSorting || isRootCanvas()) return m_sortingOrder;
    return rootCanvas().m_sortingOrder;
}

RectTransform& Canvas::rectTransform() {
    return RectTransform::Of(gameObject());
}

void Canvas::RefreshRootPose() {
    // Noted before the early return, so that a nested or world-space canvas doesn't come back here
    // every frame.
    m_screenVersion = Screen::version();
    if (m_renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    RectTransform& rt = rectTransform();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    // A 1080 by 1920 screen at factor 2 gives a rect of 540 by 960 units, which the scale below
    // turns back into 1080 by 1920 pixels.
    rt.SetSizeDelta({w / m_scaleFactor, h / m_scaleFactor});
    gameObject().transform().SetLocalRotation(engine::Quaternion::identity());
    gameObject().transform().SetLocalScale({m_scaleFactor, m_scaleFactor, 1.0f});
    // The pivot at the screen's centre; the scale turns canvas units into pixels.
    rt.SetAnchoredPosition({w * 0.5f, h * 0.5f});
}

Canvas* Canvas::Of(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

// This is the live list, so enabling or disabling a canvas while iterating over it invalidates the
// iterators.
const std::vector<Canvas*>& Canvas::AllEnabled() {
    return Enabled();
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    ++s_enabledVersion;
    RefreshRootPose();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
    ++s_enabledVersion;
}

void Canvas::LateUpdate() {
    if (m_screenVersion != Screen::version()) RefreshRootPose();
}

}  // namespace delve::ui

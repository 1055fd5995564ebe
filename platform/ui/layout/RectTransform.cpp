/*
 * Derives an element's rect from its parent's size, holds the Transform's local position at the
 * anchor reference plus the anchored position, and answers world-space queries from both. Queries
 * that depend on position first run Sync, which adopts a move made on the Transform or writes the
 * position anew. The basic setters run Sync, store the value, then call Changed and Write, in that
 * order. The shared s_rectVersion, the hierarchy's structureVersion and the Transform's pose stamp
 * decide whether kept rects, corners and bounds still hold.
 */
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace delve::ui {

using engine::Vector2;
using engine::Vector3;

RectTransform& RectTransform::Create(std::string name, engine::GameObject* parent) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name), parent);
    return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Of(engine::GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

// Only the direct parent object is asked: a plain object in between ends the chain, even when a
// RectTransform sits higher up.
RectTransform* RectTransform::parentRect() const {
    if (m_parentRect.valid()) return m_parentRect.get();
    engine::GameObject* p = gameObject().parent();
    return m_parentRect.Set(p != nullptr ? p->GetComponent<RectTransform>() : nullptr);
}

Canvas* RectTransform::canvas() const {
    if (m_canvas.valid()) return m_canvas.get();
    return m_canvas.Set(Canvas::Of(gameObject()));
}

// Recurses up the parents until a kept rect still holds. The position is the negated pivot share
// of the size, so the pivot is the origin. With a parent 200 wide, anchors 0 to 1, a size delta of
// -20 and pivot 0.5, the width is 200 - 20 = 180 and x is -90.
Rect RectTransform::rect() const {
    const std::uint64_t structure = engine::GameObject::structureVersion();
    if (m_kept.rectVersion == s_rectVersion && m_kept.structureVersion == structure) {
        return m_kept.rect;
    }
    Vector2 parentSize;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    const Vector2 span{parentSize.x * (m_anchorMax.x - m_anchorMin.x),
                       parentSize.y * (m_anchorMax.y - m_anchorMin.y)};
    const Vector2 size = span + m_sizeDelta;
    m_kept.rect = {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    m_kept.rectVersion = s_rectVersion;
    m_kept.structureVersion = structure;
    return m_kept.rect;
}

void RectTransform::Changed(bool sizeChanged) const {
    // The counter is shared by all elements because a rect depends on the sizes above it: one
    // change makes every kept rect stale, and each is worked out again when next asked for. A mere
    // move leaves it alone, as no rect depends on the anchored position.
    if (sizeChanged) ++s_rectVersion;
    if (!m_parentLayout.valid()) {
        engine::GameObject* p = gameObject().parent();
        m_parentLayout.Set(p != nullptr ? p->GetComponent<LayoutGroup>() : nullptr);
    }
    if (LayoutGroup* group = m_parentLayout.get()) group->SetDirty();
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    // Without a parent rect the anchors have no effect on the position.
    if (p == nullptr) return {};
    const Rect pr = p->rect();
    // The point of the anchors' span that the pivot fraction picks, in the parent's space.
    const float ax = m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x;
    // For a parent rect from x = -100, 200 wide, with anchors 0 to 1 and pivot 0.25, the fraction
    // is 0.25 and the reference is -100 + 50 = -50.
    const float ay = m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

// A moved Transform wins over the stored anchored position; when only a rect or the hierarchy
// changed, the anchored position stays and the Transform moves. With a reference of -50 and an
// anchored position of 10 the Transform sits at -40; if other code puts it at 0, the anchored
// position becomes 50. Before the first Write the Transform's own x and y do not count as a move
// and are overwritten.
void RectTransform::Sync() const {
    const Vector3& local = gameObject().transform().localPosition();
    const std::uint64_t structure = engine::GameObject::structureVersion();
    if (m_hasWritten && local.x == m_written.x && local.y == m_written.y &&
        m_synced.rectVersion == s_rectVersion && m_synced.structureVersion == structure) {
        return;  // not moved, and no rect or parent changed since: Write would write the same
    }
    if (m_hasWritten && (local.x != m_written.x || local.y != m_written.y)) {
        // Someone moved the Transform: the anchored position follows it.
        m_anchoredPosition = Vector2{local.x, local.y} - AnchorReference();
    }
    Write();
    m_synced.rectVersion = s_rectVersion;
    m_synced.structureVersion = structure;
}

void RectTransform::Write() const {
    engine::Transform& t = gameObject().transform();
    const Vector2 p = AnchorReference() + m_anchoredPosition;
    const Vector3& local = t.localPosition();
    // Depth is left as it was. Equal coordinates are not written again, since a write would give
    // the Transform a new pose stamp and make the kept corners and bounds stale.
    if (!m_hasWritten || local.x != p.x || local.y != p.y) t.SetLocalPosition({p.x, p.y, local.z});
    m_written = p;
    m_hasWritten = true;
}

void RectTransform::SyncChain() const {
    // Outside a pass s_pass is 0, so the mark is ignored and the whole chain is walked again.
    if (s_pass != 0 && m_syncedPass == s_pass) return;
    if (const RectTransform* p = parentRect()) p->SyncChain();
    Sync();
    m_syncedPass = s_pass;
}

void RectTransform::SyncChainKept() const {
    const engine::Transform& t = gameObject().transform();
    if (m_inLine.stamp != 0 && m_inLine.rectVersion == s_rectVersion &&
        m_inLine.structureVersion == engine::GameObject::structureVersion() &&
        m_inLine.stamp == t.poseStamp()) {
        return;
    }
    SyncChain();
    // The stamp is read after SyncChain, which may itself have written Transforms; one read
    // earlier would be out of date at once. The corners belong to the former pose, so they are
    // dropped here and worked out on demand.
    m_inLine.stamp = t.poseStamp();
    m_inLine.rectVersion = s_rectVersion;
    m_inLine.structureVersion = engine::GameObject::structureVersion();
    m_inLine.hasCorners = false;
}

// Each pass takes a new number, so marks left by earlier passes, or by one this pass is nested in,
// do not count.
RectTransform::SyncedPass::SyncedPass() : m_previous(s_pass) {
    s_pass = ++s_lastPass;
}

// Hands control back to the enclosing pass, or to none (0). Nested passes must therefore end in
// the reverse order of their start.
RectTransform::SyncedPass::~SyncedPass() {
    s_pass = m_previous;
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return m_anchoredPosition;
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    SetAnchors(v, m_anchorMax);
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    SetAnchors(m_anchorMin, v);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    // Sync has to come before the anchors change: a move made on the Transform must be measured
    // from the old reference point, or it would turn into a wrong anchored position. The pivot and
    // size setters keep the same order.
    Sync();
    if (min == m_anchorMin && max == m_anchorMax) return;
    m_anchorMin = min;
    m_anchorMax = max;
    Changed(true);
    Write();
}

void RectTransform::SetPivot(const Vector2& v) {
    Sync();
    if (v == m_pivot) return;
    m_pivot = v;
    Changed(true);
    Write();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    Sync();
    if (v == m_sizeDelta) return;
    m_sizeDelta = v;
    Changed(true);
    Write();
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    Sync();
    if (v == m_anchoredPosition) return;
    m_anchoredPosition = v;
    // The rect stays as it is, but the parent's layout group is still told, so it can place its
    // children again.
    Changed(false);
    Write();
}

void RectTransform::StretchToParent() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta({0.0f, 0.0f});
    SetAnchoredPosition({0.0f, 0.0f});
}

// Solves the rect's size formula for the size delta. With a parent 400 wide and anchors 0.25 to
// 0.75 the span is 200, so a wanted width of 150 gives a delta of -50. The result is not tied to
// that width: if the parent is resized later, the element follows its anchors again.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    Vector2 parentSize;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vector2 delta = m_sizeDelta;
    if (axis == Axis::Horizontal) {
        delta.x = size - parentSize.x * (m_anchorMax.x - m_anchorMin.x);
    } else {
        delta.y = size - parentSize.y * (m_anchorMax.y - m_anchorMin.y);
    }
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    SyncChainKept();
    if (!m_inLine.hasCorners) {
        const Rect r = rect();
        const engine::Transform& t = gameObject().transform();
        m_inLine.corners = {t.TransformPoint({r.xMin(), r.yMin(), 0.0f}),
                            t.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
                            t.TransformPoint({r.xMax(), r.yMax(), 0.0f}),
                            t.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
        m_inLine.hasCorners = true;
    }
    return m_inLine.corners;
}

// Takes the minimum and maximum over all four corners, because a rotation or a negative scale can
// put any of them lowest or leftmost.
Rect RectTransform::WorldRect() const {
    const auto c = WorldCorners();
    Vector2 lo{c[0].x, c[0].y};
    Vector2 hi = lo;
    for (const Vector3& p : c) {
        lo.x = std::min(lo.x, p.x);
        lo.y = std::min(lo.y, p.y);
        hi.x = std::max(hi.x, p.x);
        hi.y = std::max(hi.y, p.y);
    }
    return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::WorldToLocal(const Vector2& point) const {
    SyncChain();
    return SyncedWorldToLocal(point);
}

Vector2 RectTransform::SyncedWorldToLocal(const Vector2& point) const {
    const engine::Transform& t = gameObject().transform();
    // Measured in the element's plane: the point is taken at the element's own depth.
    const Vector3 origin = t.position();
    const Vector3 local = t.InverseTransformPoint({point.x, point.y, origin.z});
    return {local.x, local.y};
}

namespace {

// Turns about z alone by a unit rotation and keeps x and y from collapsing, all the way up.
bool FlatChain(const engine::Transform& t) {
    for (const engine::Transform* at = &t; at != nullptr; at = at->parent()) {
        const engine::Quaternion& q = at->localRotation();
        if (q.x != 0.0f || q.y != 0.0f) return false;
        // Written as a negated comparison so that a NaN rotation fails too.
        if (!(std::fabs(q.z * q.z + q.w * q.w - 1.0f) <= 1e-5f)) return false;
        const Vector3& s = at->localScale();
        // A zero scale squeezes the element to a line or a point, which its corners cannot stand
        // for as bounds in the plane.
        if (s.x == 0.0f || s.y == 0.0f || !std::isfinite(s.x) || !std::isfinite(s.y)) return false;
    }
    return true;
}

}  // namespace

void RectTransform::KeepBounds(const Rect& r) const {
    const engine::Transform& t = gameObject().transform();
    const std::uint64_t stamp = t.poseStamp();
    if (m_bounds.stamp != stamp || !(m_bounds.rect == r)) {
        m_bounds.stamp = stamp;
        m_bounds.rect = r;
        // Cleared before the chain is examined, so bounds from an earlier pose cannot stay in use
        // when this one is turned out of the plane.
        m_bounds.usable = false;
        if (FlatChain(t)) {
            const Vector3 c[4] = {t.TransformPoint({r.xMin(), r.yMin(), 0.0f}),
                                  t.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
                                  t.TransformPoint({r.xMax(), r.yMax(), 0.0f}),
                                  t.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
            float lo[2] = {c[0].x, c[0].y};
            float hi[2] = {c[0].x, c[0].y};
            for (const Vector3& p : c) {
                lo[0] = std::min(lo[0], p.x);
                lo[1] = std::min(lo[1], p.y);
                hi[0] = std::max(hi[0], p.x);
                hi[1] = std::max(hi[1], p.y);
            }
            // Far wider than the rounding of the exact test, which can place a point just
            // outside the corners on the rect's edge.
            const float margin = 0.01f + 1e-4f * (std::fabs(lo[0]) + std::fabs(hi[0]) +
                                                  std::fabs(lo[1]) + std::fabs(hi[1]));
            // For corners spanning 0 to 100 in x and 0 to 50 in y the margin is 0.01 + 0.0001 *
            // 150 = 0.025, so x runs from -0.025 to 100.025. Points within the margin are left to
            // the exact test.
            m_bounds.xMin = lo[0] - margin;
            m_bounds.xMax = hi[0] + margin;
            m_bounds.yMin = lo[1] - margin;
            m_bounds.yMax = hi[1] + margin;
            m_bounds.usable = std::isfinite(m_bounds.xMin) && std::isfinite(m_bounds.xMax) &&
                              std::isfinite(m_bounds.yMin) && std::isfinite(m_bounds.yMax);
        }
    }
}

bool RectTransform::OutsideBounds(const Vector2& point, const Rect& r) const {
    KeepBounds(r);
    if (!m_bounds.usable) return false;
    return point.x < m_bounds.xMin || point.x > m_bounds.xMax || point.y < m_bounds.yMin ||
           point.y > m_bounds.yMax;
}

std::optional<RectTransform::HitBounds> RectTransform::WorldHitBounds() const {
    SyncChainKept();
    KeepBounds(rect());
    // No bounds means that no point can be ruled out early, not that the element cannot be hit.
    if (!m_bounds.usable) return std::nullopt;
    return HitBounds{m_bounds.xMin, m_bounds.xMax, m_bounds.yMin, m_bounds.yMax};
}

bool RectTransform::ContainsWorldPoint(const Vector2& point) const {
    // The common case of a hit test, read straight from what is kept: the chain still in line
    // (m_inLine), the rect kept for the current versions and the bounds kept for this pose and
    // rect. It answers what the steps below would, without their calls.
    const std::uint64_t structure = engine::GameObject::structureVersion();
    const std::uint64_t stamp = gameObject().transform().poseStamp();
    if (m_inLine.stamp == stamp && m_inLine.rectVersion == s_rectVersion &&
        m_inLine.structureVersion == structure && m_kept.rectVersion == s_rectVersion &&
        m_kept.structureVersion == structure && m_bounds.stamp == stamp && m_bounds.usable &&
        m_bounds.rect == m_kept.rect) {
        if (point.x < m_bounds.xMin || point.x > m_bounds.xMax || point.y < m_bounds.yMin ||
            point.y > m_bounds.yMax) {
            return false;
        }
        return m_kept.rect.Contains(SyncedWorldToLocal(point));
    }
    // The chain must be in line first: the bounds are worked out from the Transform as it stands
    // and kept under its pose stamp.
    SyncChainKept();
    const Rect r = rect();
    // A point far off the element's rect (a NaN is not: it goes on to the exact test).
    if (OutsideBounds(point, r)) return false;
    return r.Contains(SyncedWorldToLocal(point));
}

}  // namespace delve::ui

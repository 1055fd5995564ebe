/*
 * Finds a point at which to touch a block and remembers it by place. Look comes first and sets the
 * view and cover; At then searches again only if the bounds at that place changed. The cover is
 * held by pointer, so it must still exist when At is called.
 */
#include "app/player/steps/BlockAim.h"

namespace delve::app::player {

void BlockAim::Look(const CameraView& view, const InterfaceLookup::Cover& cover) {
    // The address alone cannot show that the same cover object has changed, so its serial is
    // compared too.
    if (m_view && m_view->SameAs(view) && m_cover == &cover && m_coverSerial == cover.serial()) {
        return;
    }
    m_view = view;
    m_cover = &cover;
    m_coverSerial = cover.serial();
    m_kept.clear();
}

std::optional<engine::Vector2> BlockAim::At(std::size_t place, const engine::Bounds& bounds) {
    if (!m_view || m_cover == nullptr) return std::nullopt;
    if (place >= m_kept.size()) m_kept.resize(place + 1);
    Kept& kept = m_kept[place];
    if (!kept.valid || !engine::Vector3::SameBits(kept.bounds.center, bounds.center) ||
        !engine::Vector3::SameBits(kept.bounds.extents, bounds.extents)) {
        kept.bounds = bounds;
        kept.at = Find(*m_view, *m_cover, bounds);
        // An empty result is kept as well, so a block with no reachable point is not searched
        // again.
        kept.valid = true;
    }
    return kept.at;
}

std::optional<engine::Vector2> BlockAim::Find(const CameraView& view,
                                              const InterfaceLookup::Cover& cover,
                                              const engine::Bounds& bounds) {
    // Shrinking the extents keeps the aims inside the block's edges: an extent of 0.5 gives an
    // offset of 0.4.
    const engine::Vector3 e = bounds.extents * 0.8f;
    const engine::Vector3 c = bounds.center;
    const engine::Vector3 aims[] = {
        c,
        c + engine::Vector3(0.0f, e.y, 0.0f),
        c + engine::Vector3(-e.x, e.y, -e.z),
        c + engine::Vector3(e.x, e.y, -e.z),
        c + engine::Vector3(-e.x, e.y, e.z),
        c + engine::Vector3(e.x, e.y, e.z),
        c + engine::Vector3(-e.x, -e.y, -e.z),
        c + engine::Vector3(e.x, -e.y, -e.z),
    };
    for (const engine::Vector3& aim : aims) {
        const std::optional<engine::Vector2> at = view.OnScreen(aim);
        if (at && !cover.Covers(*at)) return at;
    }
    return std::nullopt;
}

}  // namespace delve::app::player

/*
 * Spreads the occlusion updates over frames by moving a shared index round the list, which holds
 * plain pointers, so a mesh must unregister before it goes.
 */
#include "world/effects/AORefreshList.h"

#include <algorithm>
#include <cmath>

#include "world/effects/VertexAOMesh.h"

namespace delve {

void AORefreshList::Register(VertexAOMesh* mesh) {
    m_meshes.push_back(mesh);
}

void AORefreshList::Unregister(VertexAOMesh* mesh) {
    const auto it = std::find(m_meshes.begin(), m_meshes.end(), mesh);
    if (it != m_meshes.end()) m_meshes.erase(it);
}

void AORefreshList::Refresh(int rate) {
    // Capped at the list's size, so no mesh comes up twice in one step and an empty list is never
    // indexed.
    const std::size_t k = std::min(m_meshes.size(), static_cast<std::size_t>(std::max(rate, 0)));
    for (std::size_t i = 0; i < k; ++i) {
        if (m_index >= m_meshes.size()) m_index = 0;
        m_meshes[m_index]->UpdateAO(false);
        ++m_index;
    }
}

int AORefreshList::RefreshRateFor(float averageFps) {
    float t = (averageFps - 30.0f) / 30.0f;
    if (!(t > 0.0f)) t = 0.0f;  // also a frame rate not known yet
    if (t > 1.0f) t = 1.0f;
    // At 45 frames per second t is 0.5, and 15.5 is cut to 15.
    return static_cast<int>(1.0f + (30.0f - 1.0f) * t);
}

}  // namespace delve

#pragma once
// The meshes an occlusion runner keeps fresh, in registration order, and the cycling index that
// walks them: each refresh step updates a few of them (fading), wrapping around the list, so
// every mesh is updated in turn however many there are.

#include <cstddef>
#include <vector>

namespace delve {

class VertexAOMesh;

class AORefreshList {
public:
    void Register(VertexAOMesh* mesh);
    void Unregister(VertexAOMesh* mesh);
    [[nodiscard]] std::size_t Count() const { return m_meshes.size(); }

    // Updates min(count, rate) meshes from the index on.
    void Refresh(int rate);

    // Lerp(1, 30, t) meshes per frame, t rising from 0 at 30 frames per second to 1 at 60 and
    // more, truncated.
    [[nodiscard]] static int RefreshRateFor(float averageFps);

private:
    std::vector<VertexAOMesh*> m_meshes;
    std::size_t m_index = 0;
};

}  // namespace delve

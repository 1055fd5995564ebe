#pragma once
// Keeps the vertex shading of the main scene's blocks fresh: from the second frame of the scene
// on, while the graphics detail is high, a few registered meshes per frame (fewer when the frame
// rate is low) are refreshed in turn.

#include "core/lifetimes/Singleton.h"
#include "world/effects/AORefreshList.h"

namespace delve {

class AORunner : public Singleton<AORunner> {
public:
    AORunner();

    void Register(VertexAOMesh* mesh) { m_meshes.Register(mesh); }
    void Unregister(VertexAOMesh* mesh) { m_meshes.Unregister(mesh); }
    [[nodiscard]] int GetAORefereshRate() const;
    [[nodiscard]] std::size_t MeshCount() const { return m_meshes.Count(); }

    // One frame of the refresh routine.
    void RefreshStep() { m_meshes.Refresh(GetAORefereshRate()); }

    // Whether anything draws the world's shading. A run without a window draws nothing, and the
    // shading changes nothing else, so it is not refreshed there. True until a run says otherwise.
    static void SetShadingDrawn(bool drawn) { s_shadingDrawn = drawn; }
    [[nodiscard]] static bool ShadingDrawn() { return s_shadingDrawn; }

private:
    AORefreshList m_meshes;
    inline static bool s_shadingDrawn = true;
};

}  // namespace delve

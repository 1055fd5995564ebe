#pragma once
// Keeps the vertex shading of the editor's blocks fresh: from the second frame on, a few
// registered meshes per frame (fewer when the frame rate is low) are refreshed in turn, whatever
// the graphics detail.

#include "core/lifetimes/Singleton.h"
#include "world/effects/AORefreshList.h"

namespace delve {

class AORunnerForAR : public Singleton<AORunnerForAR> {
public:
    AORunnerForAR();

    void Register(VertexAOMesh* mesh) { m_meshes.Register(mesh); }
    void Unregister(VertexAOMesh* mesh) { m_meshes.Unregister(mesh); }
    [[nodiscard]] int GetAORefereshRate() const;
    [[nodiscard]] std::size_t MeshCount() const { return m_meshes.Count(); }

    void RefreshStep() { m_meshes.Refresh(GetAORefereshRate()); }

private:
    AORefreshList m_meshes;
};

}  // namespace delve

/*
 * Clones the mesh once; m_ownsMesh makes later calls reuse that clone until SetSharedMesh clears
 * it.
 */
#include "platform/engine/rendering/MeshFilter.h"

namespace delve::engine {

Mesh& MeshFilter::mesh() {
    if (!m_ownsMesh) {
        m_mesh = m_mesh ? std::make_shared<Mesh>(*m_mesh) : std::make_shared<Mesh>();
        m_ownsMesh = true;
    }
    return *m_mesh;
}

}  // namespace delve::engine

#pragma once
// The vertex shading of an editor block, whose cell edge is the editor world's scale: probes half
// a cell out.

#include "world/effects/VertexAOMesh.h"

namespace delve {

class MeshVertexAOForAR : public VertexAOMesh {
public:
    MeshVertexAOForAR() = default;
    MeshVertexAOForAR(const MeshVertexAOForAR& other) = default;

protected:
    [[nodiscard]] float ProbeDistance() const override;
    void RegisterWithRunner() override;
    void UnregisterFromRunner() override;
};

}  // namespace delve

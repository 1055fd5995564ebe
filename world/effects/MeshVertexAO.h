#pragma once
// The vertex shading of a main-scene block, whose cells are 1 unit: probes half a cell out.

#include "world/effects/VertexAOMesh.h"

namespace delve {

class MeshVertexAO : public VertexAOMesh {
public:
    static constexpr float SphereSize = 0.5f;

    MeshVertexAO() = default;
    MeshVertexAO(const MeshVertexAO& other) = default;

protected:
    [[nodiscard]] float ProbeDistance() const override { return SphereSize; }
    void RegisterWithRunner() override;
    void UnregisterFromRunner() override;
};

}  // namespace delve

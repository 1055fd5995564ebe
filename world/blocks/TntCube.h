#pragma once
// The live cube a broken TNT block leaves where it stood: it burns its fuse, then goes off,
// hitting the blocks within its reach through the chunk hub, and goes back to its pool. The fuse,
// the reach and the explosion's sound are set by its template.

#include <string>

#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve {

class TntCube : public engine::Behaviour {
public:
    TntCube() = default;
    TntCube(float fuseSeconds, float reach, std::string explosionSound)
        : m_fuse(fuseSeconds), m_reach(reach), m_explosionSound(std::move(explosionSound)) {}
    TntCube(const TntCube& other) = default;

    [[nodiscard]] float Fuse() const { return m_fuse; }
    [[nodiscard]] float Reach() const { return m_reach; }

protected:
    void OnEnable() override;

private:
    engine::Routine Burn();

    float m_fuse = 1.5f;
    float m_reach = 2.0f;
    std::string m_explosionSound;
};

}  // namespace delve

#pragma once
// A pooled particle effect that gives itself back: once its particle system has played out, its
// object is deactivated and the pool may hand it out again.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class PooledEffect : public engine::Behaviour {
protected:
    void OnEnable() override { m_frames = 0; }
    void Update() override;

private:
    int m_frames = 0;
};

}  // namespace delve

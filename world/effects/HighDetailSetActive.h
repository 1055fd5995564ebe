#pragma once
// Scene detail that is shown only at high graphics quality: from its start on, the object is
// shown and hidden as the quality changes, for as long as the component lives.

#include "platform/engine/scene/Behaviour.h"
#include "platform/rx/Disposable.h"

namespace delve {

class HighDetailSetActive : public engine::Behaviour {
public:
    HighDetailSetActive() = default;
    HighDetailSetActive(const HighDetailSetActive& other) : engine::Behaviour(other) {}

protected:
    void Start() override;
    void OnDestroy() override { m_watch.Dispose(); }

private:
    rx::Disposable m_watch;
};

}  // namespace delve

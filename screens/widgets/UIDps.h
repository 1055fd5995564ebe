#pragma once
// The damage per second on the current chunk: every 0.1 s the chunk's health is compared with
// its health five ticks (0.5 s) before, doubled. When the camera comes to rest every sample is
// set to the health at rest, so a new chunk's higher health reads as 0, not as negative damage.

#include <array>

#include "core/numbers/BigDouble.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve {

class UIDps : public engine::Behaviour {
public:
    static constexpr int kSamples = 5;

    UIDps() = default;
    UIDps(const UIDps& other) : engine::Behaviour(other) {}

    // One tick of the readout: the text for the current health, and the sample taken.
    void Tick(const BigDouble& health);
    void ResetSamples(const BigDouble& health);

protected:
    void Start() override;

private:
    std::array<BigDouble, kSamples> m_samples{};
    int m_index = 0;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve

#pragma once
// Moves its element's anchors inside the notch's margins on a device with a safe area, and keeps
// the layout as built everywhere else.

#include "platform/engine/math/Vector2.h"
#include "screens/widgets/SafeAreaDeviceBehaviour.h"

namespace delve {

class SafeAreaAnchors : public SafeAreaSpecificBehaviour {
public:
    SafeAreaAnchors() = default;
    SafeAreaAnchors(const engine::Vector2& minInset, const engine::Vector2& maxInset)
        : MinInset(minInset), MaxInset(maxInset) {}
    SafeAreaAnchors(const SafeAreaAnchors&) = default;

    engine::Vector2 MinInset;
    engine::Vector2 MaxInset{1.0f, 1.0f};

protected:
    void SetupOnce(bool isEnabled) override;
    void Setup(bool isEnabled) override;

private:
    engine::Vector2 m_builtMin;
    engine::Vector2 m_builtMax;
};

}  // namespace delve

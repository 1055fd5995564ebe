#pragma once
// Keeps its element only on the platform it names; this build counts as Android (the desktop
// stands in for the phone).

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

class UISetActiveByPlatform : public engine::Behaviour {
public:
    enum class Platform : int { Android = 0, iOS = 1, Editor = 2 };
    static constexpr Platform kThisPlatform = Platform::Android;

    UISetActiveByPlatform() = default;
    explicit UISetActiveByPlatform(Platform platform) : m_platform(platform) {}
    UISetActiveByPlatform(const UISetActiveByPlatform&) = default;

    Platform m_platform = Platform::Android;

protected:
    void Start() override { gameObject().SetActive(m_platform == kThisPlatform); }
};

}  // namespace delve

#pragma once
// The welcome-back popup's collect button: pays the pending offline coins, then shows the popup
// that follows a plain collection.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class UIWelcomeBack : public engine::Behaviour {
public:
    UIWelcomeBack() = default;
    UIWelcomeBack(const UIWelcomeBack&) = default;

    void OnWelcomeBack();
};

}  // namespace delve

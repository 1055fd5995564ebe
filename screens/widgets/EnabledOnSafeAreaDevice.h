#pragma once
// An element shown only on a device with a safe area (a filler behind the notch).

#include "platform/engine/scene/GameObject.h"
#include "screens/widgets/SafeAreaDeviceBehaviour.h"

namespace delve {

class EnabledOnSafeAreaDevice : public SafeAreaSpecificBehaviour {
public:
    EnabledOnSafeAreaDevice() = default;
    EnabledOnSafeAreaDevice(const EnabledOnSafeAreaDevice&) = default;

protected:
    void Setup(bool isEnabled) override { gameObject().SetActive(isEnabled); }
};

}  // namespace delve

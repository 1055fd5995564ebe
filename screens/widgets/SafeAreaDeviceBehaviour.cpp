/*
 * Decides by comparing the safe area with the full screen rectangle, then hands one verdict to
 * both hooks, SetupOnce first so it still sees the element untouched.
 */
#include "screens/widgets/SafeAreaDeviceBehaviour.h"

#include "platform/ui/layout/Screen.h"

namespace delve {

bool SafeAreaSpecificBehaviour::isSafeAreaDevice() {
    const ui::Screen::Area full{0.0f, 0.0f, static_cast<float>(ui::Screen::width()),
                                static_cast<float>(ui::Screen::height())};
    return ui::Screen::safeArea() != full;
}

void SafeAreaSpecificBehaviour::Awake() {
    const bool isEnabled = EnabledOnDevice && isSafeAreaDevice();
    SetupOnce(isEnabled);
    Setup(isEnabled);
}

}  // namespace delve

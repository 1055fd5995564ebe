#pragma once
// Switches the blur effect of the main camera (the registry's blur component) that popups ask
// for behind them.

#include "core/lifetimes/Singleton.h"

namespace delve {

class BlurRunner : public Singleton<BlurRunner> {
public:
    BlurRunner() = default;

    // Enables or disables the blur component; nothing when the scene has none.
    void SetBlur(bool enable);
};

}  // namespace delve

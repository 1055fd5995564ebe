#pragma once
// The composition root of the gamble scene "TimeMachine", driven by the scene's loader: DoAwake
// (the loader is created, after the previous model was released) creates the screen-binding
// manager with the player record as a root context, binds the gamble registry and creates the
// scene's runners in their fixed order; DoStart (the loader's first frame) installs the property
// contexts of the scene and completes the runners that need it. The scene has no game clock.

#include <span>

#include "core/sceneflow/InstallerSlot.h"

namespace delve {

class GamblingInstaller {
public:
    static constexpr int kRunnerCount = 8;

    GamblingInstaller() = delete;

    static void DoAwake();
    static void DoStart();
    // Every runner (last made first), then the gamble registry.
    static void ReleaseAll();

    [[nodiscard]] static std::span<const InstallerSlot> Runners();
    [[nodiscard]] static std::span<const InstallerSlot> PostInits();
};

}  // namespace delve

#pragma once
// The composition root of the scene "Main", driven by the scene's loader in three phases:
// - DoAwake, when the loader is created: releases the previous model, binds the sound registry
//   ("Audio") and the main registry ("BindingManager"), creates the screen-binding manager with
//   the player record as a root context, and creates the 71 runners in their fixed dependency
//   order (a runner's constructor uses only runners made before it and services).
// - DoStart, in the loader's first frame: installs the property contexts of every scene object,
//   then completes the 28 runners that link to runners made after them (PostInit), in their fixed
//   order. The screens are bound after every runner exists.
// - DoSceneStarted, one frame later: starts the game clock on the loader, then the late start of
//   the services that need a running main scene. No tick reaches a runner before its PostInit.
// ReleaseAll ends the model: every runner (last made first), then the two registries.
//
// Both orders are written once, in MainInstaller.cpp, as tables of slots (see InstallerSlot).

#include <span>

#include "core/sceneflow/InstallerSlot.h"

namespace delve {

class MainInstaller {
public:
    static constexpr int kRunnerCount = 71;
    static constexpr int kPostInitCount = 28;

    MainInstaller() = delete;

    static void DoAwake();
    static void DoStart();
    static void DoSceneStarted();
    static void ReleaseAll();

    // The construction order and the PostInit order, every place with its runner's name.
    [[nodiscard]] static std::span<const InstallerSlot> Runners();
    [[nodiscard]] static std::span<const InstallerSlot> PostInits();
};

}  // namespace delve

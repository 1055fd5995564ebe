#pragma once
// The composition root of the two editor scenes ("AR" and "LevelEditor"): a scene component.
// When it is created it becomes Instance, creates the screen-binding manager with the player
// record as a root context, binds the editor registry and creates the editor's runners (without a
// release first: the scene switch released before loading). In its first frame it installs the
// scene's property contexts and makes the editor's scene-start runners. The editor scenes have no
// game clock. An editor scene without an ARInstaller of its own gets one from the scene flow's
// installer hook when its loader is created.

#include <span>

#include "core/sceneflow/installers/InstallerSlot.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class ARInstaller : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "ARInstaller";
    static constexpr const char* AR_FILE = "/ARLevel.idl";

    ARInstaller() = default;
    ARInstaller(const ARInstaller& other)
        : engine::Behaviour(other), RestrictedMode(other.RestrictedMode) {}

    // The live installer, or nullptr.
    [[nodiscard]] static ARInstaller* Instance() { return s_instance.Get(); }
    // Every runner (last made first), then the editor registry.
    static void ReleaseAll();
    // Makes an installer in the active scene unless one exists there already.
    static void EnsureInScene();

    // The edit model the scene uses: restricted (true) unless the scene sets it.
    bool RestrictedMode = true;

    [[nodiscard]] static std::span<const InstallerSlot> Runners();
    [[nodiscard]] static std::span<const InstallerSlot> StartSteps();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    inline static engine::Ref<ARInstaller> s_instance;
};

}  // namespace delve

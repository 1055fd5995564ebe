#pragma once
// The composition root of the two editor scenes ("AR" and "LevelEditor"): a scene component.
// When it is created it becomes Instance, creates the screen-binding manager with the player
// record as a root context, binds the editor registry and creates the editor's runners (without a
// release first: the scene switch released before loading). In its first frame it installs the
// scene's property contexts and makes the editor's scene-start runners. The editor scenes have no
// game clock. An editor scene without an ARInstaller of its own gets one from the scene flow's
// installer hook when its loader is created.

#include <span>

#include "platform/io/Json.h"

#include "core/sceneflow/InstallerSlot.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class GameObject;
}  // namespace delve::engine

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

    // The edge of a size-1 block in scene units: the world's local scale x / 10 (0 without a
    // world).
    [[nodiscard]] static float Scale();

    // The custom level file's JSON for the blocks under container that are part of the level
    // (shown and not being destroyed), in child order.
    [[nodiscard]] static io::Json BlocksToJSON(const engine::GameObject& container);
    // Writes the custom level file; a full or failing disk shows the disk-full dialog and the
    // editor goes on. Nothing is written over a file that could not be read and not be set aside.
    void Save(const io::Json& level);
    // The level in the block container, written to the file; returns it.
    io::Json SaveARLevel();
    // Reads the custom level file into the block container. A file that cannot be read or fails
    // the check leaves the level empty, is logged and is set aside, so that saving the new level
    // does not replace it.
    void LoadARLevel();
    // Rebuilds the block container from a level's JSON.
    void LoadFromJSON(const io::Json& level);
    // The exit control: saves, asks the main game to show the level at once, completes the editor
    // tutorial and reports the exit.
    void OnExitAREditor();
    // The control that switches between the two editor scenes: saves.
    void OnChangeEditor();

    [[nodiscard]] static std::span<const InstallerSlot> Runners();
    [[nodiscard]] static std::span<const InstallerSlot> StartSteps();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    inline static engine::Ref<ARInstaller> s_instance;
    // The file at the path could not be read and is still there: it is not written over.
    bool m_keepUnreadableFile = false;
};

}  // namespace delve

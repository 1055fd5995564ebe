/*
 * Builds the contents of an editor scene in two passes over fixed step tables. Awake prepares the
 * property manager and the binding registry and then runs the runner table; Start installs the
 * scene's contexts and then runs the start table. The public accessors hand out views of those
 * same tables, so what they list is what the passes run.
 */
#include "core/sceneflow/installers/ARInstaller.h"

#include <array>

#include "core/binding/PropertyManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/registries/ARBindingManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "state/record/PlayerData.h"

namespace delve {

namespace {

// Built on the first call and kept for the rest of the process, so the spans and raw pointers
// taken from it stay valid.
const std::array<InstallerSlot, 4>& RunnerTable() {
    static const std::array<InstallerSlot, 4> table = {
        installer::NotBuiltYet("ARRunner"),             // 1
        installer::NotBuiltYet("AORunnerForAR"),        // 2
        installer::NotBuiltYet("ARMaterialRunner"),     // 3
        installer::NotBuiltYet("EnableObjectsRunner"),  // 4
    };
    return table;
}

// After the scene's contexts are installed: the editor tutorial's runner, then the custom level
// is read into the block container and the editor takes its first restriction step.
const std::array<InstallerSlot, 3>& StartTable() {
    static const std::array<InstallerSlot, 3> table = {
        installer::NotBuiltYet("ARTutorialRunner"),   // 1
        installer::NotBuiltYet("LoadARLevel"),        // 2
        installer::NotBuiltYet("SetFirstRestrStep"),  // 3
    };
    return table;
}

}  // namespace

std::span<const InstallerSlot> ARInstaller::Runners() {
    return RunnerTable();
}

std::span<const InstallerSlot> ARInstaller::StartSteps() {
    return StartTable();
}

void ARInstaller::ReleaseAll() {
    SingletonManager::ReleaseAll();
    ARBindingManager::Release();
}

void ARInstaller::EnsureInScene() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    // Without a running engine there is no scene to hold the installer.
    if (engine == nullptr) return;
    if (ARInstaller* existing = engine->FindObjectOfType<ARInstaller>(true)) {
        // Scenes are compared by address: an installer found in another scene does not count, and
        // a new one is made.
        if (&existing->gameObject().scene() == &engine->Scenes().activeScene()) return;
    }
    engine::GameObject::Create(kObjectName).AddComponent<ARInstaller>();
}

void ARInstaller::Awake() {
    s_instance = this;
    PropertyManager& properties = PropertyManager::Construct();
    properties.AddRootContext(PlayerData::Instance());
    ARBindingManager::Construct();
    installer::RunSteps(RunnerTable().data(), RunnerTable().size());
}

void ARInstaller::Start() {
    // A missing manager skips only the contexts; the start steps run either way.
    if (PropertyManager* properties = PropertyManager::Instance()) properties->InstallScene();
    installer::RunSteps(StartTable().data(), StartTable().size());
}

void ARInstaller::OnDestroy() {
    // Another installer may have taken the slot in its own Awake; only the current holder clears
    // it.
    if (s_instance.Get() == this) s_instance.Reset();
}

}  // namespace delve

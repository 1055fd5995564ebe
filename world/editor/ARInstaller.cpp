/*
 * Brings an editor scene to life in two phases and moves the custom level between the scene and
 * its file. Awake builds the registries and runners; Start installs the property contexts, then
 * loads the level and applies the first restriction step. Saving walks the children of the block
 * container into JSON, and loading rebuilds those children from it. A flag shared by load and save
 * remembers an unreadable file that is still in place, and holds back writing until it has been
 * moved away.
 */
#include "world/editor/ARInstaller.h"

#include <array>

#include "core/binding/PropertyManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/registries/ARBindingManager.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "platform/app/IoError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "state/save/SaveLoad.h"
#include "world/editor/ARLevelFile.h"
#include "world/editor/ARMaterialRunner.h"
#include "world/editor/ARRunner.h"
#include "world/editor/ARService.h"
#include "world/editor/ARTutorialRunner.h"
#include "world/editor/LevelEditorControls.h"
#include "world/effects/AORunnerForAR.h"

namespace delve {

namespace {

// The order of the slots is the order of creation, and release runs in the opposite order, so a
// runner that relies on another belongs after it.
const std::array<InstallerSlot, 4>& RunnerTable() {
    static const std::array<InstallerSlot, 4> table = {
        installer::Runner<ARRunner>("ARRunner"),                        // 1
        installer::Runner<AORunnerForAR>("AORunnerForAR"),              // 2
        installer::Runner<ARMaterialRunner>("ARMaterialRunner"),        // 3
        installer::Runner<EnableObjectsRunner>("EnableObjectsRunner"),  // 4
    };
    return table;
}

// After the scene's contexts are installed: the editor tutorial's runner, then the custom level
// is read into the block container and the editor takes its first restriction step.
const std::array<InstallerSlot, 3>& StartTable() {
    static const std::array<InstallerSlot, 3> table = {
        installer::Runner<ARTutorialRunner>("ARTutorialRunner"),  // 1
        {"LoadARLevel",
         [] {
             // The step captures nothing and looks the installer up when it runs, so the static
             // table holds no pointer to an installer of an earlier scene.
             if (ARInstaller* self = ARInstaller::Instance()) self->LoadARLevel();
         }},  // 2
        {"SetFirstRestrStep",
         [] {
             if (LevelEditorControls* controls = LevelEditorControls::Instance())
                 controls->SetFirstRestrStep();
         }},  // 3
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
    // The runners go first, while the registry they may refer to still exists.
    SingletonManager::ReleaseAll();
    ARBindingManager::Release();
}

void ARInstaller::EnsureInScene() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return;
    if (ARInstaller* existing = engine->FindObjectOfType<ARInstaller>(true)) {
        // Only an installer in the active scene counts. One that belongs to another scene does not
        // stop a new one from being made here.
        if (&existing->gameObject().scene() == &engine->Scenes().activeScene()) return;
    }
    engine::GameObject::Create(kObjectName).AddComponent<ARInstaller>();
}

void ARInstaller::Awake() {
    // Set before anything else, so that code run by the steps below already finds the installer
    // through Instance.
    s_instance = this;
    PropertyManager& properties = PropertyManager::Construct();
    properties.AddRootContext(PlayerData::Instance());
    ARBindingManager::Construct();
    // Runs after both registries exist, so a runner that looks them up in its constructor finds
    // them.
    installer::RunSteps(RunnerTable().data(), RunnerTable().size());
}

void ARInstaller::Start() {
    // The contexts are installed before the start steps, so the level is loaded into a scene whose
    // bindings are in place.
    if (PropertyManager* properties = PropertyManager::Instance()) properties->InstallScene();
    installer::RunSteps(StartTable().data(), StartTable().size());
}

float ARInstaller::Scale() {
    ARBindingManager* registry = ARBindingManager::Instance();
    engine::GameObject* world = registry != nullptr ? registry->World.Get() : nullptr;
    // A world scaled to 5 gives an edge of 0.5.
    return world != nullptr ? world->transform().localScale().x / 10.0f : 0.0f;
}

io::Json ARInstaller::BlocksToJSON(const engine::GameObject& container) {
    std::vector<ARLevelBlock> blocks;
    for (engine::GameObject* child : container.Children()) {
        // Hidden blocks were removed in the unrestricted model; they are not part of the level.
        if (!child->activeSelf() || child->destroyRequested()) continue;
        // A child whose name does not parse is still written and counted, with an empty type and
        // size 0; LoadFromJSON skips such an entry.
        const auto parts = ARLevelFile::ParseBlockName(child->name());
        const engine::Vector3 at = child->transform().localPosition();
        blocks.push_back(
            {parts ? parts->Type : std::string(), parts ? parts->Size : 0, at.x, at.y, at.z});
    }
    return ARLevelFile::ToJson(static_cast<int>(blocks.size()), blocks);
}

void ARInstaller::Save(const io::Json& level) {
    const std::string path = ARLevelFile::Path();
    // Moving the old file is tried again at each save, since the obstacle may have gone. Until it
    // succeeds nothing is written, and afterwards the flag is dropped so that later saves go
    // straight through.
    if (m_keepUnreadableFile) {
        if (!ARLevelFile::SetAside(path)) {
            io::Log::Error("The custom level is not saved: the unreadable file is kept");
            return;
        }
        m_keepUnreadableFile = false;
    }
    try {
        ARLevelFile::Write(path, level);
    } catch (const app::IoError& error) {
        io::Log::Error(std::string("The custom level could not be saved: ") + error.what());
        SaveLoad::ShowDiskFullDialog();
    }
}

io::Json ARInstaller::SaveARLevel() {
    ARBindingManager* registry = ARBindingManager::Instance();
    engine::GameObject* container = registry != nullptr ? registry->BlockContainer.Get() : nullptr;
    // Without a container the caller gets an empty level, but the file is left alone, so a missing
    // scene object cannot wipe a saved level.
    if (container == nullptr) return ARLevelFile::ToJson(0, {});
    io::Json level = BlocksToJSON(*container);
    Save(level);
    return level;
}

void ARInstaller::LoadARLevel() {
    const std::string path = ARLevelFile::Path();
    ARLevelFile::ReadResult read = ARLevelFile::Read(path);
    // With no file yet, the container keeps whatever the scene put in it.
    if (read.status == ARLevelFile::Status::Missing) return;
    if (read.status == ARLevelFile::Status::Unreadable) {
        io::Log::Warning("The custom level could not be opened and is set aside: " + read.problem);
        m_keepUnreadableFile = !ARLevelFile::SetAside(path);
        // The empty level still has a "Blocks" list, so it passes the test in LoadFromJSON and
        // clears the container.
        LoadFromJSON(ARLevelFile::ToJson(0, {}));
        return;
    }
    LoadFromJSON(read.level);
}

void ARInstaller::LoadFromJSON(const io::Json& level) {
    // Tested before any child is destroyed: JSON without a block list leaves the container as it
    // is.
    if (!level.IsObject() || level.Find("Blocks") == nullptr) return;
    ARBindingManager* registry = ARBindingManager::Instance();
    engine::GameObject* container = registry != nullptr ? registry->BlockContainer.Get() : nullptr;
    engine::GameObject* world = registry != nullptr ? registry->World.Get() : nullptr;
    if (container == nullptr || world == nullptr) return;
    // Counts down because an immediate destroy shortens the child list; counting up would skip the
    // child that moves into the freed index.
    for (int i = container->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(*container->GetChild(i));
    const float s = world->transform().localScale().x;
    const engine::Quaternion rotation = world->transform().rotation();
    for (const ARLevelBlock& block : ARLevelFile::ReadBlocks(level)) {
        // Only the kinds the editor has blocks of; the check has refused any other text.
        const std::string path = ARLevelFile::TemplatePath(block.Type, block.Size);
        // A refused entry is logged and skipped, and the remaining blocks still load.
        if (block.Type.empty() || block.Size <= 0 ||
            !engine::Resources::Current().HasTemplate(path)) {
            io::Log::Warning("The custom level names a block the editor has not: " + path);
            continue;
        }
        engine::GameObject* object =
            engine::Resources::Current().Instantiate(path, engine::Vector3::zero(), rotation);
        if (object == nullptr) continue;
        object->transform().SetLocalScale(engine::Vector3(s, s, s));
        object->SetParent(container, true);
        // Set after parenting, because X, Y and Z are local to the container, just as BlocksToJSON
        // read them.
        object->transform().SetLocalPosition(engine::Vector3(block.X, block.Y, block.Z));
    }
    // The count is taken once, after all blocks are in place.
    if (LevelEditorControls* controls = LevelEditorControls::Instance()) controls->CountBlocks();
}

void ARInstaller::OnExitAREditor() {
    // Saved before anyone is told, so listeners to the two notifications below find the current
    // level in the file.
    SaveARLevel();
    ARService::Instance().ShowCustomLevel.SetValueAndForceNotify(true);
    if (ARTutorialRunner* tutorial = ARTutorialRunner::Instance()) tutorial->CompleteARTutorial();
    ARService::Instance().LevelEditorEvent.OnNext(ARService::kExitedEvent);
}

void ARInstaller::OnChangeEditor() {
    SaveARLevel();
}

void ARInstaller::OnDestroy() {
    // Cleared only by the installer that holds it: when a new scene's installer has already taken
    // over, the late destruction of the old one must not remove it.
    if (s_instance.Get() == this) s_instance.Reset();
}

}  // namespace delve

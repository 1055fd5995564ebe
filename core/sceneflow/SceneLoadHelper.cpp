#include "core/sceneflow/SceneLoadHelper.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "core/lifetimes/RoutineHostBehaviour.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneNames.h"
#include "platform/app/Application.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

constexpr std::size_t kKinds = static_cast<std::size_t>(SceneKind::NumKinds);

// The host of the switches: made on first use, kept across scene loads.
engine::Ref<RoutineHostBehaviour> g_host;

RoutineHostBehaviour& Host() {
    if (RoutineHostBehaviour* host = g_host.Get()) return *host;
    engine::GameObject& object = engine::GameObject::Create(SceneLoadHelper::kHostName);
    auto& host = object.AddComponent<RoutineHostBehaviour>();
    g_host = host;
    return host;
}

}  // namespace

std::vector<std::function<void()>>& SceneLoadHelper::Steps(SceneKind kind) {
    static std::array<std::vector<std::function<void()>>, kKinds> steps;
    return steps[static_cast<std::size_t>(kind)];
}

void SceneLoadHelper::AddReleaseStep(SceneKind kind, std::function<void()> step) {
    if (kind < SceneKind::Main || kind >= SceneKind::NumKinds || !step) return;
    Steps(kind).push_back(std::move(step));
}

void SceneLoadHelper::ClearReleaseSteps() {
    for (std::size_t i = 0; i < kKinds; ++i) Steps(static_cast<SceneKind>(i)).clear();
}

void SceneLoadHelper::ReleaseScene(SceneKind kind) {
    if (kind < SceneKind::Main || kind >= SceneKind::NumKinds) return;
    SingletonManager::ReleaseAll();
    // A copy: a step may register further steps.
    const std::vector<std::function<void()>> steps = Steps(kind);
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::exception& e) {
            io::Log::Error(std::string("A scene release step failed: ") + e.what());
        } catch (...) {
            io::Log::Error("A scene release step failed");
        }
    }
}

void SceneLoadHelper::ReleaseInOrder(const std::vector<SceneKind>& first) {
    for (SceneKind kind : first) ReleaseScene(kind);
    for (std::size_t i = 0; i < kKinds; ++i) {
        const auto kind = static_cast<SceneKind>(i);
        if (std::find(first.begin(), first.end(), kind) == first.end()) ReleaseScene(kind);
    }
    // The record outlives the scenes, but the next scene (a restart above all, which reads the
    // save file again) must find on disk what the old one saved.
    app::Application::WaitForFileWriter("a scene switch");
}

void SceneLoadHelper::ReleaseScenes(std::initializer_list<SceneKind> first) {
    ReleaseInOrder(std::vector<SceneKind>(first));
}

void SceneLoadHelper::LoadInitSceneNow() {
    ReleaseInOrder({SceneKind::Main});
    engine::SceneManager::Current().LoadScene(SceneNames::kInitialize);
}

void SceneLoadHelper::LoadInitScene() {
    StartSwitch(SceneNames::kInitialize, {SceneKind::Main});
}

void SceneLoadHelper::LoadMainScene() {
    StartSwitch(SceneNames::kMain, {SceneKind::Main, SceneKind::Editor, SceneKind::Gamble});
}

void SceneLoadHelper::LoadARScene() {
    StartSwitch(SceneNames::kAR, {SceneKind::Main, SceneKind::Editor});
}

void SceneLoadHelper::LoadSimpleEditorScene() {
    StartSwitch(SceneNames::kLevelEditor, {SceneKind::Main, SceneKind::Editor});
}

void SceneLoadHelper::LoadGamblingScene() {
    StartSwitch(SceneNames::kTimeMachine, {SceneKind::Main, SceneKind::Gamble});
}

void SceneLoadHelper::StartSwitch(std::string target, std::vector<SceneKind> releases) {
    Host().StartRoutine(SwitchThroughEmpty(std::move(target), std::move(releases)));
}

engine::Routine SceneLoadHelper::SwitchThroughEmpty(std::string target,
                                                    std::vector<SceneKind> releases) {
    auto& scenes = engine::SceneManager::Current();
    scenes.LoadScene(SceneNames::kEmpty);
    // The engine switches to "Empty" at the end of the frame the load was asked in. A switch asked
    // for after that frame's scene work (from an end-of-frame hook) switches a frame later, so
    // wait until the load has happened, or until no load is pending any more.
    co_await engine::WaitForFrames(1);
    while (engine::SceneManager::Current().activeSceneName() != SceneNames::kEmpty &&
           engine::SceneManager::Current().isLoading()) {
        co_await engine::WaitForFrames(1);
    }
    if (target == SceneNames::kInitialize) {
        LoadInitSceneNow();
    } else {
        ReleaseInOrder(releases);
        engine::SceneManager::Current().LoadScene(target);
    }
}

}  // namespace delve

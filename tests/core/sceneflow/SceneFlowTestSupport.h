#pragma once
// A fresh process for the scene-flow tests: a headless engine with the game's six scenes, and the
// process-wide state of the scene flow (first-scene redirect, installer hooks, release steps,
// registered runners) as at process start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>

#include "core/config/StringCache.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/localisation/LocalizationService.h"
#include "core/registries/BindingManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "game/installers/SceneInstallers.h"
#include "online/backend/PlayFabService.h"
#include "state/record/PlayerData.h"
#include "scenes/Scenes.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/CreatureClips.h"
#include "tests/support/ShippedPictures.h"

namespace delve::testing {

inline void ResetSceneFlow() {
    SingletonManager::ReleaseAll();
    SceneLoader::ResetProcessStateForTests();
    SceneInstallerHooks::Clear();
    SceneLoadHelper::ClearReleaseSteps();
    PlayFabService::DestroyInstanceForTests();
}

class SceneFlowTest : public ::testing::Test {
protected:
    SceneFlowTest() {
        ResetSceneFlow();
        SceneInstallers::RegisterScenes(engine.Scenes());
        RegisterShippedCreatureClips(engine.Resources());
        RegisterShippedPictures(engine.Resources());
        // These tests stand in for the start-up sequence (FinishStartUp): "Initialize" holds
        // only its loader here, so the real sequence does not run beside them.
        engine.Scenes().Register("Initialize", [](engine::Scene&) {
            engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        });
    }
    ~SceneFlowTest() override {
        ResetSceneFlow();
        if (m_textsLoaded) {
            StringCache::Instance().Clear();
            io::LogCapture quiet;  // no texts: every key is missing, which is said once
            LocalizationService::Instance().ParseLocalization();
            LocalizationService::Instance().SetLanguageStore(nullptr);
            PlayerData::Instance().Language.reset();
        }
    }

    // The shipped texts in a language, for tests that read what the screens write.
    void LoadShippedTexts(const std::string& language = "English") {
        std::ifstream in(std::filesystem::path(DELVE_SOURCE_DIR) / "content/config/texts.tsv");
        std::stringstream table;
        table << in.rdbuf();
        m_product.emplace();  // the cache's cipher key
        StringCache::Instance().Cache("texts", table.str());
        PlayerData::Instance().Language = language;
        LocalizationService::Instance().SetLanguageStore(&PlayerData::Instance().Language);
        LocalizationService::Instance().ParseLocalization();
        m_textsLoaded = true;
    }
    // The text of a key with its arguments, as the screens write it.
    static std::string Said(const std::string& key, std::initializer_list<std::string> args = {}) {
        return LocalizationService::Instance().Text(key, args).value_or("<no text " + key + ">");
    }

    [[nodiscard]] std::string Active() const { return engine.Scenes().activeSceneName(); }

    // Loads a scene the way the process starts in it.
    void StartIn(const char* scene) {
        engine.Scenes().LoadScene(scene);
        engine.Step();
    }

    // The last step of the start-up sequence: load the scene the process started in (or "Main")
    // in the background and wait until it is active. False when it did not complete.
    bool FinishStartUp() {
        const std::string target =
            SceneLoader::InitialScene().empty() ? "Main" : SceneLoader::InitialScene();
        engine::AsyncOperation load = engine.Scenes().LoadSceneAsync(target);
        for (int frame = 0; frame < 20 && !load.isDone(); ++frame) engine.Step();
        return load.isDone();
    }

    // Steps until the active scene is `scene` (at most `frames` frames); the frames stepped, or -1.
    int StepUntil(const char* scene, int frames = 10) {
        for (int i = 1; i <= frames; ++i) {
            engine.Step();
            if (Active() == scene) return i;
        }
        return -1;
    }

    // A new game opens on the world map: put away for the tests of what stands under it.
    static void PutAwayTheOpeningMap() {
        const BindingManager* registry = BindingManager::Instance();
        engine::GameObject* map = registry != nullptr ? registry->MapPanel.Get() : nullptr;
        if (map != nullptr) map->SetActive(false);
    }

    // Closes the popups a player dismisses before playing on (a new gear set, an unlock): every
    // active "Close" button under the screens of the canvas.
    void ClosePopups() {
        engine.Step();
        engine::GameObject* screens = engine.FindObject("Canvas/Screens");
        if (screens == nullptr) return;
        for (ui::Button* button : screens->GetComponentsInChildren<ui::Button>()) {
            if (button->gameObject().name() == "Close") button->Press();
        }
        engine.Step();
    }

    engine::Engine engine;

private:
    bool m_textsLoaded = false;
    std::optional<ScopedProduct> m_product;
};

}  // namespace delve::testing

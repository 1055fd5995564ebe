#pragma once
// A fresh process for the backend client's tests: a headless engine whose start-up scene holds a
// loader and the main registry (with the system popup and the cloud-save prompt), the screen
// binding, a new game in an empty data folder, the test product, an online device with a fixed
// identifier, and a loopback backend that the client is pointed at. The client's retries are
// paced on the engine's real time, so the tests step through the 5 s pauses at once.
//
// Every test ends with a scan: no session ticket the backend issued, and no secret the test
// named (custom ids, access tokens), appears in a line the test logged or in a file it wrote
// (enciphered files are read deciphered); a custom id may stand only in the custom info file.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "core/binding/PropertyManager.h"
#include "core/files/Encryptor.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/registries/BindingManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "online/backend/CloudSyncRunner.h"
#include "online/backend/PlayFabService.h"
#include "online/social/FacebookAPIService.h"
#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/app/FileWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/save/MainSaver.h"
#include "state/save/SaveLoad.h"
#include "state/time/ConnectivityService.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/BackendServer.h"
#include "tests/support/TempFolder.h"

namespace delve::testing {

class BackendHarness : public ::testing::Test {
protected:
    static constexpr const char* kDeviceId = "device-0042";
    static constexpr double kFrame = 1.0 / 60.0;

    BackendHarness() {
        ResetProcess();
        app::Application& application = app::Application::Instance();
        application.SetPersistentDataPath(m_data.Path().string());
        application.SetDeviceUniqueIdentifier(kDeviceId);
        application.SetReachability(app::InternetReachability::ReachableViaLocalAreaNetwork);
        engine.Scenes().Register("Initialize", [](engine::Scene&) {
            engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
            engine::GameObject& registry = engine::GameObject::Create(BindingManager::kObjectName);
            BindingManager& anchors = registry.AddComponent<BindingManager>();
            engine::GameObject& system = engine::GameObject::Create("SystemPopup");
            system.SetActive(false);
            anchors.SystemPopup = engine::Ref<engine::GameObject>(system);
            engine::GameObject& prompt = engine::GameObject::Create("CloudSyncPopup");
            prompt.SetActive(false);
            anchors.CloudSyncPopup = engine::Ref<engine::GameObject>(prompt);
        });
        engine.Scenes().Register("Empty", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Initialize");
        engine.Step(kFrame);
        BindingManager::Construct();
        PropertyManager::Construct().AddRootContext(PlayerData::Instance());
        NewGame::Fill(PlayerData::Instance());
        server.Start();
        Service().SetBaseUrl(server.BaseUrl());
        Service().SetRequestTimeout(std::chrono::milliseconds(1500));
        Service().SetPacerClock([] { return EngineRealTime(); });
        ConnectivityService::StartUp();
        Advance(1.1);  // the first connectivity poll
    }

    ~BackendHarness() override {
        engine.Scenes().DestroyAllObjects();
        ResetProcess();
        app::Application& application = app::Application::Instance();
        application.SetPersistentDataPath("");
        application.SetDeviceUniqueIdentifier("");
    }

    void TearDown() override {
        ScanForSecrets();
        if (HasFailure()) {
            for (const io::LogRecord& record : log.Records())
                std::cerr << "  log: " << record.message << '\n';
        }
    }

    static void ResetProcess() {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
        SceneInstallerHooks::Clear();
        SceneLoadHelper::ClearReleaseSteps();
        PlayFabService::DestroyInstanceForTests();
        FacebookAPIService::DestroyInstanceForTests();
        ConnectivityService::ResetForTests();
        MainSaver::Instance().ResetForTests();
        io::MainThreadQueue::Instance().Drain();
    }

    static PlayFabService& Service() { return PlayFabService::Instance(); }
    static PlayerData& Record() { return PlayerData::Instance(); }

    static std::chrono::steady_clock::time_point EngineRealTime() {
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(engine::Clock::Current().RealtimeSeconds())));
    }

    // Steps `seconds` of game time in frames.
    void Advance(double seconds) {
        const double end = engine.frameTime().time + seconds;
        while (engine.frameTime().time < end - 1e-9) engine.Step(kFrame);
    }
    // Frames until `done` holds, waiting for the network between them; false after `limit` of
    // real time.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            io::MainThreadQueue::Instance().WaitForWork(std::chrono::milliseconds(2));
            engine.Step(kFrame);
        }
        return true;
    }
    // Frames until the queue is idle (nothing in flight, nothing queued) and the saves handed to
    // the file writer are on disk: a save's completion may ask for a cloud sync, whose answer
    // saves again.
    bool Settle(std::chrono::milliseconds limit = std::chrono::milliseconds(8000)) {
        const auto idle = [] {
            return !Service().HasCommandsInFlight().Value() && Service().QueuedCommands() == 0;
        };
        for (;;) {
            if (!app::FileWriter::Instance().Flush()) return false;
            if (idle()) return true;
            if (!StepUntil(idle, limit)) return false;
        }
    }
    // The queue's first start: what the main scene's installer does one frame after it starts.
    void StartMain() {
        engine.Step(kFrame);
        Service().LateInitialize();
    }

    // A secret the test uses; `customInfoMayHold`: it may stand in the custom info file.
    void Secret(std::string secret, bool customInfoMayHold = false) {
        m_secrets.push_back({std::move(secret), customInfoMayHold});
    }

    void ScanForSecrets() {
        std::vector<std::pair<std::string, bool>> secrets = m_secrets;
        for (const std::string& ticket : server.IssuedTickets()) secrets.push_back({ticket, false});
        for (const io::LogRecord& record : log.Records()) {
            for (const auto& [secret, _] : secrets) {
                EXPECT_EQ(record.message.find(secret), std::string::npos)
                    << "a log line holds a secret: " << record.message;
            }
        }
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(m_data.Path(), ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            const std::string text = app::Files::Read(it->path().string());
            std::string plain;
            try {
                plain = Encryptor::Decrypt(text);
            } catch (const std::exception&) {
            }
            const bool customInfo =
                "/" + it->path().filename().string() == PlayFabService::FB_CUSTOM_ID_FILE;
            for (const auto& [secret, mayHold] : secrets) {
                if (customInfo && mayHold) continue;
                EXPECT_EQ(text.find(secret), std::string::npos) << it->path();
                EXPECT_EQ(plain.find(secret), std::string::npos) << it->path();
            }
        }
    }

    io::LogCapture log;
    TempFolder m_data;
    ScopedProduct product;
    engine::Engine engine;
    BackendServer server;

private:
    std::vector<std::pair<std::string, bool>> m_secrets;
};

}  // namespace delve::testing

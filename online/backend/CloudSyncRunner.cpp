#include "online/backend/CloudSyncRunner.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "online/backend/CloudCopy.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/rx/Observable.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
#include "state/save/MainSaver.h"
#include "state/save/SaveLoad.h"
#include "state/time/ConnectivityService.h"
#include "state/time/ServerTimeService.h"

namespace delve {
namespace {

// The conflict prompt binds the two progress values by name.
DELVE_PROPERTY_CLASS(CloudSyncRunner, LocalProgress, CloudProgress);

void SetSystemPopup(bool active) {
    BindingManager* registry = BindingManager::Instance();
    if (registry != nullptr && registry->SystemPopup) registry->SystemPopup->SetActive(active);
}

}  // namespace

CloudSyncRunner::CloudSyncRunner() : m_fill(&CloudCopy::ReadInto) {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    // The save trigger asks the runner of the moment, so a released one is never called.
    MainSaver::Instance().SetCloudSync([](const std::string& reason) {
        if (CloudSyncRunner* runner = CloudSyncRunner::Instance()) runner->CloudSync(reason);
    });
}

void CloudSyncRunner::Release() {
    if (Instance() == this) MainSaver::Instance().SetCloudSync({});
    m_promptTimer.Dispose();
    m_promptPending = false;
    Singleton<CloudSyncRunner>::Release();
}

void CloudSyncRunner::CloudSync(const std::string& reason) {
    if (!ConnectivityService::InternetConnectionAvailable().Value()) return;
    const std::optional<std::string>& id = PlayFabService::Instance().LoggedOnPlayerId.Value();
    if (!id || id->empty()) return;
    std::weak_ptr<CloudSyncRunner> self = weak_from_this();
    PlayFabService::Instance().GetUserData(
        [self, reason](const io::Json& data) {
            // The scene may have gone while the answer was on its way.
            const std::shared_ptr<CloudSyncRunner> runner = self.lock();
            if (!runner || Instance() != runner.get()) return;
            runner->CloudSyncOrUpload(data.Find("Data"), reason);
        },
        {});
}

void CloudSyncRunner::CloudSyncOrUpload(const io::Json* json, const std::string& reason) {
    m_cloudSave.reset();
    CloudCopy::Read copy = CloudCopy::FromUserData(json);
    if (!copy.problem.empty()) {
        io::Log::Warning("The cloud save cannot be read (" + copy.problem +
                         "); it counts as no cloud save and the local save is uploaded");
    }
    m_cloudSave = std::move(copy.save);
    PlayerData& record = PlayerData::Instance();
    if (m_cloudSave && ShouldForceUpdate(*m_cloudSave)) {
        if (m_showForceUpdate) m_showForceUpdate();
        return;
    }
    if (m_cloudSave && IsCloudNewer(*m_cloudSave, record)) {
        LocalProgress.Value(record.LifetimeCoins.Value());
        CloudProgress.Value(std::max(copy.progress, BigDouble::ZERO));
        // One prompt: a compare while one is due only replaces the kept copy.
        if (m_promptPending) return;
        m_promptPending = true;
        std::weak_ptr<CloudSyncRunner> self = weak_from_this();
        m_promptTimer = rx::Timer(kPromptDelaySeconds)
                            .Subscribe([self](std::int64_t) {
                                if (const auto runner = self.lock()) runner->OpenPrompt();
                            })
                            .AddTo(SceneLoader::Instance());
        return;
    }
    // Not newer after all: a prompt that was due would offer a copy that is no longer kept.
    m_promptTimer.Dispose();
    m_promptPending = false;
    UploadSaveToCloud(record, reason, {}, {});
}

void CloudSyncRunner::OpenPrompt() {
    m_promptPending = false;
    BindingManager* registry = BindingManager::Instance();
    if (registry != nullptr && registry->CloudSyncPopup) registry->CloudSyncPopup->SetActive(true);
}

bool CloudSyncRunner::ShouldForceUpdate(const io::Json& cloudSave) {
    return CloudCopy::NeedsNewerApp(cloudSave);
}

bool CloudSyncRunner::IsCloudNewer(const io::Json& cloudSave, const BaseData& data) {
    return CloudCopy::IsNewer(cloudSave, data.LastSavedToCloud.Value());
}

PlayFabService::Statistics CloudSyncRunner::CreateStatistics(const PlayerData& player) {
    return {{"Highscore", player.LifetimeChunk.Value()},
            {"SaveFileVersion", static_cast<std::int32_t>(CloudCopy::kSaveFileVersion)}};
}

void CloudSyncRunner::UploadSaveToCloud(PlayerData& playerData, const std::string& reason,
                                        Callback callback, ErrorCallback errorCallback) {
    const std::int64_t now = ServerTimeService::NowTicks();
    PlayFabService::SaveData saveData;
    saveData.emplace_back("Base", CloudCopy::Document(playerData, now));
    PlayerData* data = &playerData;
    PlayFabService::Instance().UpdatePlayerData(
        saveData, CreateStatistics(playerData), CloudCopy::kSaveFileVersion,
        [data, now, reason, callback = std::move(callback)](const io::Json& answer) {
            data->LastSavedToCloud.Value(now);
            SaveLoad::Instance().Save(*data, reason);
            if (callback) callback(answer);
        },
        std::move(errorCallback));
}

void CloudSyncRunner::ApplyCloudSaveAndRestart() {
    if (!m_cloudSave) {
        io::Log::Warning("There is no cloud save to take; the game goes on with the local one");
        return;
    }
    SetSystemPopup(true);
    // The cloud copy is read into a record of its own, which starts from the local values (the
    // keys a copy may lack keep them). The live record is not touched while the main scene runs:
    // its runners hold parts of it that a fill replaces. The restart's load fills it from the
    // save file, which holds the taken copy once the upload has succeeded.
    const auto taken = std::make_shared<PlayerData>();
    try {
        PlayerDataLoader::Instance().FillBaseData(
            SaveLoad::Instance().DataToJSON(PlayerData::Instance()), *taken);
        m_fill(*m_cloudSave, *taken);
    } catch (const std::exception& e) {
        io::Log::Error(std::string("The cloud save could not be applied (") + e.what() +
                       "); the game goes on with the local one");
        SetSystemPopup(false);
        return;
    }
    UploadSaveToCloud(
        *taken, "cloud_save", [taken](const io::Json&) { SceneLoadHelper::LoadInitScene(); },
        [taken](const std::string& failure) {
            io::Log::Warning("The cloud save could not be uploaded back (" + failure +
                             "); the game goes on with the local one");
            SetSystemPopup(false);
        });
}

}  // namespace delve

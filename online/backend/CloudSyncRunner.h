#pragma once
// The cloud save of the main scene. After saves (at most once per 2 s, through the save trigger)
// and logins it fetches the cloud copy and compares it with the local record:
// - a copy from a newer save format shows the force-update dialog, and nothing is uploaded;
// - a copy uploaded more than 1000 ticks after the local record's last upload is kept, and 3 s
//   later the conflict prompt opens (one prompt, however many compares find a newer copy
//   meanwhile); nothing is uploaded;
// - otherwise (no copy, an unusable one, or one not newer) the local record is uploaded.
// Keeping the local copy uploads it; taking the cloud copy reads it into a record of its own,
// uploads that back, saves it to the save file and restarts the app through the start-up scene,
// whose load fills the live record from it. The live record is never filled while the main
// scene runs (its runners hold parts of it that a fill replaces), so when the apply cannot be
// finished (the read fails part-way, or the upload fails) the record is still the local one: the
// system popup closes and the game goes on, nothing is uploaded and nothing restarts.
//
// An upload sends the save document with "LastSavedToCloud" set to the upload's server time and
// the leaderboard statistics; once it succeeds the record takes that time and is saved locally
// with the upload's reason (a direct save, which starts no further sync).
//
// The runner is the save trigger's cloud sync while it lives, and a root context of the screen
// binding (the prompt binds LocalProgress and CloudProgress).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "online/backend/PlayFabService.h"
#include "platform/io/Json.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class BaseData;
class PlayerData;

class CloudSyncRunner : public Singleton<CloudSyncRunner> {
public:
    using Callback = PlayFabService::SuccessCallback;
    using ErrorCallback = PlayFabService::FailureCallback;
    // Reads a cloud copy into a record (the record's tolerant reader; tests may replace it).
    using Filler = std::function<void(const io::Json& cloudSave, PlayerData& data)>;

    static constexpr double kPromptDelaySeconds = 3.0;

    CloudSyncRunner();
    void Release() override;

    // The dialog shown for a copy from a newer save format (the composition hands it in).
    void SetForceUpdateDialog(std::function<void()> show) { m_showForceUpdate = std::move(show); }
    void SetFiller(Filler filler) { m_fill = std::move(filler); }

    // Online and logged in: fetches the cloud copy, then CloudSyncOrUpload with its "Data".
    void CloudSync(const std::string& reason);
    // The compare on a user-data answer's "Data" member (null when it had none).
    void CloudSyncOrUpload(const io::Json* json, const std::string& reason);
    // The copy's "SaveFileVersion" is above this build's (4).
    [[nodiscard]] static bool ShouldForceUpdate(const io::Json& cloudSave);
    // The copy's "LastSavedToCloud" exceeds the record's by more than 1000 ticks.
    [[nodiscard]] static bool IsCloudNewer(const io::Json& cloudSave, const BaseData& data);
    // Uploads the record; `callback` runs with the answer after the local save, `errorCallback`
    // on a failed upload. Either may be empty.
    void UploadSaveToCloud(PlayerData& playerData, const std::string& reason, Callback callback,
                           ErrorCallback errorCallback);
    // Takes the kept cloud copy: uploads it with "cloud_save", saves it, then restarts.
    void ApplyCloudSaveAndRestart();
    // The statistics of an upload, in order: "Highscore" (the lifetime chunk), "SaveFileVersion".
    [[nodiscard]] static PlayFabService::Statistics CreateStatistics(const PlayerData& player);

    // The local and the cloud "LifetimeCoins" shown by the conflict prompt (0 at creation).
    rx::ReactiveProperty<BigDouble> LocalProgress{BigDouble::ZERO};
    rx::ReactiveProperty<BigDouble> CloudProgress{BigDouble::ZERO};

    // The cloud copy the last compare kept for the player's answer; none without one.
    [[nodiscard]] const std::optional<io::Json>& KeptCloudSave() const { return m_cloudSave; }
    // The prompt is due and has not opened yet.
    [[nodiscard]] bool PromptPending() const { return m_promptPending; }

private:
    void OpenPrompt();
    std::optional<io::Json> m_cloudSave;
    rx::Disposable m_promptTimer;
    bool m_promptPending = false;
    std::function<void()> m_showForceUpdate;
    Filler m_fill;
};

}  // namespace delve

#pragma once
// The start-up component of the scene "Initialize". In its first frame it runs the start-up
// sequence (MainLoader) when the device's Play services are usable, and otherwise waits for the
// first return of the app to the foreground at which they are. While the first game scene loads
// in the background, the progress bar follows the load.
//
// The checks the sequence gates on live here: whether the app is too old to run, whether the
// player still has to accept the terms, and whether the configuration cache is too old to use.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve {
namespace ui {
class Slider;
}

class InitializationManager : public engine::Behaviour {
public:
    // Settings whose "DataVersion" is this or lower come from a cache too old to use.
    static constexpr int kOldestUnusableDataVersion = 2;

    InitializationManager() = default;

    // The progress bar (0 to 1), set by the scene's builder.
    engine::Ref<ui::Slider> ProgressSlider;

    // The app's version is lower than GameSettings.MinimumSupportedVersion. A version text that
    // is not a dotted version is logged and counts as supported: a bad setting must never lock
    // every player out.
    [[nodiscard]] static bool IsTooOld();
    // Whether `version` is lower than `minimum`; nothing when either is not a dotted version.
    [[nodiscard]] static std::optional<bool> IsVersionLower(std::string_view version,
                                                            std::string_view minimum);
    // Two to four non-negative decimal components separated by dots ("1.10.2"); nothing for any
    // other text.
    [[nodiscard]] static std::optional<std::vector<int>> ParseVersion(std::string_view text);
    // PlayerData.AcceptedVersion is below GameSettings.MinimumAcceptedVersion.
    [[nodiscard]] static bool HaventAcceptedYet();
    // When GameSettings.DataVersion is 2 or less, clears the configuration cache and returns
    // true.
    static bool ClearCacheIfOld();

    // The background load of the first game scene (not valid until the last step).
    [[nodiscard]] const engine::AsyncOperation& AsyncLoading() const { return m_asynLoading; }
    // The sequence has been started on this component.
    [[nodiscard]] bool LoaderStarted() const { return m_loaderStarted; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class MainLoader;

    void StartMainLoader();
    void StopWaitingForResume();
    void ShowProgress(float progress);

    engine::AsyncOperation m_asynLoading;
    app::Application::ListenerId m_resumeListener = 0;
    bool m_loaderStarted = false;
};

}  // namespace delve

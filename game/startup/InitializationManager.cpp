/*
 * Decides when the start-up sequence may begin and shows its progress. Start either launches the
 * sequence at once or registers a pause listener that launches it later; both ways go through
 * StartMainLoader, whose flag allows a single launch. The sequence runs as a routine on this
 * component and receives the component itself, while Update polls the load handle. The static
 * checks keep no state of their own and read the settings, the player record and the app version.
 */
#include "game/startup/InitializationManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/config/StringCache.h"
#include "core/settings/GameSettings.h"
#include "game/startup/GooglePlayServicesChecker.h"
#include "game/startup/MainLoader.h"
#include "platform/io/Log.h"
#include "platform/ui/Slider.h"
#include "state/record/PlayerData.h"

namespace delve {

void InitializationManager::Start() {
    if (GooglePlayServicesChecker::UpToDate()) {
        StartMainLoader();
    } else {
        // Wait for the first return to the foreground at which the services have become usable;
        // returns at which they still are not are ignored.
        engine::Ref<InitializationManager> self(this);
        // The listener holds a Ref instead of a raw pointer because the application could call it
        // after the component is gone; Get then gives null and the call does nothing.
        m_resumeListener = app::Application::Instance().AddPauseListener([self](bool paused) {
            InitializationManager* manager = self.Get();
            if (manager == nullptr || paused || manager->m_loaderStarted) return;
            if (!GooglePlayServicesChecker::UpToDate()) return;
            manager->StopWaitingForResume();
            manager->StartMainLoader();
        });
    }
    ShowProgress(0.0f);
}

void InitializationManager::Update() {
    // The handle is not valid until the background load begins, so the bar stays at the 0 set by
    // Start until then.
    if (m_asynLoading.IsValid()) ShowProgress(m_asynLoading.progress());
}

void InitializationManager::OnDestroy() {
    StopWaitingForResume();
}

void InitializationManager::StartMainLoader() {
    if (m_loaderStarted) return;
    m_loaderStarted = true;
    StartRoutine(MainLoader::Run(*this));
}

void InitializationManager::StopWaitingForResume() {
    // Zero means no listener is registered. Resetting the id makes a second call harmless, as when
    // OnDestroy follows a resume that already removed the listener.
    if (m_resumeListener == 0) return;
    app::Application::Instance().RemoveListener(m_resumeListener);
    m_resumeListener = 0;
}

void InitializationManager::ShowProgress(float progress) {
    if (ui::Slider* slider = ProgressSlider.Get()) slider->SetValue(progress);
}

bool InitializationManager::IsTooOld() {
    const std::string& version = app::Application::Instance().Version();
    const std::string& minimum = GameSettings::Instance().MinimumSupportedVersion();
    const std::optional<bool> lower = IsVersionLower(version, minimum);
    if (!lower) {
        io::Log::Warning("Version check skipped: app version \"" + version +
                         "\" or minimum supported version \"" + minimum +
                         "\" is not a dotted version number; the app counts as supported");
        return false;
    }
    return *lower;
}

// Compares numbers from left to right, and the first difference decides. For "1.10.2" against
// "1.9" the first components are equal, then 10 is not below 9, so the result is false, where a
// plain text comparison would say lower.
std::optional<bool> InitializationManager::IsVersionLower(std::string_view version,
                                                          std::string_view minimum) {
    const auto a = ParseVersion(version);
    const auto b = ParseVersion(minimum);
    if (!a || !b) return std::nullopt;
    // A missing component counts as lower than 0: "1.2" is lower than "1.2.0".
    const std::size_t n = std::max(a->size(), b->size());
    for (std::size_t i = 0; i < n; ++i) {
        // Parsed components are never negative, so -1 sorts below all of them.
        const int x = i < a->size() ? (*a)[i] : -1;
        const int y = i < b->size() ? (*b)[i] : -1;
        if (x != y) return x < y;
    }
    return false;
}

std::optional<std::vector<int>> InitializationManager::ParseVersion(std::string_view text) {
    std::vector<int> components;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty part rejects "", "1..2" and "1.2."; the digit test rejects signs, spaces and
        // suffixes such as "2b".
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Digits alone can still exceed the range of int; such a component makes the whole text
        // invalid instead of wrapping.
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        components.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // "7" is rejected for having one component, and "1.2.3.4.5" for having five.
    if (components.size() < 2 || components.size() > 4) return std::nullopt;
    return components;
}

bool InitializationManager::HaventAcceptedYet() {
    // An accepted version equal to the minimum is enough; raising the minimum makes the question
    // due again.
    return PlayerData::Instance().AcceptedVersion < GameSettings::Instance().MinimumAcceptedVersion;
}

bool InitializationManager::ClearCacheIfOld() {
    if (GameSettings::Instance().DataVersion > kOldestUnusableDataVersion) return false;
    StringCache::Instance().Clear();
    return true;
}

}  // namespace delve

#include "economy/hints/NewUpdateRunner.h"

#include <charconv>
#include <string_view>

#include "core/registries/BindingManager.h"
#include "platform/app/Application.h"
#include "state/record/PlayerData.h"

namespace delve {

namespace {

// A decimal int, or 0 when the text is not exactly one.
int ParsePart(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

NewUpdateRunner::NewUpdateRunner() {
    if (IsNewUpdate()) {
        if (BindingManager* registry = BindingManager::Instance()) {
            if (engine::GameObject* popup = registry->NewUpdatePopup.Get()) popup->SetActive(true);
        }
    }
    PlayerData::Instance().LastSeenGameVersion = app::Application::Instance().Version();
}

bool NewUpdateRunner::IsNewUpdate() {
    // A record saved before the version was kept counts as version 0.
    const auto& seen = PlayerData::Instance().LastSeenGameVersion;
    return ParseVersionToHash(seen.value_or(std::string())) <
           ParseVersionToHash(app::Application::Instance().Version());
}

int NewUpdateRunner::ParseVersionToHash(const std::string& version) {
    const std::string_view text(version);
    const std::size_t first = text.find('.');
    if (first == std::string_view::npos) return 0;
    const std::size_t second = text.find('.', first + 1);
    const int major = ParsePart(text.substr(0, first));
    const int minor = ParsePart(text.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    // Wraps like the 32-bit sum it stands for rather than overflowing.
    return static_cast<int>(static_cast<std::uint32_t>(major) * 65536u +
                            static_cast<std::uint32_t>(minor));
}

}  // namespace delve

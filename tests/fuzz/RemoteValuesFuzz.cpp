// The remote configuration's values file on its whole way into the game: the text read as the
// stand-in service reads its file, its values fetched and parsed as the start-up does, and the
// pairs laid over the shipped tables as the override tries them. Any text ends as no values, or
// as pairs of tables the game reads whose load either succeeds or names why it does not.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>

#include "core/localisation/LocalizationService.h"
#include "platform/sdk/system/RemoteConfigLocal.h"
#include "state/remote/ConfigLoader.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

namespace {

const ConfigTextSource& ShippedTables() {
    static const ConfigTextSource source = [] {
        const ConfigTextSource folder =
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config");
        std::map<std::string, std::string> shipped;
        for (const std::string& key : Economies::TableKeys())
            shipped[key] = ConfigTextSources::Require(folder, key);
        return ConfigTextSources::FromMap(std::move(shipped));
    }();
    return source;
}

bool IsReadKey(const std::string& key) {
    if (key == ConfigLoader::kSettingsKey || key == LocalizationService::kTextsKey ||
        key == LocalizationService::kOverwriteKey)
        return true;
    for (const std::string& table : Economies::TableKeys())
        if (table == key) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::UseShippedProduct();
    (void)ShippedTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<sdk::RemoteConfigLocal::Values> values =
        sdk::RemoteConfigLocal::ParseValues(fuzz::Text(data, size), &error);
    if (!values) {
        DELVE_FUZZ_CHECK(!error.empty(), "a values file refused without a reason");
        return 0;
    }

    sdk::RemoteConfigLocal service;
    service.SetRemoteValues(*values);
    sdk::RemoteConfig* const previous = sdk::RemoteConfig::SetCurrent(&service);
    service.FetchAsync(std::chrono::seconds(0));
    service.WaitForFetches();
    const Result<ConfigLoader::RemoteValues> parsed = ConfigLoader::ParseRemoteConfigs();
    sdk::RemoteConfig::SetCurrent(previous);
    DELVE_FUZZ_CHECK(static_cast<bool>(parsed), parsed ? std::string() : parsed.Error());

    for (const auto& [key, text] : parsed.Value().pairs)
        DELVE_FUZZ_CHECK(IsReadKey(key), "a pair of a table the game does not read: " + key);

    std::map<std::string, std::string> texts;
    for (const auto& [key, text] : parsed.Value().pairs) texts[key] = text;
    const ConfigTextSource source =
        ConfigTextSources::Overlay(ConfigTextSources::FromMap(std::move(texts)), ShippedTables());
    try {
        Economies scratch;
        scratch.LoadConfigs(source);
    } catch (const std::exception& e) {
        DELVE_FUZZ_CHECK(e.what()[0] != '\0', "a load that fails without saying why");
    }
    return 0;
}

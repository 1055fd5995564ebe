// The remote configuration values: a value of the service, parsed as it is fetched, gives each
// table of its "Config" object at most once, with a key and text of that object, and its
// "Settings" become at most one settings text that parses as an object.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/io/Json.h"
#include "state/remote/ConfigLoader.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    io::JsonParseResult parsed = io::ParseJson(text);
    if (!parsed.ok || !parsed.value.IsObject()) return 0;
    const std::vector<ConfigLoader::Message> messages{
        ConfigLoader::Message{std::move(parsed.value), std::string(text)}};

    const io::Json* config = messages.front().json.Find("Config");
    std::set<std::string> seen;
    for (const auto& [key, table] : ConfigLoader::GetConfigs(messages)) {
        DELVE_FUZZ_CHECK(seen.insert(key).second, "a table given twice: " + key);
        bool given = false;
        if (config != nullptr) {
            for (const io::JsonMember& member : config->Members()) {
                given = given || (member.key == key && member.value.IsString());
            }
        }
        DELVE_FUZZ_CHECK(given, "a table from nowhere: " + key);
    }

    const std::vector<ConfigLoader::ConfigPair> settings = ConfigLoader::GetGameSettings(messages);
    DELVE_FUZZ_CHECK(settings.size() <= 1, "more than one settings text");
    if (!settings.empty()) {
        DELVE_FUZZ_CHECK(settings.front().first == ConfigLoader::kSettingsKey,
                         settings.front().first);
        const io::JsonParseResult merged = io::ParseJson(settings.front().second);
        DELVE_FUZZ_CHECK(merged.ok && merged.value.IsObject(), settings.front().second);
    }
    return 0;
}

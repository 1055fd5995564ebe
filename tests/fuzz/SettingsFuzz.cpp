// The settings reader: any JSON text applied over the settings gives each field its value or its
// built-in default, never fails, and leaves nothing of what was there before: applied over the
// defaults and over the shipped settings, the same text gives the same settings.
#include <cstddef>
#include <cstdint>

#include "core/settings/GameSettings.h"
#include "platform/io/Json.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

namespace {

const GameSettings& ShippedSettings() {
    static const GameSettings settings = [] {
        const io::JsonParseResult parsed =
            io::ParseJson(fuzz::SourceFile("content/config/Settings.json"));
        DELVE_FUZZ_CHECK(parsed.ok, parsed.error);
        GameSettings shipped;
        GameSettings::JSONToSettings(parsed.value, shipped);
        return shipped;
    }();
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::UseShippedProduct();
    (void)ShippedSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const io::JsonParseResult parsed = io::ParseJson(fuzz::Text(data, size));
    if (!parsed.ok) return 0;
    GameSettings overDefaults;
    GameSettings::JSONToSettings(parsed.value, overDefaults);
    GameSettings overShipped = ShippedSettings();
    GameSettings::JSONToSettings(parsed.value, overShipped);
    DELVE_FUZZ_CHECK(overDefaults == overShipped, "a field kept its earlier value");
    return 0;
}

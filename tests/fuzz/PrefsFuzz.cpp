// The preferences file: any text is refused or read into values that write a file reading back
// to the same values and the same text. The file's end line carries a checksum random texts
// almost never match, so each input is also read with a correct end line appended.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "platform/app/Prefs.h"
#include "platform/io/Crc32.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

namespace {

bool SameValue(const app::Prefs::Value& a, const app::Prefs::Value& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x != nullptr && y != nullptr && std::isnan(*x) && std::isnan(*y)) return true;
    return a == b;
}

void Check(std::string_view text) {
    app::Prefs::Values values;
    if (app::Prefs::Parse(text, values)) return;
    const std::string written = app::Prefs::Serialise(values);
    app::Prefs::Values again;
    const std::optional<std::string> fault = app::Prefs::Parse(written, again);
    DELVE_FUZZ_CHECK(!fault, *fault + " in\n" + written);
    DELVE_FUZZ_CHECK(again.size() == values.size(), written);
    for (auto a = values.begin(), b = again.begin(); a != values.end(); ++a, ++b) {
        DELVE_FUZZ_CHECK(a->first == b->first && SameValue(a->second, b->second), written);
    }
    DELVE_FUZZ_CHECK(app::Prefs::Serialise(again) == written, written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    Check(text);
    char checksum[9];
    std::snprintf(checksum, sizeof checksum, "%08x", io::Crc32::Compute(text));
    Check(std::string(text) + "end\t" + checksum + "\n");
    return 0;
}

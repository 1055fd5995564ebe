// The economy tables: an input is a table key, a line feed and that table's text. Over the
// shipped tables, the text is loaded as the load reads that key (the ad tables through the ad
// loader), and the tables are checked to fit together. A text that cannot be read may only end
// in the load's own error naming the table; anything else escaping is a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigLoadError.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

namespace {

std::map<std::string, std::string>& Shipped() {
    static std::map<std::string, std::string> texts;
    return texts;
}

bool IsAdTable(const std::string& key) {
    return key.starts_with("Ads/") && key != "Ads/frequencies";
}

void LoadAdTables(Economies& economies, const std::string& key, const std::string& text) {
    const std::map<std::string, std::string>& shipped = Shipped();
    economies.LoadAdTables([&](const std::string& wanted) -> std::optional<std::string> {
        if (wanted == key) return text;
        const auto found = shipped.find(wanted);
        if (found == shipped.end()) return std::nullopt;
        return found->second;
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::UseShippedProduct();
    const ConfigTextSource folder =
        ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config");
    for (const std::string& key : Economies::TableKeys()) {
        Shipped()[key] = ConfigTextSources::Require(folder, key);
    }
    Economies::Instance().LoadConfigs(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::Text(data, size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    const std::string key(input.substr(0, newline));
    const auto shipped = Shipped().find(key);
    if (shipped == Shipped().end()) return 0;
    const std::string text(input.substr(newline + 1));

    Economies& economies = Economies::Instance();
    bool loaded = true;
    try {
        if (IsAdTable(key)) {
            LoadAdTables(economies, key, text);
        } else {
            economies.LoadTable(key, text);
        }
    } catch (const ConfigLoadError& error) {
        loaded = false;
        DELVE_FUZZ_CHECK(IsAdTable(key) || error.Table() == key, error.what());
    }
    if (loaded) (void)economies.Validate();

    // Back to the shipped table for the next input.
    if (IsAdTable(key)) {
        LoadAdTables(economies, key, shipped->second);
    } else {
        economies.LoadTable(key, shipped->second);
    }
    return 0;
}

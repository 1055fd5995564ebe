// The local notifications' file: any text is a schedule of the entries it could read (each
// problem described) or no schedule, never a fault; a schedule read, written back, reads again
// as the same entries without a problem.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/system/LocalNotificationsLocal.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;
using Local = sdk::LocalNotificationsLocal;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> problems;
    const std::optional<std::vector<Local::Entry>> entries =
        Local::Parse(fuzz::Text(data, size), problems);
    for (const std::string& problem : problems) DELVE_FUZZ_CHECK(!problem.empty(), "");
    if (!entries) return 0;
    const std::string written = Local::Serialise(*entries);
    std::vector<std::string> again;
    const std::optional<std::vector<Local::Entry>> reread = Local::Parse(written, again);
    DELVE_FUZZ_CHECK(reread.has_value(), written);
    DELVE_FUZZ_CHECK(again.empty(), again.empty() ? std::string() : again.front());
    DELVE_FUZZ_CHECK(*reread == *entries, written);
    return 0;
}

// The time server's answer: any body is a number of ticks or nothing, never a fault; a number
// read is the one its own decimal text gives, and white space around the body changes nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "state/time/ServerTimeService.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(fuzz::Text(data, size));
    const std::optional<std::int64_t> ticks = ServerTimeService::ParseAnswer(body);
    const std::optional<std::int64_t> padded =
        ServerTimeService::ParseAnswer(" \t" + body + "\r\n");
    DELVE_FUZZ_CHECK(ticks == padded, body);
    if (!ticks) return 0;
    DELVE_FUZZ_CHECK(ServerTimeService::ParseAnswer(std::to_string(*ticks)) == ticks, body);
    return 0;
}

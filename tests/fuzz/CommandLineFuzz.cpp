// The command line: any arguments (the input split at NUL bytes) are options within their
// bounds or a refusal that says why, never a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    std::vector<std::string> args;
    std::size_t start = 0;
    // The index runs one past the last byte so that the end of the input closes the final piece:
    // "a", NUL, "b" gives two arguments, and an empty input gives one empty argument. Whatever
    // follows the 64th piece is dropped.
    for (std::size_t i = 0; i <= input.size() && args.size() < 64; ++i) {
        if (i == input.size() || input[i] == '\0') {
            args.emplace_back(input.substr(start, i - start));
            // After the final piece this lies one past the end, but the loop stops before substr
            // could use it.
            start = i + 1;
        }
    }
    std::string error;
    const std::optional<app::Options> options = app::ParseCommandLine(args, error);
    if (!options) {
        DELVE_FUZZ_CHECK(!error.empty(), "a refusal without a reason");
        return 0;
    }
    // Minutes may be absent, so its range and its tie to headless are tested only when it was set.
    if (options->minutes) {
        DELVE_FUZZ_CHECK(std::isfinite(*options->minutes) && *options->minutes >= 0.0 &&
                             *options->minutes <= 10080.0,
                         std::to_string(*options->minutes));
        DELVE_FUZZ_CHECK(options->headless, "minutes without --headless");
    }
    // Not optional, so the value left when no argument sets it must also lie in the range.
    DELVE_FUZZ_CHECK(std::isfinite(options->awayMinutes) && options->awayMinutes >= 0.0 &&
                         options->awayMinutes <= 10080.0,
                     std::to_string(options->awayMinutes));
    // Both ends are allowed, from 1 to 216000 frames.
    DELVE_FUZZ_CHECK(options->frames >= 1 && options->frames <= 60 * 60 * 60,
                     std::to_string(options->frames));
    DELVE_FUZZ_CHECK(options->windowWidth >= 64 && options->windowWidth <= 7680 &&
                         options->windowHeight >= 64 && options->windowHeight <= 4320,
                     std::to_string(options->windowWidth));
    DELVE_FUZZ_CHECK(options->reportFile.empty() || options->headless, "a report without a run");
    return 0;
}

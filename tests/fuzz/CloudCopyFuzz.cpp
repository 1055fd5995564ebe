// The cloud copy reader on any text as the stored "Base" value: a copy is kept only when it is a
// JSON object, the compare of its upload time never overflows and agrees with exact arithmetic,
// and a kept copy reads into a record through the tolerant readers and saves and reloads equal.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "online/backend/CloudCopy.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/RecordRoundTrip.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::FixRecordEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    io::Json base = io::Json::Object();
    base.Add("Value", io::Json::String(std::string(fuzz::Text(data, size))));
    io::Json userData = io::Json::Object();
    userData.Add("Base", std::move(base));
    const CloudCopy::Read copy = CloudCopy::FromUserData(&userData);
    if (!copy.save) return 0;
    DELVE_FUZZ_CHECK(copy.save->IsObject(), "a copy that is not an object was kept");
    const std::int64_t cloud = CloudCopy::LastSavedToCloud(*copy.save);
    for (const std::int64_t local :
         {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
          std::int64_t{638'000'000'000'000'000}, std::numeric_limits<std::int64_t>::max() - 1000,
          std::numeric_limits<std::int64_t>::max()}) {
        const bool exact = static_cast<__int128>(cloud) - static_cast<__int128>(local) > 1000;
        DELVE_FUZZ_CHECK(CloudCopy::IsNewer(*copy.save, local) == exact,
                         "the compare disagrees with exact arithmetic");
    }
    static_cast<void>(CloudCopy::NeedsNewerApp(*copy.save));
    // Taken over a local record, which has an id a copy may lack.
    PlayerData record;
    record.PlayerId = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0";
    CloudCopy::ReadInto(*copy.save, record);
    fuzz::CheckRecordRoundTrip(record);
    return 0;
}

// The save document reader: any text is refused with the record untouched or read key by key,
// and a record read from any document saves and reloads equal.
#include <cstddef>
#include <cstdint>

#include "core/numbers/BigDouble.h"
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
    PlayerData record;
    record.Coins.SetValue(BigDouble(3));
    const auto result = PlayerDataLoader::Instance().ReadDocument(fuzz::Text(data, size), record);
    if (!result.ok) {
        DELVE_FUZZ_CHECK(!result.error.empty(), "a refusal without a reason");
        DELVE_FUZZ_CHECK(record.Coins.Value() == BigDouble(3), "a refused document changed it");
        return 0;
    }
    fuzz::CheckRecordRoundTrip(record);
    return 0;
}

#pragma once
// The round trip of the save fuzz targets: a record read from any document writes a document
// that reads back to a record writing the very same document.

#include <cstdint>
#include <string>
#include <string_view>

#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
#include "state/record/RecordEnvironment.h"
#include "tests/fuzz/FuzzSupport.h"

namespace delve::fuzz {

// A fixed clock and version, so that reading and writing do not depend on when the run happens.
inline void FixRecordEnvironment() {
    RecordEnvironment::SetNowTicks([] { return std::int64_t{638'000'000'000'000'000}; });
    RecordEnvironment::SetAppVersion([] { return std::string("2.3.4"); });
}

// Checks the round trip of a record `read` has just been filled from some document.
inline void CheckRecordRoundTrip(const PlayerData& read) {
    PlayerDataLoader& loader = PlayerDataLoader::Instance();
    const std::string written = loader.WriteDocument(read);
    PlayerData again;
    const PlayerDataLoader::ReadResult reread = loader.ReadDocument(written, again);
    DELVE_FUZZ_CHECK(reread.ok, reread.error);
    const std::string rewritten = loader.WriteDocument(again);
    DELVE_FUZZ_CHECK(rewritten == written, written + "\n  became\n  " + rewritten);
}

}  // namespace delve::fuzz

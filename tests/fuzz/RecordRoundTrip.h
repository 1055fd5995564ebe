#pragma once
// The round trip of the save fuzz targets: a record read from any document writes a document
// that reads back to a record writing the very same document.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers/BigDouble.h"
#include "platform/io/Json.h"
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

// Two save documents alike: the same keys in the same order and the same values, except that
// big-number texts need only agree within their 15 significant digits (a numerator normalised by
// steps of a decade can move the last digit of the value's text).
inline bool SameDocument(const io::Json& a, const io::Json& b) {
    if (a.Kind() != b.Kind()) return false;
    if (a.IsObject()) {
        if (a.Size() != b.Size()) return false;
        for (std::size_t i = 0; i < a.Size(); ++i) {
            const io::JsonMember& x = a.Members()[i];
            const io::JsonMember& y = b.Members()[i];
            if (x.key != y.key || !SameDocument(x.value, y.value)) return false;
        }
        return true;
    }
    if (a.IsArray()) {
        if (a.Size() != b.Size()) return false;
        for (std::size_t i = 0; i < a.Size(); ++i) {
            if (!SameDocument(a.Elements()[i], b.Elements()[i])) return false;
        }
        return true;
    }
    if (a.IsString() && a.Text() != b.Text()) {
        const auto x = BigDouble::TryParse(a.Text());
        const auto y = BigDouble::TryParse(b.Text());
        return x && y && Close(*x, *y, 1e-13);
    }
    return a == b;
}

// Checks the round trip of a record `read` has just been filled from some document: its document
// reads back to a record writing the same document.
inline void CheckRecordRoundTrip(const PlayerData& read) {
    PlayerDataLoader& loader = PlayerDataLoader::Instance();
    const std::string written = loader.WriteDocument(read);
    PlayerData again;
    const PlayerDataLoader::ReadResult reread = loader.ReadDocument(written, again);
    DELVE_FUZZ_CHECK(reread.ok, reread.error);
    const std::string rewritten = loader.WriteDocument(again);
    if (rewritten == written) return;
    const io::JsonParseResult first = io::ParseJson(written);
    const io::JsonParseResult second = io::ParseJson(rewritten);
    DELVE_FUZZ_CHECK(first.ok && second.ok && SameDocument(first.value, second.value),
                     written + "\n  became\n  " + rewritten);
}

}  // namespace delve::fuzz

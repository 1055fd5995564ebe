// The JSON tree parser: any text parses or gives an error, and a tree that parses writes a text
// that parses back to the same tree and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/io/Json.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

namespace {

void CheckRoundTrip(const io::Json& tree) {
    const std::string text = tree.Write();
    const io::JsonParseResult again = io::ParseJson(text);
    DELVE_FUZZ_CHECK(again.ok, again.error + " in " + text);
    DELVE_FUZZ_CHECK(again.value == tree, text);
    DELVE_FUZZ_CHECK(again.value.Write() == text, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::Text(data, size);

    const io::JsonParseResult plain = io::ParseJson(input);
    DELVE_FUZZ_CHECK(plain.ok == plain.error.empty(), plain.error);
    DELVE_FUZZ_CHECK(plain.ok || plain.value.IsNull(), plain.error);
    DELVE_FUZZ_CHECK(plain.ok || plain.errorPosition <= size, plain.error);
    if (plain.ok) CheckRoundTrip(plain.value);

    // Kept escaped quotes only change string contents: the tree still writes and reads back.
    io::JsonParseOptions keep;
    keep.keepEscapedQuotes = true;
    const io::JsonParseResult kept = io::ParseJson(input, keep);
    DELVE_FUZZ_CHECK(kept.ok == plain.ok, kept.error + " / " + plain.error);
    if (kept.ok) CheckRoundTrip(kept.value);
    return 0;
}

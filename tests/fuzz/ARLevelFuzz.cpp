// The custom level file: any bytes read as the file (enciphered) are a level that passed the
// check or an unreadable one, never a fault; and any JSON object taken as a level's text and
// written as the editor writes it reads back as the same entries, with the check's verdict and
// the main game's test of its "Amount" as the object itself gives them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/Json.h"
#include "tests/fuzz/FuzzSupport.h"
#include "world/chunks/CustomLevelCheck.h"
#include "world/editor/ARLevelFile.h"

using namespace delve;

namespace {

// What the readers take of a level that passed: its entries with the readers' defaults.
void CheckPassed(const io::Json& level) {
    const std::string problem = CustomLevelCheck::Check(level);
    DELVE_FUZZ_CHECK(problem.empty(), problem);
    const std::vector<ARLevelBlock> blocks = ARLevelFile::ReadBlocks(level);
    DELVE_FUZZ_CHECK(blocks.size() <= static_cast<std::size_t>(CustomLevelCheck::kMaxEntries),
                     level.Write());
    for (const ARLevelBlock& block : blocks) {
        DELVE_FUZZ_CHECK(block.Size >= 0 && block.Size <= 9, level.Write());
    }
    const std::string forMain = ARLevelFile::CheckForMainGame(level);
    const io::Json* amount = level.Find("Amount");
    const std::int64_t count = amount != nullptr ? amount->IntegerValue() : 0;
    DELVE_FUZZ_CHECK(forMain.empty() == (count >= ARLevelFile::MinBlockAmount &&
                                         count <= ARLevelFile::MaxBlockAmount),
                     level.Write());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::UseShippedProduct();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);

    // The bytes as the file on disk.
    const ARLevelFile::ReadResult raw = ARLevelFile::Decode(text);
    if (raw.status == ARLevelFile::Status::Read) {
        CheckPassed(raw.level);
    } else {
        DELVE_FUZZ_CHECK(raw.status == ARLevelFile::Status::Unreadable && !raw.problem.empty(),
                         "a file read neither as a level nor as unreadable");
    }

    // The bytes as a level's JSON text, enciphered as the editor writes it.
    const io::JsonParseResult parsed = io::ParseJson(text);
    if (!parsed.ok || !parsed.value.IsObject()) return 0;
    const std::string verdict = CustomLevelCheck::Check(parsed.value);
    const std::string cipher = ARLevelFile::Encode(parsed.value);
    const ARLevelFile::ReadResult read = ARLevelFile::Decode(cipher);
    if (cipher.size() > ARLevelFile::kMaxFileBytes) {
        DELVE_FUZZ_CHECK(read.status == ARLevelFile::Status::Unreadable, "a file over the cap");
        return 0;
    }
    DELVE_FUZZ_CHECK((read.status == ARLevelFile::Status::Read) == verdict.empty(),
                     verdict + " / " + read.problem);
    if (read.status != ARLevelFile::Status::Read) return 0;
    CheckPassed(read.level);
    DELVE_FUZZ_CHECK(ARLevelFile::ReadBlocks(read.level) == ARLevelFile::ReadBlocks(parsed.value),
                     parsed.value.Write());
    return 0;
}

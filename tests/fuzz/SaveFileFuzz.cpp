// The enciphered save file as the start-up load reads it: the file is deciphered, checked and
// parsed, and the record filled from it. The first byte of an input chooses what the rest is:
// even, the file's text itself (mostly not a valid cipher text); odd, the plain document, which
// is enciphered first so that the document path is reached. A cipher text that deciphers is the
// one the cipher writes for its plain text, and a record loaded from any file saves and reloads
// equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/io/CryptoError.h"
#include "state/record/PlayerData.h"
#include "core/files/Encryptor.h"
#include "state/save/SaveLoad.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/RecordRoundTrip.h"

using namespace delve;

namespace {

// The data folder of this run, removed when the fuzzer exits.
std::string& DataFolder() {
    static std::string folder;
    return folder;
}

void RemoveDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(DataFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    fuzz::FixRecordEnvironment();
    fuzz::UseShippedProduct();
    const char* base = std::getenv("TMPDIR");
    std::string folder =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/delve-fuzz-save-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        fuzz::Fail("a data folder can be made", __FILE__, __LINE__, folder);
    }
    DataFolder() = folder;
    std::atexit(RemoveDataFolder);
    app::Application::Instance().SetPersistentDataPath(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto rest = fuzz::Text(data + 1, size - 1);
    std::string file;
    if (data[0] % 2 == 0) {
        file.assign(rest);
        try {
            const std::string plain = Encryptor::Decrypt(file);
            DELVE_FUZZ_CHECK(Encryptor::Encrypt(plain) == file, "a second cipher text of a text");
        } catch (const io::CryptoError&) {
        }
    } else {
        file = Encryptor::Encrypt(rest);
        DELVE_FUZZ_CHECK(Encryptor::Decrypt(file) == rest, "the cipher lost the text");
    }
    {
        std::ofstream out(SaveLoad::PathOf(SaveLoad::SAVE_FILE),
                          std::ios::binary | std::ios::trunc);
        out << file;
    }

    SaveLoad& saves = SaveLoad::Instance();
    PlayerData record;
    try {
        saves.JSONToData(saves.LoadToJSON(SaveLoad::SAVE_FILE), record);
    } catch (const std::exception&) {
        return 0;  // an unreadable file: the load falls back to the backup
    }
    fuzz::CheckRecordRoundTrip(record);
    return 0;
}

// The save of a large player record as the game does it (save document, stamps, cipher, atomic
// write with its syncs to disk), and its load (read, decipher, parse, fill), in a temporary data
// folder. The document and cipher part is also measured alone, since the syncs depend on the disk.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/LargeRecord.h"
#include "core/config/ProductSettings.h"
#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
#include "core/files/Encryptor.h"
#include "state/save/SaveLoad.h"

namespace {

using namespace delve;

using bench::FillLarge;
using bench::kNow;

// A temporary data folder and a cipher key for the life of a benchmark.
class Folder {
public:
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "delve-bench-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        // Quiet: the product below gives the cipher key only.
        m_previousSink = io::Log::SetSink([](io::LogLevel, std::string_view) {});
        app::Application::Instance().SetPersistentDataPath(m_path);
        ProductSettings::SetInstance(
            ProductSettings::FromText(R"({"CipherKey": "0123456789abcdef0123456789abcdef"})"));
    }
    ~Folder() {
        io::Log::SetSink(m_previousSink);
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

private:
    std::string m_path;
    io::Log::Sink m_previousSink;
};

void BM_SaveWhole(benchmark::State& state) {
    Folder folder;
    PlayerData data;
    FillLarge(data);
    SaveLoad saveLoad;
    for (auto _ : state) {
        benchmark::DoNotOptimize(saveLoad.Save(data, "boss_killed_chunk_12_prestige_3"));
    }
    state.counters["file_bytes"] =
        static_cast<double>(app::Files::Read(SaveLoad::PathOf(SaveLoad::SAVE_FILE)).size());
}
BENCHMARK(BM_SaveWhole)->Unit(benchmark::kMillisecond);

// The save without the file: the document, its stamps and the cipher.
void BM_SaveDocumentAndCipher(benchmark::State& state) {
    Folder folder;
    PlayerData data;
    FillLarge(data);
    SaveLoad saveLoad;
    for (auto _ : state) {
        io::Json json = saveLoad.DataToJSON(data);
        json.Set("LastSavedBy", io::Json::String("boss_killed_chunk_12_prestige_3"));
        benchmark::DoNotOptimize(Encryptor::Encrypt(json.Write()));
    }
}
BENCHMARK(BM_SaveDocumentAndCipher)->Unit(benchmark::kMillisecond);

// Reading the save file into the record: read, decipher, parse, fill.
void BM_LoadSaveFile(benchmark::State& state) {
    Folder folder;
    SaveLoad saveLoad;
    {
        PlayerData source;
        FillLarge(source);
        saveLoad.Save(source, "app_pause");
    }
    PlayerData data;
    for (auto _ : state) {
        saveLoad.LoadFile(data, SaveLoad::SAVE_FILE, false, [](PlayerData&) { std::abort(); });
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadSaveFile)->Unit(benchmark::kMillisecond);

// The start-up load: the load above and the backup it writes.
void BM_StartUpLoad(benchmark::State& state) {
    Folder folder;
    SaveLoad saveLoad;
    {
        PlayerData source;
        FillLarge(source);
        saveLoad.Save(source, "app_pause");
    }
    PlayerData data;
    for (auto _ : state) {
        saveLoad.Load(data);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

}  // namespace

// The save of a large player record as the game does it, in a temporary data folder on disk: the
// game thread's part of a save request (save document, stamps, cipher, hand-over to the file
// writer, and the frame's start, which lets the writer take it), the whole save until the
// writer has it on disk (atomic write with its syncs), and the load (read, decipher, parse,
// fill). The document and cipher part is also measured alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/LargeRecord.h"
#include "core/config/ProductSettings.h"
#include "core/files/Encryptor.h"
#include "online/social/FacebookAPIService.h"
#include "platform/app/Application.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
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
        app::FileWriter::Instance().Flush();
        io::Log::SetSink(m_previousSink);
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    io::Log::Sink m_previousSink;
};

// Save requests, each followed by the next frame's start, in which the writer takes what the
// frame handed over; "writes" counts the contents the disk saw.
void RunSaveRequests(benchmark::State& state, SaveLoad& saveLoad, PlayerData& data) {
    app::FileWriter& writer = app::FileWriter::Instance();
    const auto before = writer.Counts();
    for (auto _ : state) {
        saveLoad.Save(data, "boss_killed_chunk_12_prestige_3");
        // The next frame's start: the writer takes what this one handed over.
        io::MainThreadQueue::Instance().Drain();
    }
    writer.Flush();
    const auto after = writer.Counts();
    state.counters["writes"] = static_cast<double>(after.written - before.written);
}

// The game thread's cost of a save request: what a frame that saves spends on it. The writer
// writes meanwhile on its own thread; requests that come faster than the disk replace the one
// waiting ("writes" counts those the disk saw). Target: below 1 ms.
void BM_SaveRequest(benchmark::State& state) {
    Folder folder;
    PlayerData data;
    FillLarge(data);
    SaveLoad saveLoad;
    RunSaveRequests(state, saveLoad, data);
    state.counters["file_bytes"] =
        static_cast<double>(app::Files::Read(SaveLoad::PathOf(SaveLoad::SAVE_FILE)).size());
}
BENCHMARK(BM_SaveRequest)->Unit(benchmark::kMillisecond);

// A save until it is on disk: the request, then the wait for the writer's atomic write with its
// syncs (which depend on the disk and what else uses it).
void BM_SaveWrittenToDisk(benchmark::State& state) {
    Folder folder;
    PlayerData data;
    FillLarge(data);
    SaveLoad saveLoad;
    for (auto _ : state) {
        saveLoad.Save(data, "boss_killed_chunk_12_prestige_3");
        app::FileWriter::Instance().Flush();
    }
}
BENCHMARK(BM_SaveWrittenToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// The save request as above with 100 friend records, whose cache the save hands over after the
// save file (the game's after-save step). Target: at most 0.5 ms above BM_SaveRequest.
void BM_SaveRequestWithFriendCache(benchmark::State& state) {
    Folder folder;
    PlayerData data;
    FillLarge(data);
    FacebookAPIService& social = FacebookAPIService::Instance();
    social.FBPlayers.clear();
    for (int i = 0; i < 100; ++i) {
        const std::string id = std::to_string(10'000'000'000'000 + i);
        social.FBPlayers.TryAdd(id, FBPlayer(id, "Friend " + std::to_string(i), i % 2 == 0,
                                             i % 3 == 0, 40 + i, kNow - i * 10'000'000LL));
    }
    social.SetFBPlayersLoaded();
    SaveLoad saveLoad;
    saveLoad.SetAfterSaveHook([&social] { social.SaveFBData(); });
    RunSaveRequests(state, saveLoad, data);
    state.counters["cache_bytes"] =
        static_cast<double>(app::Files::Read(folder.Path() + "/fbData.idl").size());
    social.FBPlayers.clear();
}
BENCHMARK(BM_SaveRequestWithFriendCache)->Unit(benchmark::kMillisecond);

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
        app::FileWriter::Instance().Flush();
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
        // The load waits for what was handed over before it, and hands over the backup.
        saveLoad.Load(data);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

}  // namespace

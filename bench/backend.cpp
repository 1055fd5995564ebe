// The cloud save's two costs on the game's thread, for the save benchmarks' large record: an
// upload (the save document with its upload time, the escaped text of the cloud copy and the
// request's body text) and the compare of a cloud copy of the same size (the answer parsed, which
// undoes the transport's escapes, the copy parsed, and the readers of the newer-copy and
// newer-format rules).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/LargeRecord.h"
#include "core/config/ProductSettings.h"
#include "online/backend/CloudCopy.h"
#include "online/backend/CloudSyncRunner.h"
#include "online/backend/PlayFabAnswer.h"
#include "online/backend/PlayFabService.h"
#include "platform/app/Application.h"
#include "platform/io/Json.h"
#include "state/record/PlayerData.h"

namespace {

using namespace delve;

using bench::FillLarge;
using bench::kNow;

// The device and the product (the shipped one) the requests name.
void UseBenchProduct() {
    app::Application::Instance().SetDeviceUniqueIdentifier("bench-device");
    std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/product.json", std::ios::binary);
    std::ostringstream product;
    product << in.rdbuf();
    ProductSettings::SetInstance(ProductSettings::FromText(product.str()));
}

void BM_UploadLargeRecord(benchmark::State& state) {
    UseBenchProduct();
    PlayerData data;
    FillLarge(data);
    std::size_t bytes = 0;
    for (auto _ : state) {
        PlayFabService::SaveData saveData;
        saveData.emplace_back("Base", CloudCopy::Document(data, kNow));
        const io::Json arguments = PlayFabService::UpdatePlayerDataArguments(
            saveData, CloudSyncRunner::CreateStatistics(data), CloudCopy::kSaveFileVersion);
        const std::string body =
            PlayFabService::ExecuteCloudScriptBody("updatePlayer", arguments).Write();
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    state.counters["body_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_UploadLargeRecord)->Unit(benchmark::kMillisecond);

// A user-data answer as the backend sends it, holding the copy of the large record.
std::string UserDataAnswer(const PlayerData& data) {
    io::Json base = io::Json::Object();
    base.Add("Value", io::Json::String(CloudCopy::Document(data, kNow + 5000).Write()));
    base.Add("LastUpdated", io::Json::String("2024-01-01T00:00:00Z"));
    base.Add("Permission", io::Json::String("Private"));
    io::Json stored = io::Json::Object();
    stored.Add("Base", std::move(base));
    io::Json inner = io::Json::Object();
    inner.Add("Data", std::move(stored));
    inner.Add("DataVersion", io::Json::Integer(7));
    io::Json answer = io::Json::Object();
    answer.Add("code", io::Json::Integer(200));
    answer.Add("status", io::Json::String("OK"));
    answer.Add("data", std::move(inner));
    return answer.Write();
}

void BM_CompareCloudCopy(benchmark::State& state) {
    UseBenchProduct();
    PlayerData data;
    FillLarge(data);
    const std::string answer = UserDataAnswer(data);
    for (auto _ : state) {
        const io::Json reply = PlayFabAnswer::DataOf(answer);
        const CloudCopy::Read copy = CloudCopy::FromUserData(reply.Find("Data"));
        const bool newer = copy.save && CloudSyncRunner::IsCloudNewer(*copy.save, data);
        const bool force = copy.save && CloudSyncRunner::ShouldForceUpdate(*copy.save);
        benchmark::DoNotOptimize(newer);
        benchmark::DoNotOptimize(force);
        benchmark::DoNotOptimize(copy.progress);
    }
    state.counters["answer_bytes"] = static_cast<double>(answer.size());
}
BENCHMARK(BM_CompareCloudCopy)->Unit(benchmark::kMillisecond);

}  // namespace

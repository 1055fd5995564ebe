// Cost of enciphering and deciphering a 100 KB text the way the enciphered files do it:
// AES-256-ECB with PKCS7, then Base64 (and back).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/io/Aes.h"
#include "platform/io/Base64.h"
#include "platform/io/Crc32.h"

namespace {

// Each benchmark derives its input from the same 102400-byte text before the timed loop and
// reports throughput over that plain size; the checksum is timed alone, without the cipher. The
// key is 32 characters long, the length AES-256 requires.
constexpr std::string_view kKey = "0123456789abcdef0123456789ABCDEF";

std::string SampleText() {
    std::string text;
    while (text.size() < 100 * 1024)
        text += "{\"Coins\":\"1.2345E+42\",\"Chunk\":1234,\"Name\":\"x\"},";
    // The record is 47 bytes, so the loop stops after 2179 copies at 102413 bytes; cutting the
    // last 13 leaves the exact size that the byte counts below assume.
    text.resize(100 * 1024);
    return text;
}

void BM_EncipherToBase64(benchmark::State& state) {
    const std::string text = SampleText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            delve::io::Base64::Encode(delve::io::Aes::EncryptEcbPkcs7(kKey, text)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 100 * 1024);
}
BENCHMARK(BM_EncipherToBase64);

void BM_DecipherFromBase64(benchmark::State& state) {
    const std::string cipher =
        delve::io::Base64::Encode(delve::io::Aes::EncryptEcbPkcs7(kKey, SampleText()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            delve::io::Aes::DecryptEcbPkcs7(kKey, delve::io::Base64::Decode(cipher)));
    }
    // Counts the plain bytes recovered, not the longer Base64 read, so the rate compares directly
    // with enciphering.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 100 * 1024);
}
BENCHMARK(BM_DecipherFromBase64);

void BM_Crc32(benchmark::State& state) {
    const std::string text = SampleText();
    for (auto _ : state) benchmark::DoNotOptimize(delve::io::Crc32::Compute(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 100 * 1024);
}
BENCHMARK(BM_Crc32);

}  // namespace

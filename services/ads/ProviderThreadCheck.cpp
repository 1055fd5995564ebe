/*
 * Logs and counts the provider state changes made off the main thread, and returns at once for
 * those made on it.
 */
#include "services/ads/ProviderThreadCheck.h"

#include <atomic>
#include <string>

#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"

namespace delve {
namespace {

// Atomic, because the threads being reported may add to it at the same time.
std::atomic<std::uint64_t>& Count() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

}  // namespace

void ProviderThreadCheck::Check(std::string_view what) {
    if constexpr (kEnabled) {
        if (io::MainThreadQueue::IsMainThread()) return;
        ++Count();
        io::Log::Error("An ad provider's state changed off the main thread: " + std::string(what));
    } else {
        (void)what;
    }
}

std::uint64_t ProviderThreadCheck::OffMainThread() {
    return Count().load();
}

}  // namespace delve

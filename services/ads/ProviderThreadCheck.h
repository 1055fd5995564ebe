#pragma once
// The check in every setter of an ad provider's state: the networks that call back on threads of
// their own must hand their events to the main thread first, so a provider's state only ever
// changes on the main thread. In builds with assertions a change on another thread is logged as
// an error and counted (the thread tests read the count); release builds check nothing.

#include <cstdint>
#include <string_view>

namespace delve {

class ProviderThreadCheck {
public:
    ProviderThreadCheck() = delete;

#ifdef NDEBUG
    static constexpr bool kEnabled = false;
#else
    static constexpr bool kEnabled = true;
#endif

    // `what` names the state that changes ("AdMobZoneProvider.adReady").
    static void Check(std::string_view what);
    // Changes made off the main thread so far in this process.
    [[nodiscard]] static std::uint64_t OffMainThread();
};

}  // namespace delve

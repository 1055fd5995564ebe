#pragma once
// One-line descriptions of ad providers for traces: a floored provider as its network, "/", its
// zone label, ": " and its current floor ("AdMob/rewarded_high: 60"); a delegate adds "/" and the
// floor it was given ("Facebook/rewarded_mid: 0/25"); any other provider is its network followed
// by "/DEFAULT". A provider without a zone prints an empty label.

#include <string>

namespace delve {

class AdProvider;
class AdProviderDelegate;
class FlooredAdProvider;

class FlooredExt {
public:
    FlooredExt() = delete;

    [[nodiscard]] static std::string ProviderInfo(const AdProvider& provider);
    [[nodiscard]] static std::string FlooredProviderInfo(const FlooredAdProvider& provider);
    [[nodiscard]] static std::string DelegateProviderInfo(const AdProviderDelegate& provider);
};

}  // namespace delve

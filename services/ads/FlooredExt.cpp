/*
 * Describes a provider by its runtime type. The delegate's text is built on the floored one, so
 * both share the network, zone and floor part, and the values are those held at the moment of the
 * call.
 */
#include "services/ads/FlooredExt.h"

#include "core/config/EnumNames.h"
#include "services/ads/AdProviderDelegate.h"
#include "services/ads/FlooredAdProvider.h"

namespace delve {
namespace {

std::string NetworkName(const AdProvider& provider) {
    return std::string(NameOf(provider.NetworkId()).value_or("None"));
}

}  // namespace

std::string FlooredExt::ProviderInfo(const AdProvider& provider) {
    // A delegate is a floored provider too, so it is tested first; in the other order "0/25" would
    // lose its "/25".
    if (const auto* delegate = dynamic_cast<const AdProviderDelegate*>(&provider)) {
        return DelegateProviderInfo(*delegate);
    }
    if (const auto* floored = dynamic_cast<const FlooredAdProvider*>(&provider)) {
        return FlooredProviderInfo(*floored);
    }
    return NetworkName(provider) + "/DEFAULT";
}

std::string FlooredExt::FlooredProviderInfo(const FlooredAdProvider& provider) {
    return NetworkName(provider) + "/" + provider.Zone().Value().value_or(std::string()) + ": " +
           std::to_string(provider.FloorValue().Value());
}

std::string FlooredExt::DelegateProviderInfo(const AdProviderDelegate& provider) {
    return FlooredProviderInfo(provider) + "/" + std::to_string(provider.MaxFloor());
}

}  // namespace delve

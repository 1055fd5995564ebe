#pragma once
// The ordered list of floored ad providers the mediation chooses from, built once at start-up
// from the ad tables: at most one AdMob entry over all its zones, at most one Corvane entry over
// all its zones, one Audience Network entry per zone with a floor above 0 and a placement id (in
// the floor table's order), and the AdColony provider with the first AdColony floor row when its
// floor is above 0. Each provider is started as it joins the list; the list never changes after.
//
// The zone labels and ids come from tables the remote configuration may replace, so they are
// only opaque keys handed to the networks: a row whose label or id is empty, longer than
// kMaxKeyLength or not printable ASCII is left out with a warning that names the table and row.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/lifetimes/PersistentSingleton.h"
#include "services/ads/FlooredAdProvider.h"

namespace delve {

class FlooredProvidersFactory : public PersistentSingleton<FlooredProvidersFactory> {
public:
    using ProviderList = std::vector<std::shared_ptr<FlooredAdProvider>>;
    static constexpr std::size_t kMaxKeyLength = 128;

    FlooredProvidersFactory();

    // Once per process: Create.
    void Init();
    // Builds the list from the ad tables of Economies, in its four steps.
    void Create();

    // The list, shared with the ad service; empty before Init.
    [[nodiscard]] const std::shared_ptr<ProviderList>& FlooredAdProviders() const {
        return m_flooredAdProviders;
    }

    [[nodiscard]] static bool IsUsableKey(std::string_view key);

private:
    void addAdMobZones(ProviderList& list);
    void addCorvaneZones(ProviderList& list);
    void addFacebookZones(ProviderList& list);
    void addAdColonyProvider(ProviderList& list);
    static void addProviderDelegate(ProviderList& list, const std::shared_ptr<AdProvider>& provider,
                                    const std::string& zone, std::int32_t floor);

    std::shared_ptr<ProviderList> m_flooredAdProviders;
};

}  // namespace delve

#pragma once
// A floored provider around a provider that knows nothing of floors (an Audience Network
// placement, AdColony): it carries the zone label and the floor the provider list gave it. Its
// floor is that floor while the wrapped provider holds an ad and 0 while it does not; its zone is
// the label, always. Everything else goes to the wrapped provider.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/rx/ReactiveProperty.h"
#include "services/ads/FlooredAdProvider.h"

namespace delve {

class AdProviderDelegate final : public FlooredAdProvider {
public:
    AdProviderDelegate(std::shared_ptr<AdProvider> provider, std::string zone, std::int32_t floor);
    ~AdProviderDelegate() override;
    AdProviderDelegate(const AdProviderDelegate&) = delete;
    AdProviderDelegate& operator=(const AdProviderDelegate&) = delete;

    [[nodiscard]] rx::ReadOnlyReactiveProperty<std::int32_t> FloorValue() const override {
        return m_floorValue;
    }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<std::optional<std::string>> Zone() const override {
        return m_zone;
    }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdsReady() const override;
    [[nodiscard]] AdNetwork NetworkId() const override { return m_networkId; }
    void Init() override;
    void TryToCache() override;
    [[nodiscard]] rx::Observable<V2PShowResult> Show() override;

    // The provider inside and the floor it was given.
    [[nodiscard]] const std::shared_ptr<AdProvider>& Provider() const { return _provider; }
    [[nodiscard]] std::int32_t MaxFloor() const { return m_maxFloor; }

private:
    std::shared_ptr<AdProvider> _provider;
    std::int32_t m_maxFloor;
    AdNetwork m_networkId;
    rx::ReadOnlyReactiveProperty<std::int32_t> m_floorValue;
    rx::ReactiveProperty<std::optional<std::string>> m_zone;
};

}  // namespace delve

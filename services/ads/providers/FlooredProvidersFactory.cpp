/*
 * Fills a shared vector of floored ad providers from the tables of Economies, one network after
 * another. Init runs Create once; Create empties the vector and runs four steps that append to it,
 * so the order of the steps is the order of the entries. A step whose table is absent or has no
 * usable row appends nothing. Labels and ids pass IsUsableKey before a provider gets them, and
 * each provider's Init runs before its entry is appended.
 */
#include "services/ads/providers/FlooredProvidersFactory.h"

#include <utility>

#include "platform/io/Log.h"
#include "services/ads/AdProviderDelegate.h"
#include "services/ads/providers/AdColonyProvider.h"
#include "services/ads/providers/AdMobFlooredProvider.h"
#include "services/ads/providers/AdMobZoneProvider.h"
#include "services/ads/providers/CorvaneZoneProvider.h"
#include "services/ads/providers/FacebookProvider.h"
#include "state/tables/Economies.h"
#include "state/tables/shop/NetworkConfigParser.h"

namespace delve {
namespace {

// The rows of a zone list whose label and id may go to a network; `table` names the list in
// the warning about a row that may not (the id itself is not written out).
std::vector<ZoneData> UsableZones(const Economies::List<ZoneData>& zones, const char* table) {
    std::vector<ZoneData> usable;
    // An absent table gives an empty result, which the callers treat as nothing to add.
    if (!zones) return usable;
    for (std::size_t i = 0; i < zones->size(); ++i) {
        const ZoneData& zone = (*zones)[i];
        if (FlooredProvidersFactory::IsUsableKey(zone.Zone) &&
            FlooredProvidersFactory::IsUsableKey(zone.AdUnit)) {
            usable.push_back(zone);
        } else {
            io::Log::Warning(std::string("An ad zone of \"") + table + "\" (zone " +
                             std::to_string(i + 1) +
                             ") has a label or id that is not a short printable key; left out");
        }
    }
    return usable;
}

}  // namespace

// The vector exists from construction, so a pointer taken before Init is the one that Create fills
// later.
FlooredProvidersFactory::FlooredProvidersFactory()
    : m_flooredAdProviders(std::make_shared<ProviderList>()) {}

void FlooredProvidersFactory::Init() {
    if (Inited()) return;
    Create();
    // Set last, so a Create that throws leaves Init free to run again.
    SetInited(true);
}

void FlooredProvidersFactory::Create() {
    ProviderList& list = *m_flooredAdProviders;
    list.clear();
    addAdMobZones(list);
    addCorvaneZones(list);
    addFacebookZones(list);
    addAdColonyProvider(list);
}

bool FlooredProvidersFactory::IsUsableKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength) return false;
    for (const char c : key) {
        // A space passes and DEL (0x7F) does not. UTF-8 bytes from 0x80 up fail on either kind of
        // char: negative and below 0x20 when it is signed, above 0x7E when it is not.
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

void FlooredProvidersFactory::addAdMobZones(ProviderList& list) {
    std::vector<ZoneData> zones =
        UsableZones(Economies::Instance().AdMobZoneData(), NetworkConfigParser::kAdMobZonesKey);
    if (zones.empty()) return;
    auto provider = std::make_shared<AdMobZoneProvider>();
    // Init must precede the push, because std::move empties the local pointer.
    provider->Init();
    list.push_back(std::make_shared<AdMobFlooredProvider>(std::move(provider), std::move(zones)));
}

void FlooredProvidersFactory::addCorvaneZones(ProviderList& list) {
    std::vector<ZoneData> zones =
        UsableZones(Economies::Instance().CorvaneZoneData(), NetworkConfigParser::kCorvaneZonesKey);
    if (zones.empty()) return;
    auto provider = std::make_shared<CorvaneZoneProvider>(std::move(zones));
    provider->Init();
    list.push_back(std::move(provider));
}

void FlooredProvidersFactory::addFacebookZones(ProviderList& list) {
    const Economies& tables = Economies::Instance();
    const auto& floors = tables.FacebookFloors();
    const auto& mappings = tables.FacebookZoneMappings();
    if (!floors || !mappings) return;
    for (std::size_t row = 0; row < floors->size(); ++row) {
        const ZoneAndFloor& floor = (*floors)[row];
        // A floor of 0 or less, like a zone without a mapping further down, drops the row without
        // a warning.
        if (floor.Floor <= 0) continue;
        const ZoneMapping* mapping = nullptr;
        // The first mapping with the zone's label wins; later duplicates are not looked at.
        for (const ZoneMapping& m : *mappings) {
            if (m.Zone == floor.Zone) {
                mapping = &m;
                break;
            }
        }
        if (mapping == nullptr) continue;
        if (!IsUsableKey(floor.Zone) || !IsUsableKey(mapping->Id)) {
            io::Log::Warning(std::string("An ad zone of \"") +
                             NetworkConfigParser::kFacebookZonesKey + "\" (floor row " +
                             std::to_string(row + 1) +
                             ") has a label or id that is not a short printable key; left out");
            continue;
        }
        addProviderDelegate(list, std::make_shared<FacebookProvider>(mapping->Id), floor.Zone,
                            floor.Floor);
    }
}

// Only the first row counts: if its floor is 0 or its label unusable, the second row is not tried.
// The aliasing constructor below gets an empty owner, so the pointer has no reference count and
// dropping the list never deletes the process-wide provider.
void FlooredProvidersFactory::addAdColonyProvider(ProviderList& list) {
    const auto& floors = Economies::Instance().AdColonyFloors();
    if (!floors || floors->empty()) return;
    const ZoneAndFloor& first = floors->front();
    if (first.Floor <= 0) return;
    if (!IsUsableKey(first.Zone)) {
        io::Log::Warning(std::string("The first AdColony row of \"") +
                         NetworkConfigParser::kFloorsKey +
                         "\" has a label that is not a short printable key; left out");
        return;
    }
    // The process-wide provider, not owned by the list.
    std::shared_ptr<AdProvider> provider(std::shared_ptr<AdProvider>(),
                                         &AdColonyProvider::Instance());
    addProviderDelegate(list, provider, first.Zone, first.Floor);
}

void FlooredProvidersFactory::addProviderDelegate(ProviderList& list,
                                                  const std::shared_ptr<AdProvider>& provider,
                                                  const std::string& zone, std::int32_t floor) {
    provider->Init();
    list.push_back(std::make_shared<AdProviderDelegate>(provider, zone, floor));
}

}  // namespace delve

/*
 * Turns an attempt's record into name and value pairs for analytics, in a fixed order, leaving out
 * the zone and the floor when there is none.
 */
#include "services/ads/AdWatched.h"

namespace delve {
namespace {

template <class E>
std::string Name(E value) {
    // A value that has no listed member name is written as "None".
    return std::string(NameOf(value).value_or("None"));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> AdWatched::asDictionary() const {
    std::vector<std::pair<std::string, std::string>> out;
    out.emplace_back("Placement", Name(placement));
    out.emplace_back("Network", Name(network));
    out.emplace_back("Result", Name(result));
    if (zone) out.emplace_back("Zone", *zone);
    if (floorValue > 0) out.emplace_back("Floor", std::to_string(floorValue));
    return out;
}

}  // namespace delve

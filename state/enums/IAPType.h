/*
 * Numbers the three kinds of offer and pairs them with their member names, keeping durable bundles
 * apart from consumable ones.
 */
#pragma once
// The kind of a shop offer.

#include "core/config/EnumNames.h"

namespace delve {

enum class IAPType : int {
    Consumable = 0,
    BundleDurable = 1,
    BundleConsumable = 2,
};

template <>
struct EnumNames<IAPType> {
    static constexpr EnumMember<IAPType> kMembers[] = {
        {IAPType::Consumable, "Consumable"},
        {IAPType::BundleDurable, "BundleDurable"},
        {IAPType::BundleConsumable, "BundleConsumable"},
    };
};

}  // namespace delve

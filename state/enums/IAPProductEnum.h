#pragma once
// The shop's products: six shop items (productAmount counts them), eight bundle offers
// (bundleAmount counts them), and bundleNew, which only keys the texts of the new-offer notice.

#include "core/config/EnumNames.h"

namespace delve {

enum class IAPProductEnum : int {
    iap1 = 0,
    iap2 = 1,
    iap3 = 2,
    iap4 = 3,
    iap5 = 4,
    iap6 = 5,
    productAmount = 6,
    bundle1 = 7,
    bundle2 = 8,
    bundle3 = 9,
    bundle4 = 10,
    bundle5 = 11,
    bundle6 = 12,
    bundle7 = 13,
    bundle8 = 14,
    bundleAmount = 15,
    bundleNew = 16,
};

template <>
struct EnumNames<IAPProductEnum> {
    static constexpr EnumMember<IAPProductEnum> kMembers[] = {
        {IAPProductEnum::iap1, "iap1"},
        {IAPProductEnum::iap2, "iap2"},
        {IAPProductEnum::iap3, "iap3"},
        {IAPProductEnum::iap4, "iap4"},
        {IAPProductEnum::iap5, "iap5"},
        {IAPProductEnum::iap6, "iap6"},
        {IAPProductEnum::productAmount, "productAmount"},
        {IAPProductEnum::bundle1, "bundle1"},
        {IAPProductEnum::bundle2, "bundle2"},
        {IAPProductEnum::bundle3, "bundle3"},
        {IAPProductEnum::bundle4, "bundle4"},
        {IAPProductEnum::bundle5, "bundle5"},
        {IAPProductEnum::bundle6, "bundle6"},
        {IAPProductEnum::bundle7, "bundle7"},
        {IAPProductEnum::bundle8, "bundle8"},
        {IAPProductEnum::bundleAmount, "bundleAmount"},
        {IAPProductEnum::bundleNew, "bundleNew"},
    };
};

}  // namespace delve

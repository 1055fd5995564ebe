#pragma once
// The graphics quality class of a known graphics device.

#include "core/config/EnumNames.h"

namespace delve {

enum class GpuPerfEnum : int {
    Low = 0,
    High = 1,
};

template <>
struct EnumNames<GpuPerfEnum> {
    static constexpr EnumMember<GpuPerfEnum> kMembers[] = {
        {GpuPerfEnum::Low, "Low"},
        {GpuPerfEnum::High, "High"},
    };
};

}  // namespace delve

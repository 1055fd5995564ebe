#pragma once
// Its own object is active exactly while (bound value m_compareOp m_cmpValue) holds. Screens
// reuse one badge for several thresholds through SetCmpValueAndUpdate.

#include <cstdint>
#include <string>
#include <utility>

#include <optional>
#include "core/binding/UIAlwaysStartPropertyBase.h"
#include "core/ui/bound/UIPropertyCompareEnum.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class UIPropertyCompareSetActive : public UIAlwaysStartPropertyBase {
public:
    UIPropertyCompareSetActive() = default;
    UIPropertyCompareSetActive(std::string cls, std::string field)
        : UIAlwaysStartPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyCompareSetActive(const UIPropertyCompareSetActive&) = default;

    UIPropertyCompareEnum m_compareOp = UIPropertyCompareEnum::Equal;
    std::int32_t m_cmpValue = 0;

    void AlwaysStart() override;
    // Sets the compare value and at once shows or hides the object by the current bound value.
    void SetCmpValueAndUpdate(std::int32_t value);

private:
    std::optional<rx::ReadOnlyReactiveProperty<std::int32_t>> m_property;
};

}  // namespace delve

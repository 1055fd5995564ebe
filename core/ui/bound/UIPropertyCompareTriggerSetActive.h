#pragma once
// Activates its own object on each bound value for which (value m_compareOp m_cmpValue) holds;
// other values are ignored. SetCmpValueAndUpdate sets the compare value and shows or hides the
// object at once by the current value, both ways.

#include <cstdint>
#include <string>
#include <utility>

#include <optional>
#include "core/binding/UIAlwaysStartPropertyBase.h"
#include "core/ui/bound/UIPropertyCompareEnum.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class UIPropertyCompareTriggerSetActive : public UIAlwaysStartPropertyBase {
public:
    UIPropertyCompareTriggerSetActive() = default;
    UIPropertyCompareTriggerSetActive(std::string cls, std::string field)
        : UIAlwaysStartPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyCompareTriggerSetActive(const UIPropertyCompareTriggerSetActive&) = default;

    UIPropertyCompareEnum m_compareOp = UIPropertyCompareEnum::Equal;
    std::int32_t m_cmpValue = 0;

    void AlwaysStart() override;
    void SetCmpValueAndUpdate(std::int32_t value);

private:
    std::optional<rx::ReadOnlyReactiveProperty<std::int32_t>> m_property;
};

}  // namespace delve

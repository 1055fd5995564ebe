#pragma once
// Each time it is enabled, sets the toggle on its object to the bound bool's current value; it
// binds when it is created and does not follow later values.

#include <string>
#include <utility>

#include <optional>
#include "core/binding/UIPropertyBase.h"

#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class UIPropertySetToggleOnEnable : public UIPropertyBase {
public:
    UIPropertySetToggleOnEnable() = default;
    UIPropertySetToggleOnEnable(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertySetToggleOnEnable(const UIPropertySetToggleOnEnable&) = default;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::optional<rx::ReadOnlyReactiveProperty<bool>> m_property;
};

}  // namespace delve

#pragma once
// Moves its object to the front of its siblings while a bound bool equals m_moveOnTrue, and back
// to the place it had in its first frame otherwise. The rule is applied in the first frame and
// each time the element is enabled again after it; value changes alone do not move the object.

#include <optional>
#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class UIPropertySetAsFirstChild : public UIPropertyBase {
public:
    UIPropertySetAsFirstChild() = default;
    UIPropertySetAsFirstChild(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertySetAsFirstChild(const UIPropertySetAsFirstChild& other)
        : UIPropertyBase(other), m_moveOnTrue(other.m_moveOnTrue) {}

    bool m_moveOnTrue = true;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Apply();

    std::optional<rx::ReadOnlyReactiveProperty<bool>> m_property;
    int m_index = 0;
    bool m_started = false;
};

}  // namespace delve

#pragma once
// The interactable flag of the selectable widget on its object follows a bound bool.

#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertyInteractable : public UIPropertyBase {
public:
    UIPropertyInteractable() = default;
    UIPropertyInteractable(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyInteractable(const UIPropertyInteractable&) = default;

protected:
    void Start() override;
};

}  // namespace delve

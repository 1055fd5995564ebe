#pragma once
// Shows the localised text of m_key with the bound value, a float (its general decimal text), as
// its one argument; nothing when the key is missing or its text does not fit the argument.

#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertyLocalizedFloatText : public UIPropertyBase {
public:
    UIPropertyLocalizedFloatText() = default;
    UIPropertyLocalizedFloatText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyLocalizedFloatText(const UIPropertyLocalizedFloatText&) = default;

    std::string m_key;

protected:
    void Start() override;
};

}  // namespace delve

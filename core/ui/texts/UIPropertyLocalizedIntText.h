#pragma once
// Shows the localised text of m_key with the bound value, an int, as its one argument; nothing
// when the key is missing or its text does not fit the argument.

#include <cstdint>
#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertyLocalizedIntText : public UIPropertyBase {
public:
    UIPropertyLocalizedIntText() = default;
    UIPropertyLocalizedIntText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyLocalizedIntText(const UIPropertyLocalizedIntText&) = default;

    std::string m_key;

protected:
    void Start() override;
};

}  // namespace delve

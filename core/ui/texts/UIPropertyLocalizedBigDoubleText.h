#pragma once
// Shows the localised text of m_key with the bound value, a big number (its short text at precision
// 2), as its one argument; nothing when the key is missing or its text does not fit the argument.

#include <string>
#include <utility>
#include "core/numbers/BigDouble.h"

#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertyLocalizedBigDoubleText : public UIPropertyBase {
public:
    UIPropertyLocalizedBigDoubleText() = default;
    UIPropertyLocalizedBigDoubleText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyLocalizedBigDoubleText(const UIPropertyLocalizedBigDoubleText&) = default;

    std::string m_key;

protected:
    void Start() override;
};

}  // namespace delve

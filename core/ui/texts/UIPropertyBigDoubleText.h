#pragma once
// Shows a bound big number as its short text with m_precision.

#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"
#include "core/numbers/BigDouble.h"

namespace delve {

class UIPropertyBigDoubleText : public UIPropertyBase {
public:
    UIPropertyBigDoubleText() = default;
    UIPropertyBigDoubleText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyBigDoubleText(const UIPropertyBigDoubleText&) = default;
    int m_precision = 2;

protected:
    void Start() override;
};

}  // namespace delve

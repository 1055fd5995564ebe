#pragma once
// Shows a bound number of seconds as a duration text: the short form with m_short, else the
// long one.

#include <string>
#include <utility>

#include <cstdint>
#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertySecondsText : public UIPropertyBase {
public:
    UIPropertySecondsText() = default;
    UIPropertySecondsText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertySecondsText(const UIPropertySecondsText&) = default;
    bool m_short = false;

protected:
    void Start() override;
};

}  // namespace delve

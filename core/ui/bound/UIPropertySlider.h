#pragma once
// The value of the slider on its object follows a bound float.

#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertySlider : public UIPropertyBase {
public:
    UIPropertySlider() = default;
    UIPropertySlider(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertySlider(const UIPropertySlider&) = default;

protected:
    void Start() override;
};

}  // namespace delve

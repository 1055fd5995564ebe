#pragma once
// Shows a picture from the app's data folder on the image of its object: the bound text is a
// file name; the PNG of that name is loaded into a 120 x 120 texture and the image gets a new
// material, copied from its current one, with that texture as "_MainTex". A missing file leaves
// the image as it was.

#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertyTexture : public UIPropertyBase {
public:
    static constexpr int kSize = 120;

    UIPropertyTexture() = default;
    UIPropertyTexture(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyTexture(const UIPropertyTexture&) = default;

protected:
    void Start() override;
};

}  // namespace delve

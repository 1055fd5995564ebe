#include "core/ui/bound/UIPropertyTexture.h"

#include <memory>

#include "core/helpers/PngTexture.h"
#include "core/helpers/Texture2D.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Texture2D.h"

namespace delve {

namespace {

// The interface's copy of a picture read from a file (both keep rows from the top).
std::shared_ptr<ui::Texture2D> ToInterfaceTexture(const Texture2D& picture,
                                                  const std::string& name) {
    auto texture = std::make_shared<ui::Texture2D>(picture.width(), picture.height(), name);
    if (!texture->SetRgba(picture.pixels())) return nullptr;
    return texture;
}

}  // namespace

void UIPropertyTexture::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Image> image(RequireWidget<ui::Image>());
        RequireProperty<std::string>()
            .Subscribe([image](const std::string& fileName) {
                const std::shared_ptr<Texture2D> picture =
                    PngTexture::LoadPNGAsTexture2D(fileName, kSize, kSize);
                if (!picture || picture->width() < 1 || picture->height() < 1) return;
                std::shared_ptr<ui::Texture2D> texture = ToInterfaceTexture(*picture, fileName);
                if (!texture) return;
                auto material = std::make_shared<ui::Material>(*image->material());
                material->SetTexture(ui::Material::kMainTexture, std::move(texture));
                image->SetMaterial(std::move(material));
            })
            .AddTo(Disposables());
    });
}

}  // namespace delve

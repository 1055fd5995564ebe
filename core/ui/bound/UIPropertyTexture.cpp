/*
 * Turns each bound file name into a texture and shows it through a fresh material, so a failed
 * load has changed nothing by the time it returns.
 */
#include "core/ui/bound/UIPropertyTexture.h"

#include <memory>

#include "core/helpers/PngTexture.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Texture2D.h"

namespace delve {

void UIPropertyTexture::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Image> image(RequireWidget<ui::Image>());
        RequireProperty<std::string>()
            .Subscribe([image](const std::string& fileName) {
                std::shared_ptr<ui::Texture2D> texture =
                    PngTexture::LoadPNGAsTexture2D(fileName, kSize, kSize);
                if (!texture) return;
                texture->SetName(fileName);
                // The current material is copied, not edited, because other images may share it;
                // setting the texture on it directly would change them too.
                auto material = std::make_shared<ui::Material>(*image->material());
                material->SetTexture(ui::Material::kMainTexture, std::move(texture));
                image->SetMaterial(std::move(material));
            })
            .AddTo(Disposables());
    });
}

}  // namespace delve

#include "scenes/main/MaterialHints.h"

#include <string>

#include "core/config/EnumNames.h"
#include "economy/hints/MaterialNotificationRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "state/enums/BlockType.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// A card with the material's icon and a line; a tap puts it away.
void RegisterProfile(const std::string& path, const std::string& material, const char* line) {
    engine::Resources::Current().RegisterTemplate(path, [material, line](GameObject& root) {
        ui::RectTransform::Of(root).SetSizeDelta({600, 160});
        root.AddComponent<ui::Image>("UI/Popups/Panel");
        ui::RectTransform& icon = ui::RectTransform::Create("Icon", &root);
        icon.SetSizeDelta({120, 120});
        icon.SetAnchoredPosition({-220, 0});
        icon.gameObject().AddComponent<ui::Image>("UI/Icons/" + material);
        ui::RectTransform& label = ui::RectTransform::Create("Label", &root);
        label.SetSizeDelta({420, 120});
        label.SetAnchoredPosition({60, 0});
        auto& text = label.gameObject().AddComponent<ui::Text>(std::string(line) + material);
        text.SetFontSize(40);
        text.SetRaycastTarget(false);
        engine::Ref<GameObject> self(&root);
        root.AddComponent<ui::Button>().onClick.AddListener([self] {
            if (self) engine::Object::Destroy(*self);
        });
    });
}

}  // namespace

void RegisterMaterialHintProfiles() {
    for (const BlockType type : {BlockType::Grass, BlockType::Dirt, BlockType::Wood,
                                 BlockType::Stone, BlockType::Metal, BlockType::Relics}) {
        const std::string material = ToString(type);
        RegisterProfile(MaterialNotificationRunner::kFoundProfilePrefix + material, material,
                        "New: ");
        if (type != BlockType::Relics) {
            RegisterProfile(MaterialNotificationRunner::kNearbyProfilePrefix + material, material,
                            "Nearby: ");
        }
    }
}

}  // namespace delve::scenes

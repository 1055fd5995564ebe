/*
 * Stores the builders of the material hint cards as resource templates, one for each path.
 * RegisterMaterialHintProfiles walks the materials, and RegisterProfile keeps a builder under a
 * path made of one of MaterialNotificationRunner's prefixes and the material's name. That same
 * name also picks the card's icon and its translation key, so the three have to stay in step.
 */
#include "scenes/main/MaterialHints.h"

#include <string>

#include "core/config/EnumNames.h"
#include "core/localisation/LocalizationService.h"
#include "economy/hints/MaterialNotificationRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/ui/Captions.h"
#include "state/enums/BlockType.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// A card with the material's icon and a line naming it; a tap puts it away.
void RegisterProfile(const std::string& path, const std::string& material, const char* lineKey) {
    // The path and the material are locals of the caller's loop, so the builder captures the
    // material by value. The line key is copied only as a pointer and must outlive the template,
    // as the string literals passed below do.
    engine::Resources::Current().RegisterTemplate(path, [material, lineKey](GameObject& root) {
        ui::RectTransform::Of(root).SetSizeDelta({600, 160});
        root.AddComponent<ui::Image>("UI/Popups/Panel");
        ui::RectTransform& icon = ui::RectTransform::Create("Icon", &root);
        icon.SetSizeDelta({120, 120});
        icon.SetAnchoredPosition({-220, 0});
        icon.gameObject().AddComponent<ui::Image>("UI/Icons/" + material);
        ui::RectTransform& label = ui::RectTransform::Create("Label", &root);
        label.SetSizeDelta({420, 120});
        label.SetAnchoredPosition({60, 0});
        auto& text = label.gameObject().AddComponent<ui::Text>();
        text.SetFontSize(34);
        text.SetRaycastTarget(false);
        const LocalizationService& texts = LocalizationService::Instance();
        // A material without a translation is shown by its plain name instead of leaving a gap in
        // the line.
        ShowKey(text, lineKey, {texts.Text("Material." + material).value_or(material)});
        // The listener holds a checked reference, so a tap after the card is gone does nothing.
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
                        "Hud.Material.Found");
        // Relics gets no nearby card, so the six materials give eleven templates: six found and
        // five nearby.
        if (type != BlockType::Relics) {
            RegisterProfile(MaterialNotificationRunner::kNearbyProfilePrefix + material, material,
                            "Hud.Material.Nearby");
        }
    }
}

}  // namespace delve::scenes

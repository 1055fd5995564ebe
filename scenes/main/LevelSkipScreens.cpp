/*
 * Registers the templates of four skip popups, gives them to the registry's popup holders, and
 * builds the row with the target level and two skip buttons. Visibility, button states and shown
 * values are bound to the skip runner by class and field name, so nothing here refreshes them.
 * Presses go to the ad runner or the skip runner, looked up at that moment. The registry's holders
 * must exist before this runs, because an empty one is passed over and gets no template.
 */
#include "scenes/main/LevelSkipScreens.h"

#include <string>

#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/texts/UIPropertyBigDoubleText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/main/PopupParts.h"
#include "scenes/ui/Captions.h"
#include "services/ads/AdRunner.h"
#include "world/skips/LevelSkipRunner.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// The bindings find their source by this text and the field names beside it, so renaming either
// side breaks them without a compile error.
constexpr const char* kRunner = "LevelSkipRunner";

// A popup of the skip sequence: a caption, an optional bound value, and a close button.
void RegisterPopup(const std::string& path, const char* captionKey, const char* field,
                   bool bigNumber) {
    // The lambda outlives this call, so it captures by value; that copies only the pointers, and
    // the texts behind them must last as long as the template. String literals do.
    engine::Resources::Current().RegisterTemplate(
        path, [captionKey, field, bigNumber](GameObject& root) {
            PopupPanel(root, 700, 400);
            PopupLine(root, "Caption", captionKey, 100);
            // A null field leaves the middle of the popup empty, as for the loading and unlocked
            // popups.
            if (field != nullptr) PopupValue(root, kRunner, field, bigNumber, 0);
            PopupClose(root, -140);
        });
}

void BuildPopups(BindingManager& r) {
    const auto place = [](engine::Ref<UIPopupManager>& holder, const std::string& path) {
        if (UIPopupManager* manager = holder.Get())
            manager->m_popupTemplate = engine::Resources::Current().GetTemplate(path);
    };
    // Each template is registered before it is fetched below, and the path must be spelled the
    // same in both places.
    RegisterPopup("UI/Popups/LevelSkipEntry", "Hud.Popup.LevelSkipEntry", "FreeSkipToLevel",
                  false);
    RegisterPopup("UI/Popups/LevelSkipLoading", "Hud.Popup.LevelSkipLoading", nullptr, false);
    RegisterPopup("UI/Popups/LevelSkipSuccess", "Hud.Popup.LevelSkipSuccess", "CoinReward", true);
    RegisterPopup("UI/Popups/LevelSkipUnlocked", "Hud.Popup.LevelSkipUnlocked", nullptr, false);
    place(r.GoatEntryParent, "UI/Popups/LevelSkipEntry");
    place(r.GoatLoadingParent, "UI/Popups/LevelSkipLoading");
    place(r.GoatSuccessParent, "UI/Popups/LevelSkipSuccess");
    place(r.GoatUnlockedParent, "UI/Popups/LevelSkipUnlocked");
}

ui::Button& SkipButton(GameObject& row, const char* name, const char* flag, const char* key) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &row);
    rt.SetSizeDelta({210, 72});
    // The name is also the end of the picture's path: "Free" gives "UI/Buttons/SkipFree".
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/Skip") + name);
    rt.gameObject().AddComponent<UIPropertyInteractable>(kRunner, flag);
    KeyCaption(rt.gameObject(), key, 26);
    return rt.gameObject().AddComponent<ui::Button>();
}

}  // namespace

void BuildLevelSkipScreens(BindingManager& registry, GameObject& canvas) {
    BuildPopups(registry);
    // PlaceHudPieces finds the row by this name and later replaces its anchors, position and size:
    // it ends up centred, 246 units above the foot and 920 by 100.
    ui::RectTransform& row = ui::RectTransform::Create("LevelSkip", &canvas);
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetAnchoredPosition({0, 360});
    row.SetSizeDelta({0, 100});
    row.gameObject().AddComponent<ui::Image>("UI/Hud/Panel");
    auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    // The parts need 160 + 230 + 2 * 210 = 810 units, three gaps 60 and the side padding 40: 910
    // in all, which leaves 10 of the final 920. A wider part or a third button needs a wider row.
    layout.padding = {20, 20, 10, 10};
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    row.gameObject().AddComponent<UIPropertySetActive>(kRunner, "LevelSkipUnlocked");
    ui::RectTransform& caption = ui::RectTransform::Create("Caption", &row.gameObject());
    caption.SetSizeDelta({160, 80});
    auto& label = caption.gameObject().AddComponent<ui::Text>();
    label.SetFontSize(26);
    label.SetColor(engine::Color(0.74f, 0.8f, 0.9f, 1.0f));
    label.SetRaycastTarget(false);
    ShowKey(label, "Hud.LevelSkip");
    ui::RectTransform& target = ui::RectTransform::Create("Target", &row.gameObject());
    target.SetSizeDelta({230, 80});
    auto& text = target.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(30);
    text.SetRaycastTarget(false);
    target.gameObject().AddComponent<UIPropertyText>(kRunner, "FreeSkipToLevel");
    // The free skip comes with a finished ad of its placement.
    SkipButton(row.gameObject(), "Free", "FreeSkipAvailable", "Hud.LevelSkip.Free")
        .onClick.AddListener([] {
            if (AdRunner* ads = AdRunner::Instance()) ads->ShowAd(AdPlacement::LevelSkip);
        });
    SkipButton(row.gameObject(), "Small", "SmallSkipAvailable", "Hud.LevelSkip.Small")
        .onClick.AddListener([] {
            LevelSkipRunner* skips = LevelSkipRunner::Instance();
            if (skips == nullptr) return;
            // The purchase takes no argument, so the size of the skip has to be set before the
            // call.
            skips->SelectedSkip = LevelSkipEnum::Small;
            skips->BuyLevelSkipWithGems();
        });
}

}  // namespace delve::scenes

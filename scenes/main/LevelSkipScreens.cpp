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
#include "services/ads/AdRunner.h"
#include "world/skips/LevelSkipRunner.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

constexpr const char* kRunner = "LevelSkipRunner";

// A popup of the skip sequence: a caption, an optional bound value, and a close button.
void RegisterPopup(const std::string& path, const char* caption, const char* field,
                   bool bigNumber) {
    engine::Resources::Current().RegisterTemplate(
        path, [caption, field, bigNumber](GameObject& root) {
            PopupPanel(root, 700, 400);
            PopupLine(root, "Caption", caption, 100);
            if (field != nullptr) PopupValue(root, kRunner, field, bigNumber, 0);
            PopupClose(root, -140);
        });
}

void BuildPopups(BindingManager& r) {
    const auto place = [](engine::Ref<UIPopupManager>& holder, const std::string& path) {
        if (UIPopupManager* manager = holder.Get())
            manager->m_popupTemplate = engine::Resources::Current().GetTemplate(path);
    };
    RegisterPopup("UI/Popups/LevelSkipEntry", "Skip ahead", "FreeSkipToLevel", false);
    RegisterPopup("UI/Popups/LevelSkipLoading", "Skipping...", nullptr, false);
    RegisterPopup("UI/Popups/LevelSkipSuccess", "Skipped", "CoinReward", true);
    RegisterPopup("UI/Popups/LevelSkipUnlocked", "Level skips are open", nullptr, false);
    place(r.GoatEntryParent, "UI/Popups/LevelSkipEntry");
    place(r.GoatLoadingParent, "UI/Popups/LevelSkipLoading");
    place(r.GoatSuccessParent, "UI/Popups/LevelSkipSuccess");
    place(r.GoatUnlockedParent, "UI/Popups/LevelSkipUnlocked");
}

ui::Button& SkipButton(GameObject& row, const char* name, const char* flag, const char* caption) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &row);
    rt.SetSizeDelta({220, 80});
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/Skip") + name);
    rt.gameObject().AddComponent<UIPropertyInteractable>(kRunner, flag);
    ui::RectTransform& label = ui::RectTransform::Create("Label", &rt.gameObject());
    label.StretchToParent();
    auto& text = label.gameObject().AddComponent<ui::Text>(caption);
    text.SetFontSize(36);
    text.SetRaycastTarget(false);
    return rt.gameObject().AddComponent<ui::Button>();
}

}  // namespace

void BuildLevelSkipScreens(BindingManager& registry, GameObject& canvas) {
    BuildPopups(registry);
    ui::RectTransform& row = ui::RectTransform::Create("LevelSkip", &canvas);
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetAnchoredPosition({0, 360});
    row.SetSizeDelta({0, 100});
    auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.padding = {20, 20, 10, 10};
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    row.gameObject().AddComponent<UIPropertySetActive>(kRunner, "LevelSkipUnlocked");
    ui::RectTransform& target = ui::RectTransform::Create("Target", &row.gameObject());
    target.SetSizeDelta({300, 80});
    auto& text = target.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(36);
    text.SetRaycastTarget(false);
    target.gameObject().AddComponent<UIPropertyText>(kRunner, "FreeSkipToLevel");
    // The free skip comes with a finished ad of its placement.
    SkipButton(row.gameObject(), "Free", "FreeSkipAvailable", "Free skip").onClick.AddListener([] {
        if (AdRunner* ads = AdRunner::Instance()) ads->ShowAd(AdPlacement::LevelSkip);
    });
    SkipButton(row.gameObject(), "Small", "SmallSkipAvailable", "Small skip")
        .onClick.AddListener([] {
            LevelSkipRunner* skips = LevelSkipRunner::Instance();
            if (skips == nullptr) return;
            skips->SelectedSkip = LevelSkipEnum::Small;
            skips->BuyLevelSkipWithGems();
        });
}

}  // namespace delve::scenes

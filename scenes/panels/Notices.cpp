/*
 * Registers the notice templates and builds the column that holds the live notices. Each template
 * adds the runner contexts its text needs and then calls Notice, which lays out the strip and
 * starts its timed hiding. BuildNotices registers the templates before it creates the container
 * and publishes the container through the registry. The paths come from UIIngameNotifications, so
 * the templates and the container share one set of names.
 */
#include "scenes/panels/Notices.h"

#include <string>

#include "core/registries/BindingManager.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/goals/PlayerGoalRunnerContext.h"
#include "economy/heroes/HeroRunnerContext.h"
#include "economy/perks/PerkRunnerContext.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "scenes/ui/Captions.h"
#include "screens/components/DisableAfter.h"
#include "screens/notifications/UIIngameNotifications.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

constexpr float kWidth = 560.0f;
// Room for two text rows of 36 units with 12 left over, as the layout group stacks the caption and
// the value.
constexpr float kHeight = 84.0f;

// The notice's strip: its caption over a text bound to `cls`.`field` (none: no second line).
void Notice(GameObject& root, const char* captionKey, const char* cls, const char* field) {
    ui::RectTransform& rt = ui::RectTransform::Of(root);
    rt.SetSizeDelta({kWidth, kHeight});
    // The strip and its texts ignore raycasts, so a notice never swallows a press meant for what
    // lies beneath it.
    root.AddComponent<ui::Image>("UI/Notices/Strip").SetRaycastTarget(false);
    // The timer sits on the root, so the whole strip goes at once, caption and value together.
    root.AddComponent<DisableAfter>(kNoticeSeconds);
    auto& layout = root.AddComponent<ui::VerticalLayoutGroup>();
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    ui::RectTransform& caption = ui::RectTransform::Create("Caption", &root);
    caption.SetSizeDelta({kWidth - 24.0f, 36});
    auto& text = caption.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(24);
    text.SetRaycastTarget(false);
    ShowKey(text, captionKey);
    // Without a class there is nothing to bind, and the caption stays alone, centred in the strip
    // by the layout. `field` is not read in that case, so both may be null.
    if (cls == nullptr) return;
    ui::RectTransform& value = ui::RectTransform::Create("Value", &root);
    value.SetSizeDelta({kWidth - 24.0f, 36});
    auto& line = value.gameObject().AddComponent<ui::Text>();
    line.SetFontSize(26);
    line.SetRaycastTarget(false);
    value.gameObject().AddComponent<UIPropertyText>(cls, field);
}

void RegisterTemplates() {
    engine::Resources& resources = engine::Resources::Current();
    resources.RegisterTemplate(UIIngameNotifications::kGoalCompletedPath, [](GameObject& root) {
        // The context is added before Notice creates the bound text, so it is already on the
        // parent when the binding component arrives.
        root.AddComponent<PlayerGoalRunnerContext>();
        Notice(root, "Screens.Notice.GoalCompleted", "PlayerGoalRunner", "GoalName");
    });
    resources.RegisterTemplate(UIIngameNotifications::kMiniMilestonePath, [](GameObject& root) {
        root.AddComponent<HeroRunnerContext>();
        Notice(root, "Screens.Notice.MiniMilestone", "HeroRunner", "MiniMilestoneText");
    });
    resources.RegisterTemplate(UIIngameNotifications::kPerkPath, [](GameObject& root) {
        // The perk notice carries a hero context beside the perk's, like the perk info popup.
        root.AddComponent<HeroRunnerContext>();
        root.AddComponent<PerkRunnerContext>();
        Notice(root, "Screens.Notice.Perk", "PerkRunner", "LocalizedTitle");
    });
    resources.RegisterTemplate(UIIngameNotifications::kGenericPath, [](GameObject& root) {
        // The generic notice takes the path without a value and shows only its caption.
        Notice(root, "Screens.Notice.Generic", nullptr, nullptr);
    });
}

}  // namespace

void BuildNotices(BindingManager& registry, GameObject& canvas) {
    RegisterTemplates();
    // A column under the counters, right of the hero list, out of the corridor's middle.
    ui::RectTransform& rt = ui::RectTransform::Create("IngameNotifications", &canvas);
    // Anchor and pivot share the top right corner, so the offset below reads as 16 units in from
    // the right edge and 300 down from the top.
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetAnchoredPosition({-16, -300});
    // Sized for three notices and the two gaps of 8 between them: 3 * 84 + 16 = 268 units.
    rt.SetSizeDelta({kWidth, 3 * kHeight + 16});
    auto& layout = rt.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 8;
    registry.IngameNotifications = &rt.gameObject().AddComponent<UIIngameNotifications>();
}

}  // namespace delve::scenes

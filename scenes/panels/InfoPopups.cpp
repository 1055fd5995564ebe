/*
 * Describes the info popups as templates and creates the screen-wide hosts that show them. Each
 * template builder puts the runner contexts on the root, lets InfoPanel add the shared frame, then
 * places texts bound to runner fields by class and field name. HostOn pairs a host component with
 * its template, and BuildInfoPopups hands the hosts to the registry. The bindings are plain
 * strings, so a renamed field is not caught when the code is compiled.
 */
#include "scenes/panels/InfoPopups.h"

#include "core/registries/BindingManager.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/gear/GearRunnerContext.h"
#include "economy/heroes/HeroRunnerContext.h"
#include "economy/perks/PerkRunnerContext.h"
#include "economy/skills/SkillRunnerContext.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/main/PopupParts.h"
#include "screens/info/UICompanionEvolveManager.h"
#include "screens/info/UICompanionInfoManager.h"
#include "screens/info/UIGearInfoManager.h"
#include "screens/info/UIPerkInfoManager.h"
#include "screens/info/UISkillInfoManager.h"
#include "screens/stacks/EnableWhenActive.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

constexpr float kWidth = 760.0f;
// Heights count from the panel's middle, which leaves 230 units each way. The title at 160 is 100
// tall and spans 110 to 210; the close button at -160 is 80 tall and spans -200 to -120. The bound
// texts go between them.
constexpr float kHeight = 460.0f;

// A popup over the blurred game view: its panel, its title, and the close button.
void InfoPanel(GameObject& root, const char* titleKey) {
    // Both components sit on the popup's root, so they follow the popup itself as it is shown and
    // hidden by its close button.
    root.AddComponent<EnableWhenActive>(EnableEnum::Blur, true);
    root.AddComponent<EnableWhenActive>(EnableEnum::Popup, true);
    // The panel's size must be set before the title is added, because the title line takes its
    // width from it.
    PopupPanel(root, kWidth, kHeight);
    PopupLine(root, "Title", titleKey, 160);
    PopupClose(root, -160);
}

// A text of the popup at height `y`, bound to an int field.
void IntValue(GameObject& root, const char* name, const char* cls, const char* field, float y) {
    // PopupValue binds only texts and big numbers, so int fields get their own smaller line here.
    // The caller names the child, unlike the values made by PopupValue.
    ui::RectTransform& line = ui::RectTransform::Create(name, &root);
    line.SetSizeDelta({kWidth - 80.0f, 56});
    line.SetAnchoredPosition({0, y});
    auto& text = line.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(32);
    text.SetRaycastTarget(false);
    line.gameObject().AddComponent<UIPropertyIntText>(cls, field);
}

void RegisterTemplates() {
    engine::Resources& resources = engine::Resources::Current();
    resources.RegisterTemplate(kCompanionInfoTemplate, [](GameObject& root) {
        // The context goes on the root, above the texts added below, so that one context serves
        // all the popup's bound children.
        root.AddComponent<HeroRunnerContext>();
        InfoPanel(root, "Screens.CompanionInfo.Title");
        PopupValue(root, "HeroRunner", "LocalizedName", false, 80);
        PopupValue(root, "HeroRunner", "NextMilestoneText", false, 10);
        IntValue(root, "Tier", "HeroRunner", "Tier", -60);
    });
    resources.RegisterTemplate(kCompanionEvolveTemplate, [](GameObject& root) {
        root.AddComponent<HeroRunnerContext>();
        InfoPanel(root, "Screens.CompanionEvolve.Title");
        PopupValue(root, "HeroRunner", "LocalizedName", false, 60);
        IntValue(root, "Tier", "HeroRunner", "Tier", -20);
    });
    resources.RegisterTemplate(kSkillInfoTemplate, [](GameObject& root) {
        root.AddComponent<SkillRunnerContext>();
        InfoPanel(root, "Screens.SkillInfo.Title");
        PopupValue(root, "SkillRunner", "LocalizedName", false, 80);
        PopupValue(root, "SkillRunner", "LocalizedDesc", false, 10);
    });
    resources.RegisterTemplate(kGearInfoTemplate, [](GameObject& root) {
        // One gear context stands over two bound class names: the name comes from GearViewRunner
        // and the level from GearRunner.
        root.AddComponent<GearRunnerContext>();
        InfoPanel(root, "Screens.GearInfo.Title");
        PopupValue(root, "GearViewRunner", "LocalizedName", false, 80);
        IntValue(root, "Level", "GearRunner", "Level", 10);
    });
    resources.RegisterTemplate(kPerkInfoTemplate, [](GameObject& root) {
        // This root carries two contexts, a hero's and a perk's, while the texts below bind to
        // PerkRunner alone.
        root.AddComponent<HeroRunnerContext>();
        root.AddComponent<PerkRunnerContext>();
        InfoPanel(root, "Screens.PerkInfo.Title");
        PopupValue(root, "PerkRunner", "LocalizedTitle", false, 80);
        PopupValue(root, "PerkRunner", "LocalizedDesc", false, 10);
    });
}

// A host of one popup at a time, over the whole screen.
template <class Host>
Host& HostOn(GameObject& screens, const char* name, const char* templatePath) {
    // The host covers the whole parent and starts without a popup of its own; it is only given the
    // template. A type used as Host needs an m_template member that takes the result of
    // GetTemplate.
    ui::RectTransform& rt = ui::RectTransform::Create(name, &screens);
    rt.StretchToParent();
    Host& host = rt.gameObject().AddComponent<Host>();
    host.m_template = engine::Resources::Current().GetTemplate(templatePath);
    return host;
}

}  // namespace

void BuildInfoPopups(BindingManager& registry, GameObject& screens) {
    // Registration comes first, because HostOn looks each template up by path as soon as it
    // creates the host.
    RegisterTemplates();
    // The registry gets the address of a component that belongs to the host object under
    // `screens`, so the anchor is only good while that object lives.
    registry.CompanionInfoManager =
        &HostOn<UICompanionInfoManager>(screens, "CompanionInfoManager", kCompanionInfoTemplate);
    registry.SkillInfoManager =
        &HostOn<UISkillInfoManager>(screens, "SkillInfoManager", kSkillInfoTemplate);
    registry.PerkInfoManager =
        &HostOn<UIPerkInfoManager>(screens, "PerkInfoManager", kPerkInfoTemplate);
    registry.CompanionEvolveManager = &HostOn<UICompanionEvolveManager>(
        screens, "CompanionEvolveManager", kCompanionEvolveTemplate);
    registry.GearInfoManager =
        &HostOn<UIGearInfoManager>(screens, "GearInfoManager", kGearInfoTemplate);
}

}  // namespace delve::scenes

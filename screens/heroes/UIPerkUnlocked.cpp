/*
 * Listens to every companion's perk unlocks and fills the banner from the perk's bonus. The bonus
 * type's name selects both the picture panel and the title text.
 */
#include "screens/heroes/UIPerkUnlocked.h"

#include <string>

#include "core/helpers/SceneObjectExtensions.h"
#include "core/localisation/LocalizationService.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/perks/PerkUnlockedInfo.h"
#include "platform/ui/Text.h"
#include "screens/profiles/PerkBonus.h"

namespace delve {

// Old subscriptions are cleared first, so a repeated call does not show each unlock twice.
// Companions are read here once; one that joins the team later is not heard until the next call.
void UIPerkUnlocked::AlwaysStart() {
    m_subscriptions.Clear();
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr) return;
    for (HeroRunner* companion : team->Companions()) {
        m_subscriptions.Add(companion->PerkUnlockTriggered.Subscribe(
            [this](const PerkUnlockedInfo& info) { ShowPerkUnlock(info.HeroIndex, info.PerkIndex); }));
    }
}

void UIPerkUnlocked::ShowPerkUnlock(int hero, int perk) {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr) return;
    const HeroRunner* runner = team->GetOrCreateHeroRunner(hero);
    // With a lifetime level of 25, a hero at level 10 is turned away, while one at level 25 gets
    // the banner.
    if (runner == nullptr || runner->Level.Value() < runner->LifetimeLevel.Value()) return;
    gameObject().SetActive(true);
    const BonusMultConfig* bonus = PerkBonus::Of(hero, perk);
    if (bonus == nullptr) return;
    const std::string kind = ToString(bonus->BonusType);
    if (engine::GameObject* parent = m_perkParent.Get()) {
        // The former perk's panel goes first, so it does not linger when the new kind has no panel
        // to load.
        SceneObjectExtensions::DestroyChildrenImmediate(*parent);
        if (engine::GameObject* panel =
                SceneObjectExtensions::InstantiateFromResources(kPanelPrefix + kind))
            panel->SetParent(parent, false);
    }
    // A title missing from the localisation gives an empty text.
    if (ui::Text* name = m_perkName.Get())
        name->SetText(LocalizationService::Instance().Text("Perk." + kind + ".Title").value_or(""));
    if (ui::Text* attribute = m_perkAttribute.Get())
        attribute->SetText(BonusTypeHelper::GetAttributeText(bonus->BonusType, bonus->Amount));
}

}  // namespace delve

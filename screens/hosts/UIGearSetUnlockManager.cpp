/*
 * Turns each announced list of unlocked gears into one panel per gear, replacing the panels of the
 * list before.
 */
#include "screens/hosts/UIGearSetUnlockManager.h"

#include "economy/gear/GearSetCollectionRunner.h"

namespace delve {

void UIGearSetUnlockManager::OnEnable() {
    // The flag is set only once the runner is found, so a later enable tries again if it was
    // missing.
    if (m_subscribed) return;
    GearSetCollectionRunner* sets = GearSetCollectionRunner::Instance();
    if (sets == nullptr) return;
    m_subscribed = true;
    m_subscriptions.Add(sets->SetUnlocked.Subscribe(
        [this](const std::vector<int>& gears) { ShowUnlockedGears(gears); }));
}

void UIGearSetUnlockManager::ShowUnlockedGears(const std::vector<int>& gearIndexes) {
    std::vector<PropertyParameters> panels;
    panels.reserve(gearIndexes.size());
    for (int gear : gearIndexes) panels.push_back(PropertyParameters{{"GearIndex", gear}});
    Rebuild(panels);
}

}  // namespace delve

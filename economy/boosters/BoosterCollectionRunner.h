#pragma once
// The gem boosters of the main scene: permanent upgrades bought with gems, one runner per
// booster (made on demand), the shop's selected booster card and the texts of booster effects.
// Each purchase adds the booster's table amount to its saved effect and counts toward its cap.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class BoosterRunner;

class BoosterCollectionRunner : public Singleton<BoosterCollectionRunner> {
public:
    using SaveRequest = std::function<void(const std::string& reason)>;

    BoosterCollectionRunner();
    ~BoosterCollectionRunner() override;

    // The selected booster card; -1 is none.
    rx::ReactiveProperty<int> ActiveBooster{-1};

    // The runner of the booster, making every missing one up to it first; nullptr for a
    // negative index.
    BoosterRunner* GetOrCreateBoosterRunner(int booster);
    // Selects a booster card and deselects any coin pack card.
    void SetActiveBooster(int booster);

    // Raises the effect without counting a purchase and without the cap (shop rewards).
    static void GiveBooster(int booster, float amount);
    static bool IsBoosterMultiplier(int booster);
    static std::string GetBoosterBonusString(int booster);
    static std::string GetBoosterNextUpgradeString(int booster);
    static std::string FormatSecondsForBoosters(int seconds);

    // Where purchases ask for their save (the main saver unless a test sets one).
    void SetSaveRequest(SaveRequest save) { m_save = std::move(save); }
    void Save(const std::string& reason) const;

private:
    std::vector<std::unique_ptr<BoosterRunner>> m_boosterRunners;
    SaveRequest m_save;
};

}  // namespace delve

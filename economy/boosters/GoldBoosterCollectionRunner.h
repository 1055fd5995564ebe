#pragma once
// The coin packs of the main scene: gems turned into coins at once, scaled to the player's
// progress; one runner per pack (made on demand) and the selected pack card.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class GoldBoosterRunner;

class GoldBoosterCollectionRunner : public Singleton<GoldBoosterCollectionRunner> {
public:
    using SaveRequest = std::function<void(const std::string& reason)>;

    GoldBoosterCollectionRunner();
    ~GoldBoosterCollectionRunner() override;

    rx::ReactiveProperty<int> ActiveBooster{-1};

    // nullptr for an index that is no pack.
    GoldBoosterRunner* GetOrCreateGoldBoosterRunner(int pack);
    // Selects a pack card and deselects any gem booster card.
    void SetActiveBooster(int pack);

    void SetSaveRequest(SaveRequest save) { m_save = std::move(save); }
    void Save(const std::string& reason) const;

private:
    std::vector<std::unique_ptr<GoldBoosterRunner>> m_goldBoosterRunners;
    SaveRequest m_save;
};

}  // namespace delve

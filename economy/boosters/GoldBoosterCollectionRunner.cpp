/*
 * Makes the coin pack runners on demand, holds the pack selection and forwards save requests.
 * Selecting a pack clears the gem booster selection and the other way round, so the two
 * collections write each other's ActiveBooster.
 */
#include "economy/boosters/GoldBoosterCollectionRunner.h"

#include "economy/boosters/BoosterCollectionRunner.h"
#include "economy/boosters/GoldBoosterEnum.h"
#include "economy/boosters/GoldBoosterRunner.h"
#include "state/save/MainSaver.h"

namespace delve {

GoldBoosterCollectionRunner::GoldBoosterCollectionRunner()
    : m_save([](const std::string& reason) { MainSaver::Instance().PleaseSave(reason); }) {}

GoldBoosterCollectionRunner::~GoldBoosterCollectionRunner() = default;

GoldBoosterRunner* GoldBoosterCollectionRunner::GetOrCreateGoldBoosterRunner(int pack) {
    // NumBoosters is the count, so 0 to 2 pass and 3 is refused.
    if (pack < 0 || pack >= static_cast<int>(GoldBoosterEnum::NumBoosters)) return nullptr;
    while (m_goldBoosterRunners.size() <= static_cast<std::size_t>(pack)) {
        m_goldBoosterRunners.push_back(
            std::make_unique<GoldBoosterRunner>(static_cast<int>(m_goldBoosterRunners.size())));
    }
    return m_goldBoosterRunners[static_cast<std::size_t>(pack)].get();
}

void GoldBoosterCollectionRunner::SetActiveBooster(int pack) {
    ActiveBooster.SetValueAndForceNotify(pack);
    if (BoosterCollectionRunner* boosters = BoosterCollectionRunner::Instance()) {
        // Written directly: the other collection's SetActiveBooster would reset this pack's
        // selection to -1.
        boosters->ActiveBooster.SetValueAndForceNotify(-1);
    }
}

void GoldBoosterCollectionRunner::Save(const std::string& reason) const {
    if (m_save) m_save(reason);
}

}  // namespace delve

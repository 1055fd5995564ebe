/*
 * Builds and tears down the objects of the gamble scene from two ordered tables. DoAwake releases
 * the previous set, creates the binding manager and the registry, then runs the construction
 * table; DoStart installs the property contexts and runs the completion table. Runners and
 * PostInits hand out the same tables without running them.
 */
#include "game/installers/GamblingInstaller.h"

#include <array>

#include "core/binding/PropertyManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/registries/GamblingBindingManager.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/gamble/GamblingRunner.h"
#include "economy/hints/NotEnoughGemsRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/io/Log.h"
#include "services/ads/cachers/AdNetworkCachers.h"
#include "state/record/PlayerData.h"

namespace delve {

namespace {

const std::array<InstallerSlot, GamblingInstaller::kRunnerCount>& RunnerTable() {
    // The array is sized by kRunnerCount, 8 for the eight rows below, so a ninth row does not
    // compile until the count is raised with it.
    static const std::array<InstallerSlot, GamblingInstaller::kRunnerCount> table = {
        installer::Runner<EconomyHelpers>("EconomyHelpers"),      // 1
        installer::NotBuiltYet("IAPRunner"),                      // 2
        installer::Runner<AdNetworkCachers>("AdNetworkCachers"),  // 3
        installer::NotBuiltYet("IAPItemCollectionRunner"),        // 4
        // The wallet without its PostInit: no per-frame flush here, pending gains are added when
        // the scene releases it.
        installer::Runner<FundRunner>("FundRunner"),                    // 5
        installer::Runner<EnableObjectsRunner>("EnableObjectsRunner"),  // 6
        installer::Runner<NotEnoughGemsRunner>("NotEnoughGemsRunner"),  // 7
        installer::Runner<GamblingRunner>("GamblingRunner"),            // 8
    };
    return table;
}

// The shop runner links to what it needs once the scene stands, as in the main scene; the pod's
// rules start their first level once the scene's objects run routines.
const std::array<InstallerSlot, 2>& PostInitTable() {
    static const std::array<InstallerSlot, 2> table = {
        installer::NotBuiltYet("IAPRunner"),                    // 1
        installer::PostInit<GamblingRunner>("GamblingRunner"),  // 2
    };
    return table;
}

}  // namespace

std::span<const InstallerSlot> GamblingInstaller::Runners() {
    return RunnerTable();
}

std::span<const InstallerSlot> GamblingInstaller::PostInits() {
    return PostInitTable();
}

void GamblingInstaller::ReleaseAll() {
    // The runners go while the registry still stands, so a runner's release can still reach it.
    SingletonManager::ReleaseAll();
    GamblingBindingManager::Release();
}

void GamblingInstaller::DoAwake() {
    ReleaseAll();
    PropertyManager& properties = PropertyManager::Construct();
    properties.AddRootContext(PlayerData::Instance());
    // The registry has to stand before the table runs, since a runner may look it up while it is
    // constructed.
    GamblingBindingManager::Construct();
    installer::RunSteps(RunnerTable().data(), RunnerTable().size());
}

void GamblingInstaller::DoStart() {
    // A missing manager is only logged: the completion table below still runs, without the scene's
    // property contexts.
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->InstallScene();
    } else {
        io::Log::Error(
            "\"TimeMachine\" starts without its screen-binding manager: nothing is bound");
    }
    installer::RunSteps(PostInitTable().data(), PostInitTable().size());
}

}  // namespace delve

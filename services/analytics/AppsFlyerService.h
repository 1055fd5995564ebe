#pragma once
// The game's side of the attribution service. Its start-up tells the service the developer key
// (a product setting), the app id (the game's store package id) and the customer user id (the
// player record's id), and starts it; it starts it again at every further play session (each
// later change of the record's session number). Each later change of the days retained sends
// "Retained_Day" {"Day"}, and each finished rewarded ad "Ad_Watched" with the ad record's
// parameters. Attribution events carry no global parameters; a skipped or failed ad sends none.
//
// A process service, created on first use; its subscriptions last as long as the process.

#include "core/lifetimes/PersistentSingleton.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve {

class AppsFlyerService : public PersistentSingleton<AppsFlyerService> {
public:
    // Once per process.
    void InitializeAppsFlyer();

    ~AppsFlyerService() override;

private:
    friend class PersistentSingleton<AppsFlyerService>;
    AppsFlyerService() = default;

    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve

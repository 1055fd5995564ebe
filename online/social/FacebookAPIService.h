#pragma once
// The process's client of the social network. What stands so far is its login flag, which the
// backend client watches: a social login makes the device log in to the backend as well.

#include "core/lifetimes/PersistentSingleton.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class FacebookAPIService : public PersistentSingleton<FacebookAPIService> {
public:
    // True while the player is logged in to the social network.
    rx::ReactiveProperty<bool> IsLoggedToFB{false};

private:
    friend class PersistentSingleton<FacebookAPIService>;
    FacebookAPIService() = default;
};

}  // namespace delve

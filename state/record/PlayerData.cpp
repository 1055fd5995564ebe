#include "state/record/PlayerData.h"

namespace delve {

PlayerData& PlayerData::Instance() {
    // Never released: subscriptions to its cells may live as long as the process.
    static PlayerData* const instance = new PlayerData();
    return *instance;
}

}  // namespace delve

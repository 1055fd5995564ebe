/*
 * Resets a record to a new game by reading an empty document into it, then setting up new data.
 */
#include "state/record/NewGame.h"

#include "platform/io/Json.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
#include "state/record/RecordEnvironment.h"

namespace delve {

void NewGame::Fill(PlayerData& data, std::int64_t nowTicks) {
    PlayerDataLoader::Instance().FillBaseData(io::Json::Object(), data);
    // Runs last, so the fallbacks cannot overwrite what it sets.
    data.SetupNewData(nowTicks);
}

void NewGame::Fill(PlayerData& data) {
    Fill(data, RecordEnvironment::NowTicks());
}

}  // namespace delve

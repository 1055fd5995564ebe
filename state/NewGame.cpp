/*
 * Fills a new player's record: base data from an empty JSON object first, then SetupNewData on top
 * with the start time.
 */
#include "state/NewGame.h"

#include "platform/io/Json.h"
#include "state/PlayerData.h"
#include "state/PlayerDataLoader.h"
#include "state/RecordEnvironment.h"

namespace delve {

void NewGame::Fill(PlayerData& data, std::int64_t nowTicks) {
    PlayerDataLoader::Instance().FillBaseData(io::Json::Object(), data);
    data.SetupNewData(nowTicks);
}

void NewGame::Fill(PlayerData& data) {
    Fill(data, RecordEnvironment::NowTicks());
}

}  // namespace delve

/*
 * Turns the player record into its save document and back by walking one static list of rows,
 * which states a key's name, place, fallback and member together. Loading goes from ReadDocument
 * to ReadJson, which refuses a bad document before touching the record, then to FillBaseData,
 * which fills the base part and after it the listed rows. Saving goes from WriteDocument to
 * FillJson, which takes the same two steps in the same order. The helpers at the top serve rows
 * whose value has a form of its own.
 */
#include "state/record/PlayerDataLoader.h"

#include <memory>
#include <string>
#include <vector>

#include "core/config/JSONConverter.h"
#include "platform/io/Log.h"
#include "state/record/DataHelper.h"
#include "state/record/PlayerData.h"
#include "state/record/SaveFieldReaders.h"

namespace delve {

namespace {

using R = SaveFieldReaders;

// The result has exactly kTournamentRunLength points on every path, so the record never takes a
// shorter or longer run from a save.
std::vector<std::int16_t> ReadTournamentRun(const io::Json& json) {
    // A missing key falls back to the encoded zero run, which passes both checks below and gives
    // 90 zeros without logging an error. That run is 90 * 2 = 180 bytes, or 240 Base64 characters.
    const std::string text =
        R::Text(json, "TournamentRun", PlayerDataLoader::EmptyTournamentRunText());
    auto decoded = DataHelper::ConvertStringToInt16Array(text);
    if (!decoded) {
        // One damaged key costs that key only, not the whole save.
        io::Log::Error("The saved tournament run is not valid Base64 (" + decoded.Error() +
                       "). Returning default value.");
        return std::vector<std::int16_t>(PlayerData::kTournamentRunLength, 0);
    }
    // Moves the points out of the result, so decoded must not be read after this line.
    std::vector<std::int16_t> run = std::move(decoded).Value();
    // Valid Base64 can still hold the wrong number of points: 178 bytes decode to 89. Such a run
    // is replaced whole, not padded or cut.
    if (run.size() != static_cast<std::size_t>(PlayerData::kTournamentRunLength)) {
        io::Log::Error("The saved tournament run has " + std::to_string(run.size()) +
                       " points instead of " + std::to_string(PlayerData::kTournamentRunLength) +
                       ". Returning default value.");
        return std::vector<std::int16_t>(PlayerData::kTournamentRunLength, 0);
    }
    return run;
}

// The fallback is a factory, so each use of it makes a new GamblingState and no two fills share
// one.
std::shared_ptr<GamblingState> ReadGambling(const io::Json& json) {
    return JSONConverter::Get<std::shared_ptr<GamblingState>>(
        json, "Gambling",
        [](const io::Json& value) { return DataHelper::JSONToGamlingState(value); },
        [] { return std::make_shared<GamblingState>(); }, io::JsonKind::Object);
}

// The row of a list of records kept by index (skills, companions, gear, goals).
template <typename T, std::vector<std::shared_ptr<T>> PlayerData::*Member,
          std::shared_ptr<T> (*Reader)(const io::Json&), io::Json (*Writer)(const T&)>
SaveFields<PlayerData>::Composite RecordsRow(std::string_view saveKey) {
    // The member, reader and writer are template arguments, not parameters, so these lambdas
    // capture nothing and convert to the plain function pointers a Composite holds. The row keeps
    // only a view of saveKey, so pass a literal or other text that outlives the catalogue.
    return {saveKey,
            [](const io::Json& json, std::string_view key, PlayerData& data) {
                data.*Member = DataHelper::JSONToList<T>(R::List(json, key), Reader);
            },
            [](const PlayerData& data) -> std::optional<io::Json> {
                // Returns a value even when the list is empty, so the key is never left out of the
                // document.
                return DataHelper::ListToJSON<T>(data.*Member, Writer);
            }};
}

}  // namespace

PlayerDataLoader& PlayerDataLoader::Instance() {
    static PlayerDataLoader instance;
    return instance;
}

// Supplies the fallback for the BoostersEffect_ keys. A new BoosterEnum member gets 1 from the
// default branch; one whose effect is added, not multiplied, needs a case of its own.
float PlayerDataLoader::DefaultBoosterEffect(BoosterEnum booster) {
    switch (booster) {
        case BoosterEnum::DailyDoubleBoost:
            return 2.0f;
        case BoosterEnum::HammerDuration:
            return 0.0f;
        default:
            return 1.0f;
    }
}

// Encoded once, on the first call, with the same function the TournamentRun row writes with, so
// the fallback text has the form of a saved one.
const std::string& PlayerDataLoader::EmptyTournamentRunText() {
    static const std::string text = DataHelper::ConvertInt16ArrayToString(
        std::vector<std::int16_t>(PlayerData::kTournamentRunLength, 0));
    return text;
}

const PlayerDataLoader::Catalogue& PlayerDataLoader::Fields() {
    using F = SaveFields<PlayerData>;
    using std::int32_t;
    using std::int64_t;
    // PerKind asks for a fallback by member index through a function pointer; these two ignore the
    // index, as their lists start at zero for each member.
    constexpr auto zero32 = [](int) -> int32_t { return 0; };
    constexpr auto zero64 = [](int) -> int64_t { return 0; };
    // Built on the first call and then shared by reading and writing. Row order is the order of
    // keys in the document. The last number of a PerKind row is its group: rows of one group must
    // stay next to each other and have the same count, because the writer takes the count from the
    // first row and walks the members across the group. Fallbacks may differ from the initial
    // values in PlayerData: Gems starts at 0 in a new record but reads as 100 when its key is
    // missing.
    static const Catalogue fields = {
        F::Cell<BigDouble>{"Coins", &PlayerData::Coins, BigDouble::ZERO},
        F::Cell<BigDouble>{"WelcomebackCoins", &PlayerData::WelcomebackCoins, BigDouble::ZERO},
        F::Cell<BigDouble>{"LifetimeCoins", &PlayerData::LifetimeCoins, BigDouble::ZERO},
        F::Cell<int64_t>{"LifetimeRelics", &PlayerData::LifetimeRelics, 0},
        F::Cell<int64_t>{"LifetimeBerries", &PlayerData::LifetimeBerries, 0},
        F::Cell<int32_t>{"LifetimePrestiges", &PlayerData::LifetimePrestiges, 0},
        F::Cell<int32_t>{"RetryLevelNumber", &PlayerData::RetryLevelNumber, 0},
        F::Cell<int32_t>{"Gems", &PlayerData::Gems, 100},
        F::Cell<int32_t>{"LifetimeGems", &PlayerData::LifetimeGems, 100},
        F::Cell<int32_t>{"Keys", &PlayerData::Keys, 0},
        F::Cell<int32_t>{"LifetimeKeys", &PlayerData::LifetimeKeys, 0},
        F::Cell<int32_t>{"Medals", &PlayerData::Medals, 0},
        F::Cell<int32_t>{"LifetimeMedals", &PlayerData::LifetimeMedals, 0},
        F::Cell<int32_t>{"Trophies", &PlayerData::Trophies, 0},
        F::Cell<int32_t>{"LifetimeGamblings", &PlayerData::LifetimeGamblings, 0},
        // The two booster lists interleave in the document, member by member.
        F::PerKind<int32_t>{"BoostersBought_", &PlayerData::BoostersBought,
                            PlayerData::kBoosterCount, &F::MemberName<BoosterEnum>, zero32, 1},
        F::PerKind<float>{"BoostersEffect_", &PlayerData::BoostersEffect, PlayerData::kBoosterCount,
                          &F::MemberName<BoosterEnum>,
                          [](int m) { return DefaultBoosterEffect(static_cast<BoosterEnum>(m)); },
                          1},
        F::Cell<int64_t>{"HammerTimeElapsedTime", &PlayerData::HammerTimeElapsedTime,
                         PlayerData::kHammerLongAgoTicks},
        F::Cell<int32_t>{"HammerTimeBonusDuration", &PlayerData::HammerTimeBonusDuration, 0},
        F::Cell<int32_t>{"CurrentBundleEnum", &PlayerData::CurrentBundleEnum,
                         PlayerData::kNoBundle},
        F::Cell<int32_t>{"CurrentBundleGearIndex", &PlayerData::CurrentBundleGearIndex, 0},
        F::Cell<int64_t>{"BundleTimeStamp", &PlayerData::BundleTimeStamp, 0},
        F::Cell<int32_t>{"LifetimeBundles", &PlayerData::LifetimeBundles, 0},
        F::Cell<int64_t>{"LifetimeBlocksTaps", &PlayerData::LifetimeBlocksTaps, 0},
        F::Cell<int32_t>{"LifetimeCreatures", &PlayerData::LifetimeCreatures, 0},
        F::Cell<int32_t>{"LifetimeGears", &PlayerData::LifetimeGears, 0},
        F::Cell<int32_t>{"LifetimeGearLevels", &PlayerData::LifetimeGearLevels, 0},
        // The three material lists interleave too.
        F::PerKind<int64_t>{"LifetimeBlocksDestroyed_", &PlayerData::LifetimeBlocksDestroyed,
                            PlayerData::kMaterialCount, &F::MemberName<BlockType>, zero64, 2},
        F::PerKind<int64_t>{"BlocksInBackpack_", &PlayerData::BlocksInBackpack,
                            PlayerData::kMaterialCount, &F::MemberName<BlockType>, zero64, 2},
        F::PerKind<int64_t>{"BlocksCollected_", &PlayerData::BlocksCollected,
                            PlayerData::kMaterialCount, &F::MemberName<BlockType>, zero64, 2},
        F::PerKind<int32_t>{"GearChestsToCollect_", &PlayerData::GearChestsToCollect,
                            PlayerData::kChestCount, &F::MemberName<ChestEnum>, zero32},
        F::Cell<int32_t>{"NormalChests", &PlayerData::NormalChests, 0},
        F::Cell<int32_t>{"SilverChests", &PlayerData::SilverChests, 0},
        F::Cell<int32_t>{"GoldChests", &PlayerData::GoldChests, 0},
        F::Cell<int32_t>{"LifetimeAllOpenedChests", &PlayerData::LifetimeAllOpenedChests, 0},
        F::Composite{"PlayerGoalsSeen",
                     [](const io::Json& json, std::string_view key, PlayerData& data) {
                         data.PlayerGoalsSeen = rx::ReactiveCollection<std::string>(
                             DataHelper::JSONToStringList(R::List(json, key)));
                     },
                     [](const PlayerData& data) -> std::optional<io::Json> {
                         return DataHelper::CollectionToJSON(data.PlayerGoalsSeen);
                     }},
        F::Cell<int32_t>{"TutorialStep", &PlayerData::TutorialStep, 0},
        F::Cell<int32_t>{"ARTutorialStep", &PlayerData::ARTutorialStep, 0},
        F::Cell<int32_t>{"MainChunk", &PlayerData::MainChunk, 0},
        F::Cell<int32_t>{"BonusChunk", &PlayerData::BonusChunk, -1},
        F::Cell<int32_t>{"LifetimeChunk", &PlayerData::LifetimeChunk, 0},
        F::Cell<bool>{"BiomeStarted", &PlayerData::BiomeStarted, true},
        F::PerKind<int32_t>{"LevelSkipsBought_", &PlayerData::LevelSkipsBought,
                            PlayerData::kGemSkipCount, &F::MemberName<LevelSkipEnum>, zero32},
        F::Cell<int64_t>{"GamblingTimeStamp", &PlayerData::GamblingTimeStamp, 0},
        F::Composite{"Gambling",
                     [](const io::Json& json, std::string_view, PlayerData& data) {
                         // The key parameter is unnamed because ReadGambling names the key itself.
                         // Changing the row's key alone would change what is written but not what
                         // is read.
                         data.Gambling.SetValue(ReadGambling(json));
                     },
                     [](const PlayerData& data) -> std::optional<io::Json> {
                         const auto& gambling = data.Gambling.Value();
                         // A null gamble is written as a default one, so the key still holds the
                         // form that the reader converts.
                         return gambling ? DataHelper::GamblingStateToJSON(*gambling)
                                         : DataHelper::GamblingStateToJSON(GamblingState());
                     }},
        RecordsRow<SkillState, &PlayerData::SkillStates, &DataHelper::JSONToSkillState,
                   &DataHelper::SkillStateToJSON>("SkillStates"),
        RecordsRow<HeroState, &PlayerData::HeroStates, &DataHelper::JSONToHeroState,
                   &DataHelper::HeroStateToJSON>("HeroStates"),
        RecordsRow<GearState, &PlayerData::GearStates, &DataHelper::JSONToGearState,
                   &DataHelper::GearStateToJSON>("GearStates"),
        RecordsRow<PlayerGoalState, &PlayerData::PlayerGoalStates,
                   &DataHelper::JSONToPlayerGoalState, &DataHelper::PlayerGoalStateToJSON>(
            "PlayerGoalStates"),
        F::Cell<bool>{"BossFailedLastTime", &PlayerData::BossFailedLastTime, false},
        F::Cell<int64_t>{"WelcomebackTimeStamp", &PlayerData::WelcomebackTimeStamp, 0},
        F::Cell<int64_t>{"DrillTimeStamp", &PlayerData::DrillTimeStamp, 0},
        F::Cell<int32_t>{"DrillLevel", &PlayerData::DrillLevel, 0},
        F::Cell<int32_t>{"ZeVerezLevel", &PlayerData::ZeVerezLevel, -1},
        F::Cell<int32_t>{"ZeVerezSpawningLevel", &PlayerData::ZeVerezSpawningLevel, -1},
        F::Cell<int64_t>{"TournamentTimeStamp", &PlayerData::TournamentTimeStamp, 0},
        F::Cell<int32_t>{"TournamentIdCurrent", &PlayerData::TournamentIdCurrent, -1},
        F::Cell<int64_t>{"TournamentLastPointOnline", &PlayerData::TournamentLastPointOnline, 0},
        F::Composite{"TournamentRun",
                     [](const io::Json& json, std::string_view, PlayerData& data) {
                         // As with the gamble, ReadTournamentRun spells the key out, so the two
                         // names must change together.
                         data.TournamentRun.SetValue(ReadTournamentRun(json));
                     },
                     [](const PlayerData& data) -> std::optional<io::Json> {
                         return io::Json::String(
                             DataHelper::ConvertInt16ArrayToString(data.TournamentRun.Value()));
                     }},
        F::Cell<std::string>{"TournamentEnteringDevice", &PlayerData::TournamentEnteringDevice,
                             std::string()},
        F::Cell<std::string>{"DisplayName", &PlayerData::DisplayName, std::string()},
        F::Cell<bool>{"AREditorChosen", &PlayerData::AREditorChosen, false},
        F::Cell<bool>{"AndroidEarlyAccess", &PlayerData::AndroidEarlyAccess, false},
    };
    return fields;
}

// Fills both halves of the record. The base step runs before the type is checked, so a record of
// another type keeps its newly read base values when this returns early.
void PlayerDataLoader::FillBaseData(const io::Json& json, BaseData& base) {
    BaseDataConverterImpl::FillBaseData(json, base);
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, which lets
    // the wrong type be logged.
    auto* found = dynamic_cast<PlayerData*>(&base);
    if (found == nullptr) {
        io::Log::Error("PlayerDataLoader.FillBaseData was given a record that is not a PlayerData");
        return;
    }
    // No row here is marked as kept, so a missing key resets its field instead of keeping the old
    // value: a record holding 500 Coins, filled from a document without that key, ends with zero.
    // Loading over a used record therefore does not mix two saves.
    SaveFields<PlayerData>::Read(Fields(), json, *found);
}

// Adds to the json it is given. The base call must come first, since members are added in call
// order and the base keys lead the document.
void PlayerDataLoader::FillJson(io::Json& json, const BaseData& base) {
    BaseDataConverterImpl::FillJson(json, base);
    const auto* found = dynamic_cast<const PlayerData*>(&base);
    if (found == nullptr) {
        io::Log::Error("PlayerDataLoader.FillJson was given a record that is not a PlayerData");
        return;
    }
    SaveFields<PlayerData>::Write(Fields(), json, *found);
}

std::string PlayerDataLoader::WriteDocument(const PlayerData& data) {
    // Starts from an empty object because both fill steps add named members to it.
    io::Json json = io::Json::Object();
    FillJson(json, data);
    return json.Write();
}

PlayerDataLoader::ReadResult PlayerDataLoader::ReadDocument(std::string_view text,
                                                            PlayerData& data) {
    io::JsonParseResult parsed = io::ParseJson(text);
    // Returns before ReadJson is reached, so a parse failure leaves the record as it was.
    if (!parsed.ok) return {false, "the save is not JSON: " + parsed.error};
    return ReadJson(parsed.value, data);
}

// Both checks stand before the first write to data; a new reason for refusal belongs up here too,
// or a refused document would leave the record half filled.
PlayerDataLoader::ReadResult PlayerDataLoader::ReadJson(const io::Json& json, PlayerData& data) {
    if (!json.IsObject()) {
        return {false,
                "the save is a JSON " + std::string(io::KindName(json.Kind())) + ", not an object"};
    }
    const io::Json* id = json.Find("PlayerId");
    // The tests run left to right, each guarding the next: the pointer before its kind, the kind
    // before its text. An empty id is refused like a missing one. Without this check the document
    // {} would pass as an object, reset the game's fields to their fallbacks and report success.
    if (id == nullptr || !id->IsString() || id->Text().empty()) {
        return {false, "the save has no \"PlayerId\""};
    }
    FillBaseData(json, data);
    // Success means the document was accepted, not that each key was usable; keys that fell back
    // are not reported here.
    return {true, std::string()};
}

}  // namespace delve

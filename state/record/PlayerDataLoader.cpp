#include "state/record/PlayerDataLoader.h"

#include <memory>
#include <string>
#include <vector>

#include "core/config/JSONConverter.h"
#include "platform/io/CryptoError.h"
#include "platform/io/Log.h"
#include "state/record/DataHelper.h"
#include "state/record/PlayerData.h"
#include "state/record/SaveFieldReaders.h"

namespace delve {

namespace {

using R = SaveFieldReaders;

template <typename E>
std::string KeyOf(std::string_view prefix, int member) {
    std::string key(prefix);
    key += ToString(static_cast<E>(member));
    return key;
}

template <typename T>
rx::ReactiveProperty<T> NewCell(T value) {
    return rx::ReactiveProperty<T>(std::move(value));
}

// The value of entry `index` of a per-kind list, or `fallback` for a list not yet filled.
template <typename T>
T EntryOr(const PlayerData::CellList<T>& list, int index, T fallback) {
    const auto position = static_cast<std::size_t>(index);
    if (position < list.size()) return list[position].Value();
    return fallback;
}

std::vector<std::int16_t> ReadTournamentRun(const io::Json& json) {
    const std::string text =
        R::Text(json, "TournamentRun", PlayerDataLoader::EmptyTournamentRunText());
    std::vector<std::int16_t> run;
    try {
        run = DataHelper::ConvertStringToInt16Array(text);
    } catch (const io::CryptoError& e) {
        // One damaged key costs that key only, not the whole save.
        io::Log::Error(std::string("The saved tournament run is not valid Base64 (") + e.what() +
                       "). Returning default value.");
        return std::vector<std::int16_t>(PlayerData::kTournamentRunLength, 0);
    }
    if (run.size() != static_cast<std::size_t>(PlayerData::kTournamentRunLength)) {
        io::Log::Error("The saved tournament run has " + std::to_string(run.size()) +
                       " points instead of " + std::to_string(PlayerData::kTournamentRunLength) +
                       ". Returning default value.");
        return std::vector<std::int16_t>(PlayerData::kTournamentRunLength, 0);
    }
    return run;
}

std::shared_ptr<GamblingState> ReadGambling(const io::Json& json) {
    return JSONConverter::Get<std::shared_ptr<GamblingState>>(
        json, "Gambling",
        [](const io::Json& value) { return DataHelper::JSONToGamlingState(value); },
        [] { return std::make_shared<GamblingState>(); }, io::JsonKind::Object);
}

template <typename T>
std::vector<std::shared_ptr<T>> ReadRecords(const io::Json& json, std::string_view key,
                                            std::shared_ptr<T> (*reader)(const io::Json&)) {
    return DataHelper::JSONToList<T>(R::List(json, key), reader);
}

template <typename T>
io::Json WriteRecords(const std::vector<std::shared_ptr<T>>& list, io::Json (*writer)(const T&)) {
    return DataHelper::ListToJSON<T>(list, writer);
}

}  // namespace

PlayerDataLoader& PlayerDataLoader::Instance() {
    static PlayerDataLoader instance;
    return instance;
}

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

const std::string& PlayerDataLoader::EmptyTournamentRunText() {
    static const std::string text = DataHelper::ConvertInt16ArrayToString(
        std::vector<std::int16_t>(PlayerData::kTournamentRunLength, 0));
    return text;
}

void PlayerDataLoader::FillBaseData(const io::Json& json, BaseData& base) {
    BaseDataConverterImpl::FillBaseData(json, base);
    auto* found = dynamic_cast<PlayerData*>(&base);
    if (found == nullptr) {
        io::Log::Error("PlayerDataLoader.FillBaseData was given a record that is not a PlayerData");
        return;
    }
    PlayerData& data = *found;

    data.Coins.SetValue(R::Big(json, "Coins", BigDouble::ZERO));
    data.WelcomebackCoins.SetValue(R::Big(json, "WelcomebackCoins", BigDouble::ZERO));
    data.LifetimeCoins.SetValue(R::Big(json, "LifetimeCoins", BigDouble::ZERO));
    data.LifetimeRelics.SetValue(R::Long(json, "LifetimeRelics", 0));
    data.LifetimeBerries.SetValue(R::Long(json, "LifetimeBerries", 0));
    data.LifetimePrestiges.SetValue(R::Int(json, "LifetimePrestiges", 0));
    data.RetryLevelNumber.SetValue(R::Int(json, "RetryLevelNumber", 0));
    data.Gems.SetValue(R::Int(json, "Gems", 100));
    data.LifetimeGems.SetValue(R::Int(json, "LifetimeGems", 100));
    data.Keys.SetValue(R::Int(json, "Keys", 0));
    data.LifetimeKeys.SetValue(R::Int(json, "LifetimeKeys", 0));
    data.Medals.SetValue(R::Int(json, "Medals", 0));
    data.LifetimeMedals.SetValue(R::Int(json, "LifetimeMedals", 0));
    data.Trophies.SetValue(R::Int(json, "Trophies", 0));
    data.LifetimeGamblings.SetValue(R::Int(json, "LifetimeGamblings", 0));

    data.BoostersBought.clear();
    data.BoostersEffect.clear();
    for (int m = 0; m < PlayerData::kBoosterCount; ++m) {
        const auto booster = static_cast<BoosterEnum>(m);
        data.BoostersBought.push_back(
            NewCell(R::Int(json, KeyOf<BoosterEnum>("BoostersBought_", m), 0)));
        data.BoostersEffect.push_back(NewCell(R::Float(
            json, KeyOf<BoosterEnum>("BoostersEffect_", m), DefaultBoosterEffect(booster))));
    }

    data.HammerTimeElapsedTime.SetValue(
        R::Long(json, "HammerTimeElapsedTime", PlayerData::kHammerLongAgoTicks));
    data.HammerTimeBonusDuration.SetValue(R::Int(json, "HammerTimeBonusDuration", 0));
    data.CurrentBundleEnum.SetValue(R::Int(json, "CurrentBundleEnum", PlayerData::kNoBundle));
    data.CurrentBundleGearIndex.SetValue(R::Int(json, "CurrentBundleGearIndex", 0));
    data.BundleTimeStamp.SetValue(R::Long(json, "BundleTimeStamp", 0));
    data.LifetimeBundles.SetValue(R::Int(json, "LifetimeBundles", 0));
    data.LifetimeBlocksTaps.SetValue(R::Long(json, "LifetimeBlocksTaps", 0));
    data.LifetimeCreatures.SetValue(R::Int(json, "LifetimeCreatures", 0));
    data.LifetimeGears.SetValue(R::Int(json, "LifetimeGears", 0));
    data.LifetimeGearLevels.SetValue(R::Int(json, "LifetimeGearLevels", 0));

    data.LifetimeBlocksDestroyed.clear();
    data.BlocksInBackpack.clear();
    data.BlocksCollected.clear();
    for (int m = 0; m < PlayerData::kMaterialCount; ++m) {
        data.LifetimeBlocksDestroyed.push_back(
            NewCell(R::Long(json, KeyOf<BlockType>("LifetimeBlocksDestroyed_", m), 0)));
        data.BlocksInBackpack.push_back(
            NewCell(R::Long(json, KeyOf<BlockType>("BlocksInBackpack_", m), 0)));
        data.BlocksCollected.push_back(
            NewCell(R::Long(json, KeyOf<BlockType>("BlocksCollected_", m), 0)));
    }

    data.GearChestsToCollect.clear();
    for (int m = 0; m < PlayerData::kChestCount; ++m) {
        data.GearChestsToCollect.push_back(
            NewCell(R::Int(json, KeyOf<ChestEnum>("GearChestsToCollect_", m), 0)));
    }
    data.NormalChests.SetValue(R::Int(json, "NormalChests", 0));
    data.SilverChests.SetValue(R::Int(json, "SilverChests", 0));
    data.GoldChests.SetValue(R::Int(json, "GoldChests", 0));
    data.LifetimeAllOpenedChests.SetValue(R::Int(json, "LifetimeAllOpenedChests", 0));

    data.PlayerGoalsSeen = rx::ReactiveCollection<std::string>(
        DataHelper::JSONToStringList(R::List(json, "PlayerGoalsSeen")));
    data.TutorialStep.SetValue(R::Int(json, "TutorialStep", 0));
    data.ARTutorialStep.SetValue(R::Int(json, "ARTutorialStep", 0));
    data.MainChunk.SetValue(R::Int(json, "MainChunk", 0));
    data.BonusChunk.SetValue(R::Int(json, "BonusChunk", -1));
    data.LifetimeChunk.SetValue(R::Int(json, "LifetimeChunk", 0));
    data.BiomeStarted.SetValue(R::Flag(json, "BiomeStarted", true));

    data.LevelSkipsBought.clear();
    for (int m = 0; m < PlayerData::kGemSkipCount; ++m) {
        data.LevelSkipsBought.push_back(
            NewCell(R::Int(json, KeyOf<LevelSkipEnum>("LevelSkipsBought_", m), 0)));
    }

    data.GamblingTimeStamp.SetValue(R::Long(json, "GamblingTimeStamp", 0));
    data.Gambling.SetValue(ReadGambling(json));
    data.SkillStates = ReadRecords<SkillState>(json, "SkillStates", &DataHelper::JSONToSkillState);
    data.HeroStates = ReadRecords<HeroState>(json, "HeroStates", &DataHelper::JSONToHeroState);
    data.GearStates = ReadRecords<GearState>(json, "GearStates", &DataHelper::JSONToGearState);
    data.PlayerGoalStates =
        ReadRecords<PlayerGoalState>(json, "PlayerGoalStates", &DataHelper::JSONToPlayerGoalState);
    data.BossFailedLastTime.SetValue(R::Flag(json, "BossFailedLastTime", false));
    data.WelcomebackTimeStamp.SetValue(R::Long(json, "WelcomebackTimeStamp", 0));
    data.DrillTimeStamp.SetValue(R::Long(json, "DrillTimeStamp", 0));
    data.DrillLevel.SetValue(R::Int(json, "DrillLevel", 0));
    data.ZeVerezLevel.SetValue(R::Int(json, "ZeVerezLevel", -1));
    data.ZeVerezSpawningLevel.SetValue(R::Int(json, "ZeVerezSpawningLevel", -1));
    data.TournamentTimeStamp.SetValue(R::Long(json, "TournamentTimeStamp", 0));
    data.TournamentIdCurrent.SetValue(R::Int(json, "TournamentIdCurrent", -1));
    data.TournamentLastPointOnline.SetValue(R::Long(json, "TournamentLastPointOnline", 0));
    data.TournamentRun.SetValue(ReadTournamentRun(json));
    data.TournamentEnteringDevice.SetValue(
        R::Text(json, "TournamentEnteringDevice", std::string()));
    data.DisplayName.SetValue(R::Text(json, "DisplayName", std::string()));
    data.AREditorChosen.SetValue(R::Flag(json, "AREditorChosen", false));
    data.AndroidEarlyAccess.SetValue(R::Flag(json, "AndroidEarlyAccess", false));
}

void PlayerDataLoader::FillJson(io::Json& json, const BaseData& base) {
    BaseDataConverterImpl::FillJson(json, base);
    const auto* found = dynamic_cast<const PlayerData*>(&base);
    if (found == nullptr) {
        io::Log::Error("PlayerDataLoader.FillJson was given a record that is not a PlayerData");
        return;
    }
    const PlayerData& data = *found;
    const auto integer = [](std::int64_t value) { return io::Json::Integer(value); };
    const auto big = [](const BigDouble& value) { return io::Json::String(value.ToString()); };
    const auto flag = [](bool value) { return io::Json::Bool(value); };

    json.Add("Coins", big(data.Coins.Value()));
    json.Add("WelcomebackCoins", big(data.WelcomebackCoins.Value()));
    json.Add("LifetimeCoins", big(data.LifetimeCoins.Value()));
    json.Add("LifetimeRelics", integer(data.LifetimeRelics.Value()));
    json.Add("LifetimeBerries", integer(data.LifetimeBerries.Value()));
    json.Add("LifetimePrestiges", integer(data.LifetimePrestiges.Value()));
    json.Add("RetryLevelNumber", integer(data.RetryLevelNumber.Value()));
    json.Add("Gems", integer(data.Gems.Value()));
    json.Add("LifetimeGems", integer(data.LifetimeGems.Value()));
    json.Add("Keys", integer(data.Keys.Value()));
    json.Add("LifetimeKeys", integer(data.LifetimeKeys.Value()));
    json.Add("Medals", integer(data.Medals.Value()));
    json.Add("LifetimeMedals", integer(data.LifetimeMedals.Value()));
    json.Add("Trophies", integer(data.Trophies.Value()));
    json.Add("LifetimeGamblings", integer(data.LifetimeGamblings.Value()));
    for (int m = 0; m < PlayerData::kBoosterCount; ++m) {
        const auto booster = static_cast<BoosterEnum>(m);
        json.Add(KeyOf<BoosterEnum>("BoostersBought_", m),
                 integer(EntryOr(data.BoostersBought, m, 0)));
        json.Add(KeyOf<BoosterEnum>("BoostersEffect_", m),
                 io::Json::Float(EntryOr(data.BoostersEffect, m, DefaultBoosterEffect(booster))));
    }
    json.Add("HammerTimeElapsedTime", integer(data.HammerTimeElapsedTime.Value()));
    json.Add("HammerTimeBonusDuration", integer(data.HammerTimeBonusDuration.Value()));
    json.Add("CurrentBundleEnum", integer(data.CurrentBundleEnum.Value()));
    json.Add("CurrentBundleGearIndex", integer(data.CurrentBundleGearIndex.Value()));
    json.Add("BundleTimeStamp", integer(data.BundleTimeStamp.Value()));
    json.Add("LifetimeBundles", integer(data.LifetimeBundles.Value()));
    json.Add("LifetimeBlocksTaps", integer(data.LifetimeBlocksTaps.Value()));
    json.Add("LifetimeCreatures", integer(data.LifetimeCreatures.Value()));
    json.Add("LifetimeGears", integer(data.LifetimeGears.Value()));
    json.Add("LifetimeGearLevels", integer(data.LifetimeGearLevels.Value()));
    for (int m = 0; m < PlayerData::kMaterialCount; ++m) {
        json.Add(KeyOf<BlockType>("LifetimeBlocksDestroyed_", m),
                 integer(EntryOr<std::int64_t>(data.LifetimeBlocksDestroyed, m, 0)));
        json.Add(KeyOf<BlockType>("BlocksInBackpack_", m),
                 integer(EntryOr<std::int64_t>(data.BlocksInBackpack, m, 0)));
        json.Add(KeyOf<BlockType>("BlocksCollected_", m),
                 integer(EntryOr<std::int64_t>(data.BlocksCollected, m, 0)));
    }
    for (int m = 0; m < PlayerData::kChestCount; ++m) {
        json.Add(KeyOf<ChestEnum>("GearChestsToCollect_", m),
                 integer(EntryOr(data.GearChestsToCollect, m, 0)));
    }
    json.Add("NormalChests", integer(data.NormalChests.Value()));
    json.Add("SilverChests", integer(data.SilverChests.Value()));
    json.Add("GoldChests", integer(data.GoldChests.Value()));
    json.Add("LifetimeAllOpenedChests", integer(data.LifetimeAllOpenedChests.Value()));
    json.Add("PlayerGoalsSeen", DataHelper::CollectionToJSON(data.PlayerGoalsSeen));
    json.Add("TutorialStep", integer(data.TutorialStep.Value()));
    json.Add("ARTutorialStep", integer(data.ARTutorialStep.Value()));
    json.Add("MainChunk", integer(data.MainChunk.Value()));
    json.Add("BonusChunk", integer(data.BonusChunk.Value()));
    json.Add("LifetimeChunk", integer(data.LifetimeChunk.Value()));
    json.Add("BiomeStarted", flag(data.BiomeStarted.Value()));
    for (int m = 0; m < PlayerData::kGemSkipCount; ++m) {
        json.Add(KeyOf<LevelSkipEnum>("LevelSkipsBought_", m),
                 integer(EntryOr(data.LevelSkipsBought, m, 0)));
    }
    json.Add("GamblingTimeStamp", integer(data.GamblingTimeStamp.Value()));
    {
        const auto& gambling = data.Gambling.Value();
        json.Add("Gambling", gambling ? DataHelper::GamblingStateToJSON(*gambling)
                                      : DataHelper::GamblingStateToJSON(GamblingState()));
    }
    json.Add("SkillStates",
             WriteRecords<SkillState>(data.SkillStates, &DataHelper::SkillStateToJSON));
    json.Add("HeroStates", WriteRecords<HeroState>(data.HeroStates, &DataHelper::HeroStateToJSON));
    json.Add("GearStates", WriteRecords<GearState>(data.GearStates, &DataHelper::GearStateToJSON));
    json.Add("PlayerGoalStates", WriteRecords<PlayerGoalState>(data.PlayerGoalStates,
                                                               &DataHelper::PlayerGoalStateToJSON));
    json.Add("BossFailedLastTime", flag(data.BossFailedLastTime.Value()));
    json.Add("WelcomebackTimeStamp", integer(data.WelcomebackTimeStamp.Value()));
    json.Add("DrillTimeStamp", integer(data.DrillTimeStamp.Value()));
    json.Add("DrillLevel", integer(data.DrillLevel.Value()));
    json.Add("ZeVerezLevel", integer(data.ZeVerezLevel.Value()));
    json.Add("ZeVerezSpawningLevel", integer(data.ZeVerezSpawningLevel.Value()));
    json.Add("TournamentTimeStamp", integer(data.TournamentTimeStamp.Value()));
    json.Add("TournamentIdCurrent", integer(data.TournamentIdCurrent.Value()));
    json.Add("TournamentLastPointOnline", integer(data.TournamentLastPointOnline.Value()));
    json.Add("TournamentRun",
             io::Json::String(DataHelper::ConvertInt16ArrayToString(data.TournamentRun.Value())));
    json.Add("TournamentEnteringDevice", io::Json::String(data.TournamentEnteringDevice.Value()));
    json.Add("DisplayName", io::Json::String(data.DisplayName.Value()));
    json.Add("AREditorChosen", flag(data.AREditorChosen.Value()));
    json.Add("AndroidEarlyAccess", flag(data.AndroidEarlyAccess.Value()));
}

std::string PlayerDataLoader::WriteDocument(const PlayerData& data) {
    io::Json json = io::Json::Object();
    FillJson(json, data);
    return json.Write();
}

PlayerDataLoader::ReadResult PlayerDataLoader::ReadDocument(std::string_view text,
                                                            PlayerData& data) {
    io::JsonParseResult parsed = io::ParseJson(text);
    if (!parsed.ok) return {false, "the save is not JSON: " + parsed.error};
    if (!parsed.value.IsObject()) {
        return {false, "the save is a JSON " + std::string(io::KindName(parsed.value.Kind())) +
                           ", not an object"};
    }
    const io::Json* id = parsed.value.Find("PlayerId");
    if (id == nullptr || !id->IsString() || id->Text().empty()) {
        return {false, "the save has no \"PlayerId\""};
    }
    FillBaseData(parsed.value, data);
    return {true, std::string()};
}

}  // namespace delve

// The save document: its keys and their order, the encodings, the tolerant reader with each
// key's fallback, and the round trip of a whole record.
#include "state/record/PlayerDataLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "tests/core/config/FloatEdges.h"
#include "tests/state/record/PlayerDataTesting.h"

namespace delve {
namespace {

using testing::FixedEnvironment;
using testing::RandomRecord;

// Records a parse error without stopping the test; the caller then works with whatever value the
// result holds.
io::Json Parse(std::string_view text) {
    auto result = io::ParseJson(text);
    EXPECT_TRUE(result.ok) << result.error;
    return result.value;
}

// Builds the document as a Json tree, without the step to text. FillJson adds its members to the
// object it is given, so the object starts empty.
io::Json Document(const PlayerData& data) {
    io::Json json = io::Json::Object();
    PlayerDataLoader::Instance().FillJson(json, data);
    return json;
}

// Skips the checks of ReadDocument, which refuses a text without a usable PlayerId. That lets the
// tests read documents as small as {}.
void Read(const io::Json& json, PlayerData& data) {
    PlayerDataLoader::Instance().FillBaseData(json, data);
}

// The document's keys in the order stored saves have them.
std::vector<std::string> ExpectedKeys() {
    // The list is compared element by element with the written keys, so a new key belongs at the
    // very place where the writer puts it. "Language" is listed although the writer leaves it out
    // when no language is chosen; a test that compares against this list must choose one first.
    std::vector<std::string> keys = {"PlayerId",
                                     "AppVersion",
                                     "SaveFileVersion",
                                     "AcceptedVersion",
                                     "Language",
                                     "LastSaved",
                                     "LastSavedToCloud",
                                     "LastSavedBy",
                                     "LastSessionStart",
                                     "InstallTime",
                                     "SumOfPreviousSessionTimes",
                                     "DaysRetained",
                                     "AdsWatched",
                                     "SessionNumber",
                                     "AdsInSession",
                                     "AdsInLifetime",
                                     "ReviewState",
                                     "LastVersionReviewed",
                                     "HasReviewed",
                                     "MinutesInGame",
                                     "NotificationDecision",
                                     "FBId",
                                     "PFId",
                                     "StringCacheCrc32",
                                     "PurchasedIAPBundleIDs",
                                     "GPGSPermission",
                                     "GPGSPermissionAsked",
                                     "AndroidAchievementPermission",
                                     "AndroidAchievementAskedVersion",
                                     "LastSeenGameVersion",
                                     "Coins",
                                     "WelcomebackCoins",
                                     "LifetimeCoins",
                                     "LifetimeRelics",
                                     "LifetimeBerries",
                                     "LifetimePrestiges",
                                     "RetryLevelNumber",
                                     "Gems",
                                     "LifetimeGems",
                                     "Keys",
                                     "LifetimeKeys",
                                     "Medals",
                                     "LifetimeMedals",
                                     "Trophies",
                                     "LifetimeGamblings"};
    // Both keys of a booster stand side by side: bought and effect of the first booster, then
    // bought and effect of the second. Two loops, one per prefix, would give a different order.
    for (const char* booster :
         {"DamageMultiplier", "GoldMultiplier", "ShardMultiplier", "DailyDoubleBoost",
          "KeyDropChance", "HammerDuration", "BerryDropChance"}) {
        keys.push_back(std::string("BoostersBought_") + booster);
        keys.push_back(std::string("BoostersEffect_") + booster);
    }
    for (const char* key :
         {"HammerTimeElapsedTime", "HammerTimeBonusDuration", "CurrentBundleEnum",
          "CurrentBundleGearIndex", "BundleTimeStamp", "LifetimeBundles", "LifetimeBlocksTaps",
          "LifetimeCreatures", "LifetimeGears", "LifetimeGearLevels"}) {
        keys.push_back(key);
    }
    for (const char* material : {"Grass", "Dirt", "Wood", "Stone", "Metal", "Gold", "Relics"}) {
        keys.push_back(std::string("LifetimeBlocksDestroyed_") + material);
        keys.push_back(std::string("BlocksInBackpack_") + material);
        keys.push_back(std::string("BlocksCollected_") + material);
    }
    for (const char* chest : {"KeyChest", "BronzeChest", "SilverChest", "GoldChest"}) {
        keys.push_back(std::string("GearChestsToCollect_") + chest);
    }
    for (const char* key : {"NormalChests",
                            "SilverChests",
                            "GoldChests",
                            "LifetimeAllOpenedChests",
                            "PlayerGoalsSeen",
                            "TutorialStep",
                            "ARTutorialStep",
                            "MainChunk",
                            "BonusChunk",
                            "LifetimeChunk",
                            "BiomeStarted",
                            "LevelSkipsBought_Small",
                            "LevelSkipsBought_Medium",
                            "LevelSkipsBought_Large",
                            "GamblingTimeStamp",
                            "Gambling",
                            "SkillStates",
                            "HeroStates",
                            "GearStates",
                            "PlayerGoalStates",
                            "BossFailedLastTime",
                            "WelcomebackTimeStamp",
                            "DrillTimeStamp",
                            "DrillLevel",
                            "ZeVerezLevel",
                            "ZeVerezSpawningLevel",
                            "TournamentTimeStamp",
                            "TournamentIdCurrent",
                            "TournamentLastPointOnline",
                            "TournamentRun",
                            "TournamentEnteringDevice",
                            "DisplayName",
                            "AREditorChosen",
                            "AndroidEarlyAccess"}) {
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> KeysOf(const io::Json& json) {
    std::vector<std::string> keys;
    for (const auto& member : json.Members()) keys.push_back(member.key);
    return keys;
}

TEST(PlayerDataLoaderRead, AnEmptyDocumentGivesEveryDefault) {
    FixedEnvironment environment(638'000'000'000'000'000, "3.0.1");
    PlayerData data;
    // These two fields get values that differ from a default, so the checks below can tell a kept
    // value from a reset one.
    data.PlayerId = "kept-id";
    data.LastSavedToCloud.SetValue(77);
    io::LogCapture log;
    Read(io::Json::Object(), data);

    // The expected price comes from a new GamblingState, because a missing "Gambling" key gives a
    // whole new gamble, whose price follows the setting.
    testing::ExpectEmptyDocumentValues(data, "3.0.1", GamblingState().FailCost.Value());
    // Keys whose fallback is the value the record holds.
    EXPECT_EQ(data.PlayerId, std::optional<std::string>("kept-id"));
    // The environment has a version, but reading does not stamp it on the record: the field keeps
    // what it held, and here that is nothing.
    EXPECT_EQ(data.AppVersion, std::nullopt);
    EXPECT_EQ(data.LastSavedToCloud.Value(), 77);
    EXPECT_EQ(data.LastSessionStart.Value(), 0);
    EXPECT_EQ(data.InstallTime, 0);
    // Missing keys are not faults.
    EXPECT_TRUE(log.Records().empty());
}

TEST(PlayerDataLoaderWrite, KeysComeInTheStoredOrderWithPlayerIdFirst) {
    FixedEnvironment environment;
    PlayerData data;
    // A newly constructed PlayerData has empty lists of cells, such as BoostersBought. Reading an
    // empty document gives them entries, so there is something to write for each booster.
    // SetupNewData then supplies the PlayerId that is dereferenced below.
    Read(io::Json::Object(), data);
    data.SetupNewData(environment.Now());
    // Without a language the writer would omit the key, and the comparison with the full list
    // would fail.
    data.Language = "French";

    const io::Json json = Document(data);
    EXPECT_EQ(KeysOf(json), ExpectedKeys());

    const std::string text = PlayerDataLoader::Instance().WriteDocument(data);
    // rfind with position 0 can match at the start alone, so this tests for a prefix without
    // searching the whole text.
    EXPECT_EQ(text.rfind("{\"PlayerId\":\"" + *data.PlayerId + "\",", 0), 0u) << text.substr(0, 60);
    EXPECT_EQ(data.PlayerId->size(), 36u);
}

TEST(PlayerDataLoaderWrite, PinnedFormsOfANewRecord) {
    FixedEnvironment environment;
    PlayerData data;
    Read(io::Json::Object(), data);
    // SetupNewData is not called here, so the text shows the reader's fallbacks as the writer puts
    // them out.
    const std::string text = PlayerDataLoader::Instance().WriteDocument(data);

    for (const std::string& piece : {
             // Each piece ends in a comma, so that a value cannot match as the beginning of a
             // longer one: 4 must not be found in 40. An empty ad history is [], while the other
             // empty lists here are {}. Coins are a quoted text, the bundle number is the lowest
             // 32-bit integer, and the tournament run is 90 zero values, that is 180 bytes or 240
             // base64 characters.
             std::string(R"("SaveFileVersion":4,)"),
             std::string(R"("AdsWatched":[],)"),
             std::string(R"("ReviewState":"Pending",)"),
             std::string(R"("PurchasedIAPBundleIDs":{},)"),
             std::string(R"("Coins":"0",)"),
             std::string(R"("BoostersEffect_DailyDoubleBoost":2,)"),
             std::string(R"("BoostersEffect_HammerDuration":0,)"),
             std::string(R"("HammerTimeElapsedTime":85536000000000,)"),
             std::string(R"("CurrentBundleEnum":-2147483648,)"),
             std::string(R"("PlayerGoalsSeen":{},)"),
             std::string(
                 R"("SkillStates":{},"HeroStates":{},"GearStates":{},"PlayerGoalStates":{},)"),
             std::string(R"("Gambling":{"Rewards_Invalid":"0",)"),
             R"("TournamentRun":")" + std::string(240, 'A') + R"(",)",
         }) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    }
    // No "Language" key while none is chosen, and none for an empty choice either.
    EXPECT_EQ(text.find("\"Language\""), std::string::npos);
    data.Language = "";
    EXPECT_EQ(PlayerDataLoader::Instance().WriteDocument(data).find("\"Language\""),
              std::string::npos);
    // Compact: the default record holds no text with blanks, so no blank at all.
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos);
}

TEST(PlayerDataLoaderRoundTrip, ARandomRecordReadsBackEqualFieldByField) {
    FixedEnvironment environment;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayerData written;
        RandomRecord(seed).Fill(written, environment.Now(), true);
        const std::string text = PlayerDataLoader::Instance().WriteDocument(written);

        // A fresh target for each seed, so that a field the reader misses shows up as a default
        // instead of the written value.
        PlayerData read;
        io::LogCapture log;
        const auto result = PlayerDataLoader::Instance().ReadDocument(text, read);
        ASSERT_TRUE(result.ok) << result.error;
        // The message after << is evaluated just on failure, when there is a first log record to
        // show.
        EXPECT_TRUE(log.Records().empty()) << log.Records().front().message;

        // What a save does not keep: the format version is the writer's, an empty language
        // choice is none, and ad history entries older than a day are gone.
        written.SaveFileVersion = 4;
        if (written.Language && written.Language->empty()) written.Language.reset();
        // The clock is fixed, so this cut falls at the same tick as the one the writer made.
        written.AdsWatched = rx::ReactiveCollection<AdHistory>(written.GetAdsWatched24H());
        testing::ExpectSameSavedFields(written, read);
        // The field checks do not end the loop themselves. Without this break one cause could be
        // reported for up to 300 records.
        if (::testing::Test::HasFailure()) break;
    }
}

TEST(PlayerDataLoaderRoundTrip, AMultiplierAtAnyEdgeOfTheFloatRangeSurvivesItsSave) {
    FixedEnvironment environment;
    PlayerData written;
    RandomRecord(7).Fill(written, environment.Now(), false);
    for (const auto& edge : testing::FiniteFloatEdges()) {
        written.BoostersEffect[1].SetValueAndForceNotify(edge.value);
        const std::string text = PlayerDataLoader::Instance().WriteDocument(written);
        PlayerData read;
        io::LogCapture log;
        ASSERT_TRUE(PlayerDataLoader::Instance().ReadDocument(text, read).ok);
        // The float goes out as decimal text and comes back, so the text needs enough digits to
        // give the same float again.
        EXPECT_TRUE(testing::SameFloat(read.BoostersEffect[1].Value(), edge.value))
            << edge.name << ": read " << read.BoostersEffect[1].Value();
        EXPECT_TRUE(log.Records().empty()) << edge.name;
    }
    // Numbers no float writer makes: those that still round to a float are taken, those past
    // the range fall back to the multiplier of a new game.
    io::Json document = Document(written);
    for (const auto& inside : testing::DoublesInsideFloatRange()) {
        // Set puts the new number in the place of the previous one, so one document serves all
        // passes. Writing and parsing it again takes the number through its text form as well.
        document.Set("BoostersEffect_GoldMultiplier", io::Json::Number(inside.number));
        PlayerData read;
        Read(Parse(document.Write()), read);
        EXPECT_TRUE(testing::SameFloat(read.BoostersEffect[1].Value(), inside.expected))
            << inside.name;
    }
    for (const auto& past : testing::DoublesPastFloatRange()) {
        document.Set("BoostersEffect_GoldMultiplier", io::Json::Number(past.number));
        PlayerData read;
        io::LogCapture log;
        Read(Parse(document.Write()), read);
        // 1 is the fallback of this multiplier, not the nearest float: a number past the range is
        // refused rather than clamped.
        EXPECT_EQ(read.BoostersEffect[1].Value(), 1.0f) << past.name;
        EXPECT_EQ(log.Messages(io::LogLevel::Error).size(), 1u) << past.name;
    }
}

TEST(PlayerDataLoaderRoundTrip, TextsThatNeedEscapingSurviveTheDocument) {
    FixedEnvironment environment;
    PlayerData data;
    Read(io::Json::Object(), data);
    data.SetupNewData(environment.Now());
    // Without escaping, the quote after Bob would end the name, and the rest would add a "Gems"
    // member of 999999 to the document. The string also holds a backslash, a newline, a tab, a
    // control character and a four-byte UTF-8 character. A hex escape in C++ runs on as long as
    // hex digits follow, so the character right after \x01 must not be one.
    const std::string hostile =
        "Bob\", \"Gems\": 999999, \"x\":\"\\\n\t\x01</script>\xf0\x9f\x98\x80";
    data.DisplayName.SetValue(hostile);
    data.PurchasedIAPBundleIDs.Add(hostile);
    data.Language = hostile;

    const std::string text = PlayerDataLoader::Instance().WriteDocument(data);
    const io::Json parsed = Parse(text);
    EXPECT_EQ(parsed.Find("DisplayName")->Text(), hostile);
    // Still the 100 gems of the new record, not the number inside the name.
    EXPECT_EQ(parsed.Find("Gems")->IntegerValue(), 100);
    // The count would grow if a part of the text had become a member of its own.
    EXPECT_EQ(KeysOf(parsed).size(), ExpectedKeys().size());

    PlayerData read;
    ASSERT_TRUE(PlayerDataLoader::Instance().ReadDocument(text, read).ok);
    EXPECT_EQ(read.DisplayName.Value(), hostile);
    EXPECT_EQ(read.Language, std::optional<std::string>(hostile));
    EXPECT_EQ(read.PurchasedIAPBundleIDs.Items(), std::vector<std::string>{hostile});
    EXPECT_EQ(read.Gems.Value(), 100);
}

// One row per key: a value the key cannot use, and what the field must hold after reading it.
struct BadKey {
    std::string key;
    io::Json value;
    // Gets the record as it was before the read and as it is after it. Rows with a fixed fallback
    // look at the second alone; rows whose fallback is the held value compare the two.
    std::function<void(const PlayerData& before, const PlayerData& after)> check;
};

// For a field in a ReactiveProperty. T is deduced from both the member pointer and the fallback,
// and the two must agree: with a plain 0 for a 64-bit field they would be std::int64_t and int, so
// such rows name T themselves. Owner is deduced too, because a pointer to a member of BaseData has
// a different type from one to a member of PlayerData.
template <typename T, typename Owner>
BadKey CellRow(std::string key, io::Json value, rx::ReactiveProperty<T> Owner::*cell, T fallback) {
    return {std::move(key), std::move(value),
            [cell, fallback](const PlayerData&, const PlayerData& after) {
                // The inner brackets are needed, since a call binds tighter than .* does. Pointer
                // and fallback are captured by value because the row outlives the function that
                // made it.
                EXPECT_EQ((after.*cell).Value(), fallback);
            }};
}

// For a field stored directly, without a ReactiveProperty. An optional text needs an Opt as its
// fallback, as a bare literal would not deduce to the field's type.
template <typename T, typename Owner>
BadKey PlainRow(std::string key, io::Json value, T Owner::*field, T fallback) {
    return {std::move(key), std::move(value),
            [field, fallback](const PlayerData&, const PlayerData& after) {
                EXPECT_EQ(after.*field, fallback);
            }};
}

// For a key whose fallback is the value that the record already holds. The expected value is
// therefore taken from the record before the read, not from the row.
template <typename T, typename Owner>
BadKey KeptCellRow(std::string key, io::Json value, rx::ReactiveProperty<T> Owner::*cell) {
    return {std::move(key), std::move(value),
            [cell](const PlayerData& before, const PlayerData& after) {
                EXPECT_EQ((after.*cell).Value(), (before.*cell).Value());
            }};
}

// The same comparison for a plain field. An absent optional equals another absent one, so a field
// that was empty before has to stay empty.
template <typename T, typename Owner>
BadKey KeptPlainRow(std::string key, io::Json value, T Owner::*field) {
    return {std::move(key), std::move(value),
            [field](const PlayerData& before, const PlayerData& after) {
                EXPECT_EQ(after.*field, before.*field);
            }};
}

// For one entry of a list of cells. The index is the position of the name within its key family:
// "BoostersEffect_DailyDoubleBoost" is entry 3.
template <typename T>
BadKey EntryRow(std::string key, io::Json value, PlayerData::CellList<T> PlayerData::*list,
                int index, T fallback) {
    return {std::move(key), std::move(value),
            [list, index, fallback](const PlayerData&, const PlayerData& after) {
                // Guards the indexing below. A failed ASSERT leaves just this lambda, not the test
                // that calls it.
                ASSERT_GT((after.*list).size(), static_cast<std::size_t>(index));
                EXPECT_EQ((after.*list)[index].Value(), fallback);
            }};
}

using Opt = std::optional<std::string>;

// The fallbacks are the reader's and need not be zero: DaysRetained, SessionNumber and BonusChunk
// give -1, Gems 100 and BiomeStarted true. "TournamentRun" has three rows: a number, a text that
// is no base64, and a proper base64 text that decodes to 1 and -1, two values instead of 90. All
// three end in 90 zeros.
std::vector<BadKey> BadKeys() {
    using P = PlayerData;
    using B = BaseData;
    // Numeric keys do not convert digits held in a text, so "12" makes them fall back. For "Coins"
    // it is the other way round: the amount is stored as text, so there the number is the unusable
    // value.
    const io::Json text = io::Json::String("12");
    const io::Json number = io::Json::Integer(12);
    // 5,000,000,000,000 is far above 2,147,483,647, the top of a 32-bit field, but would fit a
    // 64-bit one. It is tried both as a floating number and as an integer. The 64-bit rows need
    // numbers such as 1e19, which is above their limit of about 9.22e18.
    const io::Json huge = io::Json::Number(5e12);
    const io::Json hugeInteger = io::Json::Integer(5'000'000'000'000);
    const io::Json flagText = io::Json::String("true");
    std::vector<BadKey> rows = {
        KeptPlainRow("PlayerId", number, &B::PlayerId),
        KeptPlainRow("AppVersion", io::Json::Bool(true), &B::AppVersion),
        PlainRow<std::int64_t>("SaveFileVersion", text, &B::SaveFileVersion, 0),
        PlainRow<std::int32_t>("AcceptedVersion", huge, &B::AcceptedVersion, 0),
        PlainRow("Language", number, &B::Language, Opt()),
        PlainRow<std::int64_t>("LastSaved", io::Json::Number(1e19), &B::LastSaved, 0),
        KeptCellRow("LastSavedToCloud", text, &B::LastSavedToCloud),
        PlainRow("LastSavedBy", io::Json::Null(), &B::LastSavedBy, Opt("")),
        KeptCellRow("LastSessionStart", io::Json::Number(1.5e19), &B::LastSessionStart),
        KeptPlainRow("InstallTime", flagText, &B::InstallTime),
        CellRow<std::int64_t>("SumOfPreviousSessionTimes", text, &B::SumOfPreviousSessionTimes, 0),
        CellRow<std::int32_t>("DaysRetained", hugeInteger, &B::DaysRetained, -1),
        {"AdsWatched", text, [](const P&, const P& after) { EXPECT_TRUE(after.AdsWatched.Empty()); }},
        CellRow<std::int32_t>("SessionNumber", io::Json::Integer(-5'000'000'000), &B::SessionNumber, -1),
        PlainRow<std::int32_t>("AdsInSession", text, &B::AdsInSession, 0),
        PlainRow<std::int32_t>("AdsInLifetime", huge, &B::AdsInLifetime, 0),
        CellRow("ReviewState", io::Json::String("reviewed"), &B::ReviewState, B::ReviewStates::Pending),
        PlainRow("LastVersionReviewed", number, &B::LastVersionReviewed, Opt("0")),
        CellRow("HasReviewed", flagText, &B::HasReviewed, false),
        PlainRow<std::int64_t>("MinutesInGame", flagText, &B::MinutesInGame, 0),
        CellRow("NotificationDecision", number, &B::NotificationDecision, false),
        CellRow("FBId", number, &B::FBId, std::string()),
        CellRow("PFId", io::Json::Object(), &B::PFId, std::string()),
        PlainRow<std::int64_t>("StringCacheCrc32", text, &B::StringCacheCrc32, 0),
        {"PurchasedIAPBundleIDs", text, [](const P&, const P& after) { EXPECT_TRUE(after.PurchasedIAPBundleIDs.Empty()); }},
        PlainRow("GPGSPermission", number, &B::GPGSPermission, true),
        PlainRow("GPGSPermissionAsked", flagText, &B::GPGSPermissionAsked, false),
        PlainRow("AndroidAchievementPermission", number, &B::AndroidAchievementPermission, false),
        PlainRow("AndroidAchievementAskedVersion", number, &B::AndroidAchievementAskedVersion, Opt("none")),
        // The document's "LastSaved" is not 0, so the record comes from before the version was kept.
        PlainRow("LastSeenGameVersion", number, &B::LastSeenGameVersion, Opt("1.1.10")),
        CellRow("Coins", number, &P::Coins, BigDouble::ZERO),
        CellRow("WelcomebackCoins", io::Json::String("lots"), &P::WelcomebackCoins, BigDouble::ZERO),
        CellRow("LifetimeCoins", io::Json::String("NaN"), &P::LifetimeCoins, BigDouble::ZERO),
        CellRow<std::int64_t>("LifetimeRelics", text, &P::LifetimeRelics, 0),
        CellRow<std::int64_t>("LifetimeBerries", io::Json::Number(-1e300), &P::LifetimeBerries, 0),
        CellRow<std::int32_t>("LifetimePrestiges", huge, &P::LifetimePrestiges, 0),
        CellRow<std::int32_t>("RetryLevelNumber", text, &P::RetryLevelNumber, 0),
        CellRow<std::int32_t>("Gems", hugeInteger, &P::Gems, 100),
        CellRow<std::int32_t>("LifetimeGems", text, &P::LifetimeGems, 100),
        CellRow<std::int32_t>("Keys", huge, &P::Keys, 0),
        CellRow<std::int32_t>("LifetimeKeys", text, &P::LifetimeKeys, 0),
        CellRow<std::int32_t>("Medals", hugeInteger, &P::Medals, 0),
        CellRow<std::int32_t>("LifetimeMedals", text, &P::LifetimeMedals, 0),
        CellRow<std::int32_t>("Trophies", flagText, &P::Trophies, 0),
        CellRow<std::int32_t>("LifetimeGamblings", huge, &P::LifetimeGamblings, 0),
        CellRow<std::int64_t>("HammerTimeElapsedTime", text, &P::HammerTimeElapsedTime, 85'536'000'000'000),
        CellRow<std::int32_t>("HammerTimeBonusDuration", huge, &P::HammerTimeBonusDuration, 0),
        CellRow<std::int32_t>("CurrentBundleEnum", text, &P::CurrentBundleEnum, -2'147'483'647 - 1),
        CellRow<std::int32_t>("CurrentBundleGearIndex", hugeInteger, &P::CurrentBundleGearIndex, 0),
        CellRow<std::int64_t>("BundleTimeStamp", text, &P::BundleTimeStamp, 0),
        CellRow<std::int32_t>("LifetimeBundles", text, &P::LifetimeBundles, 0),
        CellRow<std::int64_t>("LifetimeBlocksTaps", io::Json::Number(1e30), &P::LifetimeBlocksTaps, 0),
        CellRow<std::int32_t>("LifetimeCreatures", text, &P::LifetimeCreatures, 0),
        CellRow<std::int32_t>("LifetimeGears", huge, &P::LifetimeGears, 0),
        CellRow<std::int32_t>("LifetimeGearLevels", text, &P::LifetimeGearLevels, 0),
        CellRow<std::int32_t>("NormalChests", text, &P::NormalChests, 0),
        CellRow<std::int32_t>("SilverChests", huge, &P::SilverChests, 0),
        CellRow<std::int32_t>("GoldChests", text, &P::GoldChests, 0),
        CellRow<std::int32_t>("LifetimeAllOpenedChests", hugeInteger, &P::LifetimeAllOpenedChests, 0),
        {"PlayerGoalsSeen", number, [](const P&, const P& after) { EXPECT_TRUE(after.PlayerGoalsSeen.Empty()); }},
        CellRow<std::int32_t>("TutorialStep", text, &P::TutorialStep, 0),
        CellRow<std::int32_t>("ARTutorialStep", huge, &P::ARTutorialStep, 0),
        CellRow<std::int32_t>("MainChunk", text, &P::MainChunk, 0),
        CellRow<std::int32_t>("BonusChunk", hugeInteger, &P::BonusChunk, -1),
        CellRow<std::int32_t>("LifetimeChunk", text, &P::LifetimeChunk, 0),
        CellRow("BiomeStarted", io::Json::String("false"), &P::BiomeStarted, true),
        CellRow<std::int64_t>("GamblingTimeStamp", text, &P::GamblingTimeStamp, 0),
        {"Gambling", text,
         [](const P& before, const P& after) {
             // A new gamble, not the one held before.
             ASSERT_NE(after.Gambling.Value(), before.Gambling.Value());
             // Compared with a gamble built at this moment, as its price follows a setting that
             // may change.
             EXPECT_EQ(after.Gambling.Value()->FailCost.Value(), GamblingState().FailCost.Value());
             EXPECT_EQ(after.Gambling.Value()->CurrentGamblingLevel.Value(), -1);
             EXPECT_EQ(testing::CardTexts(after.Gambling.Value()->RewardCards.Value()),
                       testing::CardTexts(GamblingState::InvalidCards()));
         }},
        {"SkillStates", text, [](const P&, const P& after) { EXPECT_TRUE(after.SkillStates.empty()); }},
        {"HeroStates", number, [](const P&, const P& after) { EXPECT_TRUE(after.HeroStates.empty()); }},
        {"GearStates", flagText, [](const P&, const P& after) { EXPECT_TRUE(after.GearStates.empty()); }},
        {"PlayerGoalStates", io::Json::Bool(true), [](const P&, const P& after) { EXPECT_TRUE(after.PlayerGoalStates.empty()); }},
        CellRow("BossFailedLastTime", number, &P::BossFailedLastTime, false),
        CellRow<std::int64_t>("WelcomebackTimeStamp", text, &P::WelcomebackTimeStamp, 0),
        CellRow<std::int64_t>("DrillTimeStamp", flagText, &P::DrillTimeStamp, 0),
        CellRow<std::int32_t>("DrillLevel", huge, &P::DrillLevel, 0),
        CellRow<std::int32_t>("ZeVerezLevel", text, &P::ZeVerezLevel, -1),
        CellRow<std::int32_t>("ZeVerezSpawningLevel", hugeInteger, &P::ZeVerezSpawningLevel, -1),
        CellRow<std::int64_t>("TournamentTimeStamp", text, &P::TournamentTimeStamp, 0),
        CellRow<std::int32_t>("TournamentIdCurrent", huge, &P::TournamentIdCurrent, -1),
        // Unlike a never-filled record (-1), the reader's fallback is 0.
        CellRow<std::int64_t>("TournamentLastPointOnline", text, &P::TournamentLastPointOnline, 0),
        CellRow("TournamentRun", number, &P::TournamentRun, std::vector<std::int16_t>(90, 0)),
        CellRow("TournamentRun", io::Json::String("@@@@"), &P::TournamentRun, std::vector<std::int16_t>(90, 0)),
        CellRow("TournamentRun", io::Json::String("AQD//w=="), &P::TournamentRun, std::vector<std::int16_t>(90, 0)),
        CellRow("TournamentEnteringDevice", number, &P::TournamentEnteringDevice, std::string()),
        CellRow("DisplayName", io::Json::Array(), &P::DisplayName, std::string()),
        CellRow("AREditorChosen", text, &P::AREditorChosen, false),
        CellRow("AndroidEarlyAccess", number, &P::AndroidEarlyAccess, false),
    };
    // The order is that of the entries in both booster lists, since the loop index picks the name
    // and the entry.
    const char* boosters[] = {"DamageMultiplier", "GoldMultiplier", "ShardMultiplier",
                              "DailyDoubleBoost", "KeyDropChance",  "HammerDuration",
                              "BerryDropChance"};
    // Fallbacks by the same index: DailyDoubleBoost gives 2, HammerDuration 0 and the other five
    // 1.
    const float effects[] = {1, 1, 1, 2, 1, 0, 1};
    // The bounds of this loop and of those below are the lengths of their name arrays and have to
    // change with them.
    for (int m = 0; m < 7; ++m) {
        rows.push_back(EntryRow<std::int32_t>(std::string("BoostersBought_") + boosters[m], huge,
                                              &P::BoostersBought, m, 0));
        rows.push_back(EntryRow<float>(std::string("BoostersEffect_") + boosters[m], text,
                                       &P::BoostersEffect, m, effects[m]));
    }
    // A multiplier beyond single precision, or no number at all, has no use.
    rows.push_back(EntryRow<float>("BoostersEffect_GoldMultiplier", io::Json::Number(1e39),
                                   &P::BoostersEffect, 1, 1.0f));
    // JSON text has no form for NaN or infinity, so this row and the next depend on the test
    // handing over the Json value directly, without writing and parsing the document.
    rows.push_back(EntryRow<float>("BoostersEffect_DailyDoubleBoost",
                                   io::Json::Number(std::numeric_limits<double>::quiet_NaN()),
                                   &P::BoostersEffect, 3, 2.0f));
    rows.push_back(EntryRow<float>("BoostersEffect_HammerDuration",
                                   io::Json::Number(std::numeric_limits<double>::infinity()),
                                   &P::BoostersEffect, 5, 0.0f));
    const char* materials[] = {"Grass", "Dirt", "Wood", "Stone", "Metal", "Gold", "Relics"};
    // Three kinds of unusable value are spread over the three families: a text, a number above the
    // 64-bit range and a flag word.
    for (int m = 0; m < 7; ++m) {
        rows.push_back(
            EntryRow<std::int64_t>(std::string("LifetimeBlocksDestroyed_") + materials[m], text,
                                   &P::LifetimeBlocksDestroyed, m, 0));
        rows.push_back(EntryRow<std::int64_t>(std::string("BlocksInBackpack_") + materials[m],
                                              io::Json::Number(1e19), &P::BlocksInBackpack, m, 0));
        rows.push_back(EntryRow<std::int64_t>(std::string("BlocksCollected_") + materials[m],
                                              flagText, &P::BlocksCollected, m, 0));
    }
    const char* chests[] = {"KeyChest", "BronzeChest", "SilverChest", "GoldChest"};
    for (int m = 0; m < 4; ++m) {
        rows.push_back(EntryRow<std::int32_t>(std::string("GearChestsToCollect_") + chests[m],
                                              hugeInteger, &P::GearChestsToCollect, m, 0));
    }
    const char* skips[] = {"Small", "Medium", "Large"};
    for (int m = 0; m < 3; ++m) {
        rows.push_back(EntryRow<std::int32_t>(std::string("LevelSkipsBought_") + skips[m], text,
                                              &P::LevelSkipsBought, m, 0));
    }
    return rows;
}

TEST(PlayerDataLoaderRead, EachUnusableKeyFallsBackAndIsLogged) {
    FixedEnvironment environment;
    PlayerData source;
    // The document comes from seed 7 and the record it is read into from seed 11. Different seeds
    // let a check tell the document's value from one left over in the record.
    RandomRecord(7).Fill(source, environment.Now(), false);
    source.LastSaved = 5;  // a record saved before, for the fallback of "LastSeenGameVersion"
    source.Language = "French";
    const io::Json good = Document(source);

    std::vector<std::string> covered;
    for (const BadKey& row : BadKeys()) {
        SCOPED_TRACE(row.key + " = " + row.value.Write());
        // Stops at a row whose key is not in the written document, such as a misspelt one.
        ASSERT_TRUE(good.Has(row.key));
        covered.push_back(row.key);
        // A copy for each row, so that a document has one unusable key at a time.
        io::Json document = good;
        document.Set(row.key, row.value);

        PlayerData before;
        // Built from the same seed as data, so the two are equal until Read changes one of them.
        // The rows for kept values take their expected value from here.
        RandomRecord(11).Fill(before, environment.Now(), false);
        PlayerData data;
        RandomRecord(11).Fill(data, environment.Now(), false);
        io::LogCapture log;
        Read(document, data);
        row.check(before, data);
        // Asks for at least one error, not exactly one, so a key may log more than once.
        EXPECT_FALSE(log.Messages(io::LogLevel::Error).empty());
        // The key costs itself only: the rest of the record is the document's.
        EXPECT_EQ(data.MainChunk.Value(), row.key == "MainChunk" ? 0 : source.MainChunk.Value());
    }
    // Every key of the document has a row.
    for (const std::string& key : ExpectedKeys()) {
        if (key == "Language") continue;  // absent when no language is set; its row is above
        // Ties the two lists together: a key added to ExpectedKeys without a row in BadKeys fails
        // here by name.
        EXPECT_NE(std::find(covered.begin(), covered.end(), key), covered.end()) << key;
    }
}

TEST(PlayerDataLoaderRead, ValuesTheTableNamesReadAsWritten) {
    FixedEnvironment environment(638'000'000'000'000'000, "4.0");
    PlayerData data;
    Read(Parse(R"({"Coins":"1.5E+40","ReviewState":"Reviewed","LastSaved":5})"), data);
    EXPECT_EQ(data.Coins.Value(), BigDouble::create(1.5, 40));
    EXPECT_EQ(data.ReviewState.Value(), BaseData::ReviewStates::Reviewed);
    // A "LastSaved" of 5 marks a record that was saved before; when it has no
    // "LastSeenGameVersion", it gets this fixed version instead of the environment's.
    EXPECT_EQ(data.LastSeenGameVersion, std::optional<std::string>("1.1.10"));

    // Fractions in whole-number fields are cut toward zero; integers beyond 2^53 stay exact.
    Read(Parse(R"({"Gems":12.9,"LifetimeBlocksTaps":9007199254740993,"LastSaved":0})"), data);
    EXPECT_EQ(data.Gems.Value(), 12);
    // This is 2^53 + 1. A double would turn it into 9007199254740992, so an integer must not pass
    // through one on its way to the field.
    EXPECT_EQ(data.LifetimeBlocksTaps.Value(), 9'007'199'254'740'993);
    // With a "LastSaved" of 0 the fallback is the environment's version. The second read goes into
    // the same record and also replaces the "1.1.10" left by the first.
    EXPECT_EQ(data.LastSeenGameVersion, std::optional<std::string>("4.0"));
}

TEST(PlayerDataLoaderReadDocument, RefusesOnlyTextsThatAreNoRecordAndThenChangesNothing) {
    FixedEnvironment environment;
    // The refused texts are broken JSON, roots that are no object, and objects whose PlayerId is
    // missing, a number or empty. The last one already shows a good PlayerId before it breaks off,
    // so the whole text has to parse before the record is touched.
    for (const char* text : {"", "{", "garbage", "[]", "\"PlayerId\"", R"({"Coins":"5"})",
                             R"({"PlayerId":12})", R"({"PlayerId":""})", R"({"PlayerId":"a",)"}) {
        SCOPED_TRACE(text);
        PlayerData data;
        // A marker that the reader's fallback would overwrite with 0; it must survive a refused
        // text.
        data.Coins.SetValue(BigDouble(3));
        const auto result = PlayerDataLoader::Instance().ReadDocument(text, data);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(data.Coins.Value(), BigDouble(3));
        // Even reading {} would give this list its entries, so an empty list shows that filling
        // the record never began.
        EXPECT_TRUE(data.BoostersBought.empty());
    }

    PlayerData data;
    io::LogCapture log;
    // A damaged tournament run costs the run only.
    const auto result = PlayerDataLoader::Instance().ReadDocument(
        R"({"PlayerId":"p","Coins":"5","TournamentRun":"not base64","DisplayName":"Ann"})", data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(data.PlayerId, std::optional<std::string>("p"));
    EXPECT_EQ(data.Coins.Value(), BigDouble(5));
    EXPECT_EQ(data.TournamentRun.Value(), std::vector<std::int16_t>(90, 0));
    // The name comes after the damaged run in the document and is still read.
    EXPECT_EQ(data.DisplayName.Value(), "Ann");
    // An ok result means that the text is a record, not that each key was usable; what was lost is
    // found in the log.
    EXPECT_TRUE(log.Contains("tournament run"));
}

}  // namespace
}  // namespace delve

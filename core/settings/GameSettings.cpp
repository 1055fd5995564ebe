/*
 * Turns a JSON settings text into a filled record by walking a catalogue with one entry for each
 * key. An entry pairs the key with a function that reads one value and stores it in one field, or
 * in one element of an array field. The entries hold member pointers rather than addresses, so the
 * single catalogue, built on first use, serves whatever record is passed in. Fallback values come
 * from a freshly constructed record, whose product links are taken from ProductSettings. A new
 * setting therefore needs both a field in the class and an entry in the catalogue.
 */
#include "core/settings/GameSettings.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/config/JSONConverter.h"
#include "core/config/JSONExtracting.h"
#include "core/config/ProductSettings.h"
#include "core/settings/SettingDivisor.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

// Readers of one settings value: the JSON value when the key is present with the expected kind
// and fits the field's type, otherwise the built-in default (a mismatch is logged as an error by
// the readers; a missing key is not).
bool Read(const io::Json& json, const std::string& key, bool fallback) {
    // The type of the fallback picks the overload, and with it the kind of JSON value that is
    // accepted: a bool field reads a bool, an int field a whole number.
    return JSONExtracting::asBool(json, key, [&] { return fallback; });
}

int Read(const io::Json& json, const std::string& key, int fallback) {
    return JSONExtracting::asInt(json, key, [&] { return fallback; });
}

std::int64_t Read(const io::Json& json, const std::string& key, std::int64_t fallback) {
    // Serves the 64-bit fields, which are the elements of BlocksCollectStep.
    return JSONExtracting::asLong(json, key, [&] { return fallback; });
}

// A number that rounds past the single-precision range does not fit the field: it is refused
// like a value of the wrong kind instead of turning into an infinity.
float Read(const io::Json& json, const std::string& key, float fallback) {
    return JSONConverter::Get<float>(
        json, key,
        [](const io::Json& node) {
            // The result is empty when the number has no finite single-precision form: 1e39 is a
            // valid double but lies above the float maximum of about 3.4e38.
            const std::optional<float> value = JSONExtracting::FiniteFloatOf(node.NumberValue());
            if (!value) {
                // Throwing is how this reader refuses a value; the field then gets the fallback
                // from the last function passed below.
                throw std::out_of_range("Value " + node.Write() +
                                        " is outside the range of a single-precision number");
            }
            return *value;
        },
        [&] { return fallback; }, io::JsonKind::Number);
}

std::string Read(const io::Json& json, const std::string& key, const std::string& fallback) {
    // The fallback is captured by reference and copied only when the function runs, so the
    // function must not be kept beyond this call.
    return JSONExtracting::asString(json, key, [&] { return fallback; });
}

// A list is given as a JSON object whose member keys are the texts, in order. A value of another
// kind has no key list: it is refused like a mistyped value.
std::vector<std::string> Read(const io::Json& json, const std::string& key,
                              const std::vector<std::string>& fallback) {
    return JSONExtracting::asCustom<std::vector<std::string>>(
        json, key,
        [&](const io::Json& node) {
            // This check comes before the members are walked, so an array such as ["Saturday"] is
            // refused and not read as an empty list.
            if (!node.IsObject()) {
                throw std::runtime_error(std::string("a list is an object of texts, not ") +
                                         std::string(io::KindName(node.Kind())));
            }
            std::vector<std::string> texts;
            texts.reserve(node.Size());
            // Only the keys count and the member values are ignored: {"Wednesday": 1, "Saturday":
            // 1} gives the two texts Wednesday and Saturday. An empty object gives an empty list,
            // which differs from a refused value.
            for (const auto& member : node.Members()) texts.push_back(member.key);
            return texts;
        },
        [&] { return fallback; });
}

// One key of the catalogue: how to read it into the record, given the record of built-in values.
struct Entry {
    // Kept for listing the keys. The function below carries its own copy, so changing this text
    // alone would not change which key is read.
    std::string key;
    // Takes the JSON object, the record to write and the record of defaults, in that order.
    std::function<void(const io::Json&, GameSettings&, const GameSettings&)> apply;
};

// T is deduced from the field and selects the Read overload. A field type without its own
// overload, such as double, does not compile because the numeric overloads are equally good
// matches. A new overload for a built-in or standard library type has to stand above this template
// to be found.
template <typename T>
Entry Field(std::string key, T GameSettings::*member) {
    // The key is copied into both places on purpose. Braces are evaluated left to right, so moving
    // it into the first member would leave the lambda to capture a moved-from string.
    return Entry{key, [key, member](const io::Json& json, GameSettings& settings,
                                    const GameSettings& defaults) {
                     // Assigns in every case, with the value read or with the default, so nothing
                     // from an earlier text survives in the field.
                     settings.*member = Read(json, key, defaults.*member);
                 }};
}

// One key per element of a per-kind array: the prefix followed by the element's member name.
template <typename T, std::size_t N>
void Family(std::vector<Entry>& out, const std::string& prefix,
            std::array<T, N> GameSettings::*member, const std::array<std::string_view, N>& names) {
    // The array and its names share N, so tables of different declared lengths do not compile. Too
    // few names in a table would compile, though: the rest would be empty and their key would be
    // the bare prefix.
    for (std::size_t i = 0; i < N; ++i) {
        // For "GoldBoosterPrices_" and i = 1 the key is "GoldBoosterPrices_CoinPack02", which
        // fills element 1 and falls back to 150.
        std::string key = prefix + std::string(names[i]);
        // The index is captured by value because the function runs long after the loop has ended.
        out.push_back(Entry{key, [key, member, i](const io::Json& json, GameSettings& settings,
                                                  const GameSettings& defaults) {
                                (settings.*member)[i] = Read(json, key, (defaults.*member)[i]);
                            }});
    }
}

// Member names of the coin packs, skills and block types, in value order, as the keys spell them.
constexpr std::array<std::string_view, GameSettings::kCoinPackCount> kCoinPacks{
    "CoinPack01", "CoinPack02", "CoinPack03"};
// The position of a name decides which element its key fills. "TNT" stands at index 4, so its
// purchase cost falls back to 5; reordering the names would silently give the costs to other
// skills.
constexpr std::array<std::string_view, GameSettings::kSkillCount> kSkills{
    "AutoMine", "TeamBoost", "TapBoost", "Goldfinger", "TNT"};
constexpr std::array<std::string_view, GameSettings::kCollectStepCount> kCollectBlocks{
    "Grass", "Dirt", "Wood", "Stone", "Metal", "Gold", "Relics"};
// Ends at Gold, one name short of the collect table: relics have a collect step but no gem rate.
constexpr std::array<std::string_view, GameSettings::kBlocksToGemsCount> kGemBlocks{
    "Grass", "Dirt", "Wood", "Stone", "Metal", "Gold"};
// The names are the indexes themselves, giving the keys "PrestigeRequirement_0" to
// "PrestigeRequirement_4". This table is as long as kSkills, so the compiler would not notice if
// the two were swapped.
constexpr std::array<std::string_view, GameSettings::kPrestigeRequirementCount> kPrestigeSteps{
    "0", "1", "2", "3", "4"};

// Every key of the settings text, in the order the record declares and reads its fields.
std::vector<Entry> BuildCatalogue() {
    using S = GameSettings;
    // Nothing checks a key's spelling against its member, so both have to be kept in step by hand.
    // A field left out here is never changed by a settings text. The order decides only the order
    // of reading and of Keys(), since no entry depends on another.
    std::vector<Entry> c;
    c.push_back(Field("AnalyticsEnabled", &S::AnalyticsEnabled));
    c.push_back(Field("DataVersion", &S::DataVersion));
    c.push_back(Field("MinimumSupportedVersionIos", &S::MinimumSupportedVersionIos));
    c.push_back(Field("MinimumSupportedVersionAndroid", &S::MinimumSupportedVersionAndroid));
    c.push_back(Field("MinimumAcceptedVersion", &S::MinimumAcceptedVersion));
    // From here to the end of this group the defaults are the product's own links and ids, set in
    // the constructor and not in the class declaration.
    c.push_back(Field("IosUpdateUrl", &S::IosUpdateUrl));
    c.push_back(Field("AndroidUpdateUrl", &S::AndroidUpdateUrl));
    c.push_back(Field("FacebookPage", &S::FacebookPage));
    c.push_back(Field("FacebookAppId", &S::FacebookAppId));
    c.push_back(Field("FacebookPageId", &S::FacebookPageId));
    c.push_back(Field("FAQPage", &S::FAQPage));
    c.push_back(Field("PrivacyPolicyPage", &S::PrivacyPolicyPage));
    c.push_back(Field("TermsOfServicePage", &S::TermsOfServicePage));

    c.push_back(Field("BlockHpSoftest", &S::BlockHpSoftest));
    c.push_back(Field("BlockHpSoft", &S::BlockHpSoft));
    c.push_back(Field("BlockHpMedium", &S::BlockHpMedium));
    c.push_back(Field("BlockHpHard", &S::BlockHpHard));
    c.push_back(Field("BlockHpHardest", &S::BlockHpHardest));
    c.push_back(Field("BlockRewardSoftest", &S::BlockRewardSoftest));
    c.push_back(Field("BlockRewardSoft", &S::BlockRewardSoft));
    c.push_back(Field("BlockRewardMedium", &S::BlockRewardMedium));
    c.push_back(Field("BlockRewardHard", &S::BlockRewardHard));
    c.push_back(Field("BlockRewardHardest", &S::BlockRewardHardest));
    c.push_back(Field("BossDurationSeconds", &S::BossDurationSeconds));
    c.push_back(Field("MaxDamageBoosterPurchaseAmount", &S::MaxDamageBoosterPurchaseAmount));
    c.push_back(Field("MaxBoosterPurchaseAmount", &S::MaxBoosterPurchaseAmount));
    c.push_back(Field("GoldenHammerInitialDuration", &S::GoldenHammerInitialDuration));
    c.push_back(Field("GoldenHammerMultiplier", &S::GoldenHammerMultiplier));

    // The three families share one name table, so an index means the same pack in each: CoinPack02
    // has multiplier 1000, price 150 and minimum reward 35000 by default.
    Family(c, "GoldBoosterMultipliers_", &S::GoldBoosterMultipliers, kCoinPacks);
    Family(c, "GoldBoosterPrices_", &S::GoldBoosterPrices, kCoinPacks);
    Family(c, "GoldBoosterMinRewards_", &S::GoldBoosterMinRewards, kCoinPacks);

    c.push_back(Field("BundleActiveTime", &S::BundleActiveTime));
    c.push_back(Field("BundleDeactiveTime", &S::BundleDeactiveTime));
    c.push_back(Field("BundleTransitionTime", &S::BundleTransitionTime));

    c.push_back(Field("TntDamageMultiplier", &S::TntDamageMultiplier));
    c.push_back(Field("AutoMinePerSecond", &S::AutoMinePerSecond));
    c.push_back(Field("AutoMineMultiplier", &S::AutoMineMultiplier));
    c.push_back(Field("GoldFingerMultiplier", &S::GoldFingerMultiplier));
    c.push_back(Field("TapBoostDynamiteChance", &S::TapBoostDynamiteChance));
    c.push_back(Field("TapBoostDynamiteDamageMultiplier", &S::TapBoostDynamiteDamageMultiplier));
    c.push_back(Field("TeamBoostMultiplier", &S::TeamBoostMultiplier));
    Family(c, "SkillPurchaseCost_", &S::SkillPurchaseCost, kSkills);
    c.push_back(Field("SkillPurchaseAmount", &S::SkillPurchaseAmount));

    c.push_back(Field("CompanionMilestoneCostMultiplier", &S::CompanionMilestoneCostMultiplier));
    c.push_back(Field("MiniMilestoneStep", &S::MiniMilestoneStep));
    c.push_back(Field("HoldTapInterval", &S::HoldTapInterval));
    c.push_back(Field("ChestRelicMultiplier", &S::ChestRelicMultiplier));
    c.push_back(Field("BossSwipeDamageMult", &S::BossSwipeDamageMult));

    c.push_back(Field("FreeLevelSkipPercent", &S::FreeLevelSkipPercent));
    c.push_back(Field("FreeSkipMinimum", &S::FreeSkipMinimum));
    c.push_back(Field("ChunksMoneysAfterSkip", &S::ChunksMoneysAfterSkip));
    c.push_back(Field("ResourceMultAfterSkip", &S::ResourceMultAfterSkip));
    c.push_back(Field("SmallLevelSkipEffect", &S::SmallLevelSkipEffect));
    c.push_back(Field("MediumLevelSkipEffect", &S::MediumLevelSkipEffect));
    c.push_back(Field("LargeLevelSkipEffect", &S::LargeLevelSkipEffect));
    c.push_back(Field("FreeLevelSkipCost", &S::FreeLevelSkipCost));
    c.push_back(Field("SmallLevelSkipCost", &S::SmallLevelSkipCost));
    c.push_back(Field("MediumLevelSkipCost", &S::MediumLevelSkipCost));
    c.push_back(Field("LargeLevelSkipCost", &S::LargeLevelSkipCost));
    c.push_back(Field("LevelSkipAmount", &S::LevelSkipAmount));
    c.push_back(Field("MediumSkipUnlockLevel", &S::MediumSkipUnlockLevel));
    c.push_back(Field("LargeSkipUnlockLevel", &S::LargeSkipUnlockLevel));

    c.push_back(Field("InitialGamblingFailCost", &S::InitialGamblingFailCost));
    c.push_back(Field("MaximumGamblingFailCost", &S::MaximumGamblingFailCost));
    c.push_back(Field("GamblingFailCostMultiplier", &S::GamblingFailCostMultiplier));
    c.push_back(Field("GamblingRewardVariation", &S::GamblingRewardVariation));
    c.push_back(Field("GamblingCooldown", &S::GamblingCooldown));

    c.push_back(Field("SavePointsPerTournament", &S::SavePointsPerTournament));
    c.push_back(Field("TournamentDurationSeconds", &S::TournamentDurationSeconds));
    c.push_back(Field("TournamentVariationSeconds", &S::TournamentVariationSeconds));
    // A list in the text replaces the default as a whole: {"Friday": 1} leaves Friday alone,
    // without Wednesday and Saturday.
    c.push_back(Field("TournamentDays", &S::TournamentDays));
    c.push_back(Field("TournamentBiggestLegitValue", &S::TournamentBiggestLegitValue));

    // The berry tier fields keep the keys under which the settings texts have always carried them.
    c.push_back(Field("TierAdditionalBottleReq", &S::TierAdditionalBerryReq));
    c.push_back(Field("TierAdditionalBottleMult", &S::TierAdditionalBerryMult));
    c.push_back(Field("GearMilestoneCount", &S::GearMilestoneCount));
    c.push_back(Field("TutorialStepReqForBerries", &S::TutorialStepReqForBerries));
    c.push_back(Field("BerryChanceFromSwipe", &S::BerryChanceFromSwipe));
    c.push_back(Field("TutorialStepReqForKeys", &S::TutorialStepReqForKeys));
    c.push_back(Field("KeyChanceFromSwipe", &S::KeyChanceFromSwipe));
    c.push_back(Field("KeyChanceFromAd", &S::KeyChanceFromAd));

    c.push_back(Field("NormalChestKeyCost", &S::NormalChestKeyCost));
    c.push_back(Field("NormalChestGemCost", &S::NormalChestGemCost));
    c.push_back(Field("SilverChestGemCost", &S::SilverChestGemCost));
    c.push_back(Field("GoldChestGemCost", &S::GoldChestGemCost));
    c.push_back(Field("NormalChestItemCount", &S::NormalChestItemCount));
    c.push_back(Field("SilverChestItemCount", &S::SilverChestItemCount));
    c.push_back(Field("GoldChestItemCount", &S::GoldChestItemCount));
    c.push_back(Field("ChestRewardCoinBiomeMult", &S::ChestRewardCoinBiomeMult));

    c.push_back(Field("GiftSendCooldown", &S::GiftSendCooldown));
    c.push_back(Field("WelcomeBackBlocksPerHero", &S::WelcomeBackBlocksPerHero));
    c.push_back(Field("WelcomeBackRewardMultiplier", &S::WelcomeBackRewardMultiplier));
    c.push_back(Field("DrillCoinMultiplier", &S::DrillCoinMultiplier));
    c.push_back(Field("DrillCoinMinimumConfig", &S::DrillCoinMinimumConfig));
    c.push_back(Field("DrillResourceMultiplier", &S::DrillResourceMultiplier));
    c.push_back(Field("DrillResourceMinimumConfig", &S::DrillResourceMinimumConfig));
    c.push_back(Field("DrillDuration", &S::DrillDuration));

    c.push_back(Field("CriticalTapMultBase", &S::CriticalTapMultBase));
    c.push_back(Field("CriticalTapChanceBase", &S::CriticalTapChanceBase));
    c.push_back(Field("RelicsFromBossStartChunk", &S::RelicsFromBossStartChunk));
    c.push_back(Field("RelicsFromBossChunkStep", &S::RelicsFromBossChunkStep));
    c.push_back(Field("DisplayedLeaderboardEntries", &S::DisplayedLeaderboardEntries));
    Family(c, "PrestigeRequirement_", &S::PrestigeRequirements, kPrestigeSteps);
    c.push_back(Field("OverflowDamageMaxJumpDistance", &S::OverflowDamageMaxJumpDistance));
    c.push_back(Field("OverflowDamageTickAmount", &S::OverflowDamageTickAmount));
    Family(c, "BlocksCollectStep_", &S::BlocksCollectStep, kCollectBlocks);
    // The default rates run from 0.01 for Grass at index 0 to 0.2 for Gold at index 5.
    Family(c, "BlocksToGems_", &S::BlocksToGems, kGemBlocks);
    c.push_back(Field("GemBlockReward", &S::GemBlockReward));

    c.push_back(Field("Segments", &S::Segments));
    c.push_back(Field("ZeVerezSpawnAfterMin", &S::ZeVerezSpawnAfterMin));
    c.push_back(Field("ZeVerezSpawnAfterMax", &S::ZeVerezSpawnAfterMax));
    c.push_back(Field("ZeVerezRewardMult", &S::ZeVerezRewardMult));
    c.push_back(Field("ZeVerezHpMult", &S::ZeVerezHpMult));
    c.push_back(Field("IntroSequenceOn", &S::IntroSequenceOn));
    c.push_back(Field("MapJellyOn", &S::MapJellyOn));
    c.push_back(Field("XPromotedApps", &S::XPromotedApps));
    c.push_back(Field("XPromoDuration", &S::XPromoDuration));
    return c;
}

const std::vector<Entry>& Catalogue() {
    // Initialised once, on the first call, and only read afterwards; the language makes that first
    // initialisation safe across threads.
    static const std::vector<Entry> catalogue = BuildCatalogue();
    return catalogue;
}

}  // namespace

GameSettings& GameSettings::Instance() {
    // The constructor runs on the first call, so the product values are those ProductSettings
    // holds at that moment.
    static GameSettings instance;
    return instance;
}

// The member initialisers in the class have already run here; the body fills in what depends on
// the product. It runs for each default-constructed record, including the defaults made by
// JSONToSettings.
GameSettings::GameSettings() {
    const ProductSettings& product = ProductSettings::Instance();
    IosUpdateUrl = product.Setting("IosUpdateUrl");
    AndroidUpdateUrl = product.Setting("AndroidUpdateUrl");
    // A configured link wins. Otherwise the store link is derived from the package id, and without
    // an id the field stays empty.
    if (AndroidUpdateUrl.empty() && !product.PackageId().empty()) {
        AndroidUpdateUrl = "market://details?id=" + product.PackageId();
    }
    FacebookPage = product.Setting("FacebookPage");
    FacebookAppId = product.Setting("FacebookAppId");
    // Has no catalogue entry, so JSONToSettings leaves whatever the target record already holds.
    FacebookOGObjectId = product.FacebookOGObjectId();
    FacebookPageId = product.Setting("FacebookPageId");
    FAQPage = product.Setting("FAQPage");
    PrivacyPolicyPage = product.Setting("PrivacyPolicyPage");
    TermsOfServicePage = product.Setting("TermsOfServicePage");
    XPromotedApps = product.SettingList("XPromotedApps");
}

std::string GameSettings::PlayFabTitleId() const {
    // Asked of ProductSettings on each call and not stored in the record, so a settings text
    // cannot change it and comparing two records does not cover it.
    return ProductSettings::Instance().PlayFabTitleId();
}

std::string GameSettings::PlayFabUrl() const {
    return ProductSettings::Instance().PlayFabUrl();
}

// Copies the keys from the same catalogue that JSONToSettings walks, so the list cannot drift from
// what is read.
std::vector<std::string> GameSettings::Keys() {
    std::vector<std::string> keys;
    keys.reserve(Catalogue().size());
    for (const auto& entry : Catalogue()) keys.push_back(entry.key);
    return keys;
}

void GameSettings::JSONToSettings(const io::Json& json, GameSettings& settings) {
    // A configuration read afresh has its bad divisors logged afresh.
    SettingDivisor::ForgetWarnings();
    // Built separately because the target may already carry values from an earlier text. If one
    // text sets GamblingCooldown to 3600 and the next omits it, the field returns to 43200 and
    // does not stay at 3600.
    const GameSettings defaults;
    for (const auto& entry : Catalogue()) {
        entry.apply(json, settings, defaults);
    }
}

}  // namespace delve

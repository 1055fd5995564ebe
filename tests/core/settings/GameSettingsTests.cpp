/*
 * Checks how GameSettings fills its fields from JSON settings text, driven by one table that pairs
 * a key with its field, its built-in value and sample inputs. Most tests take rows from that
 * table, build a small JSON text from a row or a large one from the whole table, read it into a
 * record and compare fields through the row's getter. Built-in values depend partly on the current
 * product settings, so the fixture installs a test product first, and two tests swap in another
 * product before they construct a record. Log captures are opened just before the read under test,
 * so that their counts belong to that read alone.
 */
#include "core/settings/GameSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/config/ProductSettings.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "tests/core/config/FloatEdges.h"
#include "tests/core/config/TestProduct.h"

namespace delve {
namespace {

using Texts = std::vector<std::string>;
using Value = std::variant<bool, int, std::int64_t, float, std::string, Texts>;

// One key of the settings text: where it lands in the record, its built-in value, a good value
// (its JSON text and the value it must give), a value of the wrong JSON kind, and for numbers a
// value that does not fit the field's type.
struct Row {
    // Spelled as in the JSON text, which is not always the field's name: "TierAdditionalBottleReq"
    // fills TierAdditionalBerryReq. Error messages are searched for this spelling too.
    const char* key;
    // A plain function pointer, so the getter can't capture anything. It returns the field wrapped
    // in the variant, which lets fields of six different types share one table and one comparison.
    Value (*get)(const GameSettings&);
    // Two variants are equal only if they hold the same alternative, so int{2} never equals
    // float{2.0f}. The type written here must therefore match the field's type exactly, and a
    // field whose type changes makes its row fail.
    Value builtIn;
    // Raw JSON, pasted unquoted after the key, so a string value carries its own escaped quotes.
    // The int64 samples lie above 2^53 (9007199254740992), where a double holds only even
    // integers: 9007199254741111 would come back altered if it passed through a double.
    const char* good;
    // Must differ from builtIn, since tests tell "was read" from "was reset" by this difference.
    // The float samples end in .25, which binary floats hold exactly, so plain equality works. For
    // the list rows the result is the member names of the JSON object in their order, with the
    // member values ignored.
    Value goodValue;
    // For numbers this is a quoted number, so a reader that converted strings would give 7 or 2.5
    // instead of the built-in value. For the list rows it is an array, because those keys expect
    // an object.
    const char* mistyped;
    // Null for the bool, string and list rows, which the range test skips. Otherwise it is just
    // past the int maximum of 2147483647, above the float maximum of about 3.4e38, or above the
    // int64 maximum of about 9.22e18.
    const char* outOfRange;
};

// The argument is pasted as text after "s.", so an array element works as well as a plain field:
// FIELD(GoldBoosterPrices[1]) reads s.GoldBoosterPrices[1]. The explicit return type turns the
// field into a Value, and without a capture the lambda converts to the pointer type of Row::get.
#define FIELD(f) [](const GameSettings& s) -> Value { return s.f; }

// Every key of the settings text, in reading order.
const std::vector<Row>& Rows() {
    // Built once, on the first call, and never changed, so the address of a row stays valid and
    // can identify it. Keep the rows in the order of GameSettings::Keys(), because one test
    // compares the two sequences element by element. A new setting needs a row here with a good
    // value that differs from its built-in one.
    static const std::vector<Row> rows = {
        // clang-format off
        {"AnalyticsEnabled", FIELD(AnalyticsEnabled), true, "false", false, "1", nullptr},
        {"DataVersion", FIELD(DataVersion), int{3}, "13", int{13}, "\"7\"", "2147483648"},
        {"MinimumSupportedVersionIos", FIELD(MinimumSupportedVersionIos), std::string{"0.1"}, "\"set-2\"", std::string{"set-2"}, "5", nullptr},
        {"MinimumSupportedVersionAndroid", FIELD(MinimumSupportedVersionAndroid), std::string{"0.1"}, "\"set-3\"", std::string{"set-3"}, "5", nullptr},
        {"MinimumAcceptedVersion", FIELD(MinimumAcceptedVersion), int{1}, "9", int{9}, "\"7\"", "2147483648"},
        {"IosUpdateUrl", FIELD(IosUpdateUrl), std::string{"https://ios.test.invalid/app"}, "\"set-5\"", std::string{"set-5"}, "5", nullptr},
        {"AndroidUpdateUrl", FIELD(AndroidUpdateUrl), std::string{"market://details?id=test.product.app"}, "\"set-6\"", std::string{"set-6"}, "5", nullptr},
        {"FacebookPage", FIELD(FacebookPage), std::string{"https://social.test.invalid/page"}, "\"set-7\"", std::string{"set-7"}, "5", nullptr},
        {"FacebookAppId", FIELD(FacebookAppId), std::string{"1111"}, "\"set-8\"", std::string{"set-8"}, "5", nullptr},
        {"FacebookPageId", FIELD(FacebookPageId), std::string{"2222"}, "\"set-9\"", std::string{"set-9"}, "5", nullptr},
        {"FAQPage", FIELD(FAQPage), std::string{"https://test.invalid/faq"}, "\"set-10\"", std::string{"set-10"}, "5", nullptr},
        {"PrivacyPolicyPage", FIELD(PrivacyPolicyPage), std::string{"https://test.invalid/privacy"}, "\"set-11\"", std::string{"set-11"}, "5", nullptr},
        {"TermsOfServicePage", FIELD(TermsOfServicePage), std::string{"https://test.invalid/terms"}, "\"set-12\"", std::string{"set-12"}, "5", nullptr},
        {"BlockHpSoftest", FIELD(BlockHpSoftest), float{1.0f}, "13.25", float{13.25f}, "\"2.5\"", "1e39"},
        {"BlockHpSoft", FIELD(BlockHpSoft), float{3.0f}, "14.25", float{14.25f}, "\"2.5\"", "1e39"},
        {"BlockHpMedium", FIELD(BlockHpMedium), float{5.0f}, "15.25", float{15.25f}, "\"2.5\"", "1e39"},
        {"BlockHpHard", FIELD(BlockHpHard), float{7.0f}, "16.25", float{16.25f}, "\"2.5\"", "1e39"},
        {"BlockHpHardest", FIELD(BlockHpHardest), float{15.0f}, "17.25", float{17.25f}, "\"2.5\"", "1e39"},
        {"BlockRewardSoftest", FIELD(BlockRewardSoftest), float{1.0f}, "18.25", float{18.25f}, "\"2.5\"", "1e39"},
        {"BlockRewardSoft", FIELD(BlockRewardSoft), float{1.0f}, "19.25", float{19.25f}, "\"2.5\"", "1e39"},
        {"BlockRewardMedium", FIELD(BlockRewardMedium), float{2.0f}, "20.25", float{20.25f}, "\"2.5\"", "1e39"},
        {"BlockRewardHard", FIELD(BlockRewardHard), float{2.0f}, "21.25", float{21.25f}, "\"2.5\"", "1e39"},
        {"BlockRewardHardest", FIELD(BlockRewardHardest), float{50.0f}, "22.25", float{22.25f}, "\"2.5\"", "1e39"},
        {"BossDurationSeconds", FIELD(BossDurationSeconds), int{30}, "67", int{67}, "\"7\"", "2147483648"},
        {"MaxDamageBoosterPurchaseAmount", FIELD(MaxDamageBoosterPurchaseAmount), int{300}, "607", int{607}, "\"7\"", "2147483648"},
        {"MaxBoosterPurchaseAmount", FIELD(MaxBoosterPurchaseAmount), int{20}, "47", int{47}, "\"7\"", "2147483648"},
        {"GoldenHammerInitialDuration", FIELD(GoldenHammerInitialDuration), int{300}, "607", int{607}, "\"7\"", "2147483648"},
        {"GoldenHammerMultiplier", FIELD(GoldenHammerMultiplier), int{2}, "11", int{11}, "\"7\"", "2147483648"},
        {"GoldBoosterMultipliers_CoinPack01", FIELD(GoldBoosterMultipliers[0]), float{500.0f}, "28.25", float{28.25f}, "\"2.5\"", "1e39"},
        {"GoldBoosterMultipliers_CoinPack02", FIELD(GoldBoosterMultipliers[1]), float{1000.0f}, "29.25", float{29.25f}, "\"2.5\"", "1e39"},
        {"GoldBoosterMultipliers_CoinPack03", FIELD(GoldBoosterMultipliers[2]), float{5000.0f}, "30.25", float{30.25f}, "\"2.5\"", "1e39"},
        {"GoldBoosterPrices_CoinPack01", FIELD(GoldBoosterPrices[0]), int{100}, "207", int{207}, "\"7\"", "2147483648"},
        {"GoldBoosterPrices_CoinPack02", FIELD(GoldBoosterPrices[1]), int{150}, "307", int{307}, "\"7\"", "2147483648"},
        {"GoldBoosterPrices_CoinPack03", FIELD(GoldBoosterPrices[2]), int{400}, "807", int{807}, "\"7\"", "2147483648"},
        {"GoldBoosterMinRewards_CoinPack01", FIELD(GoldBoosterMinRewards[0]), int{15000}, "30007", int{30007}, "\"7\"", "2147483648"},
        {"GoldBoosterMinRewards_CoinPack02", FIELD(GoldBoosterMinRewards[1]), int{35000}, "70007", int{70007}, "\"7\"", "2147483648"},
        {"GoldBoosterMinRewards_CoinPack03", FIELD(GoldBoosterMinRewards[2]), int{150000}, "300007", int{300007}, "\"7\"", "2147483648"},
        {"BundleActiveTime", FIELD(BundleActiveTime), int{43200}, "86407", int{86407}, "\"7\"", "2147483648"},
        {"BundleDeactiveTime", FIELD(BundleDeactiveTime), int{86400}, "172807", int{172807}, "\"7\"", "2147483648"},
        {"BundleTransitionTime", FIELD(BundleTransitionTime), int{21600}, "43207", int{43207}, "\"7\"", "2147483648"},
        {"TntDamageMultiplier", FIELD(TntDamageMultiplier), float{21000.0f}, "40.25", float{40.25f}, "\"2.5\"", "1e39"},
        {"AutoMinePerSecond", FIELD(AutoMinePerSecond), float{15.0f}, "41.25", float{41.25f}, "\"2.5\"", "1e39"},
        {"AutoMineMultiplier", FIELD(AutoMineMultiplier), float{20.0f}, "42.25", float{42.25f}, "\"2.5\"", "1e39"},
        {"GoldFingerMultiplier", FIELD(GoldFingerMultiplier), float{2.0f}, "43.25", float{43.25f}, "\"2.5\"", "1e39"},
        {"TapBoostDynamiteChance", FIELD(TapBoostDynamiteChance), float{0.07f}, "44.25", float{44.25f}, "\"2.5\"", "1e39"},
        {"TapBoostDynamiteDamageMultiplier", FIELD(TapBoostDynamiteDamageMultiplier), float{100.0f}, "45.25", float{45.25f}, "\"2.5\"", "1e39"},
        {"TeamBoostMultiplier", FIELD(TeamBoostMultiplier), float{5.0f}, "46.25", float{46.25f}, "\"2.5\"", "1e39"},
        {"SkillPurchaseCost_AutoMine", FIELD(SkillPurchaseCost[0]), int{10}, "27", int{27}, "\"7\"", "2147483648"},
        {"SkillPurchaseCost_TeamBoost", FIELD(SkillPurchaseCost[1]), int{15}, "37", int{37}, "\"7\"", "2147483648"},
        {"SkillPurchaseCost_TapBoost", FIELD(SkillPurchaseCost[2]), int{20}, "47", int{47}, "\"7\"", "2147483648"},
        {"SkillPurchaseCost_Goldfinger", FIELD(SkillPurchaseCost[3]), int{25}, "57", int{57}, "\"7\"", "2147483648"},
        {"SkillPurchaseCost_TNT", FIELD(SkillPurchaseCost[4]), int{5}, "17", int{17}, "\"7\"", "2147483648"},
        {"SkillPurchaseAmount", FIELD(SkillPurchaseAmount), int{1}, "9", int{9}, "\"7\"", "2147483648"},
        {"CompanionMilestoneCostMultiplier", FIELD(CompanionMilestoneCostMultiplier), float{6.0f}, "53.25", float{53.25f}, "\"2.5\"", "1e39"},
        {"MiniMilestoneStep", FIELD(MiniMilestoneStep), int{10}, "27", int{27}, "\"7\"", "2147483648"},
        {"HoldTapInterval", FIELD(HoldTapInterval), float{0.25f}, "55.25", float{55.25f}, "\"2.5\"", "1e39"},
        {"ChestRelicMultiplier", FIELD(ChestRelicMultiplier), float{0.02f}, "56.25", float{56.25f}, "\"2.5\"", "1e39"},
        {"BossSwipeDamageMult", FIELD(BossSwipeDamageMult), float{0.2f}, "57.25", float{57.25f}, "\"2.5\"", "1e39"},
        {"FreeLevelSkipPercent", FIELD(FreeLevelSkipPercent), float{0.1f}, "58.25", float{58.25f}, "\"2.5\"", "1e39"},
        {"FreeSkipMinimum", FIELD(FreeSkipMinimum), int{30}, "67", int{67}, "\"7\"", "2147483648"},
        {"ChunksMoneysAfterSkip", FIELD(ChunksMoneysAfterSkip), float{6.0f}, "60.25", float{60.25f}, "\"2.5\"", "1e39"},
        {"ResourceMultAfterSkip", FIELD(ResourceMultAfterSkip), float{0.1f}, "61.25", float{61.25f}, "\"2.5\"", "1e39"},
        {"SmallLevelSkipEffect", FIELD(SmallLevelSkipEffect), int{30}, "67", int{67}, "\"7\"", "2147483648"},
        {"MediumLevelSkipEffect", FIELD(MediumLevelSkipEffect), int{60}, "127", int{127}, "\"7\"", "2147483648"},
        {"LargeLevelSkipEffect", FIELD(LargeLevelSkipEffect), int{100}, "207", int{207}, "\"7\"", "2147483648"},
        {"FreeLevelSkipCost", FIELD(FreeLevelSkipCost), int{50}, "107", int{107}, "\"7\"", "2147483648"},
        {"SmallLevelSkipCost", FIELD(SmallLevelSkipCost), int{50}, "107", int{107}, "\"7\"", "2147483648"},
        {"MediumLevelSkipCost", FIELD(MediumLevelSkipCost), int{75}, "157", int{157}, "\"7\"", "2147483648"},
        {"LargeLevelSkipCost", FIELD(LargeLevelSkipCost), int{100}, "207", int{207}, "\"7\"", "2147483648"},
        {"LevelSkipAmount", FIELD(LevelSkipAmount), int{1}, "9", int{9}, "\"7\"", "2147483648"},
        {"MediumSkipUnlockLevel", FIELD(MediumSkipUnlockLevel), int{200}, "407", int{407}, "\"7\"", "2147483648"},
        {"LargeSkipUnlockLevel", FIELD(LargeSkipUnlockLevel), int{400}, "807", int{807}, "\"7\"", "2147483648"},
        {"InitialGamblingFailCost", FIELD(InitialGamblingFailCost), int{25}, "57", int{57}, "\"7\"", "2147483648"},
        {"MaximumGamblingFailCost", FIELD(MaximumGamblingFailCost), int{1000}, "2007", int{2007}, "\"7\"", "2147483648"},
        {"GamblingFailCostMultiplier", FIELD(GamblingFailCostMultiplier), float{2.0f}, "74.25", float{74.25f}, "\"2.5\"", "1e39"},
        {"GamblingRewardVariation", FIELD(GamblingRewardVariation), float{0.5f}, "75.25", float{75.25f}, "\"2.5\"", "1e39"},
        {"GamblingCooldown", FIELD(GamblingCooldown), int{43200}, "86407", int{86407}, "\"7\"", "2147483648"},
        {"SavePointsPerTournament", FIELD(SavePointsPerTournament), int{90}, "187", int{187}, "\"7\"", "2147483648"},
        {"TournamentDurationSeconds", FIELD(TournamentDurationSeconds), int{86400}, "172807", int{172807}, "\"7\"", "2147483648"},
        {"TournamentVariationSeconds", FIELD(TournamentVariationSeconds), int{300}, "607", int{607}, "\"7\"", "2147483648"},
        {"TournamentDays", FIELD(TournamentDays), Texts{"Wednesday", "Saturday"}, "{\"Alpha\":0,\"Beta\":\"x\",\"Gamma\":null}", Texts{"Alpha", "Beta", "Gamma"}, "[\"Alpha\"]", nullptr},
        {"TournamentBiggestLegitValue", FIELD(TournamentBiggestLegitValue), int{1200}, "2407", int{2407}, "\"7\"", "2147483648"},
        {"TierAdditionalBottleReq", FIELD(TierAdditionalBerryReq), int{500}, "1007", int{1007}, "\"7\"", "2147483648"},
        {"TierAdditionalBottleMult", FIELD(TierAdditionalBerryMult), int{2}, "11", int{11}, "\"7\"", "2147483648"},
        {"GearMilestoneCount", FIELD(GearMilestoneCount), int{5}, "17", int{17}, "\"7\"", "2147483648"},
        {"TutorialStepReqForBerries", FIELD(TutorialStepReqForBerries), std::string{"Tutorial.UnlockSocial"}, "\"set-85\"", std::string{"set-85"}, "5", nullptr},
        {"BerryChanceFromSwipe", FIELD(BerryChanceFromSwipe), float{0.00025f}, "86.25", float{86.25f}, "\"2.5\"", "1e39"},
        {"TutorialStepReqForKeys", FIELD(TutorialStepReqForKeys), std::string{"Tutorial.UnlockSocial"}, "\"set-87\"", std::string{"set-87"}, "5", nullptr},
        {"KeyChanceFromSwipe", FIELD(KeyChanceFromSwipe), float{0.0005f}, "88.25", float{88.25f}, "\"2.5\"", "1e39"},
        {"KeyChanceFromAd", FIELD(KeyChanceFromAd), float{0.5f}, "89.25", float{89.25f}, "\"2.5\"", "1e39"},
        {"NormalChestKeyCost", FIELD(NormalChestKeyCost), int{20}, "47", int{47}, "\"7\"", "2147483648"},
        {"NormalChestGemCost", FIELD(NormalChestGemCost), int{80}, "167", int{167}, "\"7\"", "2147483648"},
        {"SilverChestGemCost", FIELD(SilverChestGemCost), int{150}, "307", int{307}, "\"7\"", "2147483648"},
        {"GoldChestGemCost", FIELD(GoldChestGemCost), int{200}, "407", int{407}, "\"7\"", "2147483648"},
        {"NormalChestItemCount", FIELD(NormalChestItemCount), int{3}, "13", int{13}, "\"7\"", "2147483648"},
        {"SilverChestItemCount", FIELD(SilverChestItemCount), int{6}, "19", int{19}, "\"7\"", "2147483648"},
        {"GoldChestItemCount", FIELD(GoldChestItemCount), int{9}, "25", int{25}, "\"7\"", "2147483648"},
        {"ChestRewardCoinBiomeMult", FIELD(ChestRewardCoinBiomeMult), float{1000.0f}, "97.25", float{97.25f}, "\"2.5\"", "1e39"},
        {"GiftSendCooldown", FIELD(GiftSendCooldown), int{86400}, "172807", int{172807}, "\"7\"", "2147483648"},
        {"WelcomeBackBlocksPerHero", FIELD(WelcomeBackBlocksPerHero), float{1.0f}, "99.25", float{99.25f}, "\"2.5\"", "1e39"},
        {"WelcomeBackRewardMultiplier", FIELD(WelcomeBackRewardMultiplier), float{1.0f}, "100.25", float{100.25f}, "\"2.5\"", "1e39"},
        {"DrillCoinMultiplier", FIELD(DrillCoinMultiplier), float{2000.0f}, "101.25", float{101.25f}, "\"2.5\"", "1e39"},
        {"DrillCoinMinimumConfig", FIELD(DrillCoinMinimumConfig), int{20}, "47", int{47}, "\"7\"", "2147483648"},
        {"DrillResourceMultiplier", FIELD(DrillResourceMultiplier), float{10.0f}, "103.25", float{103.25f}, "\"2.5\"", "1e39"},
        {"DrillResourceMinimumConfig", FIELD(DrillResourceMinimumConfig), int{20}, "47", int{47}, "\"7\"", "2147483648"},
        {"DrillDuration", FIELD(DrillDuration), int{10800}, "21607", int{21607}, "\"7\"", "2147483648"},
        {"CriticalTapMultBase", FIELD(CriticalTapMultBase), float{50.0f}, "106.25", float{106.25f}, "\"2.5\"", "1e39"},
        {"CriticalTapChanceBase", FIELD(CriticalTapChanceBase), float{0.005f}, "107.25", float{107.25f}, "\"2.5\"", "1e39"},
        {"RelicsFromBossStartChunk", FIELD(RelicsFromBossStartChunk), int{64}, "135", int{135}, "\"7\"", "2147483648"},
        {"RelicsFromBossChunkStep", FIELD(RelicsFromBossChunkStep), int{20}, "47", int{47}, "\"7\"", "2147483648"},
        {"DisplayedLeaderboardEntries", FIELD(DisplayedLeaderboardEntries), int{12}, "31", int{31}, "\"7\"", "2147483648"},
        {"PrestigeRequirement_0", FIELD(PrestigeRequirements[0]), int{70}, "147", int{147}, "\"7\"", "2147483648"},
        {"PrestigeRequirement_1", FIELD(PrestigeRequirements[1]), int{70}, "147", int{147}, "\"7\"", "2147483648"},
        {"PrestigeRequirement_2", FIELD(PrestigeRequirements[2]), int{70}, "147", int{147}, "\"7\"", "2147483648"},
        {"PrestigeRequirement_3", FIELD(PrestigeRequirements[3]), int{70}, "147", int{147}, "\"7\"", "2147483648"},
        {"PrestigeRequirement_4", FIELD(PrestigeRequirements[4]), int{70}, "147", int{147}, "\"7\"", "2147483648"},
        {"OverflowDamageMaxJumpDistance", FIELD(OverflowDamageMaxJumpDistance), int{2}, "11", int{11}, "\"7\"", "2147483648"},
        {"OverflowDamageTickAmount", FIELD(OverflowDamageTickAmount), int{5}, "17", int{17}, "\"7\"", "2147483648"},
        {"BlocksCollectStep_Grass", FIELD(BlocksCollectStep[0]), std::int64_t{1LL}, "9007199254741111", std::int64_t{9007199254741111LL}, "\"7\"", "1e19"},
        {"BlocksCollectStep_Dirt", FIELD(BlocksCollectStep[1]), std::int64_t{1LL}, "9007199254741112", std::int64_t{9007199254741112LL}, "\"7\"", "1e19"},
        {"BlocksCollectStep_Wood", FIELD(BlocksCollectStep[2]), std::int64_t{1LL}, "9007199254741113", std::int64_t{9007199254741113LL}, "\"7\"", "1e19"},
        {"BlocksCollectStep_Stone", FIELD(BlocksCollectStep[3]), std::int64_t{1LL}, "9007199254741114", std::int64_t{9007199254741114LL}, "\"7\"", "1e19"},
        {"BlocksCollectStep_Metal", FIELD(BlocksCollectStep[4]), std::int64_t{1LL}, "9007199254741115", std::int64_t{9007199254741115LL}, "\"7\"", "1e19"},
        {"BlocksCollectStep_Gold", FIELD(BlocksCollectStep[5]), std::int64_t{1LL}, "9007199254741116", std::int64_t{9007199254741116LL}, "\"7\"", "1e19"},
        {"BlocksCollectStep_Relics", FIELD(BlocksCollectStep[6]), std::int64_t{1LL}, "9007199254741117", std::int64_t{9007199254741117LL}, "\"7\"", "1e19"},
        {"BlocksToGems_Grass", FIELD(BlocksToGems[0]), float{0.01f}, "125.25", float{125.25f}, "\"2.5\"", "1e39"},
        {"BlocksToGems_Dirt", FIELD(BlocksToGems[1]), float{0.02f}, "126.25", float{126.25f}, "\"2.5\"", "1e39"},
        {"BlocksToGems_Wood", FIELD(BlocksToGems[2]), float{0.04f}, "127.25", float{127.25f}, "\"2.5\"", "1e39"},
        {"BlocksToGems_Stone", FIELD(BlocksToGems[3]), float{0.05f}, "128.25", float{128.25f}, "\"2.5\"", "1e39"},
        {"BlocksToGems_Metal", FIELD(BlocksToGems[4]), float{0.0666667f}, "129.25", float{129.25f}, "\"2.5\"", "1e39"},
        {"BlocksToGems_Gold", FIELD(BlocksToGems[5]), float{0.2f}, "130.25", float{130.25f}, "\"2.5\"", "1e39"},
        {"GemBlockReward", FIELD(GemBlockReward), int{1}, "9", int{9}, "\"7\"", "2147483648"},
        {"Segments", FIELD(Segments), Texts{}, "{\"Alpha\":0,\"Beta\":\"x\",\"Gamma\":null}", Texts{"Alpha", "Beta", "Gamma"}, "[\"Alpha\"]", nullptr},
        {"ZeVerezSpawnAfterMin", FIELD(ZeVerezSpawnAfterMin), int{10}, "27", int{27}, "\"7\"", "2147483648"},
        {"ZeVerezSpawnAfterMax", FIELD(ZeVerezSpawnAfterMax), int{15}, "37", int{37}, "\"7\"", "2147483648"},
        {"ZeVerezRewardMult", FIELD(ZeVerezRewardMult), float{2.0f}, "135.25", float{135.25f}, "\"2.5\"", "1e39"},
        {"ZeVerezHpMult", FIELD(ZeVerezHpMult), float{2.0f}, "136.25", float{136.25f}, "\"2.5\"", "1e39"},
        {"IntroSequenceOn", FIELD(IntroSequenceOn), true, "false", false, "1", nullptr},
        {"MapJellyOn", FIELD(MapJellyOn), true, "false", false, "1", nullptr},
        {"XPromotedApps", FIELD(XPromotedApps), Texts{"AA", "BB", "CC", "FB"}, "{\"Alpha\":0,\"Beta\":\"x\",\"Gamma\":null}", Texts{"Alpha", "Beta", "Gamma"}, "[\"Alpha\"]", nullptr},
        {"XPromoDuration", FIELD(XPromoDuration), int{60}, "127", int{127}, "\"7\"", "2147483648"},
        // clang-format on
    };
    // Returned by reference, so that each caller sees the same row objects. ExpectOthersBuiltIn
    // depends on this when it compares addresses.
    return rows;
}

// Uses EXPECT rather than ASSERT because the ASSERT macros can only be used in functions that
// return void. A parse error is therefore recorded with its text, but the test runs on with
// whatever value the result holds.
io::Json ParseOrDie(const std::string& text) {
    io::JsonParseResult parsed = io::ParseJson(text);
    EXPECT_TRUE(parsed.ok) << parsed.error << " in " << text;
    return parsed.value;
}

// Makes an object with one member, so any other field that changes was changed wrongly. For the
// DataVersion row, the good text "13" gives {"DataVersion":13}, while the mistyped text keeps its
// quotes and gives {"DataVersion":"7"}.
io::Json Single(const Row& row, const char* valueText) {
    return ParseOrDie(std::string("{\"") + row.key + "\":" + valueText + "}");
}

// Moves the record away from its built-in values in each field of the table. Tests load this first
// so that a built-in value seen after a second read must come from that read, not from
// construction.
io::Json AllGood() {
    std::string text = "{";
    for (const Row& row : Rows()) {
        // The text starts as a lone brace, so a length above 1 means that a member has already
        // been written. This puts a comma before each member but the first, and none at the end,
        // which JSON would not allow.
        if (text.size() > 1) text += ",";
        text += std::string("\"") + row.key + "\":" + row.good;
    }
    return ParseOrDie(text + "}");
}

// Reads the whole file byte for byte, with no newline translation. A file that can't be opened
// gives an empty string and no error here, so the failure first shows where the text is parsed.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// GoogleTest constructs a new fixture object for each test, so m_product is set up before the test
// body creates its first record. The product-dependent values in the table, such as the store and
// page links, are those of this test product.
class GameSettingsTests : public ::testing::Test {
protected:
    // Every field except the one of `except` holds its built-in value.
    static void ExpectOthersBuiltIn(const GameSettings& settings, const Row* except) {
        // With a null `except` no row is skipped, which makes this a check of the whole table.
        // FacebookOGObjectId has no row, so tests that care about it compare it themselves.
        for (const Row& other : Rows()) {
            // Compares addresses, not keys, so the caller must pass a row taken by reference from
            // Rows(). A copy of a row would match nothing, and the field under test would then be
            // checked as well.
            if (&other == except) continue;
            EXPECT_EQ(other.get(settings), other.builtIn) << other.key << " changed";
        }
    }

    // The product whose links the record takes as its built-in values.
    testing::ScopedProduct m_product;
};

// Guards the tests that loop over the table: a key added to the record without a row, a row
// without a key, a repeated key or a changed order makes the two vectors unequal. The shipped
// file's key order is compared with the same list further down.
TEST_F(GameSettingsTests, TheTableCoversEveryKeyTheRecordReadsInItsOrder) {
    std::vector<std::string> tableKeys;
    for (const Row& row : Rows()) tableKeys.emplace_back(row.key);
    EXPECT_EQ(GameSettings::Keys(), tableKeys);
}

TEST_F(GameSettingsTests, ANewRecordHoldsEveryBuiltInValue) {
    const GameSettings settings;
    ExpectOthersBuiltIn(settings, nullptr);
    // This field is not filled from any key, so the table can't cover it and its value is checked
    // by hand.
    EXPECT_EQ(settings.FacebookOGObjectId, "og-object");
}

// Reads one key at a time because several rows share sample values. The five PrestigeRequirement
// keys all go from 70 to 147, so two swapped indexes would go unnoticed if they were loaded
// together; alone, a swap leaves the row's own field at 70 and changes a neighbour.
TEST_F(GameSettingsTests, EachKeyWithAGoodValueSetsItsOwnFieldAndNoOther) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.key);
        GameSettings settings;
        io::LogCapture log;
        GameSettings::JSONToSettings(Single(row, row.good), settings);
        EXPECT_EQ(row.get(settings), row.goodValue);
        ExpectOthersBuiltIn(settings, &row);
        // Looks at records of any level, not only errors, so a good value must be read without
        // even a warning.
        EXPECT_TRUE(log.Records().empty());
    }
}

// Shows that a bad value resets its field rather than leaving it alone. BossDurationSeconds goes
// from 30 to 67 with the good text, then "\"7\"" must bring it back to 30. The other fields return
// to their built-in values as well, since the second text lacks their keys.
TEST_F(GameSettingsTests, AMistypedValueLogsAnErrorAndGivesTheBuiltInValue) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.key);
        GameSettings settings;
        GameSettings::JSONToSettings(AllGood(), settings);
        // Makes sure the field really left its built-in value; without this the reset check below
        // could pass although nothing was read. A failed ASSERT ends the whole test, so the
        // remaining rows are not tried.
        ASSERT_EQ(row.get(settings), row.goodValue);
        // Opened after the good text is loaded, so the single expected error can only belong to
        // the mistyped read.
        io::LogCapture log;
        GameSettings::JSONToSettings(Single(row, row.mistyped), settings);
        EXPECT_EQ(row.get(settings), row.builtIn);
        ExpectOthersBuiltIn(settings, &row);
        const auto errors = log.Messages(io::LogLevel::Error);
        // Must be an ASSERT, because errors[0] is used next and doesn't exist in an empty list.
        // Exactly one error also means that the absent keys are not reported. For the bool rows
        // this check matters most: a 1 read as true would equal their built-in value.
        ASSERT_EQ(errors.size(), 1u);
        // The quotes around the key make the match exact. Without them, a message about
        // BlockHpSoftest would also satisfy the row for BlockHpSoft.
        EXPECT_NE(errors[0].find(std::string("'") + row.key + "'"), std::string::npos) << errors[0];
    }
}

// The fallback must be the built-in value, not a wrapped, clamped or earlier one. DataVersion is
// first set to 13, then given 2147483648, and must end at 3: neither 13, nor 2147483647, nor the
// -2147483648 that a 32-bit wrap would give.
TEST_F(GameSettingsTests, ANumberThatDoesNotFitItsFieldFallsBackLikeAMistypedValue) {
    for (const Row& row : Rows()) {
        if (row.outOfRange == nullptr) continue;
        SCOPED_TRACE(row.key);
        GameSettings settings;
        GameSettings::JSONToSettings(Single(row, row.good), settings);
        io::LogCapture log;
        GameSettings::JSONToSettings(Single(row, row.outOfRange), settings);
        EXPECT_EQ(row.get(settings), row.builtIn);
        const auto errors = log.Messages(io::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Asks only that the key appears somewhere in the message, so the wording for a range
        // error is not fixed here.
        EXPECT_NE(errors[0].find(row.key), std::string::npos) << errors[0];
    }
}

TEST_F(GameSettingsTests, AFloatSettingTakesEveryFiniteFloatAndRefusesOnlyNumbersPastTheRange) {
    // A plain float key and one of a per-kind array take the same reader.
    struct FloatKey {
        // Written into the JSON text, and also used as the trace label when a check fails.
        const char* key;
        // A pointer to member can name a whole field but not one element of an array, so it stays
        // null for the array key and must not be dereferenced there.
        float GameSettings::*field;
        int index;  // -1: a plain field
    };
    // Tests the index before it touches the member pointer, which is null when the index is 0 or
    // more. In s.*k.field the dot binds tighter than .*, so it means s.*(k.field).
    const auto valueOf = [](const GameSettings& s, const FloatKey& k) {
        return k.index < 0 ? s.*k.field : s.GoldBoosterMultipliers[k.index];
    };
    // Supplies the fallback values for the comparison below, so that the test doesn't repeat the
    // table's 0.07 and 1000.
    const GameSettings builtIn;
    for (const FloatKey& key :
         {FloatKey{"TapBoostDynamiteChance", &GameSettings::TapBoostDynamiteChance, -1},
          FloatKey{"GoldBoosterMultipliers_CoinPack02", nullptr, 1}}) {
        SCOPED_TRACE(key.key);
        // Each edge value starts from a fresh record and a fresh capture, so neither an earlier
        // value nor an earlier message can hide a failure. The value goes through written JSON
        // text and back, which puts the number's text form under test too.
        for (const auto& edge : testing::FiniteFloatEdges()) {
            GameSettings settings;
            io::LogCapture log;
            GameSettings::JSONToSettings(
                testing::WrittenAndRead(key.key, io::Json::Float(edge.value)), settings);
            EXPECT_TRUE(testing::SameFloat(valueOf(settings, key), edge.value))
                << edge.name << ": read " << valueOf(settings, key);
            EXPECT_TRUE(log.Records().empty()) << edge.name;
        }
        // These numbers are doubles, and narrowing to float may change them, so each case carries
        // the float it should become instead of being compared with itself.
        for (const auto& inside : testing::DoublesInsideFloatRange()) {
            GameSettings settings;
            GameSettings::JSONToSettings(
                testing::WrittenAndRead(key.key, io::Json::Number(inside.number)), settings);
            EXPECT_TRUE(testing::SameFloat(valueOf(settings, key), inside.expected)) << inside.name;
        }
        // The other side of the limit: such a number must leave the built-in value in place and
        // log exactly one error, the same outcome as for a value of the wrong kind.
        for (const auto& past : testing::DoublesPastFloatRange()) {
            GameSettings settings;
            io::LogCapture log;
            GameSettings::JSONToSettings(
                testing::WrittenAndRead(key.key, io::Json::Number(past.number)), settings);
            EXPECT_EQ(valueOf(settings, key), valueOf(builtIn, key)) << past.name;
            EXPECT_EQ(log.Messages(io::LogLevel::Error).size(), 1u) << past.name;
        }
    }
}

// A read replaces the whole record and does not merge into it. An absent key gives the same value
// as a mistyped one, but silently, since leaving a key out is allowed.
TEST_F(GameSettingsTests, ATextWithoutAKeyResetsThatFieldToItsBuiltInValue) {
    GameSettings settings;
    GameSettings::JSONToSettings(AllGood(), settings);
    // Confirms that each field was moved off its built-in value before the empty object is read;
    // otherwise the reset would prove nothing.
    for (const Row& row : Rows()) EXPECT_EQ(row.get(settings), row.goodValue) << row.key;
    io::LogCapture log;
    GameSettings::JSONToSettings(ParseOrDie("{}"), settings);
    ExpectOthersBuiltIn(settings, nullptr);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(GameSettingsTests, UnknownKeysAndFieldNamesThatAreNotKeysAreIgnored) {
    GameSettings settings;
    io::LogCapture log;
    // The names are near misses. Two are fields whose keys are spelled with "Bottle", one is a
    // field without a key, and one is an array that is only read through its _CoinPack keys.
    // PrestigeRequirement_5 is one past the last index, 4, and BlocksToGems has no Relics entry
    // although BlocksCollectStep does.
    GameSettings::JSONToSettings(
        ParseOrDie(R"({"TierAdditionalBerryReq": 9, "TierAdditionalBerryMult": 9,
                       "FacebookOGObjectId": "other", "GoldBoosterPrices": [1, 2, 3],
                       "PrestigeRequirement_5": 1, "BlocksToGems_Relics": 1, "NoSuchKey": 1})"),
        settings);
    ExpectOthersBuiltIn(settings, nullptr);
    EXPECT_EQ(settings.FacebookOGObjectId, "og-object");
    EXPECT_TRUE(log.Records().empty());
}

// A root of the wrong kind acts like an object without keys: the values of the first load are
// dropped, not kept. No log capture is opened, so this test leaves open whether the read reports
// anything.
TEST_F(GameSettingsTests, ARootThatIsNotAnObjectGivesEveryBuiltInValue) {
    GameSettings settings;
    GameSettings::JSONToSettings(AllGood(), settings);
    GameSettings::JSONToSettings(ParseOrDie("[1, 2]"), settings);
    ExpectOthersBuiltIn(settings, nullptr);
}

// Mixes an array element, a mistyped number, a list and a plain number in one text, to show that
// one bad member doesn't stop the others from being read.
TEST_F(GameSettingsTests, TheFamiliesOfTheRulesReadTheirOwnMembers) {
    GameSettings settings;
    io::LogCapture log;
    GameSettings::JSONToSettings(
        ParseOrDie(R"({"GoldBoosterPrices_CoinPack02": 200, "BossDurationSeconds": "45",
                       "TournamentDays": {"Monday": 0, "Friday": 0}, "DataVersion": 2})"),
        settings);
    // Only the second element is in the text, so 150 becomes 200 while 100 and 400 remain
    // built-in. The extra parentheses are needed because the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(settings.GoldBoosterPrices, (std::array<int, 3>{100, 200, 400}));
    EXPECT_EQ(settings.BossDurationSeconds, 30);
    // The names from the text replace the built-in Wednesday and Saturday; they are not added to
    // them.
    EXPECT_EQ(settings.TournamentDays, (Texts{"Monday", "Friday"}));
    EXPECT_EQ(settings.DataVersion, 2);
    // Compares the complete list with its exact wording, so a changed message or a second error
    // fails here. The string "45" is not converted, which is why the duration above stays at 30.
    EXPECT_EQ(
        log.Messages(io::LogLevel::Error),
        std::vector<std::string>{"Tried to get field 'BossDurationSeconds' as NUMBER, but it is "
                                 "incompatible (STRING). Returning default value."});
}

// These values are reached through member functions instead of keyed fields, so the table can't
// cover them. The title id is also part of the service address, so the two expectations must
// change together if the test product's id does.
TEST_F(GameSettingsTests, ProductValuesComeFromTheProductSettings) {
    const GameSettings settings;
    EXPECT_EQ(settings.PlayFabTitleId(), "T3S");
    EXPECT_EQ(settings.PlayFabUrl(), "https://T3S.backend.test.invalid/Client/");
    EXPECT_EQ(settings.MinimumSupportedVersion(), settings.MinimumSupportedVersionAndroid);
}

TEST_F(GameSettingsTests, WithoutAProductStoreLinkTheStorePageIsBuiltFromThePackageId) {
    io::LogCapture log;  // the product lacks its keys and ids
    // Must run before the record is constructed, because the record takes its product-dependent
    // values from the instance current at that time. This product gives a package id and a page
    // but no store link, which leads to the store address built from the id.
    ProductSettings::SetInstance(ProductSettings::FromText(
        R"({"PackageId": "test.other.app", "Settings": {"FacebookPage": "x"}})"));
    const GameSettings settings;
    EXPECT_EQ(settings.AndroidUpdateUrl, "market://details?id=test.other.app");
    EXPECT_EQ(settings.FacebookPage, "x");
    // The four app names in the table therefore come from the test product and are not fixed in
    // the record; a product that names none gives an empty list.
    EXPECT_TRUE(settings.XPromotedApps.empty());
}

// The shipped settings text carries every key, and each of its values is the built-in one.
// The keys the shipped content tunes away from the built-in values, with the values it ships.
const std::map<std::string, Value>& TunedByTheContent() {
    // Each entry must hold the same alternative as its field, here int, and must differ from the
    // built-in value, since the shipped-text test checks both. The built-in values of these two
    // are 64 and 20. Once the content returns to a built-in value, its entry has to be removed.
    static const std::map<std::string, Value> tuned = {
        {"RelicsFromBossStartChunk", int{10}},
        {"RelicsFromBossChunkStep", int{10}},
    };
    return tuned;
}

TEST_F(GameSettingsTests, TheShippedSettingsTextHoldsEveryKeyAtItsBuiltInValueButTheTunedOnes) {
    // Swaps the test product for the shipped one, so that links and other product values in the
    // shipped settings are compared with the product they belong to. This is also why the loop
    // below compares with a new record rather than with the table's builtIn column.
    ProductSettings::SetInstance(ProductSettings::FromText(
        ReadFile(std::string(DELVE_SOURCE_DIR) + "/content/product.json")));
    // Stops here if the product can't be used, because the built-in values compared below depend
    // on it.
    ASSERT_TRUE(ProductSettings::Instance().Valid());
    const io::Json shipped =
        ParseOrDie(ReadFile(std::string(DELVE_SOURCE_DIR) + "/content/config/Settings.json"));
    std::vector<std::string> keys;
    // Collects the member names in the order that Members() gives them, so the comparison covers
    // the order of the shipped keys as well as their presence.
    for (const auto& member : shipped.Members()) keys.push_back(member.key);
    EXPECT_EQ(keys, GameSettings::Keys());

    // Constructed after the product swap on purpose; a record made earlier would hold the test
    // product's links.
    const GameSettings builtIn;
    GameSettings loaded;
    // Starts from the table's good values so that a match must come from the shipped read.
    // BossDurationSeconds, for example, goes to 67 here and has to be back at 30 afterwards.
    GameSettings::JSONToSettings(AllGood(), loaded);
    // Opened only now, so the check for an empty log covers the shipped text and not the load
    // before it.
    io::LogCapture log;
    GameSettings::JSONToSettings(shipped, loaded);
    EXPECT_TRUE(log.Records().empty());
    for (const Row& row : Rows()) {
        const auto tuned = TunedByTheContent().find(row.key);
        // A key without an entry in the tuned map must ship at its built-in value, so an unlisted
        // change to the content fails here and has to be either undone or added to the map.
        if (tuned == TunedByTheContent().end()) {
            EXPECT_EQ(row.get(loaded), row.get(builtIn)) << row.key;
        } else {
            EXPECT_EQ(row.get(loaded), tuned->second) << row.key;
            // Keeps the map from going stale: an entry whose shipped and built-in values have
            // become equal, from either side, fails even though the shipped value still matches
            // the entry.
            EXPECT_NE(row.get(loaded), row.get(builtIn)) << row.key << " is no longer tuned";
        }
    }
}

}  // namespace
}  // namespace delve

#pragma once
// The game's one record of tuning values and product links. Every field holds a built-in default
// from construction; the "Settings" configuration text is applied over it once per start-up pass
// with JSONToSettings, key by key. Rules read the fields through GameSettings::Instance() at the
// moment they need a value.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace delve {
namespace io {
class Json;
}

class GameSettings {
public:
    // Constants of the build; no settings key changes them.
    static constexpr int DATA_VERSION = 3;
    static constexpr int SAVE_FILE_VERSION = 4;
    static constexpr bool MANAGE_ANDROID_PERSISTENT_DATA_PATH = false;
    static constexpr std::string_view MY_XPROMO_ID = "QM";
    static constexpr std::string_view TournamentDummy = "5A0C3F17E2B49D86";

    // Lengths of the per-kind families (coin packs, skills, prestige steps, materials).
    static constexpr std::size_t kCoinPackCount = 3;
    static constexpr std::size_t kSkillCount = 5;
    static constexpr std::size_t kPrestigeRequirementCount = 5;
    static constexpr std::size_t kCollectStepCount = 7;   // Grass to Relics
    static constexpr std::size_t kBlocksToGemsCount = 6;  // Grass to Gold

    // The process's record. Holds the built-in defaults until the first JSONToSettings.
    // (A plain function-local static for now; it becomes a persistent service later.)
    static GameSettings& Instance();

    // Built-in defaults. Links and ids that belong to the product come from ProductSettings.
    GameSettings();

    // Applies a "Settings" JSON object to `settings`: a key present with a value of the right kind
    // sets its field; a missing, mistyped or out-of-range key gives the field its built-in default.
    // Unknown keys are ignored. Never fails as a whole.
    static void JSONToSettings(const io::Json& json, GameSettings& settings);

    // Every key JSONToSettings reads, in its reading order (per-kind families expanded).
    [[nodiscard]] static std::vector<std::string> Keys();

    friend bool operator==(const GameSettings&, const GameSettings&) = default;

    // Read-only product values.
    [[nodiscard]] std::string PlayFabTitleId() const;
    [[nodiscard]] std::string PlayFabUrl() const;
    [[nodiscard]] const std::string& MinimumSupportedVersion() const {
        return MinimumSupportedVersionAndroid;
    }

    // Product, versions and links.
    bool AnalyticsEnabled = true;
    int DataVersion = DATA_VERSION;
    std::string MinimumSupportedVersionIos = "0.1";
    std::string MinimumSupportedVersionAndroid = "0.1";
    int MinimumAcceptedVersion = 1;
    std::string IosUpdateUrl;
    std::string AndroidUpdateUrl;
    std::string FacebookPage;
    std::string FacebookAppId;
    std::string FacebookOGObjectId;  // no settings key: the product's gift object id
    std::string FacebookPageId;
    std::string FAQPage;
    std::string PrivacyPolicyPage;
    std::string TermsOfServicePage;

    // Blocks, bosses, boosters and the golden hammer.
    float BlockHpSoftest = 1.0f;
    float BlockHpSoft = 3.0f;
    float BlockHpMedium = 5.0f;
    float BlockHpHard = 7.0f;
    float BlockHpHardest = 15.0f;
    float BlockRewardSoftest = 1.0f;
    float BlockRewardSoft = 1.0f;
    float BlockRewardMedium = 2.0f;
    float BlockRewardHard = 2.0f;
    float BlockRewardHardest = 50.0f;
    int BossDurationSeconds = 30;
    int MaxDamageBoosterPurchaseAmount = 300;
    int MaxBoosterPurchaseAmount = 20;
    int GoldenHammerInitialDuration = 300;
    int GoldenHammerMultiplier = 2;

    // Coin packs, indexed by the coin pack (CoinPack01, CoinPack02, CoinPack03).
    std::array<float, kCoinPackCount> GoldBoosterMultipliers{500.0f, 1000.0f, 5000.0f};
    std::array<int, kCoinPackCount> GoldBoosterPrices{100, 150, 400};
    std::array<int, kCoinPackCount> GoldBoosterMinRewards{15000, 35000, 150000};

    // Bundle offer timing.
    int BundleActiveTime = 43200;
    int BundleDeactiveTime = 86400;
    int BundleTransitionTime = 21600;

    // Skills; SkillPurchaseCost is indexed by the skill.
    float TntDamageMultiplier = 21000.0f;
    float AutoMinePerSecond = 15.0f;
    float AutoMineMultiplier = 20.0f;
    float GoldFingerMultiplier = 2.0f;
    float TapBoostDynamiteChance = 0.07f;
    float TapBoostDynamiteDamageMultiplier = 100.0f;
    float TeamBoostMultiplier = 5.0f;
    std::array<int, kSkillCount> SkillPurchaseCost{10, 15, 20, 25, 5};
    int SkillPurchaseAmount = 1;

    // Heroes, input, bosses and chest relics.
    float CompanionMilestoneCostMultiplier = 6.0f;
    int MiniMilestoneStep = 10;
    float HoldTapInterval = 0.25f;
    float ChestRelicMultiplier = 0.02f;
    float BossSwipeDamageMult = 0.2f;

    // Level skips.
    float FreeLevelSkipPercent = 0.1f;
    int FreeSkipMinimum = 30;
    float ChunksMoneysAfterSkip = 6.0f;
    float ResourceMultAfterSkip = 0.1f;
    int SmallLevelSkipEffect = 30;
    int MediumLevelSkipEffect = 60;
    int LargeLevelSkipEffect = 100;
    int FreeLevelSkipCost = 50;
    int SmallLevelSkipCost = 50;
    int MediumLevelSkipCost = 75;
    int LargeLevelSkipCost = 100;
    int LevelSkipAmount = 1;
    int MediumSkipUnlockLevel = 200;
    int LargeSkipUnlockLevel = 400;

    // Gamble.
    int InitialGamblingFailCost = 25;
    int MaximumGamblingFailCost = 1000;
    float GamblingFailCostMultiplier = 2.0f;
    float GamblingRewardVariation = 0.5f;
    int GamblingCooldown = 43200;

    // Tournaments.
    int SavePointsPerTournament = 90;
    int TournamentDurationSeconds = 86400;
    int TournamentVariationSeconds = 300;
    std::vector<std::string> TournamentDays{"Wednesday", "Saturday"};
    int TournamentBiggestLegitValue = 1200;

    // Tiers, gear milestones and drops. The two tier fields are read from the keys
    // "TierAdditionalBottleReq" and "TierAdditionalBottleMult".
    int TierAdditionalBerryReq = 500;
    int TierAdditionalBerryMult = 2;
    int GearMilestoneCount = 5;
    std::string TutorialStepReqForBerries = "Tutorial.UnlockSocial";
    float BerryChanceFromSwipe = 0.00025f;
    std::string TutorialStepReqForKeys = "Tutorial.UnlockSocial";
    float KeyChanceFromSwipe = 0.0005f;
    float KeyChanceFromAd = 0.5f;

    // Chests.
    int NormalChestKeyCost = 20;
    int NormalChestGemCost = 80;
    int SilverChestGemCost = 150;
    int GoldChestGemCost = 200;
    int NormalChestItemCount = 3;
    int SilverChestItemCount = 6;
    int GoldChestItemCount = 9;
    float ChestRewardCoinBiomeMult = 1000.0f;

    // Social, offline earnings and the drill.
    int GiftSendCooldown = 86400;
    float WelcomeBackBlocksPerHero = 1.0f;
    float WelcomeBackRewardMultiplier = 1.0f;
    float DrillCoinMultiplier = 2000.0f;
    int DrillCoinMinimumConfig = 20;
    float DrillResourceMultiplier = 10.0f;
    int DrillResourceMinimumConfig = 20;
    int DrillDuration = 10800;

    // Damage, relics, prestige and blocks. PrestigeRequirements is indexed by the gear count (the
    // last entry for larger counts); BlocksCollectStep and BlocksToGems by the block type.
    float CriticalTapMultBase = 50.0f;
    float CriticalTapChanceBase = 0.005f;
    int RelicsFromBossStartChunk = 64;
    int RelicsFromBossChunkStep = 20;
    int DisplayedLeaderboardEntries = 12;
    std::array<int, kPrestigeRequirementCount> PrestigeRequirements{70, 70, 70, 70, 70};
    int OverflowDamageMaxJumpDistance = 2;
    int OverflowDamageTickAmount = 5;
    std::array<std::int64_t, kCollectStepCount> BlocksCollectStep{1, 1, 1, 1, 1, 1, 1};
    std::array<float, kBlocksToGemsCount> BlocksToGems{0.01f, 0.02f,      0.04f,
                                                       0.05f, 0.0666667f, 0.2f};
    int GemBlockReward = 1;

    // Analytics, the villain, the map and cross-promotion.
    std::vector<std::string> Segments;
    int ZeVerezSpawnAfterMin = 10;
    int ZeVerezSpawnAfterMax = 15;
    float ZeVerezRewardMult = 2.0f;
    float ZeVerezHpMult = 2.0f;
    bool IntroSequenceOn = true;
    bool MapJellyOn = true;
    std::vector<std::string> XPromotedApps;
    int XPromoDuration = 60;
};

}  // namespace delve

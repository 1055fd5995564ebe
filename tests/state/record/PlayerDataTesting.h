#pragma once
// Helpers of the player record tests: a record filled with random values in every field, and a
// field-by-field comparison of two records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "state/record/PlayerData.h"
#include "state/record/RecordEnvironment.h"

namespace delve::testing {

// Installs a fixed server time and app version while it lives.
class FixedEnvironment {
public:
    explicit FixedEnvironment(std::int64_t now = 638'000'000'000'000'000,
                              std::string version = "2.3.4")
        : m_now(now) {
        m_previousNow = RecordEnvironment::SetNowTicks([this] { return m_now; });
        m_previousVersion = RecordEnvironment::SetAppVersion([version] { return version; });
    }
    ~FixedEnvironment() {
        RecordEnvironment::SetNowTicks(std::move(m_previousNow));
        RecordEnvironment::SetAppVersion(std::move(m_previousVersion));
    }
    FixedEnvironment(const FixedEnvironment&) = delete;
    FixedEnvironment& operator=(const FixedEnvironment&) = delete;

    [[nodiscard]] std::int64_t Now() const { return m_now; }
    void SetNow(std::int64_t now) { m_now = now; }

private:
    std::int64_t m_now;
    RecordEnvironment::NowSource m_previousNow;
    RecordEnvironment::VersionSource m_previousVersion;
};

class RandomRecord {
public:
    explicit RandomRecord(std::uint64_t seed) : m_random(seed) {}

    std::int32_t Int() {
        // Mostly small values, sometimes the ends of the range.
        switch (Below(6)) {
            case 0:
                return std::numeric_limits<std::int32_t>::min();
            case 1:
                return std::numeric_limits<std::int32_t>::max();
            default:
                return static_cast<std::int32_t>(m_random());
        }
    }
    std::int64_t Long() {
        switch (Below(6)) {
            case 0:
                return std::numeric_limits<std::int64_t>::min();
            case 1:
                return std::numeric_limits<std::int64_t>::max();
            default:
                return static_cast<std::int64_t>(m_random());
        }
    }
    bool Flag() { return Below(2) == 1; }
    float Float() {
        std::uniform_real_distribution<float> spread(-1.0e6f, 1.0e6f);
        return Below(5) == 0
                   ? std::numeric_limits<float>::denorm_min() * static_cast<float>(Below(100) + 1)
                   : spread(m_random);
    }
    std::int16_t Short() { return static_cast<std::int16_t>(m_random()); }
    BigDouble Big() {
        switch (Below(8)) {
            case 0:
                return BigDouble::ZERO;
            case 1:
                return BigDouble::PositiveInfinity;
            default: {
                std::uniform_real_distribution<double> numerator(1.0, 10.0);
                std::uniform_int_distribution<std::int64_t> exponent(-400, 400);
                const double sign = Flag() ? -1.0 : 1.0;
                return BigDouble::create(sign * numerator(m_random), exponent(m_random));
            }
        }
    }
    // Texts that need escaping: quotes, backslashes, control characters, slashes and
    // characters beyond ASCII.
    std::string Text() {
        static const std::vector<std::string> pieces = {
            "a",  "Z",  "0",  " ",    "\"",       "\\",           "/",
            "\n", "\t", "\r", "\x01", "\x1f",     "\x7f",         "{",
            "}",  "[",  ":",  ",",    "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
            "'",  "<",  ">",  "&",    "null"};
        std::string text;
        const auto length = Below(12);
        for (std::uint64_t i = 0; i < length; ++i) text += pieces[Below(pieces.size())];
        return text;
    }
    std::uint64_t Below(std::uint64_t bound) { return m_random() % bound; }

    // Every field of the record random; timed ad history entries within the last day of `now`,
    // plus (when `withStale`) some older ones that a save drops.
    void Fill(PlayerData& data, std::int64_t now, bool withStale) {
        data.PlayerId = "id-" + Text();
        data.AppVersion = Text();
        data.SaveFileVersion = Long();
        data.AcceptedVersion = Int();
        switch (Below(3)) {
            case 0:
                data.Language.reset();
                break;
            case 1:
                data.Language = "";
                break;
            default:
                data.Language = "x" + Text();
                break;
        }
        data.LastSaved = Long();
        data.LastSavedToCloud.SetValue(Long());
        data.LastSavedBy = Text();
        data.LastSessionStart.SetValue(Long());
        data.InstallTime = Long();
        data.SumOfPreviousSessionTimes.SetValue(Long());
        data.DaysRetained.SetValue(Int());
        data.AdsWatched = rx::ReactiveCollection<AdHistory>();
        for (auto n = Below(6); n > 0; --n) {
            const auto age = static_cast<std::int64_t>(Below(AdHistory::kWindowTicks + 1));
            const auto placement = static_cast<AdPlacement>(Below(11));
            if (withStale && Below(3) == 0) {
                data.AdsWatched.Add(AdHistory(now - AdHistory::kWindowTicks - 1 - age, placement));
            }
            data.AdsWatched.Add(AdHistory(now - age, placement));
        }
        data.SessionNumber.SetValue(Int());
        data.AdsInSession = Int();
        data.AdsInLifetime = Int();
        data.ReviewState.SetValue(static_cast<BaseData::ReviewStates>(Below(3)));
        data.LastVersionReviewed = Text();
        data.HasReviewed.SetValue(Flag());
        data.MinutesInGame = Long();
        data.NotificationDecision.SetValue(Flag());
        data.FBId.SetValue(Text());
        data.PFId.SetValue(Text());
        data.StringCacheCrc32 = Long();
        data.PurchasedIAPBundleIDs = TextCollection();
        data.GPGSPermission = Flag();
        data.GPGSPermissionAsked = Flag();
        data.AndroidAchievementPermission = Flag();
        data.AndroidAchievementAskedVersion = Text();
        data.LastSeenGameVersion = Text();

        data.Coins.SetValue(Big());
        data.WelcomebackCoins.SetValue(Big());
        data.LifetimeCoins.SetValue(Big());
        for (auto* cell : {&data.LifetimePrestiges,
                           &data.RetryLevelNumber,
                           &data.Gems,
                           &data.LifetimeGems,
                           &data.Keys,
                           &data.LifetimeKeys,
                           &data.Medals,
                           &data.LifetimeMedals,
                           &data.Trophies,
                           &data.LifetimeGamblings,
                           &data.HammerTimeBonusDuration,
                           &data.CurrentBundleEnum,
                           &data.CurrentBundleGearIndex,
                           &data.LifetimeBundles,
                           &data.LifetimeCreatures,
                           &data.LifetimeGears,
                           &data.LifetimeGearLevels,
                           &data.NormalChests,
                           &data.SilverChests,
                           &data.GoldChests,
                           &data.LifetimeAllOpenedChests,
                           &data.TutorialStep,
                           &data.ARTutorialStep,
                           &data.MainChunk,
                           &data.BonusChunk,
                           &data.LifetimeChunk,
                           &data.DrillLevel,
                           &data.ZeVerezLevel,
                           &data.ZeVerezSpawningLevel,
                           &data.TournamentIdCurrent}) {
            cell->SetValue(Int());
        }
        for (auto* cell :
             {&data.HammerTimeElapsedTime, &data.BundleTimeStamp, &data.LifetimeBlocksTaps,
              &data.LifetimeRelics, &data.LifetimeBerries, &data.GamblingTimeStamp,
              &data.WelcomebackTimeStamp, &data.DrillTimeStamp, &data.TournamentTimeStamp,
              &data.TournamentLastPointOnline}) {
            cell->SetValue(Long());
        }
        for (auto* cell : {&data.BiomeStarted, &data.BossFailedLastTime, &data.AREditorChosen,
                           &data.AndroidEarlyAccess}) {
            cell->SetValue(Flag());
        }
        data.BoostersBought =
            Cells<std::int32_t>(PlayerData::kBoosterCount, [this] { return Int(); });
        data.BoostersEffect = Cells<float>(PlayerData::kBoosterCount, [this] { return Float(); });
        data.LifetimeBlocksDestroyed =
            Cells<std::int64_t>(PlayerData::kMaterialCount, [this] { return Long(); });
        data.BlocksInBackpack =
            Cells<std::int64_t>(PlayerData::kMaterialCount, [this] { return Long(); });
        data.BlocksCollected =
            Cells<std::int64_t>(PlayerData::kMaterialCount, [this] { return Long(); });
        data.GearChestsToCollect =
            Cells<std::int32_t>(PlayerData::kChestCount, [this] { return Int(); });
        data.LevelSkipsBought =
            Cells<std::int32_t>(PlayerData::kGemSkipCount, [this] { return Int(); });
        data.PlayerGoalsSeen = TextCollection();

        auto gambling = std::make_shared<GamblingState>(Int());
        GamblingState::RewardPot pot{};
        for (auto& amount : pot) amount = Big();
        gambling->Rewards.SetValue(pot);
        gambling->FailPaid.SetValue(Flag());
        for (auto* cell : {&gambling->FailAmount, &gambling->ButtonOneState,
                           &gambling->ButtonTwoState, &gambling->ButtonThreeState,
                           &gambling->ButtonFourState, &gambling->CurrentGamblingLevel}) {
            cell->SetValue(Int());
        }
        GamblingState::Cards cards{};
        for (auto& card : cards) {
            card = RewardData{static_cast<RewardEnum>(Below(GamblingState::kRewardKinds)), Big()};
        }
        gambling->RewardCards.SetValue(cards);
        data.Gambling.SetValue(gambling);

        data.SkillStates.clear();
        for (auto n = Below(7); n > 0; --n) {
            auto state = std::make_shared<SkillState>();
            state->Amount.SetValue(Int());
            state->CooldownTimeStamp.SetValue(Long());
            state->ElapsedTime.SetValue(Long());
            state->LifetimeUsed.SetValue(Int());
            data.SkillStates.push_back(state);
        }
        data.HeroStates.clear();
        for (auto n = Below(7); n > 0; --n) {
            auto state = std::make_shared<HeroState>();
            for (auto* cell : {&state->Level, &state->LifetimeLevel, &state->Tier, &state->Berries,
                               &state->UnusedBerries}) {
                cell->SetValue(Int());
            }
            data.HeroStates.push_back(state);
        }
        data.GearStates.clear();
        for (auto n = Below(7); n > 0; --n) {
            auto state = std::make_shared<GearState>();
            state->Level.SetValue(Int());
            data.GearStates.push_back(state);
        }
        data.PlayerGoalStates.clear();
        for (auto n = Below(7); n > 0; --n) {
            auto state = std::make_shared<PlayerGoalState>(Text());
            state->CompletedStars.SetValue(Int());
            state->ClaimedStars.SetValue(Int());
            data.PlayerGoalStates.push_back(state);
        }
        std::vector<std::int16_t> run(PlayerData::kTournamentRunLength);
        for (auto& point : run) point = Short();
        data.TournamentRun.SetValue(run);
        data.TournamentEnteringDevice.SetValue(Text());
        data.DisplayName.SetValue(Text());
    }

private:
    template <typename T, typename Make>
    PlayerData::CellList<T> Cells(int count, Make make) {
        PlayerData::CellList<T> list;
        for (int i = 0; i < count; ++i) list.push_back(rx::ReactiveProperty<T>(make()));
        return list;
    }
    rx::ReactiveCollection<std::string> TextCollection() {
        rx::ReactiveCollection<std::string> collection;
        for (auto n = Below(5); n > 0; --n) collection.Add(Text());
        return collection;
    }

    std::mt19937_64 m_random;
};

// Reward cards as "kind amount" texts, for comparing and printing.
inline std::vector<std::string> CardTexts(const GamblingState::Cards& cards) {
    std::vector<std::string> texts;
    for (const RewardData& card : cards)
        texts.push_back(ToString(card.Type) + " " + card.Amount.ToString());
    return texts;
}

// A big number read back is exactly the value of the text it was written as (the text keeps 15
// significant digits).
inline void ExpectSameBig(const BigDouble& written, const BigDouble& read,
                          const std::string& what) {
    const BigDouble expected = BigDouble::Parse(written.ToString());
    EXPECT_TRUE(read == expected ||
                (std::isnan(read.Numerator()) && std::isnan(expected.Numerator())))
        << what << ": " << written.ToString() << " read as " << read.ToString();
}

template <typename T>
std::vector<T> Values(const PlayerData::CellList<T>& list) {
    std::vector<T> values;
    for (const auto& cell : list) values.push_back(cell.Value());
    return values;
}

template <typename T>
std::vector<T> Items(const rx::ReactiveCollection<T>& collection) {
    return collection.Items();
}

// Every saved field of `actual` against `expected`.
inline void ExpectSameSavedFields(const PlayerData& expected, const PlayerData& actual) {
    EXPECT_EQ(expected.PlayerId, actual.PlayerId);
    EXPECT_EQ(expected.AppVersion, actual.AppVersion);
    EXPECT_EQ(expected.SaveFileVersion, actual.SaveFileVersion);
    EXPECT_EQ(expected.AcceptedVersion, actual.AcceptedVersion);
    EXPECT_EQ(expected.Language, actual.Language);
    EXPECT_EQ(expected.LastSaved, actual.LastSaved);
    EXPECT_EQ(expected.LastSavedToCloud.Value(), actual.LastSavedToCloud.Value());
    EXPECT_EQ(expected.LastSavedBy, actual.LastSavedBy);
    EXPECT_EQ(expected.LastSessionStart.Value(), actual.LastSessionStart.Value());
    EXPECT_EQ(expected.InstallTime, actual.InstallTime);
    EXPECT_EQ(expected.SumOfPreviousSessionTimes.Value(), actual.SumOfPreviousSessionTimes.Value());
    EXPECT_EQ(expected.DaysRetained.Value(), actual.DaysRetained.Value());
    EXPECT_EQ(Items(expected.AdsWatched), Items(actual.AdsWatched));
    EXPECT_EQ(expected.SessionNumber.Value(), actual.SessionNumber.Value());
    EXPECT_EQ(expected.AdsInSession, actual.AdsInSession);
    EXPECT_EQ(expected.AdsInLifetime, actual.AdsInLifetime);
    EXPECT_EQ(expected.ReviewState.Value(), actual.ReviewState.Value());
    EXPECT_EQ(expected.LastVersionReviewed, actual.LastVersionReviewed);
    EXPECT_EQ(expected.HasReviewed.Value(), actual.HasReviewed.Value());
    EXPECT_EQ(expected.MinutesInGame, actual.MinutesInGame);
    EXPECT_EQ(expected.NotificationDecision.Value(), actual.NotificationDecision.Value());
    EXPECT_EQ(expected.FBId.Value(), actual.FBId.Value());
    EXPECT_EQ(expected.PFId.Value(), actual.PFId.Value());
    EXPECT_EQ(expected.StringCacheCrc32, actual.StringCacheCrc32);
    EXPECT_EQ(Items(expected.PurchasedIAPBundleIDs), Items(actual.PurchasedIAPBundleIDs));
    EXPECT_EQ(expected.GPGSPermission, actual.GPGSPermission);
    EXPECT_EQ(expected.GPGSPermissionAsked, actual.GPGSPermissionAsked);
    EXPECT_EQ(expected.AndroidAchievementPermission, actual.AndroidAchievementPermission);
    EXPECT_EQ(expected.AndroidAchievementAskedVersion, actual.AndroidAchievementAskedVersion);
    EXPECT_EQ(expected.LastSeenGameVersion, actual.LastSeenGameVersion);

    ExpectSameBig(expected.Coins.Value(), actual.Coins.Value(), "Coins");
    ExpectSameBig(expected.WelcomebackCoins.Value(), actual.WelcomebackCoins.Value(),
                  "WelcomebackCoins");
    ExpectSameBig(expected.LifetimeCoins.Value(), actual.LifetimeCoins.Value(), "LifetimeCoins");
    EXPECT_EQ(expected.LifetimePrestiges.Value(), actual.LifetimePrestiges.Value());
    EXPECT_EQ(expected.RetryLevelNumber.Value(), actual.RetryLevelNumber.Value());
    EXPECT_EQ(expected.Gems.Value(), actual.Gems.Value());
    EXPECT_EQ(expected.LifetimeGems.Value(), actual.LifetimeGems.Value());
    EXPECT_EQ(expected.Keys.Value(), actual.Keys.Value());
    EXPECT_EQ(expected.LifetimeKeys.Value(), actual.LifetimeKeys.Value());
    EXPECT_EQ(expected.Medals.Value(), actual.Medals.Value());
    EXPECT_EQ(expected.LifetimeMedals.Value(), actual.LifetimeMedals.Value());
    EXPECT_EQ(expected.Trophies.Value(), actual.Trophies.Value());
    EXPECT_EQ(expected.LifetimeGamblings.Value(), actual.LifetimeGamblings.Value());
    EXPECT_EQ(Values(expected.BoostersBought), Values(actual.BoostersBought));
    EXPECT_EQ(Values(expected.BoostersEffect), Values(actual.BoostersEffect));
    EXPECT_EQ(expected.HammerTimeElapsedTime.Value(), actual.HammerTimeElapsedTime.Value());
    EXPECT_EQ(expected.HammerTimeBonusDuration.Value(), actual.HammerTimeBonusDuration.Value());
    EXPECT_EQ(expected.CurrentBundleEnum.Value(), actual.CurrentBundleEnum.Value());
    EXPECT_EQ(expected.CurrentBundleGearIndex.Value(), actual.CurrentBundleGearIndex.Value());
    EXPECT_EQ(expected.BundleTimeStamp.Value(), actual.BundleTimeStamp.Value());
    EXPECT_EQ(expected.LifetimeBundles.Value(), actual.LifetimeBundles.Value());
    EXPECT_EQ(expected.LifetimeBlocksTaps.Value(), actual.LifetimeBlocksTaps.Value());
    EXPECT_EQ(expected.LifetimeCreatures.Value(), actual.LifetimeCreatures.Value());
    EXPECT_EQ(expected.LifetimeGears.Value(), actual.LifetimeGears.Value());
    EXPECT_EQ(expected.LifetimeGearLevels.Value(), actual.LifetimeGearLevels.Value());
    EXPECT_EQ(Values(expected.LifetimeBlocksDestroyed), Values(actual.LifetimeBlocksDestroyed));
    EXPECT_EQ(Values(expected.BlocksInBackpack), Values(actual.BlocksInBackpack));
    EXPECT_EQ(Values(expected.BlocksCollected), Values(actual.BlocksCollected));
    EXPECT_EQ(expected.LifetimeRelics.Value(), actual.LifetimeRelics.Value());
    EXPECT_EQ(expected.LifetimeBerries.Value(), actual.LifetimeBerries.Value());
    EXPECT_EQ(Values(expected.GearChestsToCollect), Values(actual.GearChestsToCollect));
    EXPECT_EQ(expected.NormalChests.Value(), actual.NormalChests.Value());
    EXPECT_EQ(expected.SilverChests.Value(), actual.SilverChests.Value());
    EXPECT_EQ(expected.GoldChests.Value(), actual.GoldChests.Value());
    EXPECT_EQ(expected.LifetimeAllOpenedChests.Value(), actual.LifetimeAllOpenedChests.Value());
    EXPECT_EQ(Items(expected.PlayerGoalsSeen), Items(actual.PlayerGoalsSeen));
    EXPECT_EQ(expected.TutorialStep.Value(), actual.TutorialStep.Value());
    EXPECT_EQ(expected.ARTutorialStep.Value(), actual.ARTutorialStep.Value());
    EXPECT_EQ(expected.MainChunk.Value(), actual.MainChunk.Value());
    EXPECT_EQ(expected.BonusChunk.Value(), actual.BonusChunk.Value());
    EXPECT_EQ(expected.LifetimeChunk.Value(), actual.LifetimeChunk.Value());
    EXPECT_EQ(expected.BiomeStarted.Value(), actual.BiomeStarted.Value());
    EXPECT_EQ(Values(expected.LevelSkipsBought), Values(actual.LevelSkipsBought));
    EXPECT_EQ(expected.GamblingTimeStamp.Value(), actual.GamblingTimeStamp.Value());

    const auto& g1 = *expected.Gambling.Value();
    const auto& g2 = *actual.Gambling.Value();
    for (int kind = 0; kind < GamblingState::kRewardKinds; ++kind) {
        ExpectSameBig(g1.Rewards.Value()[kind], g2.Rewards.Value()[kind],
                      "Rewards " + std::to_string(kind));
    }
    EXPECT_EQ(g1.FailCost.Value(), g2.FailCost.Value());
    EXPECT_EQ(g1.FailPaid.Value(), g2.FailPaid.Value());
    EXPECT_EQ(g1.FailAmount.Value(), g2.FailAmount.Value());
    EXPECT_EQ(g1.ButtonOneState.Value(), g2.ButtonOneState.Value());
    EXPECT_EQ(g1.ButtonTwoState.Value(), g2.ButtonTwoState.Value());
    EXPECT_EQ(g1.ButtonThreeState.Value(), g2.ButtonThreeState.Value());
    EXPECT_EQ(g1.ButtonFourState.Value(), g2.ButtonFourState.Value());
    EXPECT_EQ(g1.CurrentGamblingLevel.Value(), g2.CurrentGamblingLevel.Value());
    for (int i = 0; i < GamblingState::kCards; ++i) {
        EXPECT_EQ(g1.RewardCards.Value()[i].Type, g2.RewardCards.Value()[i].Type) << "card " << i;
        ExpectSameBig(g1.RewardCards.Value()[i].Amount, g2.RewardCards.Value()[i].Amount,
                      "card " + std::to_string(i));
    }

    ASSERT_EQ(expected.SkillStates.size(), actual.SkillStates.size());
    for (std::size_t i = 0; i < expected.SkillStates.size(); ++i) {
        const auto& a = *expected.SkillStates[i];
        const auto& b = *actual.SkillStates[i];
        EXPECT_EQ(a.Amount.Value(), b.Amount.Value());
        EXPECT_EQ(a.CooldownTimeStamp.Value(), b.CooldownTimeStamp.Value());
        EXPECT_EQ(a.ElapsedTime.Value(), b.ElapsedTime.Value());
        EXPECT_EQ(a.LifetimeUsed.Value(), b.LifetimeUsed.Value());
    }
    ASSERT_EQ(expected.HeroStates.size(), actual.HeroStates.size());
    for (std::size_t i = 0; i < expected.HeroStates.size(); ++i) {
        const auto& a = *expected.HeroStates[i];
        const auto& b = *actual.HeroStates[i];
        EXPECT_EQ(a.Level.Value(), b.Level.Value());
        EXPECT_EQ(a.LifetimeLevel.Value(), b.LifetimeLevel.Value());
        EXPECT_EQ(a.Tier.Value(), b.Tier.Value());
        EXPECT_EQ(a.Berries.Value(), b.Berries.Value());
        EXPECT_EQ(a.UnusedBerries.Value(), b.UnusedBerries.Value());
    }
    ASSERT_EQ(expected.GearStates.size(), actual.GearStates.size());
    for (std::size_t i = 0; i < expected.GearStates.size(); ++i) {
        EXPECT_EQ(expected.GearStates[i]->Level.Value(), actual.GearStates[i]->Level.Value());
    }
    ASSERT_EQ(expected.PlayerGoalStates.size(), actual.PlayerGoalStates.size());
    for (std::size_t i = 0; i < expected.PlayerGoalStates.size(); ++i) {
        const auto& a = *expected.PlayerGoalStates[i];
        const auto& b = *actual.PlayerGoalStates[i];
        EXPECT_EQ(a.ID, b.ID);
        EXPECT_EQ(a.CompletedStars.Value(), b.CompletedStars.Value());
        EXPECT_EQ(a.ClaimedStars.Value(), b.ClaimedStars.Value());
    }
    EXPECT_EQ(expected.BossFailedLastTime.Value(), actual.BossFailedLastTime.Value());
    EXPECT_EQ(expected.WelcomebackTimeStamp.Value(), actual.WelcomebackTimeStamp.Value());
    EXPECT_EQ(expected.DrillTimeStamp.Value(), actual.DrillTimeStamp.Value());
    EXPECT_EQ(expected.DrillLevel.Value(), actual.DrillLevel.Value());
    EXPECT_EQ(expected.ZeVerezLevel.Value(), actual.ZeVerezLevel.Value());
    EXPECT_EQ(expected.ZeVerezSpawningLevel.Value(), actual.ZeVerezSpawningLevel.Value());
    EXPECT_EQ(expected.TournamentTimeStamp.Value(), actual.TournamentTimeStamp.Value());
    EXPECT_EQ(expected.TournamentIdCurrent.Value(), actual.TournamentIdCurrent.Value());
    EXPECT_EQ(expected.TournamentLastPointOnline.Value(), actual.TournamentLastPointOnline.Value());
    EXPECT_EQ(expected.TournamentRun.Value(), actual.TournamentRun.Value());
    EXPECT_EQ(expected.TournamentEnteringDevice.Value(), actual.TournamentEnteringDevice.Value());
    EXPECT_EQ(expected.DisplayName.Value(), actual.DisplayName.Value());
    EXPECT_EQ(expected.AREditorChosen.Value(), actual.AREditorChosen.Value());
    EXPECT_EQ(expected.AndroidEarlyAccess.Value(), actual.AndroidEarlyAccess.Value());
}

// The values every field takes when the record is read from an empty document (a new game
// before its new identity), the kept ones aside: PlayerId, AppVersion, LastSavedToCloud,
// LastSessionStart and InstallTime keep what the record held.
inline void ExpectEmptyDocumentValues(const PlayerData& data, const std::string& appVersion,
                                      int newFailCost) {
    EXPECT_EQ(data.SaveFileVersion, 0);
    EXPECT_EQ(data.AcceptedVersion, 0);
    EXPECT_EQ(data.Language, std::nullopt);
    EXPECT_EQ(data.LastSaved, 0);
    EXPECT_EQ(data.LastSavedBy, std::optional<std::string>(""));
    EXPECT_EQ(data.SumOfPreviousSessionTimes.Value(), 0);
    EXPECT_EQ(data.DaysRetained.Value(), -1);
    EXPECT_TRUE(data.AdsWatched.Empty());
    EXPECT_EQ(data.SessionNumber.Value(), -1);
    EXPECT_EQ(data.AdsInSession, 0);
    EXPECT_EQ(data.AdsInLifetime, 0);
    EXPECT_EQ(data.ReviewState.Value(), BaseData::ReviewStates::Pending);
    EXPECT_EQ(data.LastVersionReviewed, std::optional<std::string>("0"));
    EXPECT_FALSE(data.HasReviewed.Value());
    EXPECT_EQ(data.MinutesInGame, 0);
    EXPECT_FALSE(data.NotificationDecision.Value());
    EXPECT_EQ(data.FBId.Value(), "");
    EXPECT_EQ(data.PFId.Value(), "");
    EXPECT_EQ(data.StringCacheCrc32, 0);
    EXPECT_TRUE(data.PurchasedIAPBundleIDs.Empty());
    EXPECT_TRUE(data.GPGSPermission);
    EXPECT_FALSE(data.GPGSPermissionAsked);
    EXPECT_FALSE(data.AndroidAchievementPermission);
    EXPECT_EQ(data.AndroidAchievementAskedVersion, std::optional<std::string>("none"));
    EXPECT_EQ(data.LastSeenGameVersion, std::optional<std::string>(appVersion));

    EXPECT_EQ(data.Coins.Value(), BigDouble::ZERO);
    EXPECT_EQ(data.WelcomebackCoins.Value(), BigDouble::ZERO);
    EXPECT_EQ(data.LifetimeCoins.Value(), BigDouble::ZERO);
    EXPECT_EQ(data.Gems.Value(), 100);
    EXPECT_EQ(data.LifetimeGems.Value(), 100);
    for (const auto* cell : {&data.LifetimePrestiges,
                             &data.RetryLevelNumber,
                             &data.Keys,
                             &data.LifetimeKeys,
                             &data.Medals,
                             &data.LifetimeMedals,
                             &data.Trophies,
                             &data.LifetimeGamblings,
                             &data.HammerTimeBonusDuration,
                             &data.CurrentBundleGearIndex,
                             &data.LifetimeBundles,
                             &data.LifetimeCreatures,
                             &data.LifetimeGears,
                             &data.LifetimeGearLevels,
                             &data.NormalChests,
                             &data.SilverChests,
                             &data.GoldChests,
                             &data.LifetimeAllOpenedChests,
                             &data.TutorialStep,
                             &data.ARTutorialStep,
                             &data.MainChunk,
                             &data.LifetimeChunk,
                             &data.DrillLevel}) {
        EXPECT_EQ(cell->Value(), 0);
    }
    for (const auto* cell :
         {&data.LifetimeRelics, &data.LifetimeBerries, &data.BundleTimeStamp,
          &data.LifetimeBlocksTaps, &data.GamblingTimeStamp, &data.WelcomebackTimeStamp,
          &data.DrillTimeStamp, &data.TournamentTimeStamp, &data.TournamentLastPointOnline}) {
        EXPECT_EQ(cell->Value(), 0);
    }
    EXPECT_EQ(Values(data.BoostersBought), std::vector<std::int32_t>(7, 0));
    EXPECT_EQ(Values(data.BoostersEffect), (std::vector<float>{1, 1, 1, 2, 1, 0, 1}));
    EXPECT_EQ(data.HammerTimeElapsedTime.Value(), 85'536'000'000'000);
    EXPECT_EQ(data.CurrentBundleEnum.Value(), -2'147'483'647 - 1);
    EXPECT_EQ(Values(data.LifetimeBlocksDestroyed), std::vector<std::int64_t>(7, 0));
    EXPECT_EQ(Values(data.BlocksInBackpack), std::vector<std::int64_t>(7, 0));
    EXPECT_EQ(Values(data.BlocksCollected), std::vector<std::int64_t>(7, 0));
    EXPECT_EQ(Values(data.GearChestsToCollect), std::vector<std::int32_t>(4, 0));
    EXPECT_TRUE(data.PlayerGoalsSeen.Empty());
    EXPECT_EQ(data.BonusChunk.Value(), -1);
    EXPECT_TRUE(data.BiomeStarted.Value());
    EXPECT_EQ(Values(data.LevelSkipsBought), std::vector<std::int32_t>(3, 0));

    const auto& gamble = data.Gambling.Value();
    ASSERT_NE(gamble, nullptr);
    EXPECT_EQ(gamble->Rewards.Value(), GamblingState::EmptyPot());
    EXPECT_EQ(gamble->FailCost.Value(), newFailCost);
    EXPECT_TRUE(gamble->FailPaid.Value());
    EXPECT_EQ(gamble->FailAmount.Value(), 0);
    EXPECT_EQ(gamble->ButtonOneState.Value(), 0);
    EXPECT_EQ(gamble->ButtonTwoState.Value(), 0);
    EXPECT_EQ(gamble->ButtonThreeState.Value(), 0);
    EXPECT_EQ(gamble->ButtonFourState.Value(), 0);
    EXPECT_EQ(gamble->CurrentGamblingLevel.Value(), -1);
    EXPECT_EQ(CardTexts(gamble->RewardCards.Value()), CardTexts(GamblingState::InvalidCards()));

    EXPECT_TRUE(data.SkillStates.empty());
    EXPECT_TRUE(data.HeroStates.empty());
    EXPECT_TRUE(data.GearStates.empty());
    EXPECT_TRUE(data.PlayerGoalStates.empty());
    EXPECT_FALSE(data.BossFailedLastTime.Value());
    EXPECT_EQ(data.ZeVerezLevel.Value(), -1);
    EXPECT_EQ(data.ZeVerezSpawningLevel.Value(), -1);
    EXPECT_EQ(data.TournamentIdCurrent.Value(), -1);
    EXPECT_EQ(data.TournamentRun.Value(), std::vector<std::int16_t>(90, 0));
    EXPECT_EQ(data.TournamentEnteringDevice.Value(), "");
    EXPECT_EQ(data.DisplayName.Value(), "");
    EXPECT_FALSE(data.AREditorChosen.Value());
    EXPECT_FALSE(data.AndroidEarlyAccess.Value());
}

}  // namespace delve::testing

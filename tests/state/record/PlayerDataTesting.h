/*
 * Produces random player records from a seed and checks records against each other or against
 * pinned defaults. Filling, comparing and default checking walk the same two save catalogues, one
 * for BaseData and one for PlayerData, and std::visit picks the handling of each row by its shape
 * at compile time. Rows of the Composite shape go to hand-written branches chosen by key, and a
 * key without a branch is reported as a test failure. A key added to a catalogue therefore shows
 * up in these helpers without being listed, except where it has a form of its own or a default
 * other than zero.
 */
#pragma once
// Helpers of the player record tests: a record filled with random values in every field, and a
// field-by-field comparison of two records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "state/record/BaseDataConverterImpl.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
#include "state/record/RecordEnvironment.h"
#include "state/record/SaveFieldCatalogue.h"

namespace delve::testing {

// Installs a fixed server time and app version while it lives.
class FixedEnvironment {
public:
    explicit FixedEnvironment(std::int64_t now = 638'000'000'000'000'000,
                              std::string version = "2.3.4")
        : m_now(now) {
        // The clock callback reads m_now through this, so SetNow takes effect at the next reading
        // without installing anything again. The version callback holds its own copy of the text
        // and stays fixed for the object's life.
        m_previousNow = RecordEnvironment::SetNowTicks([this] { return m_now; });
        m_previousVersion = RecordEnvironment::SetAppVersion([version] { return version; });
    }
    // Puts back the sources that were in place at construction. Nested instances must end in
    // reverse order of creation, as scoped locals do; otherwise an older source would be installed
    // again over a newer one.
    ~FixedEnvironment() {
        RecordEnvironment::SetNowTicks(std::move(m_previousNow));
        RecordEnvironment::SetAppVersion(std::move(m_previousVersion));
    }
    // The installed clock callback points at this very object, so a copy would restore the sources
    // a second time while the callback still referred to the original.
    FixedEnvironment(const FixedEnvironment&) = delete;
    FixedEnvironment& operator=(const FixedEnvironment&) = delete;

    [[nodiscard]] std::int64_t Now() const { return m_now; }
    void SetNow(std::int64_t now) { m_now = now; }

private:
    std::int64_t m_now;
    // The source found at construction, held only to be given back by the destructor.
    RecordEnvironment::NowSource m_previousNow;
    RecordEnvironment::VersionSource m_previousVersion;
};

// All values come from one generator in a fixed order of calls, so an added or removed draw
// changes everything drawn after it for the same seed. The standard fixes the output of mt19937_64
// but not that of the distributions, so a seed repeats a record for certain only with the same
// standard library.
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
                // Four draws in six land here and keep the low 32 bits of a 64-bit draw, so the
                // value can lie anywhere in the range, negative numbers included.
                return static_cast<std::int32_t>(m_random());
        }
    }
    // Same odds as Int: one in six for each end of the range, otherwise all 64 bits of a draw
    // taken as a signed number.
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
    // One draw in five gives a subnormal, 1 to 100 times the smallest positive float, which is
    // lost if a writer prints too few digits or a reader flushes tiny values to zero. The others
    // spread evenly between minus and plus one million.
    float Float() {
        std::uniform_real_distribution<float> spread(-1.0e6f, 1.0e6f);
        return Below(5) == 0
                   ? std::numeric_limits<float>::denorm_min() * static_cast<float>(Below(100) + 1)
                   : spread(m_random);
    }
    std::int16_t Short() { return static_cast<std::int16_t>(m_random()); }
    // One draw in eight is zero and one in eight is positive infinity. The other six build a
    // number from a numerator of size 1 to 10 with either sign and an exponent from -400 to 400.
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
        // Each multi-byte character is a single piece, so joining pieces in any order keeps the
        // text valid UTF-8. The piece "null" checks that a text spelling a JSON keyword still
        // comes back as a text.
        static const std::vector<std::string> pieces = {
            "a",  "Z",  "0",  " ",    "\"",       "\\",           "/",
            "\n", "\t", "\r", "\x01", "\x1f",     "\x7f",         "{",
            "}",  "[",  ":",  ",",    "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
            "'",  "<",  ">",  "&",    "null"};
        std::string text;
        // Counts pieces, not bytes: 0 to 11 of them, so the empty text occurs, and eleven
        // four-byte characters make 44 bytes.
        const auto length = Below(12);
        for (std::uint64_t i = 0; i < length; ++i) text += pieces[Below(pieces.size())];
        return text;
    }
    // Gives 0 to bound - 1, for example 17 % 6 = 5. The bound must not be zero, since the
    // remainder would be undefined.
    std::uint64_t Below(std::uint64_t bound) { return m_random() % bound; }

    // Every field of the record random, walking the save catalogues; timed ad history entries
    // within the last day of `now`, plus (when `withStale`) some older ones that a save drops.
    void Fill(PlayerData& data, std::int64_t now, bool withStale) {
        // PlayerData derives from BaseData, so the member pointers of both catalogues apply to the
        // same record.
        FillRows<BaseData>(BaseDataConverterImpl::Fields(), data, now, withStale);
        FillRows<PlayerData>(PlayerDataLoader::Fields(), data, now, withStale);
    }

    // Chooses the generator by exact type. Every type not named falls through to Text, so a row
    // whose value cannot be made from a string stops the build here instead of being filled
    // wrongly.
    template <typename T>
    T Random() {
        if constexpr (std::is_same_v<T, BigDouble>) {
            return Big();
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return Int();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return Long();
        } else if constexpr (std::is_same_v<T, float>) {
            return Float();
        } else if constexpr (std::is_same_v<T, bool>) {
            return Flag();
        } else {
            return Text();
        }
    }

private:
    // Sets each row of one catalogue on the record. The shape tests are if constexpr inside a
    // generic lambda, so a branch is compiled only for rows of its shape and may use members that
    // other row types lack.
    template <typename Owner>
    void FillRows(const typename SaveFields<Owner>::Catalogue& catalogue, PlayerData& data,
                  std::int64_t now, bool withStale) {
        for (const auto& field : catalogue) {
            std::visit(
                [&](const auto& row) {
                    using Row = std::decay_t<decltype(row)>;
                    if constexpr (Row::kShape == SaveRowShape::Composite) {
                        if (!FillOwnForm(row.key, data, now, withStale)) {
                            // A non-fatal failure, so the remaining rows are still filled and one
                            // run names every key that FillOwnForm lacks.
                            ADD_FAILURE() << "no random value for the key " << row.key;
                        }
                    } else if constexpr (Row::kShape == SaveRowShape::PerKind) {
                        using T = typename Row::Value;
                        // Builds a new list with exactly row.count cells and replaces the old one,
                        // so filling a record twice does not lengthen it.
                        PlayerData::CellList<T> list;
                        for (int m = 0; m < row.count; ++m) {
                            list.push_back(rx::ReactiveProperty<T>(Random<T>()));
                        }
                        data.*row.member = std::move(list);
                    } else if (row.key == "PlayerId") {
                        // The fixed prefix keeps the id non-empty even when Text draws no pieces;
                        // the result is then just "id-".
                        data.PlayerId = "id-" + Text();  // a document without one is refused
                    } else if constexpr (Row::kShape == SaveRowShape::Cell) {
                        (data.*row.member).SetValue(Random<typename Row::Value>());
                    } else {
                        using T = typename Row::Value;
                        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                            // An optional text in a plain row always gets a value here, possibly
                            // an empty one, but never the state of having none.
                            data.*row.member = Text();
                        } else {
                            data.*row.member = Random<T>();
                        }
                    }
                },
                field);
        }
    }

    // A random value of a key with a form of its own; false for a key it does not know.
    bool FillOwnForm(std::string_view key, PlayerData& data, std::int64_t now, bool withStale) {
        // The keys must match those of ExpectSameOwnForm: a new Composite row needs a branch in
        // both functions, or the one without it reports a failure.
        if (key == "SaveFileVersion") {
            data.SaveFileVersion = Long();
        } else if (key == "Language") {
            // Covers three states that a save could confuse: no language, an empty one and a
            // non-empty one. The leading "x" keeps the last case from turning into the empty one
            // when Text draws nothing.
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
        } else if (key == "AdsWatched") {
            // Starts from an empty collection, so entries of an earlier fill do not stay behind.
            data.AdsWatched = rx::ReactiveCollection<AdHistory>();
            for (auto n = Below(6); n > 0; --n) {
                // The + 1 makes the whole window reachable: ages run from 0 to kWindowTicks, so an
                // entry may sit exactly on the edge.
                const auto age = static_cast<std::int64_t>(Below(AdHistory::kWindowTicks + 1));
                const auto placement = static_cast<AdPlacement>(Below(11));
                if (withStale && Below(3) == 0) {
                    // At least one tick outside the window: age 0 gives now - kWindowTicks - 1,
                    // and age 5 gives now - kWindowTicks - 6. A stale entry goes in just before a
                    // fresh one, so old and new are mixed and dropping only from one end would not
                    // be enough.
                    data.AdsWatched.Add(
                        AdHistory(now - AdHistory::kWindowTicks - 1 - age, placement));
                }
                data.AdsWatched.Add(AdHistory(now - age, placement));
            }
        } else if (key == "ReviewState") {
            data.ReviewState.SetValue(static_cast<BaseData::ReviewStates>(Below(3)));
        } else if (key == "PurchasedIAPBundleIDs") {
            data.PurchasedIAPBundleIDs = TextCollection();
        } else if (key == "LastSeenGameVersion") {
            data.LastSeenGameVersion = Text();
        } else if (key == "PlayerGoalsSeen") {
            data.PlayerGoalsSeen = TextCollection();
        } else if (key == "Gambling") {
            // Each fill makes a new GamblingState, so two filled records do not share one through
            // the pointer.
            data.Gambling.SetValue(Gamble());
        } else if (key == "SkillStates") {
            data.SkillStates = Records<SkillState>([this](SkillState& state) {
                state.Amount.SetValue(Int());
                state.CooldownTimeStamp.SetValue(Long());
                state.ElapsedTime.SetValue(Long());
                state.LifetimeUsed.SetValue(Int());
            });
        } else if (key == "HeroStates") {
            data.HeroStates = Records<HeroState>([this](HeroState& state) {
                // The braced list of pointers compiles only while all these cells have one type; a
                // cell of another type has to be set separately.
                for (auto* cell : {&state.Level, &state.LifetimeLevel, &state.Tier, &state.Berries,
                                   &state.UnusedBerries}) {
                    cell->SetValue(Int());
                }
            });
        } else if (key == "GearStates") {
            data.GearStates =
                Records<GearState>([this](GearState& state) { state.Level.SetValue(Int()); });
        } else if (key == "PlayerGoalStates") {
            data.PlayerGoalStates = Records<PlayerGoalState>([this](PlayerGoalState& state) {
                state.ID = Text();
                state.CompletedStars.SetValue(Int());
                state.ClaimedStars.SetValue(Int());
            });
        } else if (key == "TournamentRun") {
            // The length is fixed at kTournamentRunLength and only the points are random, each
            // from the full 16-bit range.
            std::vector<std::int16_t> run(PlayerData::kTournamentRunLength);
            for (auto& point : run) point = Short();
            data.TournamentRun.SetValue(run);
        } else {
            return false;
        }
        return true;
    }

    std::shared_ptr<GamblingState> Gamble() {
        // FailCost is the one cell compared later that is not set below; the random number goes to
        // the constructor instead.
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
            // Below keeps the kind within 0 to kRewardKinds - 1. Braced initialisation evaluates
            // from left to right, so the kind is drawn before the amount.
            card = RewardData{static_cast<RewardEnum>(Below(GamblingState::kRewardKinds)), Big()};
        }
        gambling->RewardCards.SetValue(cards);
        return gambling;
    }

    // Makes 0 to 6 separate records and lets the callback fill each one. The callback runs once
    // per record, so the records differ in their values.
    template <typename T, typename Set>
    std::vector<std::shared_ptr<T>> Records(Set set) {
        std::vector<std::shared_ptr<T>> records;
        // The count is drawn once, in the initialiser. Drawing it in the condition would change
        // the limit on every pass.
        for (auto n = Below(7); n > 0; --n) {
            auto state = std::make_shared<T>();
            set(*state);
            records.push_back(state);
        }
        return records;
    }
    // Holds 0 to 4 texts, among which empty and repeated ones can occur.
    rx::ReactiveCollection<std::string> TextCollection() {
        rx::ReactiveCollection<std::string> collection;
        for (auto n = Below(5); n > 0; --n) collection.Add(Text());
        return collection;
    }

    // Every draw advances this state, so one instance filling two records gives them different
    // values.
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
    // Sends the written value through its own text first, so the rounding is the same on both
    // sides. A numerator with 17 significant digits loses the last two in the text, and a direct
    // comparison with the value before saving would then fail.
    const BigDouble expected = BigDouble::Parse(written.ToString());
    // NaN is not equal to itself, so two values with NaN numerators need the second condition to
    // count as the same.
    EXPECT_TRUE(read == expected ||
                (std::isnan(read.Numerator()) && std::isnan(expected.Numerator())))
        << what << ": " << written.ToString() << " read as " << read.ToString();
}

// Takes the values out of their cells, so that a single EXPECT_EQ on two vectors checks length,
// order and content.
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

// The fields of one form of their own, compared; false for a key it does not know.
inline bool ExpectSameOwnForm(std::string_view key, const PlayerData& expected,
                              const PlayerData& actual) {
    if (key == "SaveFileVersion") {
        // The field is compared as it stands, but the saved version is not simply a copy of it:
        // ExpectEmptyDocumentValues wants 0 in the field while the same record saves 4. After a
        // save and a load, the expected record must hold the version that was read.
        EXPECT_EQ(expected.SaveFileVersion, actual.SaveFileVersion);
    } else if (key == "Language") {
        EXPECT_EQ(expected.Language, actual.Language);
    } else if (key == "AdsWatched") {
        // Length and order both count, so the expected record must no longer hold entries that a
        // save drops, such as those added by withStale.
        EXPECT_EQ(Items(expected.AdsWatched), Items(actual.AdsWatched));
    } else if (key == "ReviewState") {
        EXPECT_EQ(expected.ReviewState.Value(), actual.ReviewState.Value());
    } else if (key == "PurchasedIAPBundleIDs") {
        EXPECT_EQ(Items(expected.PurchasedIAPBundleIDs), Items(actual.PurchasedIAPBundleIDs));
    } else if (key == "LastSeenGameVersion") {
        EXPECT_EQ(expected.LastSeenGameVersion, actual.LastSeenGameVersion);
    } else if (key == "PlayerGoalsSeen") {
        EXPECT_EQ(Items(expected.PlayerGoalsSeen), Items(actual.PlayerGoalsSeen));
    } else if (key == "Gambling") {
        // Both records must hold a gambling state, as the pointers are dereferenced without a
        // test.
        const auto& g1 = *expected.Gambling.Value();
        const auto& g2 = *actual.Gambling.Value();
        for (int kind = 0; kind < GamblingState::kRewardKinds; ++kind) {
            // Amounts go through ExpectSameBig because they lose digits in their text form; the
            // whole numbers and flags below must match exactly.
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
            EXPECT_EQ(g1.RewardCards.Value()[i].Type, g2.RewardCards.Value()[i].Type)
                << "card " << i;
            ExpectSameBig(g1.RewardCards.Value()[i].Amount, g2.RewardCards.Value()[i].Amount,
                          "card " + std::to_string(i));
        }
    } else if (key == "SkillStates") {
        EXPECT_EQ(expected.SkillStates.size(), actual.SkillStates.size());
        // A size mismatch does not end the function, so the shorter length bounds the loop: with 3
        // and 5 records the sizes are reported and the first 3 pairs are still compared. The other
        // record lists below work the same way.
        for (std::size_t i = 0;
             i < std::min(expected.SkillStates.size(), actual.SkillStates.size()); ++i) {
            const auto& a = *expected.SkillStates[i];
            const auto& b = *actual.SkillStates[i];
            EXPECT_EQ(a.Amount.Value(), b.Amount.Value());
            EXPECT_EQ(a.CooldownTimeStamp.Value(), b.CooldownTimeStamp.Value());
            EXPECT_EQ(a.ElapsedTime.Value(), b.ElapsedTime.Value());
            EXPECT_EQ(a.LifetimeUsed.Value(), b.LifetimeUsed.Value());
        }
    } else if (key == "HeroStates") {
        EXPECT_EQ(expected.HeroStates.size(), actual.HeroStates.size());
        for (std::size_t i = 0; i < std::min(expected.HeroStates.size(), actual.HeroStates.size());
             ++i) {
            const auto& a = *expected.HeroStates[i];
            const auto& b = *actual.HeroStates[i];
            EXPECT_EQ(a.Level.Value(), b.Level.Value());
            EXPECT_EQ(a.LifetimeLevel.Value(), b.LifetimeLevel.Value());
            EXPECT_EQ(a.Tier.Value(), b.Tier.Value());
            EXPECT_EQ(a.Berries.Value(), b.Berries.Value());
            EXPECT_EQ(a.UnusedBerries.Value(), b.UnusedBerries.Value());
        }
    } else if (key == "GearStates") {
        EXPECT_EQ(expected.GearStates.size(), actual.GearStates.size());
        for (std::size_t i = 0; i < std::min(expected.GearStates.size(), actual.GearStates.size());
             ++i) {
            EXPECT_EQ(expected.GearStates[i]->Level.Value(), actual.GearStates[i]->Level.Value());
        }
    } else if (key == "PlayerGoalStates") {
        EXPECT_EQ(expected.PlayerGoalStates.size(), actual.PlayerGoalStates.size());
        for (std::size_t i = 0;
             i < std::min(expected.PlayerGoalStates.size(), actual.PlayerGoalStates.size()); ++i) {
            const auto& a = *expected.PlayerGoalStates[i];
            const auto& b = *actual.PlayerGoalStates[i];
            // Records are paired by position, not by ID, so the same goals in another order count
            // as a difference.
            EXPECT_EQ(a.ID, b.ID);
            EXPECT_EQ(a.CompletedStars.Value(), b.CompletedStars.Value());
            EXPECT_EQ(a.ClaimedStars.Value(), b.ClaimedStars.Value());
        }
    } else if (key == "TournamentRun") {
        EXPECT_EQ(expected.TournamentRun.Value(), actual.TournamentRun.Value());
    } else {
        // Reached only for an unknown key; a mismatch in a known one is reported by its own EXPECT
        // and still returns true.
        return false;
    }
    return true;
}

template <typename Owner>
void ExpectSameRows(const typename SaveFields<Owner>::Catalogue& catalogue,
                    const PlayerData& expected, const PlayerData& actual) {
    for (const auto& field : catalogue) {
        std::visit(
            [&](const auto& row) {
                using Row = std::decay_t<decltype(row)>;
                if constexpr (Row::kShape == SaveRowShape::Composite) {
                    // Most checks in ExpectSameOwnForm do not name their key, so the trace adds it
                    // to each failure raised within this block.
                    SCOPED_TRACE(std::string(row.key));
                    if (!ExpectSameOwnForm(row.key, expected, actual)) {
                        ADD_FAILURE() << "no comparison for the key " << row.key;
                    }
                } else if constexpr (Row::kShape == SaveRowShape::PerKind) {
                    EXPECT_EQ(Values(expected.*row.member), Values(actual.*row.member))
                        << row.prefix;
                } else if constexpr (Row::kShape == SaveRowShape::Cell) {
                    // Big numbers are compared after text rounding, while every other cell type
                    // has to come back exactly.
                    if constexpr (std::is_same_v<typename Row::Value, BigDouble>) {
                        ExpectSameBig((expected.*row.member).Value(), (actual.*row.member).Value(),
                                      std::string(row.key));
                    } else {
                        EXPECT_EQ((expected.*row.member).Value(), (actual.*row.member).Value())
                            << row.key;
                    }
                } else {
                    EXPECT_EQ(expected.*row.member, actual.*row.member) << row.key;
                }
            },
            field);
    }
}

// Every saved field of `actual` against `expected`, walking the save catalogues.
inline void ExpectSameSavedFields(const PlayerData& expected, const PlayerData& actual) {
    ExpectSameRows<BaseData>(BaseDataConverterImpl::Fields(), expected, actual);
    ExpectSameRows<PlayerData>(PlayerDataLoader::Fields(), expected, actual);
}

// The saved form of each key's value in a record read from an empty document, where it is not
// the saved form of its kind's zero (0, false, "", none).
inline std::map<std::string, std::string> PinnedDefaults(const std::string& appVersion) {
    // The values are JSON text as Write gives it, so a text carries its quotes: "0" in quotes is a
    // text and 0 without them a number. The keys name written members rather than rows, since one
    // row may write several. The app version is placed between quotes unescaped, so it must hold
    // no character that JSON escapes.
    return {
        {"SaveFileVersion", "4"},
        {"LastSavedBy", R"("")"},
        {"DaysRetained", "-1"},
        {"AdsWatched", "[]"},
        {"SessionNumber", "-1"},
        {"ReviewState", R"("Pending")"},
        {"LastVersionReviewed", R"("0")"},
        {"PurchasedIAPBundleIDs", "{}"},
        {"GPGSPermission", "true"},
        {"AndroidAchievementAskedVersion", R"("none")"},
        {"LastSeenGameVersion", "\"" + appVersion + "\""},
        {"Gems", "100"},
        {"LifetimeGems", "100"},
        {"BoostersEffect_DamageMultiplier", "1"},
        {"BoostersEffect_GoldMultiplier", "1"},
        {"BoostersEffect_ShardMultiplier", "1"},
        {"BoostersEffect_DailyDoubleBoost", "2"},
        {"BoostersEffect_KeyDropChance", "1"},
        {"BoostersEffect_BerryDropChance", "1"},
        {"HammerTimeElapsedTime", "85536000000000"},
        {"CurrentBundleEnum", "-2147483648"},
        {"PlayerGoalsSeen", "{}"},
        {"BonusChunk", "-1"},
        {"BiomeStarted", "true"},
        {"SkillStates", "{}"},
        {"HeroStates", "{}"},
        {"GearStates", "{}"},
        {"PlayerGoalStates", "{}"},
        {"ZeVerezLevel", "-1"},
        {"ZeVerezSpawningLevel", "-1"},
        {"TournamentIdCurrent", "-1"},
        {"TournamentRun", "\"" + std::string(240, 'A') + "\""},
    };
}

// Walks a catalogue: each row not kept saves its pinned default (or its kind's zero); a row of
// its own form has to be pinned. `seen` collects the keys met.
template <typename Owner>
void ExpectDefaultRows(const typename SaveFields<Owner>::Catalogue& catalogue, const Owner& data,
                       const std::map<std::string, std::string>& pinned,
                       std::set<std::string>& seen) {
    for (const auto& field : catalogue) {
        // Stays empty for a Composite row, which has no single zero value; the check further down
        // takes that as the sign that a pin is required.
        std::string zero;
        bool kept = false;
        std::visit(
            [&](const auto& row) {
                using Row = std::decay_t<decltype(row)>;
                if constexpr (Row::kShape != SaveRowShape::Composite) {
                    // A value-initialised Value gives the zero of the kind, written by the same
                    // function as real values, so an integer row expects 0.
                    zero = savefields::WriteValue(typename Row::Value{}).Write();
                }
                if constexpr (Row::kShape == SaveRowShape::Cell ||
                              Row::kShape == SaveRowShape::Plain) {
                    kept = row.kept;
                }
            },
            field);
        // A kept row still holds what the record had before reading, so there is no fixed value to
        // expect.
        if (kept) continue;
        io::Json saved = io::Json::Object();
        // Writes a catalogue of just this row into an empty object, so every member found there
        // belongs to the row and may be measured against its zero.
        SaveFields<Owner>::Write({field}, saved, data);
        for (const auto& member : saved.Members()) {
            seen.insert(member.key);
            if (member.key == "Gambling") continue;  // checked field by field
            const auto found = pinned.find(member.key);
            // With neither a pin nor a zero there is nothing to compare with, so the key is
            // reported and the comparison skipped.
            if (found == pinned.end() && zero.empty()) {
                ADD_FAILURE() << "no default pinned for the key " << member.key;
                continue;
            }
            // A pin takes precedence over the zero: Gems must save 100, while an unpinned integer
            // must save 0.
            EXPECT_EQ(member.value.Write(), found != pinned.end() ? found->second : zero)
                << member.key;
        }
    }
}

// The values every field takes when the record is read from an empty document (a new game
// before its new identity), the kept ones aside: PlayerId, AppVersion, LastSavedToCloud,
// LastSessionStart and InstallTime keep what the record held.
inline void ExpectEmptyDocumentValues(const PlayerData& data, const std::string& appVersion,
                                      int newFailCost) {
    const auto pinned = PinnedDefaults(appVersion);
    std::set<std::string> seen;
    ExpectDefaultRows<BaseData>(BaseDataConverterImpl::Fields(), data, pinned, seen);
    ExpectDefaultRows<PlayerData>(PlayerDataLoader::Fields(), data, pinned, seen);
    // The reverse check: a pin whose key was never written, for instance after a rename or once
    // its row is kept, fails here instead of going unnoticed.
    for (const auto& [key, form] : pinned) EXPECT_TRUE(seen.count(key) == 1) << "no key " << key;

    // What the saved forms do not show: the format version read, and no language chosen.
    EXPECT_EQ(data.SaveFileVersion, 0);
    EXPECT_EQ(data.Language, std::nullopt);

    const auto& gamble = data.Gambling.Value();
    // Returns from this function on null, because everything below dereferences the pointer. The
    // catalogue checks have already run by then, and the calling test goes on.
    ASSERT_NE(gamble, nullptr);
    EXPECT_EQ(gamble->Rewards.Value(), GamblingState::EmptyPot());
    // This cost comes from the caller, whereas the other expected gambling values are fixed here.
    EXPECT_EQ(gamble->FailCost.Value(), newFailCost);
    EXPECT_TRUE(gamble->FailPaid.Value());
    EXPECT_EQ(gamble->FailAmount.Value(), 0);
    EXPECT_EQ(gamble->ButtonOneState.Value(), 0);
    EXPECT_EQ(gamble->ButtonTwoState.Value(), 0);
    EXPECT_EQ(gamble->ButtonThreeState.Value(), 0);
    EXPECT_EQ(gamble->ButtonFourState.Value(), 0);
    EXPECT_EQ(gamble->CurrentGamblingLevel.Value(), -1);
    // Comparing the cards as texts makes a mismatch print the kind and amount of each one.
    EXPECT_EQ(CardTexts(gamble->RewardCards.Value()), CardTexts(GamblingState::InvalidCards()));
}

}  // namespace delve::testing

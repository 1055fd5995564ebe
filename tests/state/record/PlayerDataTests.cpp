// The one player record: its values before any fill, and what a fill keeps (the cells) and
// replaces (the lists).
#include "state/record/PlayerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/io/Json.h"
#include "state/record/PlayerDataLoader.h"
#include "tests/state/record/PlayerDataTesting.h"

namespace delve {
namespace {

TEST(PlayerDataInstance, IsOneObjectForTheProcess) {
    PlayerData& first = PlayerData::Instance();
    PlayerData& second = PlayerData::Instance();
    EXPECT_EQ(&first, &second);
}

// Built directly, without the loader, so the values come from the constructor alone. A change to a
// constructor default belongs here; a change to what a fill gives belongs in the fill tests.
TEST(PlayerDataCreated, ANeverFilledRecordHoldsTheConstructorValues) {
    const PlayerData data;
    EXPECT_EQ(data.PlayerId, std::nullopt);
    EXPECT_EQ(data.LastSavedBy, std::nullopt);
    EXPECT_EQ(data.LastVersionReviewed, std::nullopt);
    EXPECT_EQ(data.LastSeenGameVersion, std::nullopt);
    EXPECT_EQ(data.SessionNumber.Value(), -1);
    EXPECT_EQ(data.DaysRetained.Value(), -1);
    EXPECT_EQ(data.BonusChunk.Value(), -1);
    EXPECT_EQ(data.ZeVerezLevel.Value(), -1);
    EXPECT_EQ(data.TournamentIdCurrent.Value(), -1);
    EXPECT_EQ(data.TournamentLastPointOnline.Value(), -1);
    // This is the smallest 32-bit int, -2147483648. It is written as a subtraction because
    // 2147483648 does not fit an int, so negating that literal would give a wider type.
    EXPECT_EQ(data.CurrentBundleEnum.Value(), -2'147'483'647 - 1);
    EXPECT_TRUE(data.BiomeStarted.Value());
    EXPECT_TRUE(data.GPGSPermission);
    EXPECT_EQ(data.AndroidAchievementAskedVersion, std::optional<std::string>("none"));
    EXPECT_EQ(data.Gems.Value(), 0);  // a new game gives 100, the bare record none
    EXPECT_EQ(data.HammerTimeElapsedTime.Value(), 85'536'000'000'000);
    // Round brackets matter here: they build ninety zeros, while braces would build a list of two
    // entries, 90 and 0.
    EXPECT_EQ(data.TournamentRun.Value(), std::vector<std::int16_t>(90, 0));
    EXPECT_EQ(data.PlayFabToFBIds.Value(), nullptr);
    // An ASSERT because the next check goes through the pointer. Unlike the null map above, this
    // cell starts with an object in it.
    ASSERT_NE(data.Gambling.Value(), nullptr);
    EXPECT_EQ(data.Gambling.Value()->CurrentGamblingLevel.Value(), -1);
    EXPECT_TRUE(data.BoostersBought.empty());
    EXPECT_TRUE(data.HeroStates.empty());
}

TEST(PlayerDataFill, SubscribersOfTheRecordsCellsSeeTheFilledValues) {
    testing::FixedEnvironment environment;
    PlayerData data;
    // These vectors are declared after the record and so are destroyed before it. The callbacks
    // write to them by reference, which is why the subscriptions are disposed at the end of the
    // test.
    std::vector<std::string> coins;
    std::vector<int> chunks;
    std::vector<std::string> names;
    auto a =
        data.Coins.Subscribe([&](const BigDouble& value) { coins.push_back(value.ToString()); });
    auto b = data.MainChunk.Subscribe([&](int value) { chunks.push_back(value); });
    auto c = data.DisplayName.Subscribe([&](const std::string& value) { names.push_back(value); });
    const auto* cellBefore = &data.Coins;

    // An ASSERT, since after a failed read the comparisons below would say nothing about the fill.
    // Coins is written as a JSON string and MainChunk as a plain number.
    ASSERT_TRUE(
        PlayerDataLoader::Instance()
            .ReadDocument(R"({"PlayerId":"p","Coins":"1500","MainChunk":42,"DisplayName":"Ann"})",
                          data)
            .ok);
    EXPECT_EQ(&data.Coins, cellBefore);
    // The first entry comes from Subscribe itself, which hands over the current value at once; the
    // second comes from the fill. Comparing whole lists also rules out further notifications.
    EXPECT_EQ(coins, (std::vector<std::string>{"0", "1500"}));
    EXPECT_EQ(chunks, (std::vector<int>{0, 42}));
    EXPECT_EQ(names, (std::vector<std::string>{"", "Ann"}));

    // A second fill (a cloud apply, a new game) reaches the same subscribers.
    PlayerDataLoader::Instance().FillBaseData(io::Json::Object(), data);
    // An empty object does not leave the record alone: members missing from it go back to their
    // base values, so 1500 becomes 0 again. Only the last value is checked, which leaves open how
    // many notifications lead to it.
    EXPECT_EQ(coins.back(), "0");
    EXPECT_EQ(chunks.back(), 0);
    a.Dispose();
    b.Dispose();
    c.Dispose();
}

TEST(PlayerDataFill, ListsAndTheirCellsAreNewAfterAFill) {
    testing::FixedEnvironment environment;
    PlayerData data;
    PlayerDataLoader::Instance().FillBaseData(io::Json::Object(), data);
    // Even an empty document gives seven entries. The ASSERT protects the access to entry 0 below.
    ASSERT_EQ(data.BlocksInBackpack.size(), 7u);

    // Held from before the fill: an entry cell, a collection and the gamble record.
    rx::ReactiveProperty<std::int64_t> oldGrass = data.BlocksInBackpack[0];
    std::vector<std::int64_t> seen;
    auto subscription = oldGrass.Subscribe([&](std::int64_t value) { seen.push_back(value); });
    rx::ReactiveCollection<std::string> oldSeenGoals = data.PlayerGoalsSeen;
    // Kept for its identity: the check after the second fill compares pointers, so a new object
    // with equal content still counts as new.
    const auto oldGamble = data.Gambling.Value();

    PlayerDataLoader::Instance().FillBaseData(
        io::Json(io::ParseJson(R"({"BlocksInBackpack_Grass":9,"PlayerGoalsSeen":["g1"]})").value),
        data);
    // The list is stored as one JSON member per entry, and BlocksInBackpack_Grass lands in entry
    // 0.
    EXPECT_EQ(data.BlocksInBackpack[0].Value(), 9);
    // A write after the fill, so that the next check covers both ways a value could reach the old
    // cell: the fill's 9 and this later 10.
    data.BlocksInBackpack[0].SetValue(10);
    EXPECT_EQ(seen, std::vector<std::int64_t>{0});  // the old cell hears nothing of the new list
    EXPECT_EQ(oldGrass.Value(), 0);
    EXPECT_TRUE(oldSeenGoals.Empty());
    EXPECT_EQ(data.PlayerGoalsSeen.Items(), std::vector<std::string>{"g1"});
    EXPECT_NE(data.Gambling.Value(), oldGamble);
    subscription.Dispose();
}

TEST(PlayerDataAdWindow, KeepsEntriesAtMostADayOldInOrder) {
    testing::FixedEnvironment environment;
    const std::int64_t now = environment.Now();
    BaseData data;
    // The window includes its far edge. An entry exactly kWindowTicks old stays and one a single
    // tick older goes, so the result is the last two entries in the order they were added.
    data.AdsWatched.Add(AdHistory(now - AdHistory::kWindowTicks - 1, AdPlacement::LevelSkip));
    data.AdsWatched.Add(AdHistory(now - AdHistory::kWindowTicks, AdPlacement::KeyChest));
    data.AdsWatched.Add(AdHistory(now - 5, AdPlacement::KeyChest));
    EXPECT_EQ(data.GetAdsWatched24H(),
              (std::vector<AdHistory>{{now - AdHistory::kWindowTicks, AdPlacement::KeyChest},
                                      {now - 5, AdPlacement::KeyChest}}));
    // Near the start of time the window does not wrap.
    environment.SetNow(10);
    // The window has no upper end: with the clock at 10 all three entries lie in the future and
    // still count, including the one that was too old before.
    EXPECT_EQ(data.GetAdsWatched24H().size(), 3u);
}

TEST(PlayerDataAdWindow, SummarisesOnePlacementOfTheWindow) {
    testing::FixedEnvironment environment;
    const std::int64_t now = environment.Now();
    const std::int64_t edge = now - AdHistory::kWindowTicks;
    BaseData data;
    // For KeyChest this entry is one tick too old, which leaves edge and now - 20: count 2, first
    // edge, last now - 20. The LevelSkip entries between them must not leak into that result.
    data.AdsWatched.Add(AdHistory(edge - 1, AdPlacement::KeyChest));  // too old
    data.AdsWatched.Add(AdHistory(edge, AdPlacement::KeyChest));
    data.AdsWatched.Add(AdHistory(now - 50, AdPlacement::LevelSkip));
    data.AdsWatched.Add(AdHistory(now - 20, AdPlacement::KeyChest));
    data.AdsWatched.Add(AdHistory(now - 5, AdPlacement::LevelSkip));
    struct Case {
        AdPlacement placement;
        int count;
        // Empty when no entry of the placement is in the window, as for Drill below, so that no
        // time has to stand for "none".
        std::optional<std::int64_t> first;
        std::optional<std::int64_t> last;
    };
    const Case cases[] = {
        {AdPlacement::KeyChest, 2, edge, now - 20},
        {AdPlacement::LevelSkip, 2, now - 50, now - 5},
        {AdPlacement::Drill, 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.placement));
        const BaseData::AdWindow window = data.AdsWatched24H(c.placement);
        EXPECT_EQ(window.count, c.count);
        EXPECT_EQ(window.first, c.first);
        EXPECT_EQ(window.last, c.last);
        // The same as counting the copied window.
        int copied = 0;
        // Counts by a second route, through the copied list, so the two methods cannot drift apart
        // on what the window holds.
        for (const AdHistory& entry : data.GetAdsWatched24H())
            copied += entry.Placement == c.placement ? 1 : 0;
        EXPECT_EQ(window.count, copied);
    }
    // Near the start of time nothing is too old.
    environment.SetNow(10);
    const BaseData::AdWindow early = data.AdsWatched24H(AdPlacement::KeyChest);
    EXPECT_EQ(early.count, 3);
    // With the clock at 10 the entry at edge - 1 is inside the window again, so it becomes the
    // first of three.
    EXPECT_EQ(early.first, edge - 1);
}

TEST(PlayerDataAdWindow, FollowsEveryChangeOfTheListAndOfTheClock) {
    testing::FixedEnvironment environment;
    const std::int64_t now = environment.Now();
    const std::int64_t edge = now - AdHistory::kWindowTicks;
    BaseData data;
    data.AdsWatched.Add(AdHistory(edge - 10, AdPlacement::KeyChest));
    data.AdsWatched.Add(AdHistory(now - 30, AdPlacement::KeyChest));
    data.AdsWatched.Add(AdHistory(now - 20, AdPlacement::LevelSkip));
    // One change and the answer expected after it. The changes work on the same list and clock, so
    // each step builds on what the earlier ones left, and a step added or moved shifts the
    // expectations below it.
    struct Step {
        const char* what;
        std::function<void()> change;
        int count;
        std::optional<std::int64_t> first;
        std::optional<std::int64_t> last;
    };
    // Going back 20 ticks moves the window's start to edge - 20, which lets in edge - 10. Setting
    // the clock to now + kWindowTicks - 29 starts the window at now - 29, which drops now - 30.
    // First and last go by place in the list, not by time: after the replacement they are now - 1
    // and now - 5, and the move swaps them.
    const Step steps[] = {
        {"as added", [] {}, 1, now - 30, now - 30},
        {"an entry added", [&] { data.AdsWatched.Add(AdHistory(now - 5, AdPlacement::KeyChest)); },
         2, now - 30, now - 5},
        {"another placement's entry added",
         [&] { data.AdsWatched.Add(AdHistory(now - 4, AdPlacement::Drill)); }, 2, now - 30,
         now - 5},
        {"the clock goes back: the old entry counts", [&] { environment.SetNow(now - 20); }, 3,
         edge - 10, now - 5},
        {"the clock comes forward again", [&] { environment.SetNow(now); }, 2, now - 30, now - 5},
        {"the window's start passes an entry",
         [&] { environment.SetNow(now + AdHistory::kWindowTicks - 29); }, 1, now - 5, now - 5},
        {"and moves on without passing one",
         [&] { environment.SetNow(now + AdHistory::kWindowTicks - 6); }, 1, now - 5, now - 5},
        {"the clock back to now", [&] { environment.SetNow(now); }, 2, now - 30, now - 5},
        {"an entry replaced",
         [&] { data.AdsWatched.Set(1, AdHistory(now - 1, AdPlacement::KeyChest)); }, 2, now - 1,
         now - 5},
        {"entries moved", [&] { data.AdsWatched.Move(1, 3); }, 2, now - 5, now - 1},
        {"an entry removed", [&] { data.AdsWatched.RemoveAt(3); }, 1, now - 5, now - 5},
        {"a new list in its place",
         [&] {
             // Assigns a whole new collection rather than editing the old one, so an answer tied
             // to the old list would show here.
             data.AdsWatched =
                 rx::ReactiveCollection<AdHistory>({AdHistory(now - 9, AdPlacement::KeyChest),
                                                    AdHistory(now - 8, AdPlacement::KeyChest),
                                                    AdHistory(now - 7, AdPlacement::KeyChest)});
         },
         3, now - 9, now - 7},
        {"an entry added to the new list",
         [&] { data.AdsWatched.Add(AdHistory(now - 2, AdPlacement::KeyChest)); }, 4, now - 9,
         now - 2},
        {"the list cleared", [&] { data.AdsWatched.Clear(); }, 0, std::nullopt, std::nullopt},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        (void)data.AdsWatched24H(AdPlacement::KeyChest);  // asked before each change
        step.change();
        // Asked twice because the second ask follows no change and must repeat the first. With the
        // ask before the change, a result kept from an earlier call would be noticed if it were
        // stale.
        for (int ask = 0; ask < 2; ++ask) {
            const BaseData::AdWindow window = data.AdsWatched24H(AdPlacement::KeyChest);
            EXPECT_EQ(window.count, step.count);
            EXPECT_EQ(window.first, step.first);
            EXPECT_EQ(window.last, step.last);
        }
    }
}

}  // namespace
}  // namespace delve

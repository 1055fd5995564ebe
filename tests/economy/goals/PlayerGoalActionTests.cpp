// The measures of goals: stars and progress of counter goals, the fixed kinds and the counter of
// each task.

#include "economy/goals/PlayerGoalAction.h"

#include <gtest/gtest.h>

#include <optional>

#include "economy/goals/PlayerGoalActionFactory.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/SkillRunner.h"
#include "platform/io/Log.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// The latest value of each of a measure's streams.
struct Seen {
    // The fields are optional so that a stream which has sent nothing can be told apart from one
    // that sent 0; the Never goal relies on this.
    std::optional<int> completed;
    std::optional<int> claimed;
    std::optional<float> progress;
    std::optional<BigDouble> current;
    std::optional<BigDouble> max;
};

class PlayerGoalActionTest : public testing::EconomyTest {
protected:
    // All callbacks write into the one `seen` member, and the returned reference points to it. A
    // test that watches a second action must drop the first subscriptions and reset `seen`, or the
    // values mix.
    Seen& Watch(PlayerGoalAction& action) {
        subscriptions.Add(action.CompletedStars.Subscribe([this](int v) { seen.completed = v; }));
        subscriptions.Add(action.ClaimedStars.Subscribe([this](int v) { seen.claimed = v; }));
        subscriptions.Add(action.Progress.Subscribe([this](float v) { seen.progress = v; }));
        subscriptions.Add(
            action.ProgressCurrent.Subscribe([this](const BigDouble& v) { seen.current = v; }));
        subscriptions.Add(
            action.ProgressMax.Subscribe([this](const BigDouble& v) { seen.max = v; }));
        return seen;
    }
    // Each threshold is the counter value that earns one star, in rising order, and -1 means there
    // is no such star. The default row therefore has three stars.
    static PlayerGoalConfig Row(PlayerGoalTask task,
                                std::vector<BigDouble> thresholds = {10, 100, 1000, -1, -1}) {
        PlayerGoalConfig row;
        row.ID = "goal";
        row.Task = task;
        row.StarReq = std::move(thresholds);
        return row;
    }

    // The action gets this same object, so a test claims a star by writing ClaimedStars here and
    // reads back completions the action records.
    std::shared_ptr<PlayerGoalState> state = std::make_shared<PlayerGoalState>("goal");
    Seen seen;
    rx::CompositeDisposable subscriptions;
    // The callbacks capture `this`. Disposing in the body ends them before the members and the
    // base fixture are destroyed.
    ~PlayerGoalActionTest() override { subscriptions.Dispose(); }
};

// Even when the counter has passed several thresholds, the goal offers just the next star after
// the claimed ones, so the player claims them one by one.
TEST_F(PlayerGoalActionTest, CounterGoalShowsOneUnclaimedStarAtATime) {
    Data().LifetimeCoins.Value(BigDouble(150));
    auto action = PlayerGoalActionFactory::Create(Row(PlayerGoalTask::AmountCoins), state);
    ASSERT_NE(action, nullptr);
    Watch(*action);
    // With 150 coins and nothing claimed, completed is held at 1 and current at 10, though 100 is
    // reached too. After two claims the third star runs from 100 to 1000, so progress is (150 -
    // 100) / (1000 - 100), about 0.056, and not 150 / 1000. After three claims no threshold is
    // left: max and current are -1 and progress is 0.
    const struct {
        int claimed;
        int completed;
        double max;
        double current;
        float progress;
    } steps[] = {
        {0, 1, 10, 10, 1.0f},
        {1, 2, 100, 100, 1.0f},
        {2, 2, 1000, 150, static_cast<float>((BigDouble(50) / BigDouble(900)).ToFloat())},
        {3, 2, -1, -1, 0.0f},
    };
    for (const auto& step : steps) {
        state->ClaimedStars.Value(step.claimed);
        EXPECT_EQ(seen.claimed, step.claimed);
        EXPECT_EQ(seen.completed, step.completed) << step.claimed;
        EXPECT_EQ(seen.max, BigDouble(step.max)) << step.claimed;
        EXPECT_EQ(seen.current, BigDouble(step.current)) << step.claimed;
        EXPECT_EQ(seen.progress, step.progress) << step.claimed;
    }
    // The counter reaching the next star completes it at once.
    state->ClaimedStars.Value(2);
    // Going back to two claimed stars makes 1000 the target again, and a counter equal to the
    // threshold is enough.
    Data().LifetimeCoins.Value(BigDouble(1000));
    EXPECT_EQ(seen.completed, 3);
    EXPECT_EQ(seen.progress, 1.0f);
}

TEST_F(PlayerGoalActionTest, FixedKindsReportTheirValuesAtOnce) {
    auto skip = PlayerGoalActionFactory::Create(Row(PlayerGoalTask::Skip), state);
    // This is a copy, not a reference, so it keeps its values when `seen` is reset below.
    const Seen skipSeen = Watch(*skip);
    EXPECT_EQ(skipSeen.completed, 5);
    EXPECT_EQ(skipSeen.claimed, 5);
    EXPECT_EQ(skipSeen.progress, 1.0f);
    EXPECT_EQ(skipSeen.max, BigDouble(1));

    // Without this reset, the five stars of the Skip goal would still be in `seen` and the
    // has_value checks on the Never goal would fail.
    subscriptions.Dispose();
    seen = {};
    auto never = PlayerGoalActionFactory::Create(Row(PlayerGoalTask::Never), state);
    const Seen neverSeen = Watch(*never);
    // A Never goal sends no star counts at all, not even 0, but does report a progress of 0.
    EXPECT_FALSE(neverSeen.completed.has_value());
    EXPECT_FALSE(neverSeen.claimed.has_value());
    EXPECT_EQ(neverSeen.progress, 0.0f);

    // The factory returns null for None, so its callers have to check the result before use.
    EXPECT_EQ(PlayerGoalActionFactory::Create(Row(PlayerGoalTask::None), state), nullptr);
}

// A triggered goal has no counter to follow. Each call to Complete adds a star to the saved state,
// and the action's streams report it from there.
TEST_F(PlayerGoalActionTest, TriggeredGoalCountsItsCompletionsInTheRecord) {
    auto action = PlayerGoalActionFactory::Create(Row(PlayerGoalTask::Triggered), state);
    Watch(*action);
    EXPECT_EQ(seen.completed, 0);
    EXPECT_EQ(seen.max, BigDouble(10));
    action->Complete();
    EXPECT_EQ(state->CompletedStars.Value(), 1);
    EXPECT_EQ(seen.completed, 1);
    // Progress is full although current is 1 and max is 10: one completion earns the star,
    // whatever its threshold. The thresholds still show up in max, which moves from 10 to 100
    // after the claim.
    EXPECT_EQ(seen.progress, 1.0f);
    EXPECT_EQ(seen.current, BigDouble(1));
    state->ClaimedStars.Value(1);
    EXPECT_EQ(seen.max, BigDouble(100));
}

TEST_F(PlayerGoalActionTest, EachTaskFollowsItsLifetimeCounter) {
    struct Case {
        PlayerGoalTask task;
        // The change is held as a function so that it runs after the subscription, which lets one
        // case check both the value sent at once and the update.
        std::function<void()> change;
        double before;
        double after;
    };
    PlayerData& data = Data();
    // Apart from creatures, the counters start at different values, 2 to 7, so a task tied to the
    // wrong counter already fails on its first value.
    data.LifetimeCreatures.Value(0);
    data.LifetimePrestiges.Value(2);
    data.LifetimeGears.Value(3);
    data.LifetimeRelics.Value(4);
    data.LifetimeChunk.Value(5);
    data.LifetimeAllOpenedChests.Value(6);
    data.LifetimeBlocksTaps.Value(7);
    // NumCreatures reports one less than its counter: 0 gives -1 and 3 gives 2. The other tasks
    // pass their counters through unchanged.
    const std::vector<Case> cases = {
        {PlayerGoalTask::NumCreatures, [&] { data.LifetimeCreatures.Value(3); }, -1, 2},
        {PlayerGoalTask::NumPrestiges, [&] { data.LifetimePrestiges.Value(9); }, 2, 9},
        {PlayerGoalTask::NumGears, [&] { data.LifetimeGears.Value(8); }, 3, 8},
        {PlayerGoalTask::AmountRelics, [&] { data.LifetimeRelics.Value(40); }, 4, 40},
        {PlayerGoalTask::Chunk, [&] { data.LifetimeChunk.Value(6); }, 5, 6},
        {PlayerGoalTask::OpenChests, [&] { data.LifetimeAllOpenedChests.Value(7); }, 6, 7},
        {PlayerGoalTask::TapBlocks, [&] { data.LifetimeBlocksTaps.Value(70); }, 7, 70},
    };
    for (const Case& c : cases) {
        std::optional<BigDouble> value;
        auto subscription = PlayerGoalActionFactory::ReferenceTaskTarget(c.task, -1)
                                .Subscribe([&value](const BigDouble& v) { value = v; });
        // An empty optional never equals a value, so this also checks that the stream sends its
        // current value on subscribing.
        EXPECT_EQ(value, BigDouble(c.before)) << ToString(c.task);
        c.change();
        EXPECT_EQ(value, BigDouble(c.after)) << ToString(c.task);
        subscription.Dispose();
    }
}

TEST_F(PlayerGoalActionTest, BlocksSumEveryTypeAndAdventureWaitsForTheFirstChunk) {
    PlayerData& data = Data();
    // With a single block type, a sum could not be told apart from that type's own counter.
    ASSERT_GE(data.LifetimeBlocksDestroyed.size(), 2u);
    for (auto& cell : data.LifetimeBlocksDestroyed) cell.Value(2);
    std::optional<BigDouble> blocks;
    auto a = PlayerGoalActionFactory::ReferenceTaskTarget(PlayerGoalTask::AmountBlocks, -1)
                 .Subscribe([&blocks](const BigDouble& v) { blocks = v; });
    const double total = 2.0 * static_cast<double>(data.LifetimeBlocksDestroyed.size());
    EXPECT_EQ(blocks, BigDouble(total));
    // Changing just the last type must raise the total by one, so the sum has to listen to every
    // cell up to the end of the list.
    data.LifetimeBlocksDestroyed.back().Value(3);
    EXPECT_EQ(blocks, BigDouble(total + 1));

    data.MainChunk.Value(0);
    data.LifetimePrestiges.Value(4);
    // A vector keeps every value sent, which shows that passing chunk 0 sends the prestige count
    // once and that nothing came earlier.
    std::vector<BigDouble> adventure;
    auto b = PlayerGoalActionFactory::ReferenceTaskTarget(PlayerGoalTask::StartAdventure, -1)
                 .Subscribe([&adventure](const BigDouble& v) { adventure.push_back(v); });
    EXPECT_TRUE(adventure.empty());
    data.MainChunk.Value(1);
    EXPECT_EQ(adventure, (std::vector<BigDouble>{BigDouble(4)}));
    a.Dispose();
    b.Dispose();

    // No SkillCollectionRunner has been constructed in this test, so the task has no skill to
    // follow. It sends nothing and logs its name instead of failing.
    io::LogCapture log;
    std::optional<BigDouble> skill;
    auto c = PlayerGoalActionFactory::ReferenceTaskTarget(PlayerGoalTask::AmountSkillUsed, 0)
                 .Subscribe([&skill](const BigDouble& v) { skill = v; });
    EXPECT_FALSE(skill.has_value());
    EXPECT_TRUE(log.Contains("AmountSkillUsed"));
    c.Dispose();
}

TEST_F(PlayerGoalActionTest, SkillUseCountsTheUsesOfTheSkillItNames) {
    Table("skills",
          "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\nAutoMine\t30\t600\t1\n"
          "TeamBoost\t30\t900\t30\nTapBoost\t30\t900\t60\nGoldfinger\t20\t1200\t100\n"
          "TNT\t1\t1800\t150\n");
    // Old skill states would bring their use counts along, and the first value expected below is
    // 0. They are cleared before the runner is constructed.
    Data().SkillStates.clear();
    SkillCollectionRunner& skills = SkillCollectionRunner::Construct();
    std::optional<BigDouble> teamBoost;
    // For this task the second argument selects the skill by its enum value; the tests of the
    // other tasks pass -1.
    auto a = PlayerGoalActionFactory::ReferenceTaskTarget(PlayerGoalTask::AmountSkillUsed,
                                                          static_cast<int>(SkillsEnum::TeamBoost))
                 .Subscribe([&teamBoost](const BigDouble& v) { teamBoost = v; });
    EXPECT_EQ(teamBoost, BigDouble(0.0));
    skills.GetOrCreateSkillRunner(SkillsEnum::AutoMine).LifetimeUsed.Value(4);
    EXPECT_EQ(teamBoost, BigDouble(0.0)) << "another skill";
    skills.GetOrCreateSkillRunner(SkillsEnum::TeamBoost).LifetimeUsed.Value(2);
    EXPECT_EQ(teamBoost, BigDouble(2.0));
    a.Dispose();

    io::LogCapture log;
    std::optional<BigDouble> none;
    // The table has five skills, so 9 names none of them. The stream stays silent and the log says
    // why, even though the skill runner exists this time.
    auto b = PlayerGoalActionFactory::ReferenceTaskTarget(PlayerGoalTask::AmountSkillUsed, 9)
                 .Subscribe([&none](const BigDouble& v) { none = v; });
    EXPECT_FALSE(none.has_value()) << "no such skill";
    EXPECT_TRUE(log.Contains("no such skill"));
    b.Dispose();
    // The states made here are taken out of the player data again.
    Data().SkillStates.clear();
}

}  // namespace
}  // namespace delve

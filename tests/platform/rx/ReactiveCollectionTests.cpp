/*
 * Drives a ReactiveCollection through its mutating calls and checks the resulting items together
 * with the events those calls publish. The fixture attaches one recorder to each event stream
 * before a test body runs, so the recorders hear a test's changes from the first one. A test then
 * mutates the list, compares the recorded values with the expected sequence and reads the list
 * itself for the final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rx/ReactiveCollection.h"
#include "tests/platform/rx/RxTestSupport.h"

namespace delve::rx {
namespace {

using testing::Recorder;

class ReactiveCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        added.Attach(list.ObserveAdd());
        removed.Attach(list.ObserveRemove());
        replaced.Attach(list.ObserveReplace());
        moved.Attach(list.ObserveMove());
        resets.Attach(list.ObserveReset());
        // Called without the flag, the stream does not open with the current count, so the
        // expected lists have no leading 0.
        counts.Attach(list.ObserveCountChanged());
    }
    std::vector<std::string> Items() const { return list.Items(); }

    ReactiveCollection<std::string> list;
    Recorder<CollectionAddEvent<std::string>> added;
    Recorder<CollectionRemoveEvent<std::string>> removed;
    Recorder<CollectionReplaceEvent<std::string>> replaced;
    Recorder<CollectionMoveEvent<std::string>> moved;
    Recorder<Unit> resets;
    Recorder<std::size_t> counts;
};

// The list goes a, c; then a, b, c; then A, b, c after Set; b, c, A after Move(0, 2); c, A after
// RemoveAt(0); and finally c. Event indexes refer to the list at that moment, which is why
// Remove("A") reports index 1.
TEST_F(ReactiveCollectionTest, EveryChangePublishesItsEventAndTheCount) {
    list.Add("a");
    list.Add("c");
    EXPECT_TRUE(list.Insert(1, "b"));
    EXPECT_TRUE(list.Set(0, "A"));
    EXPECT_TRUE(list.Move(0, 2));
    EXPECT_TRUE(list.RemoveAt(0));
    EXPECT_TRUE(list.Remove("A"));
    EXPECT_EQ(Items(), std::vector<std::string>{"c"});

    using Add = CollectionAddEvent<std::string>;
    EXPECT_EQ(added.values, (std::vector<Add>{{0, "a"}, {1, "c"}, {1, "b"}}));
    EXPECT_EQ(replaced.values, (std::vector<CollectionReplaceEvent<std::string>>{{0, "a", "A"}}));
    EXPECT_EQ(moved.values, (std::vector<CollectionMoveEvent<std::string>>{{0, 2, "A"}}));
    EXPECT_EQ(removed.values,
              (std::vector<CollectionRemoveEvent<std::string>>{{0, "b"}, {1, "A"}}));
    // Seven changes give five counts, because Set and Move leave the size alone.
    EXPECT_EQ(counts.values, (std::vector<std::size_t>{1, 2, 3, 2, 1}));
}

TEST_F(ReactiveCollectionTest, RequestsOutOfRangeChangeNothing) {
    list.Add("a");
    EXPECT_FALSE(list.Insert(5, "x"));
    EXPECT_FALSE(list.RemoveAt(1));
    EXPECT_FALSE(list.Remove("zz"));
    EXPECT_FALSE(list.Set(1, "x"));
    EXPECT_FALSE(list.Move(0, 1));
    EXPECT_TRUE(list.Move(0, 0));  // in place: nothing to publish
    EXPECT_EQ(Items(), std::vector<std::string>{"a"});
    EXPECT_EQ(added.values.size(), 1u);
    EXPECT_TRUE(removed.values.empty() && replaced.values.empty() && moved.values.empty());
}

// The first Clear meets an empty list: it still publishes a reset, but no count, since 0 stays 0.
TEST_F(ReactiveCollectionTest, ClearResetsAndReportsTheCountOnlyWhenItChanged) {
    list.Clear();
    list.Add("a");
    list.Clear();
    EXPECT_EQ(resets.values.size(), 2u);
    EXPECT_EQ(counts.values, (std::vector<std::size_t>{1, 0}));
    EXPECT_TRUE(list.Empty());
}

TEST_F(ReactiveCollectionTest, SubscribersSeeTheListAfterTheChangeAndMayChangeItAgain) {
    std::vector<std::size_t> seenCounts;
    list.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        seenCounts.push_back(list.Count());
        // This nested Add runs while "first" is still being published. The count was read just
        // before it, so the handler notes 1 and then 2.
        if (e.Value == "first") list.Add("second");
    });
    list.Add("first");
    EXPECT_EQ(Items(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(seenCounts, (std::vector<std::size_t>{1, 2}));
}

TEST_F(ReactiveCollectionTest, CountChangedCanStartWithTheCurrentCount) {
    list.Add("a");
    Recorder<std::size_t> rec;
    // With true the current count, 1, is delivered on subscription, ahead of the 2 from the next
    // Add.
    rec.Attach(list.ObserveCountChanged(true));
    list.Add("b");
    EXPECT_EQ(rec.values, (std::vector<std::size_t>{1, 2}));
}

}  // namespace
}  // namespace delve::rx

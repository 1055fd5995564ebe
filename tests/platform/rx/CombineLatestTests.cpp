#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/RxTestSupport.h"

namespace delve::rx {
namespace {

using testing::Failure;
using testing::Recorder;

// Values are fed to three sources one at a time (source index, value); the sum of the latest
// values is published once all three have a value, and then on every value, repeats included.
struct FeedCase {
    const char* name;
    std::vector<std::pair<int, int>> feed;
    std::vector<int> sums;
};

class CombineLatestOfThree : public ::testing::TestWithParam<FeedCase> {};

TEST_P(CombineLatestOfThree, IsSilentUntilEverySourceHasPublished) {
    Subject<int> a;
    Subject<int> b;
    Subject<int> c;
    Subject<int>* sources[] = {&a, &b, &c};
    Recorder<int> rec;
    rec.Attach(CombineLatest(a, b, c, [](int x, int y, int z) { return 100 * x + 10 * y + z; }));
    for (auto [source, value] : GetParam().feed) sources[source]->OnNext(value);
    EXPECT_EQ(rec.values, GetParam().sums);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombineLatestOfThree,
    ::testing::Values(
        FeedCase{"TwoOfThree", {{0, 1}, {1, 2}, {0, 3}}, {}},
        FeedCase{"AllThree", {{0, 1}, {1, 2}, {2, 3}}, {123}},
        FeedCase{"EveryLaterValue", {{0, 1}, {1, 2}, {2, 3}, {1, 5}, {0, 4}}, {123, 153, 453}},
        FeedCase{"RepeatsToo", {{0, 1}, {1, 2}, {2, 3}, {2, 3}}, {123, 123}},
        FeedCase{"LatestBeforeAll", {{0, 1}, {0, 7}, {1, 2}, {2, 3}}, {723}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CombineLatestTests, WithoutAFunctionGivesTuplesOfMixedTypes) {
    Subject<int> a;
    ReactiveProperty<std::string> b("x");
    Recorder<std::tuple<int, std::string>> rec;
    rec.Attach(CombineLatest(a, b));
    a.OnNext(1);
    b.SetValue("y");
    EXPECT_EQ(rec.values, (std::vector<std::tuple<int, std::string>>{{1, "x"}, {1, "y"}}));
}

TEST(CombineLatestTests, PropertiesPublishAtOnceOnSubscription) {
    ReactiveProperty<int> a(1);
    ReactiveProperty<int> b(2);
    Recorder<int> rec;
    rec.Attach(CombineLatest(a, b, [](int x, int y) { return x + y; }));
    EXPECT_EQ(rec.values, std::vector<int>{3});
}

// Folding flags from a seed, as "any of" / "all of" helpers do: the seed source completes at
// once but its value stays in the combination.
TEST(CombineLatestTests, AFoldFromACompletedSeedKeepsPublishing) {
    Subject<bool> f1;
    Subject<bool> f2;
    Subject<bool> f3;
    Observable<bool> any = Observable<bool>::Return(false);
    for (auto* flag : {&f1, &f2, &f3})
        any = CombineLatest(any, *flag, [](bool x, bool y) { return x || y; });
    Recorder<bool> rec;
    rec.Attach(any);
    f1.OnNext(false);
    f2.OnNext(false);
    EXPECT_TRUE(rec.values.empty());
    f3.OnNext(true);
    f1.OnNext(true);
    EXPECT_EQ(rec.values, (std::vector<bool>{true, true}));
    EXPECT_EQ(rec.completed, 0);
}

TEST(CombineLatestTests, CompletesWhenAllHaveOrOneEndsWithoutAValue) {
    Subject<int> a;
    Subject<int> b;
    Recorder<int> both;
    both.Attach(CombineLatest(a, b, [](int x, int y) { return x + y; }));
    a.OnNext(1);
    a.OnCompleted();
    b.OnNext(2);
    EXPECT_EQ(both.completed, 0);
    b.OnCompleted();
    EXPECT_EQ(both.values, std::vector<int>{3});
    EXPECT_EQ(both.completed, 1);

    Subject<int> c;
    Subject<int> d;
    Recorder<int> early;
    early.Attach(CombineLatest(c, d, [](int x, int y) { return x + y; }));
    d.OnCompleted();
    EXPECT_EQ(early.completed, 1);
    EXPECT_EQ(c.ObserverCount(), 0u);
}

TEST(CombineLatestTests, AnErrorEndsTheCombinationAndLeavesTheOtherSources) {
    Subject<int> a;
    Subject<int> b;
    Recorder<int> rec;
    rec.Attach(CombineLatest(a, b, [](int x, int y) { return x + y; }));
    a.OnError(Failure("a failed"));
    EXPECT_EQ(rec.errors, 1);
    EXPECT_EQ(b.ObserverCount(), 0u);
}

TEST(CombineLatestTests, OfAListPublishesTheLatestValuesInListOrder) {
    Subject<int> a;
    Subject<int> b;
    Subject<int> c;
    Recorder<std::vector<int>> rec;
    Disposable sub = rec.Attach(CombineLatest(std::vector<Observable<int>>{a, b, c}));
    c.OnNext(3);
    a.OnNext(1);
    EXPECT_TRUE(rec.values.empty());
    b.OnNext(2);
    b.OnNext(5);
    EXPECT_EQ(rec.values, (std::vector<std::vector<int>>{{1, 2, 3}, {1, 5, 3}}));
    sub.Dispose();
    EXPECT_EQ(a.ObserverCount() + b.ObserverCount() + c.ObserverCount(), 0u);
}

TEST(CombineLatestTests, OfAnEmptyListPublishesOneEmptyList) {
    Recorder<std::vector<int>> rec;
    rec.Attach(CombineLatest(std::vector<Observable<int>>{}));
    EXPECT_EQ(rec.values, (std::vector<std::vector<int>>{{}}));
    EXPECT_EQ(rec.completed, 1);
}

TEST(CombineLatestTests, ASourceThatPublishesFromInsideTheCombinationSeesConsistentValues) {
    ReactiveProperty<int> a(1);
    ReactiveProperty<int> b(1);
    std::vector<int> sums;
    CombineLatest(a, b, [](int x, int y) { return x + y; }).Subscribe([&](int s) {
        sums.push_back(s);
        if (s == 3) b.SetValue(5);
    });
    a.SetValue(2);
    EXPECT_EQ(sums, (std::vector<int>{2, 3, 7}));
}

// A subscriber of a list combination that sets a source while it reads a list: the list it is
// reading stays as it was handed over, the nested value is handed on in full, and later values
// are lists of their own again.
TEST(CombineLatestTests, OfAListKeepsTheListBeingReadWhenASourceIsSetFromInside) {
    ReactiveProperty<int> a(1);
    ReactiveProperty<int> b(2);
    std::vector<std::vector<int>> seen;        // as each list arrived
    std::vector<std::vector<int>> afterwards;  // each list again once its subscriber had set b
    CompositeDisposable subscriptions;
    CombineLatest(std::vector<Observable<int>>{a, b})
        .Subscribe([&](const std::vector<int>& latest) {
            seen.push_back(latest);
            if (latest == std::vector<int>{3, 2}) b.SetValue(7);
            afterwards.push_back(latest);
        })
        .AddTo(subscriptions);
    a.SetValue(3);
    a.SetValue(4);
    const std::vector<std::vector<int>> expected{{1, 2}, {3, 2}, {3, 7}, {4, 7}};
    EXPECT_EQ(seen, expected);
    // The nested list was read to its end first; the outer one was still {3, 2} after it.
    EXPECT_EQ(afterwards, (std::vector<std::vector<int>>{{1, 2}, {3, 7}, {3, 2}, {4, 7}}));
}

}  // namespace
}  // namespace delve::rx

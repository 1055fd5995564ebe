// Subscriptions hold their sources weakly and sources hold their subscribers: disposing (or
// dropping the source) must free every piece of a chain. A sentinel captured by the final
// subscriber shows whether the chain is still alive; AddressSanitizer's leak check catches the
// rest.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/RxTestSupport.h"

namespace delve::rx {
namespace {

using testing::MainLoopTest;

class LifetimeTest : public MainLoopTest {
protected:
    // A subscriber that keeps the sentinel alive while it lives.
    auto Holding() {
        return [keep = sentinel](const auto&) { (void)keep; };
    }
    void DropSentinel() {
        watch = sentinel;
        sentinel.reset();
    }

    std::shared_ptr<int> sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watch;
};

TEST_F(LifetimeTest, DisposingTheOwnerReleasesAWholeChain) {
    Subject<int> a;
    ReactiveProperty<int> b(1);
    Subject<Observable<int>> outer;
    {
        CompositeDisposable owner;
        CombineLatest(a, b, [](int x, int y) { return x + y; })
            .Select([](int v) { return v * 2; })
            .Where([](int v) { return v > 0; })
            .DistinctUntilChanged()
            .Pairwise()
            .Delay(1.0)
            .Subscribe(Holding())
            .AddTo(owner);
        outer.Switch().Throttle(0.5).DelayFrame(1).ObserveOnMainThread().Subscribe(Holding()).AddTo(
            owner);
        Interval(1.0).Take(10).Subscribe(Holding()).AddTo(owner);
        a.Merge(b).StartWith(0).Skip(1).First().Subscribe(Holding()).AddTo(owner);
        outer.OnNext(a);
        a.OnNext(2);
        b.SetValue(3);
        DropSentinel();
        EXPECT_FALSE(watch.expired());
        EXPECT_GT(FrameLoop::Main().PendingCount(), 0u);
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(a.ObserverCount(), 0u);
    EXPECT_EQ(b.SubscriberCount(), 0u);
    EXPECT_EQ(outer.ObserverCount(), 0u);
    EXPECT_EQ(FrameLoop::Main().PendingCount(), 0u);
}

TEST_F(LifetimeTest, DroppingTheSourcesReleasesSubscriptionsNobodyDisposed) {
    std::optional<Subject<int>> a{std::in_place};
    std::optional<ReactiveProperty<int>> b{std::in_place, 1};
    CombineLatest(*a, *b, [](int x, int y) { return x + y; }).Pairwise().Subscribe(Holding());
    b->Select([](int v) { return v; }).ToReadOnlyReactiveProperty().Subscribe(Holding());
    a->OnNext(1);
    DropSentinel();
    a.reset();
    EXPECT_FALSE(watch.expired());  // b still feeds both chains
    b.reset();
    EXPECT_TRUE(watch.expired());
}

// Operators chained into operators: each one's subscription sits in the next one's state, so a
// strong link back from it would close a loop that outlives the sources.
TEST_F(LifetimeTest, NestedOperatorsFreeWithTheirSources) {
    std::optional<Subject<int>> a{std::in_place};
    std::optional<Subject<int>> b{std::in_place};
    {
        auto sum = [](int x, int y) { return x + y; };
        auto inner = CombineLatest(*a, *b, sum);
        CombineLatest(inner, CombineLatest(inner, *b, sum), sum).Subscribe(Holding());
        CombineLatest(std::vector<Observable<int>>{inner, *a}).Subscribe(Holding());
        inner.Merge(*a).Delay(1.0).ToReadOnlyReactiveProperty().Subscribe(Holding());
        Subject<Observable<int>> outer;
        outer.Switch().Throttle(1.0).ObserveOnMainThread().Take(5).Subscribe(Holding());
        outer.OnNext(inner);
        a->OnNext(1);
        b->OnNext(2);
    }
    Step(1.0);
    DropSentinel();
    EXPECT_FALSE(watch.expired());
    a.reset();
    b.reset();
    Step(2.0);
    EXPECT_TRUE(watch.expired());
}

TEST_F(LifetimeTest, TimedChainsEndWhenTheirTimersHaveRun) {
    Subject<int> source;
    source.Delay(1.0).Subscribe(Holding());
    Timer(1.0).Subscribe(Holding());
    source.OnNext(1);
    source.OnCompleted();
    DropSentinel();
    EXPECT_FALSE(watch.expired());
    Step(1.0);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(FrameLoop::Main().PendingCount(), 0u);
}

TEST_F(LifetimeTest, ASubscriberHoldingItsOwnSubscriptionIsFreedWhenItEndsIt) {
    Subject<int> source;
    SerialDisposable self;
    self.Set(source.Subscribe([self, keep = sentinel](int) mutable { self.Dispose(); }));
    DropSentinel();
    source.OnNext(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(source.ObserverCount(), 0u);
}

TEST_F(LifetimeTest, ACollectionFreesItsSubscribersWithItself) {
    {
        ReactiveCollection<int> list;
        list.ObserveAdd().Subscribe(Holding());
        list.ObserveCountChanged(true).Subscribe(Holding());
        list.Add(1);
        DropSentinel();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace delve::rx

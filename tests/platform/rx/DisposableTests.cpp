/*
 * Exercises the handles that end subscriptions and the containers that hold them. A Disposable
 * wraps an action that runs at most once however many copies exist; a CompositeDisposable owns
 * many and ends them together, and a SerialDisposable owns one at a time and ends it when the next
 * is set. The actions count or log their runs, so each test reads from a number or a string what
 * was ended, when and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"

namespace delve::rx {
namespace {

// A minimal owner for AddTo, which reaches the bag through Disposables(). The bag's destructor
// ends whatever was tied to the owner.
struct Owner {
    CompositeDisposable bag;
    CompositeDisposable& Disposables() { return bag; }
};

TEST(DisposableTests, ActionRunsOnceThroughAnyCopy) {
    int runs = 0;
    Disposable a = Disposable::Create([&] { ++runs; });
    // The copy shares the one action and its state: disposing b also marks a as disposed, and
    // a.Dispose() then finds nothing left to run.
    Disposable b = a;
    EXPECT_FALSE(a.IsDisposed());
    b.Dispose();
    a.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(a.IsDisposed());
    EXPECT_TRUE(Disposable().IsDisposed());
    Disposable().Dispose();  // an empty handle does nothing
}

TEST(DisposableTests, DroppingAHandleDisposesNothing) {
    int runs = 0;
    {
        // A handle is not a scope guard. Whoever wants an action to run at the end of a scope must
        // put the handle in a bag.
        Disposable d = Disposable::Create([&] { ++runs; });
    }
    EXPECT_EQ(runs, 0);
}

TEST(CompositeDisposableTests, DisposesEverythingInOrderWhenDestroyed) {
    // Declared outside the block because the actions write to it while the bag is being destroyed.
    std::vector<int> order;
    {
        CompositeDisposable bag;
        for (int i = 0; i < 3; ++i)
            bag.Add(Disposable::Create([&order, i] { order.push_back(i); }));
        EXPECT_EQ(bag.Count(), 3u);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(CompositeDisposableTests, ClearKeepsTheBagUsableAndDisposeDoesNot) {
    CompositeDisposable bag;
    int runs = 0;
    bag.Add(Disposable::Create([&] { ++runs; }));
    bag.Clear();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(bag.IsDisposed());
    bag.Add(Disposable::Create([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    bag.Dispose();
    EXPECT_EQ(runs, 2);
    bag.Add(Disposable::Create([&] { ++runs; }));  // disposed at once
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(CompositeDisposableTests, RemoveDisposesOnlyThatEntry) {
    CompositeDisposable bag;
    std::string log;
    Disposable a = Disposable::Create([&] { log += "a"; });
    Disposable b = Disposable::Create([&] { log += "b"; });
    bag.Add(a);
    bag.Add(b);
    EXPECT_TRUE(bag.Remove(a));
    // The entry left the bag with the first call, so the second finds no match and returns false.
    EXPECT_FALSE(bag.Remove(a));
    EXPECT_EQ(log, "a");
    bag.Dispose();
    EXPECT_EQ(log, "ab");
}

TEST(CompositeDisposableTests, RemoveTakesOutAnyEntryAndKeepsTheOrderOfTheRest) {
    struct Case {
        int removed;
        const char* log;  // the removed one, then the rest as the bag is disposed
    };
    // First, middle and last position. Removing 2 from 0 to 4 logs "2", then the bar, then the
    // rest in the order they were added: "2|0134".
    const Case cases[] = {{0, "0|1234"}, {2, "2|0134"}, {4, "4|0123"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        CompositeDisposable bag;
        std::string log;
        std::vector<Disposable> entries;
        for (int i = 0; i < 5; ++i) {
            entries.push_back(Disposable::Create([&log, i] { log += std::to_string(i); }));
            bag.Add(entries.back());
        }
        EXPECT_TRUE(bag.Remove(entries[c.removed]));
        log += "|";
        bag.Dispose();
        EXPECT_EQ(log, c.log);
    }
}

TEST(CompositeDisposableTests, AHandleHeldTwiceIsRemovedOnceForEachCopy) {
    CompositeDisposable bag;
    int runs = 0;
    Disposable twice = Disposable::Create([&] { ++runs; });
    Disposable other = Disposable::Create([] {});
    bag.Add(twice);
    bag.Add(other);
    bag.Add(twice);
    // Each call takes out one matching entry. The first runs the action, the second removes the
    // other copy, which is already disposed, and still returns true; the third finds none. Only
    // the unrelated handle remains.
    EXPECT_TRUE(bag.Remove(twice));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(bag.Remove(twice));
    EXPECT_FALSE(bag.Remove(twice));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bag.Count(), 1u);
}

TEST(CompositeDisposableTests, AnEntryThatAddsToTheBagWhileItIsDisposedIsSafe) {
    CompositeDisposable bag;
    int late = 0;
    // The action calls back into the bag while Dispose is walking through it, so the bag must cope
    // with an Add at that moment. An entry merely stored would leave late at 0.
    bag.Add(Disposable::Create([&] { bag.Add(Disposable::Create([&] { ++late; })); }));
    bag.Dispose();
    EXPECT_EQ(late, 1);  // added to a disposed bag: disposed at once
}

TEST(CompositeDisposableTests, ABagNestsInAnotherThroughItsHandle) {
    CompositeDisposable outer;
    CompositeDisposable inner;
    int runs = 0;
    inner.Add(Disposable::Create([&] { ++runs; }));
    // The outer bag reaches inner through this handle. Ending it disposes inner for good, as
    // Dispose does, instead of just emptying it as Clear would.
    outer.Add(inner.AsDisposable());
    outer.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(inner.IsDisposed());
}

TEST(SerialDisposableTests, SettingDisposesThePreviousAndDisposingEndsLaterOnesAtOnce) {
    SerialDisposable slot;
    std::string log;
    slot.Set(Disposable::Create([&] { log += "1"; }));
    slot.Set(Disposable::Create([&] { log += "2"; }));
    EXPECT_EQ(log, "1");
    Disposable asHandle = slot;  // copies share the slot
    asHandle.Dispose();
    EXPECT_EQ(log, "12");
    slot.Set(Disposable::Create([&] { log += "3"; }));
    EXPECT_EQ(log, "123");
    EXPECT_TRUE(slot.IsDisposed());
}

TEST(AddToTests, TiesAHandleToABagAnOwnerOrAPointer) {
    int runs = 0;
    auto make = [&] { return Disposable::Create([&] { ++runs; }); };
    {
        Owner owner;
        CompositeDisposable bag;
        // AddTo returns the handle, so a caller can tie it to a bag and still keep it to end it
        // early.
        Disposable kept = make().AddTo(bag);
        make().AddTo(owner);
        make().AddTo(&owner);
        EXPECT_FALSE(kept.IsDisposed());
        EXPECT_EQ(owner.bag.Count(), 2u);
    }
    // One run from the bag and two from the owner, all when the block closes.
    EXPECT_EQ(runs, 3);
    Owner* none = nullptr;
    make().AddTo(none);  // nothing to tie it to: ended at once
    EXPECT_EQ(runs, 4);
}

}  // namespace
}  // namespace delve::rx

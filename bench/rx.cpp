// Costs of the reactive-streams layer on the paths the game takes most: a stream with many
// subscribers, a watched value with a handful, and a combination of three streams.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace {

using delve::rx::CombineLatest;
using delve::rx::ReactiveProperty;
using delve::rx::Subject;

void BM_SubjectPublishToSubscribers(benchmark::State& state) {
    Subject<int> subject;
    std::int64_t sum = 0;
    // Each handler adds into the local sum by reference, so the call has a visible effect and
    // cannot be optimised away once sum is passed to DoNotOptimize.
    for (std::int64_t i = 0; i < state.range(0); ++i)
        subject.Subscribe([&sum](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    benchmark::DoNotOptimize(sum);
    // Counts deliveries rather than publishes: with Arg(1000) one OnNext is 1000 items, so the
    // reported rate is per subscriber.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubjectPublishToSubscribers)->Arg(1000);

void BM_ReactivePropertySetWithSubscribers(benchmark::State& state) {
    ReactiveProperty<std::int64_t> property(0);
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        property.Subscribe([&sum](std::int64_t v) { sum += v; });
    // The property starts at 0 and the first set writes 1, so even the first iteration is a
    // change.
    std::int64_t value = 0;
    for (auto _ : state) {
        property.SetValue(++value);  // a change every time, so every set publishes
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ReactivePropertySetWithSubscribers)->Arg(10);

void BM_ReactivePropertySetUnchanged(benchmark::State& state) {
    ReactiveProperty<std::int64_t> property(7);
    for (int i = 0; i < 10; ++i) property.Subscribe([](std::int64_t) {});
    for (auto _ : state) {
        // Writes the value the property was built with, so this times a set that changes nothing,
        // against the publishing set above.
        property.SetValue(7);
    }
}
BENCHMARK(BM_ReactivePropertySetUnchanged);

void BM_CombineLatestOfThree(benchmark::State& state) {
    Subject<int> a;
    Subject<int> b;
    Subject<int> c;
    std::int64_t sum = 0;
    auto sub = CombineLatest(a, b, c, [](int x, int y, int z) {
                   return x + y + z;
               }).Subscribe([&sum](int v) { sum += v; });
    // A combination first publishes once every source has a value, so these three calls prime it
    // outside the timing: c.OnNext(3) delivers 1 + 2 + 3 = 6. After that each a.OnNext alone
    // publishes.
    a.OnNext(1);
    b.OnNext(2);
    c.OnNext(3);
    int value = 0;
    for (auto _ : state) {
        a.OnNext(++value);  // one source changes, the combination publishes
    }
    benchmark::DoNotOptimize(sum);
    sub.Dispose();
}
BENCHMARK(BM_CombineLatestOfThree);

void BM_SubscribeAndDispose(benchmark::State& state) {
    Subject<int> subject;
    for (auto _ : state) {
        auto sub = subject.Select([](int v) { return v + 1; }).Subscribe([](int) {});
        // Disposing inside the loop keeps subscriptions from piling up on the shared subject, so
        // an iteration costs the same however many ran before it.
        sub.Dispose();
    }
}
BENCHMARK(BM_SubscribeAndDispose);

}  // namespace

// Cost of the BigDouble operations the game runs on every frame and every counter.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/numbers/BigDouble.h"
#include "core/numbers/BigString.h"

namespace {

using delve::BigDouble;
using delve::BigString;

// A few operand pairs, cycled so that the compiler cannot fold one result.
constexpr std::size_t kCount = 8;

// Mantissas run from 1.0 to 8.7 in steps of 1.1, all below ten, so they need no shift of the
// exponent. Values(10, 7) starts at 1.0e10 and ends at 8.7e59.
std::array<BigDouble, kCount> Values(std::int64_t exponentBase, std::int64_t exponentStep) {
    std::array<BigDouble, kCount> values;
    for (std::size_t i = 0; i < kCount; ++i) {
        values[i] = BigDouble::create(1.0 + 1.1 * static_cast<double>(i),
                                      exponentBase + exponentStep * static_cast<std::int64_t>(i));
    }
    return values;
}

// The right operand is taken three places ahead, wrapping around, so left[0] meets right[3] and
// left[5] meets right[0]. Passing the operands through DoNotOptimize hides their values from the
// compiler, which must then do the operation on each pass.
template <typename Operation>
void RunBinary(benchmark::State& state, const std::array<BigDouble, kCount>& left,
               const std::array<BigDouble, kCount>& right, Operation operation) {
    std::size_t i = 0;
    for (auto _ : state) {
        BigDouble a = left[i];
        BigDouble b = right[(i + 3) % kCount];
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        BigDouble result = operation(a, b);
        benchmark::DoNotOptimize(result);
        i = (i + 1) % kCount;
    }
}

// The rotated pairs lie two or six powers of ten apart (1e10 with an exponent of 12, then 15 with
// 9), near enough for both mantissas to shape the sum.
void BM_AddNearExponents(benchmark::State& state) {
    RunBinary(state, Values(10, 1), Values(9, 1), [](auto a, auto b) { return a + b; });
}
BENCHMARK(BM_AddNearExponents);

// The exponents differ by about 600, far beyond the digits of a double, so the smaller operand
// cannot change the sum.
void BM_AddFarExponents(benchmark::State& state) {
    RunBinary(state, Values(300, 1), Values(-300, 1), [](auto a, auto b) { return a + b; });
}
BENCHMARK(BM_AddFarExponents);

void BM_AddZero(benchmark::State& state) {
    std::array<BigDouble, kCount> zeros;
    zeros.fill(BigDouble::ZERO);
    RunBinary(state, Values(10, 1), zeros, [](auto a, auto b) { return a + b; });
}
BENCHMARK(BM_AddZero);

// Both signs occur: the first pair is 1.0e10 - 4.3e11, which is negative, while from index 5 on
// the left side is larger.
void BM_Subtract(benchmark::State& state) {
    RunBinary(state, Values(10, 1), Values(8, 1), [](auto a, auto b) { return a - b; });
}
BENCHMARK(BM_Subtract);

// Some mantissa products stay below ten (1.0 * 4.3) and others pass it (2.1 * 5.4 = 11.34), so
// results with and without a carry into the exponent are both timed.
void BM_Multiply(benchmark::State& state) {
    RunBinary(state, Values(10, 7), Values(-4, 3), [](auto a, auto b) { return a * b; });
}
BENCHMARK(BM_Multiply);

// Mantissa quotients fall on both sides of one: 1.0 / 4.3 has to borrow from the exponent, 6.5 /
// 1.0 does not.
void BM_Divide(benchmark::State& state) {
    RunBinary(state, Values(10, 7), Values(-4, 3), [](auto a, auto b) { return a / b; });
}
BENCHMARK(BM_Divide);

// Pairs equal indices without the rotation, which gives all three outcomes: index 0 is less
// (exponent 10 against 12), index 1 is equal (2.1e11 on both sides), and the rest are greater.
void BM_Compare(benchmark::State& state) {
    const auto left = Values(10, 1);
    const auto right = Values(12, -1);
    std::size_t i = 0;
    for (auto _ : state) {
        BigDouble a = left[i];
        BigDouble b = right[i];
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        bool less = a < b;
        benchmark::DoNotOptimize(less);
        i = (i + 1) % kCount;
    }
}
BENCHMARK(BM_Compare);

// Powers go from 1.07 to 4.57 and none is whole; the first pass computes 1000 to the 1.07, about
// 1622.
void BM_Pow(benchmark::State& state) {
    const auto bases = Values(3, 5);
    std::size_t i = 0;
    for (auto _ : state) {
        BigDouble a = bases[i];
        double power = 1.07 + 0.5 * static_cast<double>(i);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(power);
        BigDouble result = BigDouble::Pow(a, power);
        benchmark::DoNotOptimize(result);
        i = (i + 1) % kCount;
    }
}
BENCHMARK(BM_Pow);

// The step of five alternates odd and even exponents, so roots such as that of 1e3, where the
// exponent does not halve evenly, are timed along with those of 2.1e8.
void BM_Sqrt(benchmark::State& state) {
    const auto values = Values(3, 5);
    std::size_t i = 0;
    for (auto _ : state) {
        BigDouble a = values[i];
        benchmark::DoNotOptimize(a);
        BigDouble result = a.Sqrt();
        benchmark::DoNotOptimize(result);
        i = (i + 1) % kCount;
    }
}
BENCHMARK(BM_Sqrt);

void BM_ToString(benchmark::State& state) {
    const auto values = Values(-5, 9);  // plain and scientific texts
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = values[i].ToString();
        benchmark::DoNotOptimize(text);
        i = (i + 1) % kCount;
    }
}
BENCHMARK(BM_ToString);

// The texts cover a plain number, a short and a 15-digit mantissa with exponents, and a negative
// value. The index wraps at the four texts, not at kCount.
void BM_Parse(benchmark::State& state) {
    const std::array<std::string, 4> texts = {"1500", "1.5E+20", "1.23456789012346E+40",
                                              "-9.87654321E+120"};
    std::size_t i = 0;
    for (auto _ : state) {
        BigDouble value = BigDouble::Parse(texts[i]);
        benchmark::DoNotOptimize(value);
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_Parse);

void BM_BigString(benchmark::State& state) {
    const auto values = Values(0, 14);  // from plain numbers to the lettered groups
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = BigString::ToString(values[i], 2);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % kCount;
    }
}
BENCHMARK(BM_BigString);

}  // namespace

#pragma once
// Shared helpers of the stream tests: a recorder of everything a stream delivers, and a fixture
// that gives each test a fresh main frame loop it can step.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/Rx.h"

namespace delve::rx::testing {

template <class T>
struct Recorder {
    std::vector<T> values;
    int completed = 0;
    int errors = 0;
    std::string lastError;

    Disposable Attach(const Observable<T>& source) {
        return source.Subscribe([this](const T& v) { values.push_back(v); },
                                [this](std::exception_ptr e) {
                                    ++errors;
                                    try {
                                        std::rethrow_exception(e);
                                    } catch (const std::exception& ex) {
                                        lastError = ex.what();
                                    }
                                },
                                [this] { ++completed; });
    }
};

// Resets the main loop around each test; Step moves game and real time together, one frame.
class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Main().Reset(); }
    void TearDown() override { FrameLoop::Main().Reset(); }

    void Step(double time) { FrameLoop::Main().Advance(time, time, ++m_frame); }

    std::int64_t m_frame = 0;
};

inline std::exception_ptr Failure(const char* what) {
    return std::make_exception_ptr(std::runtime_error(what));
}

}  // namespace delve::rx::testing

#pragma once
// The fixture of the threaded ad network stand-ins' tests: a frame loop of the test's own, one
// second of game and real time per frame, and a note of what the callbacks heard and on which
// thread (they run on the stand-in's own).

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/rx/FrameLoop.h"

namespace delve::sdk::testing {

class StandInTest : public ::testing::Test {
protected:
    void Note(const std::string& what) {
        std::lock_guard lock(m_mutex);
        heard.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++m_frame;
            loop.Advance(static_cast<double>(m_frame), static_cast<double>(m_frame), m_frame);
        }
    }

    rx::FrameLoop loop;
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;

private:
    std::mutex m_mutex;
    std::int64_t m_frame = 0;
};

}  // namespace delve::sdk::testing

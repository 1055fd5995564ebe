#pragma once
// Where log lines go when no one captures them: a terminal that a person reads. Each line is the
// level and the message without the engine's rich-text markup. A line whose level and text were
// written before is not written again, only counted; Flush writes, for every line that came more
// than once, how many times it came in all (a warning raised every frame shows once, not a
// thousand times). At most kRemembered distinct lines are remembered; past that, new lines are
// written as they come and not counted.
//
// Lines may come from any thread.

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/io/Log.h"

namespace delve::io {

class ConsoleLog {
public:
    static constexpr std::size_t kRemembered = 4096;

    // Writes each finished line (without its line feed) through `write`.
    explicit ConsoleLog(std::function<void(std::string_view)> write);
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    void Write(LogLevel level, std::string_view message);
    // Writes the counts of the repeated lines, in the order the lines first came, and starts
    // counting afresh.
    void Flush();

private:
    struct Seen {
        std::size_t order = 0;
        std::size_t count = 0;
    };

    std::function<void(std::string_view)> m_write;
    std::mutex m_mutex;
    std::unordered_map<std::string, Seen> m_seen;
    std::vector<std::string> m_order;
};

}  // namespace delve::io

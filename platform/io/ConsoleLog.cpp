/*
 * Prints log lines to a writer function and suppresses repeats. The finished line, level tag
 * included, is the key of a map that holds its count, while a vector keeps the order of first
 * arrival for Flush. One mutex covers both and the calls to the writer.
 */
#include "platform/io/ConsoleLog.h"

#include "platform/io/RichText.h"

namespace delve::io {
namespace {

std::string Line(LogLevel level, std::string_view message) {
    return std::string(level == LogLevel::Error ? "[error] " : "[warning] ") + PlainText(message);
}

}  // namespace

ConsoleLog::ConsoleLog(std::function<void(std::string_view)> write) : m_write(std::move(write)) {}

// The writer runs with the mutex held, so lines do not overlap; it must not log to this same
// object, which would lock the mutex twice.
void ConsoleLog::Write(LogLevel level, std::string_view message) {
    std::string line = Line(level, message);
    std::lock_guard lock(m_mutex);
    if (auto it = m_seen.find(line); it != m_seen.end()) {
        ++it->second.count;
        return;
    }
    if (m_seen.size() < kRemembered) {
        m_seen.emplace(line, Seen{m_order.size(), 1});
        m_order.push_back(line);
    }
    m_write(line);
}

void ConsoleLog::Flush() {
    std::lock_guard lock(m_mutex);
    for (const std::string& line : m_order) {
        const std::size_t count = m_seen[line].count;
        if (count > 1) m_write(line + " (" + std::to_string(count) + " times in all)");
    }
    m_seen.clear();
    m_order.clear();
}

}  // namespace delve::io

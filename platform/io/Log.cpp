/*
 * Routes each warning or error to one process-wide sink, or to a stderr console while that sink is
 * empty. Writers on different threads share the sink slot through one mutex. A capture swaps its
 * own sink in when made, gathers records under a second mutex, and puts the former sink back when
 * destroyed.
 */
#include "platform/io/Log.h"

#include <cstdio>

#include "platform/io/ConsoleLog.h"

namespace delve::io {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

// Lines no sink takes go to stderr for a person to read.
ConsoleLog& Console() {
    static ConsoleLog console([](std::string_view line) {
        // The precision bounds the print because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    return console;
}

}  // namespace

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    // Called on a copy, outside the lock, so a sink may itself log or call SetSink without
    // deadlocking on this non-recursive mutex.
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, message);
    } else {
        Console().Write(level, message);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

// Reaches the console only; records a sink took are not part of it.
void Log::Flush() {
    Console().Flush();
}

LogCapture::LogCapture() {
    m_previous = Log::SetSink([this](LogLevel level, std::string_view message) {
        std::lock_guard lock(m_mutex);
        m_records.push_back({level, std::string(message)});
    });
}

// Nested captures must end in reverse order, as each reinstates the sink it found.
LogCapture::~LogCapture() {
    Log::SetSink(std::move(m_previous));
}

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(m_mutex);
    return m_records;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    for (const auto& r : m_records) {
        if (r.level == level) out.push_back(r.message);
    }
    return out;
}

// Case-sensitive; an empty fragment matches as soon as one record exists.
bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(m_mutex);
    for (const auto& r : m_records) {
        if (r.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_records.clear();
}

}  // namespace delve::io

#pragma once
// Warning and error logging. The game logs nothing below a warning. Tests capture what is
// logged with a LogCapture (the messages as they were written, markup and repeats included);
// without a sink the lines go to stderr through a ConsoleLog, plain and each written once. Never
// pass a secret, a token or a save's contents to the log.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace delve::io {

enum class LogLevel { Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces where records go; returns the previous sink. An empty sink restores stderr.
    static Sink SetSink(Sink sink);
    // Writes to stderr how often each repeated line came (see ConsoleLog); call before exit.
    static void Flush();
};

// Collects every record written while it lives, and restores the previous sink after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<LogRecord> Records() const;
    [[nodiscard]] std::vector<std::string> Messages(LogLevel level) const;
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LogRecord> m_records;
    Log::Sink m_previous;
};

}  // namespace delve::io

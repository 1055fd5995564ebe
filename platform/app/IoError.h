#pragma once
// A failed file operation: what was attempted, on which path, and the system's reason (errno and
// its text). A distinct type, so that callers can tell a full disk from a damaged file.

#include <cerrno>
#include <stdexcept>
#include <string>

namespace delve::app {

class IoError : public std::runtime_error {
public:
    IoError(std::string operation, std::string path, int errorNumber);

    [[nodiscard]] const std::string& Operation() const { return m_operation; }
    [[nodiscard]] const std::string& Path() const { return m_path; }
    [[nodiscard]] int ErrorNumber() const { return m_errorNumber; }
    [[nodiscard]] bool IsDiskFull() const {
        return m_errorNumber == ENOSPC || m_errorNumber == EDQUOT;
    }
    [[nodiscard]] bool IsMissing() const { return m_errorNumber == ENOENT; }

private:
    std::string m_operation;
    std::string m_path;
    int m_errorNumber;
};

}  // namespace delve::app

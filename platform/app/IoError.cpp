#include "platform/app/IoError.h"

#include <cstring>

namespace delve::app {

namespace {

std::string Describe(const std::string& operation, const std::string& path, int errorNumber) {
    char buffer[256] = {};
    // The GNU strerror_r may return a static text instead of filling the buffer.
    const char* text = strerror_r(errorNumber, buffer, sizeof buffer);
    return operation + " " + path + ": " + text;
}

}  // namespace

IoError::IoError(std::string operation, std::string path, int errorNumber)
    : std::runtime_error(Describe(operation, path, errorNumber)),
      m_operation(std::move(operation)),
      m_path(std::move(path)),
      m_errorNumber(errorNumber) {}

}  // namespace delve::app

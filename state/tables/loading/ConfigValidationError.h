#pragma once
// Raised after a configuration load whose tables read cell by cell but do not fit together
// (Economies::Validate): it lists every issue found.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "state/tables/loading/ConfigIssue.h"

namespace delve {

class ConfigValidationError : public std::runtime_error {
public:
    explicit ConfigValidationError(std::vector<ConfigIssue> issues)
        : std::runtime_error(Describe(issues)), m_issues(std::move(issues)) {}

    [[nodiscard]] const std::vector<ConfigIssue>& Issues() const { return m_issues; }

private:
    static std::string Describe(const std::vector<ConfigIssue>& issues) {
        std::string text = "The configuration tables do not fit together (" +
                           std::to_string(issues.size()) + " issues):";
        for (const ConfigIssue& issue : issues) text += "\n" + issue.Describe();
        return text;
    }

    std::vector<ConfigIssue> m_issues;
};

}  // namespace delve

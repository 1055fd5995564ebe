#pragma once
// A fresh empty folder under the system's temporary folder, removed with everything in it when the
// test ends (once the file writer has written what was handed to it, so that nothing of a test
// is written into a folder that is gone, nor reported in a later test).

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/app/FileWriter.h"

namespace delve::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device device;
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            m_path = base / ("delve-test-" + std::to_string(device()));
            std::error_code ec;
            if (std::filesystem::create_directory(m_path, ec)) break;
        }
    }
    ~TempFolder() {
        app::FileWriter::Instance().Flush();
        std::error_code ec;
        // Make read-only folders of a test writable again so that they can be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    [[nodiscard]] std::string operator/(const std::string& name) const {
        return (m_path / name).string();
    }

private:
    std::filesystem::path m_path;
};

}  // namespace delve::testing

// The shared main of every test program. Each process gets a data folder of its own, so tests
// that write caches or saves without choosing a folder never touch the user's game data and
// never meet another test program running at the same time. An analytics event with more
// parameters than the service takes fails the test in which it reaches a stand-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/sdk/analytics/AnalyticsLocal.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "delve-tests-XXXXXX").string();
    const char* folder = ::mkdtemp(pattern.data());
    if (folder != nullptr) delve::app::Application::Instance().SetPersistentDataPath(folder);
    delve::sdk::AnalyticsLocal::SetOverLimitHandler([](const std::string& name, std::size_t count) {
        ADD_FAILURE() << "analytics event \"" << name << "\" reached the service with " << count
                      << " parameters, more than "
                      << delve::sdk::Analytics::kMaxParameters;
    });
    const int status = RUN_ALL_TESTS();
    if (folder != nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return status;
}

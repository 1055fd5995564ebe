// The update pop-up: shown once when the app's major.minor version has risen since the player
// last saw it; the version seen is then remembered.
#include "economy/hints/NewUpdateRunner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/registries/BindingManager.h"
#include "platform/app/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

class NewUpdateTest : public testing::EconomyTest {
protected:
    // The application object is shared by the whole process, so its version is kept here and put
    // back in the destructor. Otherwise later tests would run under the last version set.
    NewUpdateTest() : version(app::Application::Instance().Version()) {
        engine::GameObject& registry = engine::GameObject::Create(BindingManager::kObjectName);
        auto& anchors = registry.AddComponent<BindingManager>();
        popup = &engine::GameObject::Create("NewUpdatePopup");
        // The pop-up starts hidden, so finding it active means that the runner showed it.
        popup->SetActive(false);
        anchors.NewUpdatePopup = popup;
        io::LogCapture quiet;  // no sound registry here
        BindingManager::Construct();
    }
    ~NewUpdateTest() override {
        BindingManager::Release();
        app::Application::Instance().SetVersion(version);
        Data().LastSeenGameVersion.reset();
    }

    std::string version;
    engine::GameObject* popup = nullptr;
};

TEST_F(NewUpdateTest, VersionsCompareByMajorAndMinorOnly) {
    struct Case {
        const char* text;
        int hash;
    };
    // The hash is major * 65536 + minor, so 1.10 gives 65546 and ranks above 1.9 with 65545, which
    // a comparison as text would reverse. A part that is not wholly a number counts as 0:
    // "3.4-beta" keeps only its major part. Text without a dot gives 0 altogether.
    const Case cases[] = {{"1.9", 65536 + 9},
                          {"1.10", 65536 + 10},
                          {"2.0.5", 2 * 65536},
                          {"2.0.7", 2 * 65536},
                          {"1", 0},
                          {"", 0},
                          {"x.3", 3},
                          {"1.b", 65536},
                          {"3.4-beta", 3 * 65536}};
    for (const Case& c : cases) {
        EXPECT_EQ(NewUpdateRunner::ParseVersionToHash(c.text), c.hash) << c.text;
    }
}

TEST_F(NewUpdateTest, ThePopupShowsOnceAfterTheVersionRose) {
    struct Case {
        std::optional<std::string> seen;
        const char* app;
        bool shown;
    };
    // "1" hashes to 0 and "0.1" to 1, so that pair counts as a rise. A player with no remembered
    // version is shown the pop-up too, while a step back from 1.10 to 1.9 shows nothing.
    const Case cases[] = {{"1.9", "1.10", true},
                          {"2.0.5", "2.0.7", false},
                          {"1", "0.1", true},
                          {std::nullopt, "1.0", true},
                          {"1.10", "1.9", false}};
    for (const Case& c : cases) {
        popup->SetActive(false);
        Data().LastSeenGameVersion = c.seen;
        app::Application::Instance().SetVersion(c.app);
        NewUpdateRunner::Construct();
        EXPECT_EQ(popup->activeSelf(), c.shown) << c.seen.value_or("none") << " to " << c.app;
        // The full version text is stored in every case, also when nothing was shown, so "2.0.5"
        // becomes "2.0.7" and "1.10" goes back to "1.9".
        EXPECT_EQ(Data().LastSeenGameVersion, std::optional<std::string>(c.app));
        // The next scene of the same version shows nothing.
        popup->SetActive(false);
        // The first construction stored the current version, so this one compares equal hashes.
        NewUpdateRunner::Construct();
        EXPECT_FALSE(popup->activeSelf());
    }
}

}  // namespace
}  // namespace delve

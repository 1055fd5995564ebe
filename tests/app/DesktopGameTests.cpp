// The game in the window backend, played through the window's own input as a person would.
#include "app/DesktopGame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/numbers/BigDouble.h"
#include "economy/wallet/FundRunner.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/TempFolder.h"

namespace delve::app {
namespace {

namespace fs = std::filesystem;

// The build's signed content, beside the test programs' folder.
fs::path Resources() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::string TextOf(const char* path) {
    engine::GameObject* o = engine::Engine::Current().FindObject(path);
    auto* text = o != nullptr ? o->GetComponent<ui::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string("<none>");
}

// A left click queued at a screen point of the interface (y up), as the window system sends it.
void Click(desktop::Desktop& window, const engine::Vector2& at) {
    const engine::Vector2 p = window.window().FromScreen(at);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        e.button.windowID = SDL_GetWindowID(window.window().window());
        SDL_PushEvent(&e);
    }
}

TEST(DesktopGameTest, AClickOnHeroZerosUpgradeButtonLevelsItOnceItCanBePaid) {
    if (!fs::is_directory(Resources())) GTEST_SKIP() << "the content is not built";
    delve::testing::TempFolder data;
    Options options;
    options.dataFolder = data.Path().string();
    options.resourceFolder = Resources().string();
    options.screenshot = (data.Path() / "shot.png").string();
    options.frames = 1200;

    const char* kButton = "Canvas/Heroes/Hero0/Upgrade";
    const char* kLevel = "Canvas/Heroes/Hero0/Level";
    long long clickedUnpaid = 0;
    long long paid = 0;
    long long clicked = 0;
    std::string levelBefore;
    std::string levelAfterUnpaid;
    std::string levelAfter;
    const FrameObserver player = [&](long long frame, desktop::Desktop& window) {
        engine::GameObject* button = engine::Engine::Current().FindObject(kButton);
        // Still starting up, or the list not bound yet.
        if (button == nullptr || TextOf(kLevel).empty()) return true;
        const engine::Vector2 centre =
            button->GetComponent<ui::RectTransform>()->WorldRect().center();
        if (clickedUnpaid == 0) {
            levelBefore = TextOf(kLevel);
            Click(window, centre);  // a new game cannot pay for it
            clickedUnpaid = frame;
        } else if (paid == 0 && frame > clickedUnpaid + 5) {
            levelAfterUnpaid = TextOf(kLevel);
            FundRunner::Instance()->AddCoins(BigDouble(1000.0));
            paid = frame;
        } else if (paid != 0 && clicked == 0 && frame > paid + 5) {
            Click(window, centre);
            clicked = frame;
        } else if (clicked != 0 && frame > clicked + 5) {
            levelAfter = TextOf(kLevel);
            return false;
        }
        return true;
    };
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunDesktop(options, out, err, player), 0) << err.str();
    ASSERT_NE(clicked, 0) << "the hero list never appeared: " << out.str() << err.str();
    EXPECT_EQ(levelBefore, "1");
    EXPECT_EQ(levelAfterUnpaid, "1") << "an upgrade without the coins is refused";
    EXPECT_EQ(levelAfter, "2");
}

}  // namespace
}  // namespace delve::app

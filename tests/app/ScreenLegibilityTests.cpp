// Every panel of every scene, at the three screen sizes a person plays on and in every language
// of the texts, is legible (see LegibilityCheck): a new game's and one well under way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/desktop/TextCache.h"
#include "platform/engine/camera/Camera.h"
#include "platform/ui/layout/Screen.h"
#include "tests/app/LegibilityCheck.h"
#include "tests/app/ScreenTour.h"

namespace delve {
namespace {

struct Size {
    int width;
    int height;
};
// The last size is upright, so layouts are also tried on a screen taller than wide.
constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}, {1080, 1920}};

struct Case {
    const char* language;
    bool underWay;
};
// GoogleTest finds this by its name and the argument's type, and prints a failing case with it.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.language << (c.underWay ? ", under way" : ", new game");
}

class ScreenLegibilityTest : public testing::ScreenTour,
                             public ::testing::WithParamInterface<Case> {
protected:
    // Both settings are static and would otherwise reach the next test.
    void TearDown() override {
        engine::Camera::SetScreenSizeSource({});
        ui::Screen::SetSize(ui::Screen::kDefaultWidth, ui::Screen::kDefaultHeight);
    }
};

TEST_P(ScreenLegibilityTest, EveryPanelAtEverySizeIsLegible) {
    const testing::LegibilityCheck check(desktop::TextCache::kDefaultFont);
    if (!check.ready()) GTEST_SKIP() << "no font at " << desktop::TextCache::kDefaultFont;
    LoadShippedTexts(GetParam().language);
    if (GetParam().underWay) WellUnderWay();
    // Gathered over the whole tour and reported at the end, so one run shows the faults of all
    // panels looked at.
    std::vector<std::string> faults;
    int looked = 0;
    Visit([&](const std::string& where) {
        for (const Size& size : kSizes) {
            ui::Screen::SetSize(size.width, size.height);
            // The size is captured by value, because the camera keeps the function after this turn
            // of the loop has ended.
            engine::Camera::SetScreenSizeSource(
                [size] { return engine::PixelSize{size.width, size.height}; });
            engine.Step();  // the canvas fits the new size
            const std::string at =
                where + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
            // Button heights are asked for at 1280 x 720 only, so the other sizes leave them out.
            for (std::string& fault :
                 check.Faults(engine.Resources(), at, size.width == 1280 && size.height == 720)) {
                faults.push_back(std::move(fault));
            }
            ++looked;
        }
    });
    // Each look counts once per size, so more than 60 means more than 20 panels; a tour that
    // stopped early cannot pass merely for having found no faults.
    EXPECT_GT(looked, 3 * 20) << "the tour saw fewer panels than the scenes have";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLegibilityTest,
                         ::testing::Values(Case{"English", false}, Case{"German", false},
                                           Case{"English", true}, Case{"German", true}),
                         [](const auto& info) {
                             // Test names must be unique and made of letters and digits, hence
                             // "GermanUnderWay" here rather than the printed form with its comma
                             // and spaces.
                             return std::string(info.param.language) +
                                    (info.param.underWay ? "UnderWay" : "NewGame");
                         });

}  // namespace
}  // namespace delve

// Screenshots written as PNG files and sprite pictures read back.
#include "platform/desktop/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace delve::desktop {
namespace {

// Writes pictures to a temporary folder and reads them back, then feeds the reader and writer
// input they must refuse. Failure shows as a false result, with the reason in the error string,
// which is shared by the calls of a test and so must be checked before the next one.
TEST(PngFileTest, APictureWrittenReadsBackPixelForPixel) {
    delve::testing::TempFolder folder;
    RgbaPicture p;
    p.width = 3;
    p.height = 2;
    // Partly transparent pixels such as 1, 2, 3, 4 show that colour is stored as it is, not
    // multiplied by alpha.
    p.rgba = {255, 0, 0, 255, 0,   255, 0,   255, 0, 0, 255, 255,
              1,   2, 3, 4,   250, 251, 252, 253, 9, 8, 7,   128};
    const std::string path = (folder.Path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(PngFile::Write(path, p, error)) << error;
    const auto back = PngFile::Read(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, p.rgba);
    EXPECT_EQ(back->Pixel(1, 0), 0x00FF00FFu);
    // Columns run from 0 to 2, so x 3 is the first one outside.
    EXPECT_EQ(back->Pixel(3, 0), 0u) << "outside";
}

TEST(PngFileTest, MissingBrokenAndMismatchedPicturesAreRefusedWithAReason) {
    delve::testing::TempFolder folder;
    std::string error;
    EXPECT_FALSE(PngFile::Read((folder.Path() / "none.png").string(), error));
    EXPECT_TRUE(error.empty()) << "a missing file is no error";
    const std::string broken = (folder.Path() / "broken.png").string();
    std::ofstream(broken) << "\x89PNG not really";
    EXPECT_FALSE(PngFile::Read(broken, error));
    EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
    RgbaPicture wrong;
    wrong.width = 2;
    wrong.height = 2;
    // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes, and this one has 4.
    wrong.rgba.resize(4);
    EXPECT_FALSE(PngFile::Write((folder.Path() / "wrong.png").string(), wrong, error));
    EXPECT_FALSE(std::ifstream(folder.Path() / "wrong.png").good());
}

}  // namespace
}  // namespace delve::desktop

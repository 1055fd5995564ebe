// PNG pictures in the data folder: a written picture reads back the same, missing files are
// quiet, damaged files and unsafe names are refused with a warning.
#include "core/helpers/PngTexture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

class PngTextureTest : public ::testing::Test {
protected:
    PngTextureTest() {
        // The test's own name in the path keeps the tests from sharing a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("delve-png-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that broke off may have left.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previous = app::Application::Instance().PersistentDataPath();
        app::Application::Instance().SetPersistentDataPath(folder.string());
    }
    ~PngTextureTest() override {
        // The data path is process-wide, so it goes back to its earlier value before the folder
        // vanishes.
        app::Application::Instance().SetPersistentDataPath(previous);
        std::filesystem::remove_all(folder);
    }

    // Fills every channel, alpha included, with a pattern that changes from byte to byte: 3, 10,
    // 17 and so on, wrapping past 255, so byte 36 is 255 and byte 37 is 6. Swapped channels would
    // therefore show in a comparison.
    static ui::Texture2D Picture(int width, int height) {
        ui::Texture2D texture(width, height);
        std::vector<std::uint8_t> pixels(texture.rgba().size());
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<std::uint8_t>(i * 7 + 3);
        EXPECT_TRUE(texture.SetRgba(std::move(pixels)));
        return texture;
    }

    std::filesystem::path folder;
    std::string previous;
};

TEST_F(PngTextureTest, AWrittenPictureReadsBackPixelForPixel) {
    const ui::Texture2D picture = Picture(120, 120);
    ASSERT_TRUE(PngTexture::SaveTexture2DAsPNG(picture, "1234567890.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "1234567890.png"));
    auto loaded = PngTexture::LoadPNGAsTexture2D("1234567890.png", 120, 120);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 120);
    EXPECT_EQ(loaded->height(), 120);
    EXPECT_EQ(loaded->rgba(), picture.rgba());
}

TEST_F(PngTextureTest, APictureTakesItsOwnSizeAndAWriteReplacesTheFile) {
    ASSERT_TRUE(PngTexture::SaveTexture2DAsPNG(Picture(3, 2), "me.png"));
    ASSERT_TRUE(PngTexture::SaveTexture2DAsPNG(Picture(5, 4), "me.png"));
    // The 120 by 120 passed in does not scale this picture; the size comes from the file. A width
    // of 5 and not 3 also shows that the second write won.
    auto loaded = PngTexture::LoadPNGAsTexture2D("me.png", 120, 120);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 5);
    EXPECT_EQ(loaded->height(), 4);
}

TEST_F(PngTextureTest, AMissingFileGivesNothingWithoutALogLine) {
    io::LogCapture log;
    EXPECT_EQ(PngTexture::LoadPNGAsTexture2D("nobody.png", 120, 120), nullptr);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(PngTextureTest, AFileThatIsNotAValidPngIsAFailure) {
    const ui::Texture2D picture = Picture(16, 16);
    const auto encoded = PngTexture::Encode(picture);
    ASSERT_TRUE(encoded) << encoded.Error();
    const std::string& good = encoded.Value();
    // A text, nothing at all, a picture cut in half, and the 8-byte PNG signature with no chunk
    // after it.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"text.png", "this is not a picture"},
        {"empty.png", ""},
        {"cut.png", good.substr(0, good.size() / 2)},
        {"header.png", good.substr(0, 8)},
    };
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        app::Files::WriteAtomic((folder / name).string(), content);
        // A new capture for each file, started after the write, so the single warning counted
        // below comes from the load.
        io::LogCapture log;
        EXPECT_EQ(PngTexture::LoadPNGAsTexture2D(name, 120, 120), nullptr);
        const auto warnings = log.Messages(io::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(warnings[0].starts_with("Caught serializationException: ")) << warnings[0];
        EXPECT_TRUE(warnings[0].ends_with(" while reading PNG file.")) << warnings[0];
    }
}

TEST_F(PngTextureTest, NamesFromOutsideInputAreRefusedUnlessPlain) {
    ASSERT_TRUE(PngTexture::SaveTexture2DAsPNG(Picture(2, 2), "inside.png"));
    // The names that pass use letters, digits, hyphens and underscores, with at most one extension
    // after a non-empty stem. The explicit length 7 keeps the zero byte in its string; without it
    // the text would end at "x".
    const std::vector<std::pair<std::string, bool>> names = {
        {"10157_abc-DEF.png", true},
        {"friend", true},
        {"../outside.png", false},
        {"a/b.png", false},
        {"/etc/passwd", false},
        {".png", false},
        {"", false},
        {"x.png.png", false},
        {"x.", false},
        {"x y.png", false},
        {std::string("x\0y.png", 7), false},
        {"..", false},
    };
    for (const auto& [name, safe] : names) {
        EXPECT_EQ(PngTexture::IsSafeFileName(name), safe) << name;
    }
    io::LogCapture log;
    EXPECT_FALSE(PngTexture::SaveTexture2DAsPNG(Picture(2, 2), "../outside.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "outside.png"));
    // This path leads back to inside.png, which exists, so the null comes from the name check and
    // not from a missing file.
    EXPECT_EQ(
        PngTexture::LoadPNGAsTexture2D("../" + folder.filename().string() + "/inside.png", 2, 2),
        nullptr);
    EXPECT_EQ(log.Messages(io::LogLevel::Warning).size(), 2u);
}

TEST_F(PngTextureTest, AWriteThatFailsIsReportedAndLeavesTheOldFile) {
    ASSERT_TRUE(PngTexture::SaveTexture2DAsPNG(Picture(2, 2), "me.png"));
    auto previousHook =
        app::Files::SetFailureHook([](app::Files::WriteStep step, const std::string&) {
            // Only the write step fails, as if the disk were full; 0 lets the other steps go on.
            return step == app::Files::WriteStep::Write ? ENOSPC : 0;
        });
    io::LogCapture log;
    EXPECT_FALSE(PngTexture::SaveTexture2DAsPNG(Picture(9, 9), "me.png"));
    // Put back before the checks, because a failing ASSERT returns at once and would leave the
    // hook set for later tests.
    app::Files::SetFailureHook(previousHook);
    const auto warnings = log.Messages(io::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].ends_with(" while writing PNG data.")) << warnings[0];
    auto loaded = PngTexture::LoadPNGAsTexture2D("me.png", 120, 120);
    ASSERT_NE(loaded, nullptr);
    // 2 is the width of the first picture; the one that failed to write had 9.
    EXPECT_EQ(loaded->width(), 2);
}

}  // namespace
}  // namespace delve

/*
 * Checks a typed key-value store kept in a text file that ends with a checksum line. Saving hands
 * the content to the shared FileWriter, which writes it through Files, so a failed write shows up
 * in the log and not at the caller. Tests that read the raw file, or change the failure hook
 * around a save, therefore flush the writer first. A second Prefs opened on the same path is
 * expected to see what was just saved, even without a flush. Loading reports damage through the
 * log, which tests catch with a LogCapture made before the store.
 */
#include "platform/app/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/io/Crc32.h"
#include "platform/io/Log.h"
#include "tests/support/TempFolder.h"

namespace delve::app {
namespace {

class PrefsTests : public ::testing::Test {
protected:
    // The hook is global to the process, so it must not reach the next test.
    void TearDown() override { Files::SetFailureHook({}); }

    std::string Path() const { return m_folder / "prefs.txt"; }

    delve::testing::TempFolder m_folder;
};

// Compares floats by their bits, because == cannot tell -0.0f from 0.0f. Copying with memcpy
// avoids the undefined behaviour of a pointer cast.
std::uint32_t Bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST_F(PrefsTests, ValuesOfEveryTypeSurviveASaveExactly) {
    // Values that a short decimal text would lose: 0.1f and 1/3 have no exact binary form, and
    // 1e-45f rounds to the smallest denormal, whose bits are just 1.
    const float floats[] = {0.1f,        -0.0f,
                            1e-45f,      std::numeric_limits<float>::max(),
                            1.0f / 3.0f, -std::numeric_limits<float>::infinity()};
    // The file uses tabs and line ends as separators, so texts holding them must be escaped. In
    // "back\\slash\\t" a real backslash stands before a t and must not come back as a tab. The
    // last text needs its length, 3 + 1 + 4 = 8, to keep the NUL.
    const std::string texts[] = {"",
                                 "plain",
                                 "tab\there",
                                 "line\nbreak\r\n",
                                 "back\\slash\\t",
                                 "Grüße 鉱山",
                                 std::string("nul\0byte", 8)};
    {
        Prefs prefs(Path());
        prefs.SetInt("FrameRate", 30);
        prefs.SetInt("Min", std::numeric_limits<int>::min());
        for (std::size_t i = 0; i < std::size(floats); ++i)
            prefs.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(texts); ++i)
            prefs.SetString("s" + std::to_string(i), texts[i]);
        prefs.SetString("key\twith\nodd\\chars", "v");
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.Save();
    }
    // Must exist before the store is built, since loading happens in the constructor.
    io::LogCapture log;
    Prefs prefs(Path());
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(prefs.GetInt("FrameRate"), 30);
    EXPECT_EQ(prefs.GetInt("Min"), std::numeric_limits<int>::min());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(Bits(prefs.GetFloat("f" + std::to_string(i))), Bits(floats[i])) << i;
    }
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(prefs.GetString("s" + std::to_string(i)), texts[i]);
    EXPECT_EQ(prefs.GetString("key\twith\nodd\\chars"), "v");
    // NaN compares unequal to itself, so it is checked apart from the other floats.
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
}

TEST_F(PrefsTests, KeysHoldOneTypeAndOtherReadsGiveTheDefault) {
    Prefs prefs(Path());
    EXPECT_FALSE(prefs.HasKey("InitialGraphicQuality"));
    EXPECT_EQ(prefs.GetInt("InitialGraphicQuality", -1), -1);
    prefs.SetInt("MasterVolume", 1);
    // Reading with another type does not convert: the stored 1 does not come back as 1.0f.
    EXPECT_EQ(prefs.GetFloat("MasterVolume", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetString("MasterVolume", "none"), "none");
    // Setting a key with another type replaces its value and its type, so the int read below falls
    // back to its default.
    prefs.SetFloat("MasterVolume", 0.75f);
    EXPECT_EQ(prefs.GetInt("MasterVolume", 7), 7);
    EXPECT_EQ(prefs.GetFloat("MasterVolume"), 0.75f);
    EXPECT_TRUE(prefs.HasKey("MasterVolume"));
    prefs.DeleteKey("MasterVolume");
    // Deleting an absent key does nothing.
    prefs.DeleteKey("MasterVolume");
    EXPECT_FALSE(prefs.HasKey("MasterVolume"));
    prefs.SetString("NTS_3", "x");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("NTS_3"));
}

TEST_F(PrefsTests, ADamagedFileIsReportedKeptAsideAndReadAsEmpty) {
    Prefs good(Path());
    good.SetInt("FrameRate", 60);
    good.SetString("Name", "value");
    good.Save();
    // Save may return before the file is written, and the raw read below needs it on disk.
    ASSERT_TRUE(FileWriter::Instance().Flush());
    const std::string intact = Files::Read(Path());

    std::string flipped = intact;
    // Turns 60 into 90. The line still parses, so just the checksum can reveal the change.
    flipped[flipped.find("60")] = '9';
    // A well-formed checksum over a line that is not a key line.
    std::string body = "delve-prefs 1\ni\tno value\n";
    char crc[16];
    // Eight hex digits and the terminating NUL fit well within the 16 bytes.
    std::snprintf(crc, sizeof crc, "%08x", io::Crc32::Compute(body));
    const std::string badLine = body + "end\t" + crc + "\n";

    // "delve-prefs 1" is 13 characters long, so substr(13) keeps everything after the header while
    // the format number changes to 2.
    const std::string damaged[] = {
        "",                                    // empty
        "garbage\x01\x02",                     // not ours
        intact.substr(0, intact.size() - 5),   // cut short
        intact.substr(0, intact.find("end")),  // end line lost
        flipped,                               // a changed value
        "delve-prefs 2" + intact.substr(13),   // another format
        badLine,
    };
    for (const std::string& text : damaged) {
        Files::WriteAtomic(Path(), text);
        // A new capture for each text, so that the count of one error belongs to this load alone.
        io::LogCapture log;
        Prefs prefs(Path());
        EXPECT_FALSE(prefs.HasKey("FrameRate"));
        ASSERT_EQ(log.Messages(io::LogLevel::Error).size(), 1u) << text;
        EXPECT_TRUE(log.Contains("damaged"));
        // The rejected bytes are kept unchanged under a second name, and the original path is
        // freed. A later damaged file replaces the earlier copy.
        EXPECT_EQ(Files::Read(Path() + ".damaged"), text);
        EXPECT_FALSE(Files::Exists(Path()));
        // The store works on: new values save and load.
        prefs.SetInt("FrameRate", 30);
        prefs.Save();
        EXPECT_EQ(Prefs(Path()).GetInt("FrameRate"), 30);
    }
}

TEST_F(PrefsTests, AMissingFileIsAnEmptyStoreWithoutComplaint) {
    io::LogCapture log;
    Prefs prefs(Path());
    EXPECT_FALSE(prefs.HasKey("FrameRate"));
    // Unlike an empty file, which counts as damaged, a file that does not exist is the normal
    // first start.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(PrefsTests, AFailedSaveKeepsTheLastSavedFileAndTheNextSaveWritesAgain) {
    Prefs prefs(Path());
    prefs.SetInt("FrameRate", 60);
    prefs.Save();
    // Makes sure the good save has landed before the hook begins to fail writes.
    ASSERT_TRUE(FileWriter::Instance().Flush());
    prefs.SetInt("FrameRate", 30);
    Files::SetFailureHook([](Files::WriteStep step, const std::string&) {
        return step == Files::WriteStep::Write ? ENOSPC : 0;
    });
    io::LogCapture log;
    EXPECT_TRUE(prefs.TrySave());  // handed over; the writer tells of the failure
    // Flush returns true although the write failed, so its result says that the writer has
    // finished, not that the content is on disk.
    ASSERT_TRUE(FileWriter::Instance().Flush());
    ASSERT_EQ(log.Messages(io::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("cannot save"));
    EXPECT_TRUE(log.Contains("No space left on device"));
    Files::SetFailureHook({});
    EXPECT_EQ(Prefs(Path()).GetInt("FrameRate"), 60);
    EXPECT_EQ(prefs.GetInt("FrameRate"), 30);  // memory keeps the newer value for a later save
    // Nothing was set since the failed save, so the store must not regard its values as saved
    // already.
    prefs.Save();
    EXPECT_EQ(Prefs(Path()).GetInt("FrameRate"), 30);
    EXPECT_THROW(Prefs().Save(), IoError);  // a store tied to no file
    EXPECT_FALSE(Prefs().TrySave());
}

}  // namespace
}  // namespace delve::app

#include "platform/app/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace delve::app {
namespace {

using Step = Files::WriteStep;

class FilesTests : public ::testing::Test {
protected:
    void TearDown() override { Files::SetFailureHook({}); }

    // Makes one step of every atomic write fail with the given errno.
    static void FailAt(Step failing, int error) {
        Files::SetFailureHook([failing, error](Step step, const std::string&) {
            return step == failing ? error : 0;
        });
    }

    delve::testing::TempFolder m_folder;
};

TEST_F(FilesTests, AtomicWriteCreatesAndReplacesWholeFilesAndLeavesNothingElse) {
    const std::string path = m_folder / "saveGame.idl";
    const std::string first("first\0content", 13);
    Files::WriteAtomic(path, first);
    EXPECT_EQ(Files::Read(path), first);
    Files::WriteAtomic(path, "second, longer content");
    EXPECT_EQ(Files::Read(path), "second, longer content");
    Files::WriteAtomic(path, "");
    EXPECT_EQ(Files::Read(path), "");
    EXPECT_EQ(Files::List(m_folder.Path().string()), std::vector<std::string>{"saveGame.idl"});
}

TEST_F(FilesTests, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
    const std::string path = m_folder / "saveGame.idl";
    Files::WriteAtomic(path, "the old save");
    for (Step step : {Step::Open, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
        FailAt(step, ENOSPC);
        try {
            Files::WriteAtomic(path, "a new save that never lands on disk");
            ADD_FAILURE() << "no error at step " << static_cast<int>(step);
        } catch (const IoError& e) {
            EXPECT_EQ(e.Path(), path);
            EXPECT_EQ(e.ErrorNumber(), ENOSPC);
            EXPECT_TRUE(e.IsDiskFull());
            EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        }
        EXPECT_EQ(Files::Read(path), "the old save") << static_cast<int>(step);
        EXPECT_EQ(Files::List(m_folder.Path().string()), std::vector<std::string>{"saveGame.idl"})
            << "temporary file left at step " << static_cast<int>(step);
    }
}

TEST_F(FilesTests, AFolderThatCannotBeSyncedIsReportedOnceTheNewFileIsInPlace) {
    const std::string path = m_folder / "prefs.txt";
    FailAt(Step::SyncFolder, EIO);
    EXPECT_THROW(Files::WriteAtomic(path, "new"), IoError);
    EXPECT_EQ(Files::Read(path), "new");
    // File systems that cannot sync folders at all are no failure.
    FailAt(Step::SyncFolder, EINVAL);
    EXPECT_NO_THROW(Files::WriteAtomic(path, "newer"));
    EXPECT_EQ(Files::Read(path), "newer");
}

TEST_F(FilesTests, WritingIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const std::string folder = m_folder / "locked";
    Files::CreateFolders(folder);
    const std::string path = folder + "/data.idl";
    Files::WriteAtomic(path, "old");
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    try {
        Files::WriteAtomic(path, "new");
        ADD_FAILURE() << "wrote into a read-only folder";
    } catch (const IoError& e) {
        EXPECT_EQ(e.ErrorNumber(), EACCES);
    }
    EXPECT_EQ(Files::Read(path), "old");
}

TEST_F(FilesTests, MissingFilesAndFoldersAreDistinctErrors) {
    const std::string missing = m_folder / "none.idl";
    try {
        (void)Files::Read(missing);
        ADD_FAILURE();
    } catch (const IoError& e) {
        EXPECT_TRUE(e.IsMissing());
        EXPECT_EQ(e.Path(), missing);
    }
    EXPECT_EQ(Files::ReadIfExists(missing), std::nullopt);
    EXPECT_THROW(Files::WriteAtomic(m_folder / "no/such/folder.idl", "x"), IoError);
    EXPECT_THROW((void)Files::List(m_folder / "nowhere"), IoError);
    // A folder is not a file.
    Files::CreateFolders(m_folder / "Config");
    EXPECT_THROW((void)Files::Read(m_folder / "Config"), IoError);
    EXPECT_THROW(Files::WriteAtomic(m_folder / "Config", "x"), IoError);
    EXPECT_TRUE(Files::IsFolder(m_folder / "Config"));
}

TEST_F(FilesTests, DeletesFoldersAndListsEntries) {
    Files::CreateFolders(m_folder / "Config/Ads");
    Files::WriteAtomic(m_folder / "Config/b.idl", "b");
    Files::WriteAtomic(m_folder / "Config/a.idl", "a");
    EXPECT_EQ(Files::List(m_folder / "Config"),
              (std::vector<std::string>{"Ads", "a.idl", "b.idl"}));
    EXPECT_TRUE(Files::Exists(m_folder / "Config/a.idl"));
    EXPECT_TRUE(Files::Delete(m_folder / "Config/a.idl"));
    EXPECT_FALSE(Files::Delete(m_folder / "Config/a.idl"));
    EXPECT_FALSE(Files::Exists(m_folder / "Config/a.idl"));
    EXPECT_TRUE(Files::DeleteFolder(m_folder / "Config"));
    EXPECT_FALSE(Files::DeleteFolder(m_folder / "Config"));
    EXPECT_FALSE(Files::Exists(m_folder / "Config"));
    // A file in the way of a folder.
    Files::WriteAtomic(m_folder / "plain", "x");
    EXPECT_THROW(Files::CreateFolders(m_folder / "plain"), IoError);
}

}  // namespace
}  // namespace delve::app

/*
 * Exercises file writing, listing and deletion against a real temporary folder. The writer calls
 * an installed hook before a step of a write, and a non-zero return makes that step fail with that
 * errno, so tests can stop a write at a chosen point and look at what is left on disk. The same
 * hook serves as a probe that records the order of steps or lists the folder in mid-write. The
 * hook is static state shared by the whole process, so it has to be cleared before later writes
 * that should succeed.
 */
#include "platform/app/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace delve::app {
namespace {

using Step = Files::WriteStep;

class FilesTests : public ::testing::Test {
protected:
    // An empty hook switches injection off. Clearing here also covers tests that stop early on a
    // failed ASSERT, which would otherwise leave their hook to the next test.
    void TearDown() override { Files::SetFailureHook({}); }

    // Makes one step of every atomic write fail with the given errno.
    static void FailAt(Step failing, int error) {
        // The lambda outlives this call, so it captures by value. Zero lets the step go on; a new
        // call replaces the previous hook.
        Files::SetFailureHook([failing, error](Step step, const std::string&) {
            return step == failing ? error : 0;
        });
    }

    // Googletest builds a new fixture object for each test, so no test sees another's files.
    delve::testing::TempFolder m_folder;
};

TEST_F(FilesTests, AtomicWriteCreatesAndReplacesWholeFilesAndLeavesNothingElse) {
    const std::string path = m_folder / "saveGame.idl";
    // The explicit length keeps the embedded NUL: 5 + 1 + 7 = 13 bytes. Built from the bare
    // literal, the string would end after "first".
    const std::string first("first\0content", 13);
    Files::WriteAtomic(path, first);
    EXPECT_EQ(Files::Read(path), first);
    Files::WriteAtomic(path, "second, longer content");
    EXPECT_EQ(Files::Read(path), "second, longer content");
    // Going from 22 characters to none shows that no tail of the longer content survives a shorter
    // write.
    Files::WriteAtomic(path, "");
    EXPECT_EQ(Files::Read(path), "");
    // List also reports names with a leading dot, so a temporary file left behind would show up
    // here.
    EXPECT_EQ(Files::List(m_folder.Path().string()), std::vector<std::string>{"saveGame.idl"});
}

TEST_F(FilesTests, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
    const std::string path = m_folder / "saveGame.idl";
    Files::WriteAtomic(path, "the old save");
    // SyncFolder is left out because by then the rename has happened and the old content is gone;
    // the next test covers it.
    for (Step step : {Step::Open, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
        FailAt(step, ENOSPC);
        try {
            Files::WriteAtomic(path, "a new save that never lands on disk");
            // ADD_FAILURE records the failure without leaving the test, so the remaining steps are
            // still tried.
            ADD_FAILURE() << "no error at step " << static_cast<int>(step);
        } catch (const IoError& e) {
            // The error names the file the caller asked for, not the temporary one beside it.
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
    // Here an exception does not mean the write was undone: the rename is done, but its survival
    // of a crash is not assured. A caller must not take IoError as proof that the old content is
    // still there.
    EXPECT_THROW(Files::WriteAtomic(path, "new"), IoError);
    EXPECT_EQ(Files::Read(path), "new");
    // File systems that cannot sync folders at all are no failure.
    FailAt(Step::SyncFolder, EINVAL);
    EXPECT_NO_THROW(Files::WriteAtomic(path, "newer"));
    EXPECT_EQ(Files::Read(path), "newer");
}

// Files written together: each is replaced whole, in order; a failure concerns its own file, and
// each folder is synced once, after every rename into it, which concerns every file renamed there.
TEST_F(FilesTests, FilesWrittenTogetherAreEachWholeAndFailOnTheirOwn) {
    struct Case {
        const char* what;
        // The step to fail; it takes effect just for the files that failingFile picks.
        Step failing;
        const char* failingFile;  // "" for the files of the data folder
        std::vector<bool> failed;  // of save, prefs and Config/Settings
        // Expected rename and folder sync calls, in order. The hook notes a step before failing
        // it, so a rename that fails is still listed, while a file that failed earlier does not
        // appear.
        std::vector<std::string> steps;
    };
    // The renames come first and the syncs after them, since a folder sync covers just the renames
    // made before it. The hook is asked once per file even where two files share a folder.
    const std::vector<std::string> allSteps = {
        "rename saveGame.idl",         "rename prefs.txt",         "rename Settings",
        "sync folder of saveGame.idl", "sync folder of prefs.txt", "sync folder of Settings"};
    // In the first row "none" matches no file name, so the Open step is not failed for any file.
    // In the last row the empty name picks both files of the data folder, and so both report the
    // error while Settings does not.
    const Case cases[] = {
        {"nothing fails", Step::Open, "none", {false, false, false}, allSteps},
        {"one file cannot be written",
         Step::Write,
         "prefs.txt",
         {false, true, false},
         {"rename saveGame.idl", "rename Settings", "sync folder of saveGame.idl",
          "sync folder of Settings"}},
        {"one file cannot be renamed",
         Step::Rename,
         "saveGame.idl",
         {true, false, false},
         {"rename saveGame.idl", "rename prefs.txt", "rename Settings",
          "sync folder of prefs.txt", "sync folder of Settings"}},
        {"the data folder cannot be synced", Step::SyncFolder, "", {true, true, false}, allSteps},
    };
    Files::CreateFolders(m_folder / "Config");
    const std::vector<std::string> paths = {m_folder / "saveGame.idl", m_folder / "prefs.txt",
                                            m_folder / "Config/Settings"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the three files so that "old" is a sure sign of an untouched file. No hook may be
        // installed at this point.
        for (const std::string& path : paths) Files::WriteAtomic(path, "old");
        std::vector<std::string> steps;
        // Captures the local steps and c by reference, so the hook must be removed before this
        // round of the loop ends.
        Files::SetFailureHook([&](Step step, const std::string& path) {
            // The hook receives the path of the target, which is why plain file names can be
            // compared here.
            const std::string name = std::filesystem::path(path).filename().string();
            if (step == Step::Rename) steps.push_back("rename " + name);
            if (step == Step::SyncFolder) steps.push_back("sync folder of " + name);
            const bool data = path.find("/Config/") == std::string::npos;
            const bool chosen = std::string(c.failingFile).empty() ? data : name == c.failingFile;
            return step == c.failing && chosen ? EIO : 0;
        });
        const std::vector<Files::Replacement> replacements = {
            {paths[0], "new save"}, {paths[1], "new prefs"}, {paths[2], "new settings"}};
        // Errors come back in the order of the replacements, with a null pointer for a file that
        // succeeded. One failure does not stop the others.
        const std::vector<std::exception_ptr> errors = Files::WriteAtomicTogether(replacements);
        Files::SetFailureHook({});
        // ASSERT rather than EXPECT, because the loop below indexes the vector.
        ASSERT_EQ(errors.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(errors[i] != nullptr, c.failed[i]) << paths[i];
            // Whole: the old content or the new one; a folder that could not be synced has the
            // new ones in place.
            const bool renamed = !c.failed[i] || c.failing == Step::SyncFolder;
            // With the failed write, prefs.txt reads "old". With the failed folder sync it reads
            // "new prefs" although its entry holds an error.
            EXPECT_EQ(Files::Read(paths[i]),
                      renamed ? std::string(replacements[i].content) : "old");
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(Files::List(m_folder.Path().string()),
                  (std::vector<std::string>{"Config", "prefs.txt", "saveGame.idl"}));
    }
}

TEST_F(FilesTests, WritingIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    // Permission bits do not hold back root, so the expected EACCES would not come.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const std::string folder = m_folder / "locked";
    Files::CreateFolders(folder);
    const std::string path = folder + "/data.idl";
    Files::WriteAtomic(path, "old");
    // Mode 0555 takes away write permission on the folder, not on data.idl. Opening data.idl in
    // place would still work; the write fails because creating or renaming an entry needs a
    // writable folder.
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
    // Absence is a normal answer here, where Read throws for the same path.
    EXPECT_EQ(Files::ReadIfExists(missing), std::nullopt);
    // A write does not create the folders above its target; the caller does that with
    // CreateFolders.
    EXPECT_THROW(Files::WriteAtomic(m_folder / "no/such/folder.idl", "x"), IoError);
    EXPECT_THROW((void)Files::List(m_folder / "nowhere"), IoError);
    // A folder is not a file.
    Files::CreateFolders(m_folder / "Config");
    EXPECT_THROW((void)Files::Read(m_folder / "Config"), IoError);
    // A file cannot replace a folder, and the attempt must leave the folder standing, as the next
    // check shows.
    EXPECT_THROW(Files::WriteAtomic(m_folder / "Config", "x"), IoError);
    EXPECT_TRUE(Files::IsFolder(m_folder / "Config"));
}

TEST_F(FilesTests, DeletesFoldersAndListsEntries) {
    Files::CreateFolders(m_folder / "Config/Ads");
    Files::WriteAtomic(m_folder / "Config/b.idl", "b");
    Files::WriteAtomic(m_folder / "Config/a.idl", "a");
    // Entries are bare names, files and folders together, sorted by byte value: 'A' (65) comes
    // before 'a' (97), so "Ads" leads.
    EXPECT_EQ(Files::List(m_folder / "Config"),
              (std::vector<std::string>{"Ads", "a.idl", "b.idl"}));
    EXPECT_TRUE(Files::Exists(m_folder / "Config/a.idl"));
    EXPECT_TRUE(Files::Delete(m_folder / "Config/a.idl"));
    // Deleting something that is already gone returns false and does not throw, so callers need
    // not check first.
    EXPECT_FALSE(Files::Delete(m_folder / "Config/a.idl"));
    EXPECT_FALSE(Files::Exists(m_folder / "Config/a.idl"));
    // Config still holds Ads and b.idl, so the deletion has to take the contents with it.
    EXPECT_TRUE(Files::DeleteFolder(m_folder / "Config"));
    EXPECT_FALSE(Files::DeleteFolder(m_folder / "Config"));
    EXPECT_FALSE(Files::Exists(m_folder / "Config"));
    // A file in the way of a folder.
    Files::WriteAtomic(m_folder / "plain", "x");
    EXPECT_THROW(Files::CreateFolders(m_folder / "plain"), IoError);
}

TEST_F(FilesTests, TheNamesOfTheWritersTemporaryFilesAreKnownAndNoOthers) {
    // The name a write really gives its temporary file, seen just before the rename.
    std::vector<std::string> seen;
    Files::SetFailureHook([&](Step step, const std::string&) {
        // The hook runs before the rename, so the folder holds the temporary file and not yet the
        // target. That is why exactly one name is expected, and why the target must not exist
        // beforehand.
        if (step == Step::Rename) seen = Files::List(m_folder.Path().string());
        return 0;
    });
    Files::WriteAtomic(m_folder / "saveGame.idl", "x");
    ASSERT_EQ(seen.size(), 1u);
    // Ties the recogniser to the name the writer really produces; if the naming changes in one
    // place alone, this fails.
    EXPECT_TRUE(Files::IsTemporaryName(seen[0])) << seen[0];

    struct Case {
        const char* name;
        bool temporary;
    };
    // A temporary name is a dot, a non-empty target name, ".tmp-" and exactly six ASCII letters or
    // digits that end the name. The rejected rows each break one part of that pattern.
    for (const Case& c : std::initializer_list<Case>{
             {".saveGame.idl.tmp-aZ09xY", true},
             {".saveGameBak.idl.tmp-000000", true},
             {".p.tmp-ABCDEF", true},
             {"saveGame.idl", false},
             {"saveGame.idl.tmp-aZ09xY", false},    // no leading dot
             {".tmp-aZ09xY", false},                // no target name
             {"..tmp-aZ09xY", false},               // an empty target name
             {".saveGame.idl.tmp-aZ09x", false},    // five letters
             {".saveGame.idl.tmp-aZ09xYZ", false},  // seven letters
             {".saveGame.idl.tmp-aZ0_xY", false},   // not a letter or digit
             {".saveGame.idl.tmp-aZ09xY.idl", false},
             {".saveGame.idl.bak-aZ09xY", false},
             {"", false},
         }) {
        // The quotes make the empty name visible in a failure message.
        EXPECT_EQ(Files::IsTemporaryName(c.name), c.temporary) << '"' << c.name << '"';
    }
}

TEST_F(FilesTests, LeftoversOfInterruptedWritesAreDeletedAndNothingElse) {
    const std::string folder = m_folder.Path().string();
    for (const char* name : {".saveGame.idl.tmp-Ab12Cd", ".saveGameBak.idl.tmp-9zY8xW",
                             "saveGame.idl", ".saveGame.idl.tmp-Ab12C", "prefs.txt"}) {
        // Each file holds its own name, so the later reads can tell that the survivors were not
        // mixed up. The fourth name has a suffix of five characters and must therefore stay.
        Files::WriteAtomic(m_folder / name, name);
    }
    // A folder and a link of a temporary name, and a leftover one folder down.
    Files::CreateFolders(m_folder / ".Config.tmp-aaaaaa");
    Files::WriteAtomic(m_folder / ".Config.tmp-aaaaaa/inside", "inside");
    Files::CreateFolders(m_folder / "Config");
    Files::WriteAtomic(m_folder / "Config/.Settings.tmp-bbbbbb", "below");
    // The link's target lies in a second folder, so following the link instead of skipping it
    // would harm a file outside the cleaned folder.
    delve::testing::TempFolder elsewhere;
    Files::WriteAtomic(elsewhere / "target", "not ours");
    std::filesystem::create_symlink(elsewhere / "target", m_folder / ".link.tmp-cccccc");

    // A matching name is not enough: the entry must also be a regular file directly in this
    // folder. The result gives the names that were deleted.
    EXPECT_EQ(
        Files::DeleteLeftoverTemporaries(folder),
        (std::vector<std::string>{".saveGame.idl.tmp-Ab12Cd", ".saveGameBak.idl.tmp-9zY8xW"}));
    EXPECT_EQ(Files::List(folder),
              (std::vector<std::string>{".Config.tmp-aaaaaa", ".link.tmp-cccccc",
                                        ".saveGame.idl.tmp-Ab12C", "Config", "prefs.txt",
                                        "saveGame.idl"}));
    EXPECT_EQ(Files::Read(m_folder / "saveGame.idl"), "saveGame.idl");
    EXPECT_EQ(Files::Read(m_folder / ".Config.tmp-aaaaaa/inside"), "inside");
    EXPECT_EQ(Files::Read(m_folder / "Config/.Settings.tmp-bbbbbb"), "below");
    EXPECT_EQ(Files::Read(elsewhere / "target"), "not ours");

    // A second run finds nothing more, although the folder and the link with temporary names are
    // still there.
    EXPECT_TRUE(Files::DeleteLeftoverTemporaries(folder).empty());
    EXPECT_THROW((void)Files::DeleteLeftoverTemporaries(m_folder / "nowhere"), IoError);
}

}  // namespace
}  // namespace delve::app

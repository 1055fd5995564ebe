/*
 * Checks the application object: its pause and quit events, its data folder and preferences, and
 * what it tells about locale and device. Each test builds its own Application, but the environment
 * variables and FileWriter::Instance() are shared by the whole process, so tests restore the
 * former and flush or hold the latter. Listeners hand contents to that writer, and a pause or a
 * quit returns only once these are on disk. Preferences take the same path, into whichever data
 * folder is set at the time.
 */
#include "platform/app/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "tests/support/TempFolder.h"

namespace delve::app {
namespace {

// Sets or clears an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    // A null value clears the variable. The name is kept as a pointer, so it must outlive the
    // object, as a literal does; setenv copies the value, so that may be a temporary.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied into a string, because the pointer from getenv may no longer hold the old text
        // after the setenv below.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was unset before is unset again rather than left empty, which is why the old
    // value is an optional. Nested objects for one name unwind in reverse order.
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A new application counts as not paused, so the first call changes nothing, and neither does the
// repeated true. Two changes times two listeners make the four calls, in the order the listeners
// were added.
TEST(ApplicationTests, PauseListenersRunInOrderOnChangesOnly) {
    Application app;
    std::vector<std::string> calls;
    app.AddPauseListener([&](bool p) { calls.push_back(std::string("a") + (p ? "1" : "0")); });
    app.AddPauseListener([&](bool p) { calls.push_back(std::string("b") + (p ? "1" : "0")); });
    app.NotifyPause(false);  // not paused already
    app.NotifyPause(true);
    app.NotifyPause(true);
    app.NotifyPause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a0", "b0"}));
    EXPECT_FALSE(app.IsPaused());
}

TEST(ApplicationTests, ListenersRemovedOrAddedDuringAnEventAreHandledSafely) {
    Application app;
    std::vector<std::string> calls;
    // Captured by reference, since the id is known only after the listener that removes it has
    // been added.
    Application::ListenerId second = 0;
    app.AddPauseListener([&](bool) {
        calls.push_back("first");
        app.RemoveListener(second);
        app.AddPauseListener([&](bool) { calls.push_back("added"); });
    });
    second = app.AddPauseListener([&](bool) { calls.push_back("second"); });
    app.NotifyPause(true);
    // Removal acts at once, even on a listener whose turn in the running event was still to come,
    // while an addition waits for the next event.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    app.NotifyPause(false);
    // The first listener adds another one during this event too, but that one has to wait as well,
    // so "added" appears once and not twice. Removing the same id a second time does nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(ApplicationTests, QuitRunsItsListenersOnce) {
    Application app;
    int quits = 0;
    const auto id = app.AddQuitListener([&] { ++quits; });
    app.AddQuitListener([&] { ++quits; });
    // The one RemoveListener takes ids of quit listeners as well as of pause listeners. One
    // listener is left, and the second Quit does not call it again.
    app.RemoveListener(id);
    app.Quit();
    app.Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app.IsQuitting());
}

// What the listeners of a pause or a quit hand to the file writer is on disk when the event
// returns (the app may be ended then), even while the writer holds its writes back; a resume
// does not wait.
TEST(ApplicationTests, APauseAndAQuitWaitForWhatTheirListenersSaved) {
    struct Case {
        const char* event;
        void (*fire)(Application&);
        bool waits;
    };
    const Case cases[] = {
        {"pause", [](Application& a) { a.NotifyPause(true); }, true},
        {"resume",
         [](Application& a) {
             // Listeners run only on a change, so the application must be paused before it can
             // resume. The listener of this case ignores that pause and saves only on the resume.
             a.NotifyPause(true);
             a.NotifyPause(false);
         },
         false},
        {"quit", [](Application& a) { a.Quit(); }, true},
    };
    delve::testing::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        const std::string path = folder / (std::string(c.event) + ".txt");
        Application app;
        const FileWriter::Hold hold(FileWriter::Instance());
        const auto save = [&path](bool paused) {
            if (!paused) FileWriter::Instance().Write(path, "saved");
        };
        // A resume's listener saves too, to show that a resume does not wait.
        if (c.waits) {
            app.AddPauseListener([&path](bool) { FileWriter::Instance().Write(path, "saved"); });
            app.AddQuitListener([&path] { FileWriter::Instance().Write(path, "saved"); });
        } else {
            app.AddPauseListener(save);
        }
        c.fire(app);
        // Nothing flushes between the event and this check, so the file can exist only if the
        // event itself waited. On a resume the hold keeps the content back, which makes its
        // absence certain rather than a matter of timing.
        EXPECT_EQ(Files::Exists(path), c.waits);
    }
}

TEST(ApplicationTests, DefaultDataFolderFollowsXdgThenHome) {
    {
        // The trailing slash must not be doubled in the result.
        ScopedEnv xdg("XDG_DATA_HOME", "/var/xdg/");
        EXPECT_EQ(Application::DefaultDataPath(), "/var/xdg/delve");
    }
    ScopedEnv home("HOME", "/home/miner");
    {
        // A relative XDG_DATA_HOME counts as not set, so the folder under HOME is used.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Application::DefaultDataPath(), "/home/miner/.local/share/delve");
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Application::DefaultDataPath(), "/home/miner/.local/share/delve");
}

TEST(ApplicationTests, ChosenDataFolderIsCreatedAndHoldsThePrefs) {
    delve::testing::TempFolder folder;
    Application app;
    app.SetPersistentDataPath(folder / "one/");
    EXPECT_EQ(app.PersistentDataPath(), folder / "one");
    EXPECT_TRUE(Files::IsFolder(folder / "one"));
    app.PlayerPrefs().SetInt("FrameRate", 30);
    app.PlayerPrefs().Save();
    // Save only hands the content to the file writer, so the file is sure to exist only after the
    // flush.
    ASSERT_TRUE(FileWriter::Instance().Flush());
    EXPECT_TRUE(Files::Exists(folder / "one/prefs.txt"));

    Prefs& prefs = app.PlayerPrefs();
    app.SetPersistentDataPath(folder / "two");
    EXPECT_EQ(&app.PlayerPrefs(), &prefs);  // the same store, reopened from the new folder
    EXPECT_FALSE(prefs.HasKey("FrameRate"));
    // The value was absent in the other folder and comes back here, so it was read from the file
    // and not kept in memory.
    app.SetPersistentDataPath(folder / "one");
    EXPECT_EQ(prefs.GetInt("FrameRate"), 30);

    ScopedEnv xdg("XDG_DATA_HOME", (folder / "xdg").c_str());
    // An empty path chooses the default folder, here the one below XDG_DATA_HOME.
    app.SetPersistentDataPath("");
    EXPECT_EQ(app.PersistentDataPath(), folder / "xdg/delve");
}

TEST(ApplicationTests, LocalesMapToLanguageNames) {
    // Only the language part counts, in either case of letters; country, encoding and modifier are
    // ignored. C, POSIX and an empty locale give English, while a language that is not known gives
    // Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},
        {"pt-BR", "Portuguese"},
        {"zh_CN", "Chinese"},
        {"zh_TW.Big5", "Chinese"},
        {"nb_NO", "Norwegian"},
        {"EN_gb", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "Unknown"},
        {"sr_RS@latin", "SerboCroatian"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Application::LanguageOfLocale(locale), language) << locale;
    }
    Application app;
    app.SetSystemLocale("zh_CN");
    EXPECT_EQ(app.SystemLanguage(), "Chinese");
    EXPECT_EQ(app.SystemLocale(), "zh_CN");
}

TEST(ApplicationTests, DeviceIdentifierIsStableAndHidesTheMachineId) {
    delve::testing::TempFolder folder;
    Application first;
    first.SetPersistentDataPath(folder.Path().string());
    Application second;
    second.SetPersistentDataPath(folder.Path().string());
    const std::string id = first.DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(second.DeviceUniqueIdentifier(), id);
    if (const auto machine = Files::ReadIfExists("/etc/machine-id")) {
        // A machine id is itself 32 lowercase hex digits, so the checks above would accept it
        // unchanged; this one would not. Without that file there is nothing to compare.
        EXPECT_EQ(machine->find(id), std::string::npos);
    }
}

TEST(ApplicationTests, DescribesTheDevice) {
    Application app;
    EXPECT_GT(app.SystemMemorySize(), 0);
    EXPECT_FALSE(app.DeviceModel().empty());
    // A search limited to position 0 tests for a prefix.
    EXPECT_EQ(app.OperatingSystem().rfind("Linux", 0), 0u) << app.OperatingSystem();
}

}  // namespace
}  // namespace delve::app

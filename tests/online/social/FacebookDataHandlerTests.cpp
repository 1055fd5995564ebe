// The friend cache "/fbData.idl": the start-up read over the files it may meet, names that are
// outside text round-tripping unchanged, keys that are no social ids left out, and a write that
// fails showing the disk-full dialog.
#include "online/social/FacebookDataHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "online/social/FacebookAPIService.h"
#include "platform/app/Application.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/io/Log.h"
#include "platform/sdk/system/NativeDialogs.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

class FacebookDataHandlerTest : public ::testing::Test {
protected:
    FacebookDataHandlerTest() {
        app::Application::Instance().SetPersistentDataPath(folder.Path().string());
        FacebookAPIService::DestroyInstanceForTests();
        previousDialogs = sdk::NativeDialogs::SetCurrent(&dialogs);
    }
    ~FacebookDataHandlerTest() override {
        // The local dialogs are a member and die after this body, so the previous ones must be
        // current again before that.
        sdk::NativeDialogs::SetCurrent(previousDialogs);
        FacebookAPIService::DestroyInstanceForTests();
        app::Application::Instance().SetPersistentDataPath("");
    }
    static FacebookAPIService& Service() { return FacebookAPIService::Instance(); }
    static const FacebookDataHandler& Handler() { return FacebookDataHandler::Instance(); }
    // The file once the writer has it on disk.
    std::optional<std::string> File() const {
        // Without the flush a write still in the queue would be missed. An absent file gives
        // nullopt, not an error.
        app::FileWriter::Instance().Flush();
        return app::Files::ReadIfExists(FacebookDataHandler::PathOfFile());
    }
    // Writes directly instead of through the queue, so the text is on disk for the very next Load.
    void Write(const std::string& text) const {
        app::Files::WriteAtomic(FacebookDataHandler::PathOfFile(), text);
    }

    io::LogCapture log;
    testing::TempFolder folder;
    sdk::NativeDialogsLocal dialogs;
    sdk::NativeDialogs* previousDialogs = nullptr;
};

TEST_F(FacebookDataHandlerTest, TheStartUpReadFallsBackToNoFriendsForEveryUnusableFile) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no file
        std::vector<FBPlayer> players;
        bool warns;
    };
    // Absent fields take their defaults silently, while mistyped ones take them with a warning: a
    // Highscore of "57" in quotes becomes 0, not 57. Such a record is still kept. Files with no
    // usable FBPlayers object give no friends.
    const std::vector<Case> cases = {
        {"no file", std::nullopt, {}, false},
        {"not JSON", "FBPlayers {", {}, true},
        {"no FBPlayers", R"({"Friends":{"1":{}}})", {}, true},
        {"FBPlayers not an object", R"({"FBPlayers":[{"Id":"1"}]})", {}, true},
        {"an empty cache", R"({"FBPlayers":{}})", {}, false},
        {"a record without GiftTimeStamp",
         R"({"FBPlayers":{"12":{"Id":"12","Name":"Friend","Playing":true,"Invited":false,"Highscore":57}}})",
         {FBPlayer("12", "Friend", true, false, 57, 0)},
         false},
        {"a record with every field",
         R"({"FBPlayers":{"12":{"Id":"12","Name":"Friend","Playing":true,"Invited":true,"Highscore":57,"GiftTimeStamp":638400000000000000}}})",
         {FBPlayer("12", "Friend", true, true, 57, 638400000000000000)},
         false},
        {"a name holding a double quote",
         R"({"FBPlayers":{"7":{"Id":"7","Name":"Bo \"Digger\" B"}}})",
         {FBPlayer("7", "Bo \"Digger\" B", false, false, 0, 0)},
         false},
        {"records of mistyped fields",
         R"({"FBPlayers":{"7":{"Id":7,"Name":["x"],"Playing":"yes","Highscore":"57"}}})",
         {FBPlayer("", "", false, false, 0, 0)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the previous case's file; removing one that doesn't exist is no error.
        std::filesystem::remove(FacebookDataHandler::PathOfFile());
        if (c.text) Write(*c.text);
        FacebookAPIService::DestroyInstanceForTests();
        log.Clear();
        Handler().Load(Service());
        // Holds even for an unusable file: the read counts as done, with no friends.
        EXPECT_TRUE(Service().HasFBPlayers());
        std::vector<FBPlayer> players;
        for (const auto& [id, player] : Service().FBPlayers) players.push_back(player);
        EXPECT_EQ(players, c.players);
        EXPECT_EQ(!log.Records().empty(), c.warns);
        // A missing file is written at once; any other is left as it was.
        EXPECT_EQ(File(), c.text.value_or(R"({"FBPlayers":{}})"));
    }
}

TEST_F(FacebookDataHandlerTest, HostileNamesRoundTripUnchangedAndHostileKeysAreLeftOut) {
    // The control string is given its length, 7 letters and 5 control characters. "evil" stands in
    // a literal of its own because its "e" is a hex digit and would otherwise be read as part of
    // the escape before it.
    const std::vector<std::string> names = {
        "Ann \"the miner\"",
        "back\\slash\\",
        std::string("control\x01\x1f\n\t\r", 12),
        "\xe2\x80\xae"
        "evil"
        "\xe2\x80\xac"
        "\xe2\x81\xa6",  // bidirectional overrides
        std::string(10000, 'n'),
        "</script><b>",
        "",
    };
    Handler().Load(Service());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string id = std::to_string(100 + i);
        // The two flags run through all four combinations (both at 0, neither at 1, Playing alone
        // at 2, Invited alone at 3), so swapped fields would show.
        Service().FBPlayers.Set(
            id, FBPlayer(id, names[i], i % 2 == 0, i % 3 == 0, static_cast<std::int32_t>(i),
                         638'400'000'000'000'000 + static_cast<std::int64_t>(i)));
    }
    // A copy, since the instance holding the original is destroyed before the comparison.
    const DataHelper::FBPlayers written = Service().FBPlayers;
    Service().SaveFBData();
    app::FileWriter::Instance().Flush();
    FacebookAPIService::DestroyInstanceForTests();
    Handler().Load(Service());
    EXPECT_EQ(Service().FBPlayers, written);

    // Keys name picture files: only social ids are kept, in their order.
    Write(R"({"FBPlayers":{"../up":{},"10":{"Name":"a"},"me":{"Name":"self"},"1 2":{},)"
          R"("11":{"Name":"b"},"x.png":{},"":{}}})");
    FacebookAPIService::DestroyInstanceForTests();
    log.Clear();
    Handler().Load(Service());
    std::vector<std::string> ids;
    for (const auto& [id, player] : Service().FBPlayers) ids.push_back(id);
    // Four of the seven keys are dropped: "../up", "1 2", "x.png" and the empty one. The rest keep
    // the order of the file; sorted, "11" would come before "me".
    EXPECT_EQ(ids, (std::vector<std::string>{"10", "me", "11"}));
    EXPECT_TRUE(log.Contains("4 record(s)"));
    // The warning may give the number of dropped records but not repeat a key's text.
    for (const io::LogRecord& record : log.Records()) {
        EXPECT_EQ(record.message.find("../up"), std::string::npos) << record.message;
    }
}

TEST_F(FacebookDataHandlerTest, NothingIsWrittenBeforeTheStartUpReadAndAFailedWriteShowsTheDialog) {
    // Before Load the service doesn't know what the file holds, so saving must not create or
    // replace it.
    Service().SaveFBData();
    EXPECT_FALSE(File().has_value());

    Handler().Load(Service());
    // Load has queued an empty cache for the missing file. That write must land before the path is
    // turned into a directory, or it would be the one to fail.
    app::FileWriter::Instance().Flush();
    std::filesystem::remove(FacebookDataHandler::PathOfFile());
    std::filesystem::create_directory(FacebookDataHandler::PathOfFile());  // a write must fail
    Service().FBPlayers.Set("1", FBPlayer("1", "a", false, false, 0, 0));
    Service().SaveFBData();
    EXPECT_TRUE(dialogs.OpenDialogs().empty());  // the writer has not tried yet
    app::FileWriter::Instance().Flush();
    EXPECT_EQ(dialogs.OpenDialogs().size(), 1u);
    // The failed write costs only the file: the friend stays in memory.
    EXPECT_EQ(Service().FBPlayers.size(), 1u);
}

}  // namespace
}  // namespace delve

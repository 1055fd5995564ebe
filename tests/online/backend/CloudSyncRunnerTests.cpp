// The cloud save against the loopback backend: the first upload of a new account, the compare
// after saves and logins with its margin, force-update and prompt, uploads as the bytes the
// backend stores, what an unusable or tampered cloud copy does, and taking the cloud copy with
// its restart or, when that cannot be finished, its way back to the local record.
#include "online/backend/CloudSyncRunner.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/Encryptor.h"
#include "online/backend/CloudCopy.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "state/record/PlayerDataLoader.h"
#include "tests/online/backend/BackendHarness.h"

namespace delve {
namespace {

using namespace std::chrono_literals;
using testing::BackendServer;

// The ends of the 64-bit range stand in for tampered times: adding the margin to a time near kMax,
// or subtracting kMin from kMax, would not fit.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Calls can be nested, because a value may itself be an object, which is how the answer shapes
// further down are built.
io::Json Object(std::initializer_list<std::pair<const char*, io::Json>> members) {
    io::Json json = io::Json::Object();
    for (const auto& [key, value] : members) json.Add(key, value);
    return json;
}

// Googletest builds a new fixture for every test, so both counters start at 0 and the
// constructor's hooks are in place before the test body runs.
class CloudSyncRunnerTest : public testing::BackendHarness {
protected:
    // Construct() has to come first, because Runner() dereferences Instance(). A restart is
    // recognised by the load of the scene named "Initialize", so the tests can wait for one or
    // show that none came.
    CloudSyncRunnerTest() {
        CloudSyncRunner& runner = CloudSyncRunner::Construct();
        runner.SetForceUpdateDialog([this] { ++forceDialogs; });
        engine.Scenes().AddSceneLoadedListener([this](engine::Scene& scene) {
            if (scene.name() == "Initialize") ++restarts;
        });
    }

    static CloudSyncRunner& Runner() { return *CloudSyncRunner::Instance(); }

    // Starts the main scene, waits for a non-empty player id and then lets the login's own sync
    // run out. On return the first upload is over, so tests can take their counts from here. It
    // returns void because the ASSERT macros need that.
    void LogIn() {
        Record().LifetimePrestiges.Value(1);
        StartMain();
        ASSERT_TRUE(StepUntil([] {
            const auto& id = Service().LoggedOnPlayerId.Value();
            return id && !id->empty();
        }));
        ASSERT_TRUE(Settle());
    }
    // Dereferences an optional, so it may only be called once LogIn() has seen an id.
    std::string PlayerId() const { return *Service().LoggedOnPlayerId.Value(); }

    // The local save file's document; none when there is none.
    std::optional<io::Json> SaveFile() const {
        // A write still waiting in the writer must reach the disk before the file is read.
        EXPECT_TRUE(app::FileWriter::Instance().Flush());
        const std::string path = m_data / "saveGame.idl";
        if (!std::filesystem::exists(path)) return std::nullopt;
        return io::ParseJson(Encryptor::Decrypt(app::Files::Read(path))).value;
    }
    // The record's document text with "LastSavedToCloud" moved to its end with `now`.
    static std::string CloudText(std::string document, std::int64_t now) {
        // The key starts with its comma, so the member must be neither first nor last in the
        // document. With now = 9, {"A":1,"LastSavedToCloud":5,"B":2} first becomes {"A":1,"B":2}
        // and then {"A":1,"B":2,"LastSavedToCloud":9}.
        const std::string key = ",\"LastSavedToCloud\":";
        const std::size_t at = document.find(key);
        // The search starts behind the key, otherwise it would find the key's own leading comma
        // and erase nothing.
        const std::size_t end = document.find(',', at + key.size());
        document.erase(at, end - at);
        document.insert(document.size() - 1, key + std::to_string(now));
        return document;
    }
    // A cloud copy of the record's own document, as the backend would hold it.
    std::string CopyOfRecord(std::int64_t lastSavedToCloud) const {
        // Only the time differs from the local record, so the argument alone decides how the
        // compare ends. The record itself is not changed.
        io::Json document = SaveLoad::Instance().DataToJSON(Record());
        document.Set("LastSavedToCloud", io::Json::Integer(lastSavedToCloud));
        return document.Write();
    }
    // Counts by function name, since the endpoint is shared by whatever cloud functions the client
    // calls.
    std::size_t Uploads() const {
        std::size_t n = 0;
        for (const auto& call : server.CallsTo("ExecuteCloudScript"))
            if (call.Parsed()["FunctionName"] == "updatePlayer") ++n;
        return n;
    }
    engine::GameObject& Prompt() const { return *BindingManager::Instance()->CloudSyncPopup; }
    engine::GameObject& SystemPopup() const { return *BindingManager::Instance()->SystemPopup; }

    int forceDialogs = 0;
    int restarts = 0;
};

// Only a new account whose record was never uploaded (time 0) skips the read. A new account with
// time 5, or an existing account with time 0, reads the cloud first, finds no copy there and
// uploads with the reason "login".
TEST_F(CloudSyncRunnerTest, ALoginUploadsANewAccountsFirstCopyElseComparesWithTheCloud) {
    struct Case {
        bool existingAccount;
        std::int64_t lastSavedToCloud;
        bool fetched;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {false, 0, false, "new_account"},
        {false, 5, true, "login"},
        {true, 0, true, "login"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A new service forgets the previous case's login. The base URL and the clock belong to
        // the instance, so they are set again before LogIn() uses it.
        PlayFabService::DestroyInstanceForTests();
        Service().SetBaseUrl(server.BaseUrl());
        Service().SetPacerClock([] { return EngineRealTime(); });
        // A device id per case gives each its own account; without it the second case would meet
        // the account made by the first.
        const std::string device = "login-" + std::to_string(index++);
        app::Application::Instance().SetDeviceUniqueIdentifier(device);
        if (c.existingAccount) server.AddDeviceAccount("QM_" + device);
        Record().LastSavedToCloud.Value(c.lastSavedToCloud);
        Record().LifetimeChunk.Value(42);
        // The server keeps its call list across the cases, so the checks below work with
        // differences and not with totals.
        const std::size_t reads = server.CallsTo("GetUserData").size();
        const std::size_t uploads = Uploads();
        const std::int64_t lastSaved = Record().LastSaved;
        const std::optional<std::string> lastSavedBy = Record().LastSavedBy;
        LogIn();
        // The record's document as the upload made it: before the local save stamped it.
        const std::int64_t savedAt = Record().LastSaved;
        const std::optional<std::string> savedBy = Record().LastSavedBy;
        // The two stamps go back to their earlier values for just one serialisation and are then
        // restored. LastSavedToCloud already holds the new time here, which does no harm because
        // CloudText() cuts that member out and writes it again.
        Record().LastSaved = lastSaved;
        Record().LastSavedBy = lastSavedBy;
        const std::string before = SaveLoad::Instance().DataToJSON(Record()).Write();
        Record().LastSaved = savedAt;
        Record().LastSavedBy = savedBy;
        EXPECT_EQ(server.CallsTo("GetUserData").size(), reads + (c.fetched ? 1 : 0)) << c.reason;
        ASSERT_EQ(Uploads(), uploads + 1) << c.reason;
        // The stored copy is the record's document as it was, with the upload's time at its end.
        const std::optional<std::string> stored = server.UserData(PlayerId(), "Base");
        ASSERT_TRUE(stored.has_value());
        const std::int64_t now = Record().LastSavedToCloud.Value();
        EXPECT_GT(now, c.lastSavedToCloud);
        EXPECT_EQ(*stored, CloudText(before, now)) << c.reason;
        EXPECT_TRUE(stored->ends_with(",\"LastSavedToCloud\":" + std::to_string(now) + "}"));
        // The statistic is taken from LifetimeChunk, set to 42 above.
        EXPECT_EQ(server.Statistic(PlayerId(), "Highscore"), 42);
        const std::string body = server.CallsTo("ExecuteCloudScript").back().body;
        // The raw body is compared, so the order of the members and the second SaveFileVersion
        // count too. The quote at the start of the expected text closes the string member before
        // it.
        EXPECT_TRUE(body.ends_with(
            R"(","Highscore":42,"SaveFileVersion":4,"SaveFileVersion":4,"DeviceId":"QM_)" + device +
            "\"}}"))
            << c.reason;
        // Then saved locally with the upload's reason.
        const std::optional<io::Json> saved = SaveFile();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->Find("LastSavedBy")->Text(), c.reason);
        // File and cloud carry the same time, so a following compare sees a difference of 0 and
        // opens no prompt.
        EXPECT_EQ(saved->Find("LastSavedToCloud")->IntegerValue(), now);
    }
}

// The margin is 1000 and exclusive: 1000 ahead still uploads, 1001 ahead prompts. A version above
// 4 is decided before the times, so even an older copy of version 5 forces the update and is not
// overwritten. A missing version, or one that is text, does not force anything.
TEST_F(CloudSyncRunnerTest,
       TheCloudCopyWinsOnlyWhenNewerByMoreThanTheMarginAndFromAFormatThisBuildReads) {
    LogIn();
    constexpr std::int64_t kLocal = 700'000'000'000'000'000;
    struct Case {
        std::string name;
        std::int64_t ahead;
        std::optional<io::Json> version;
        bool prompt;
        bool upload;
        bool force;
    };
    const std::vector<Case> cases = {
        {"equal", 0, io::Json::Integer(4), false, true, false},
        {"+1000", 1000, io::Json::Integer(4), false, true, false},
        {"+1001", 1001, io::Json::Integer(4), true, false, false},
        {"older", -5'000'000, io::Json::Integer(4), false, true, false},
        {"+1001 without a version", 1001, std::nullopt, true, false, false},
        {"+1001 of version 5", 1001, io::Json::Integer(5), false, false, true},
        {"older of version 5", -5'000'000, io::Json::Integer(5), false, false, true},
        {"a version that is text", 0, io::Json::String("5"), false, true, false},
    };
    for (const Case& c : cases) {
        // The case before may have left the prompt open, which would make the check at 2.9 s fail.
        Prompt().SetActive(false);
        // Set anew for each case, because an upload in the case before has stamped its own time on
        // the record.
        Record().LastSavedToCloud.Value(kLocal);
        io::Json copy = SaveLoad::Instance().DataToJSON(Record());
        copy.Set("LastSavedToCloud", io::Json::Integer(kLocal + c.ahead));
        // Removed first and added only when the case has one, so that "without a version" really
        // lacks the member.
        copy.Remove("SaveFileVersion");
        if (c.version) copy.Add("SaveFileVersion", *c.version);
        server.SetUserData(PlayerId(), "Base", copy.Write());
        const std::size_t uploads = Uploads();
        const int forced = forceDialogs;
        Runner().CloudSync("probe");
        ASSERT_TRUE(Settle()) << c.name;
        // The two steps enclose the delay of 3 s: at 2.9 s the prompt must still be closed, at 3.1
        // s it must be open if the case expects one.
        Advance(2.9);
        EXPECT_FALSE(Prompt().activeSelf()) << c.name << ": opened before 3 s";
        Advance(0.2);
        EXPECT_EQ(Prompt().activeSelf(), c.prompt) << c.name;
        EXPECT_EQ(Uploads(), uploads + (c.upload ? 1 : 0)) << c.name;
        EXPECT_EQ(forceDialogs, forced + (c.force ? 1 : 0)) << c.name;
        // The copy found is kept, whatever the compare decided.
        ASSERT_TRUE(Runner().KeptCloudSave().has_value()) << c.name;
        EXPECT_EQ(CloudCopy::LastSavedToCloud(*Runner().KeptCloudSave()), kLocal + c.ahead);
        // The local save follows the upload and takes its reason from the CloudSync() call, so
        // there is nothing to check for cases that prompt or force.
        if (c.upload) {
            EXPECT_EQ(SaveFile()->Find("LastSavedBy")->Text(), "probe") << c.name;
        }
    }
}

// The compare fills both progress values as soon as it finds the cloud newer, so they are checked
// without waiting 3 s for the prompt. Coins that are missing, negative or not stored as text show
// as zero.
TEST_F(CloudSyncRunnerTest, ThePromptShowsTheLocalAndTheCloudsLifetimeCoins) {
    LogIn();
    Record().LifetimeCoins.Value(BigDouble(1234.0));
    struct Case {
        std::optional<io::Json> coins;
        BigDouble shown;
    };
    const std::vector<Case> cases = {
        {io::Json::String("1.5E+40"), BigDouble::create(1.5, 40)},
        {std::nullopt, BigDouble::ZERO},
        {io::Json::String("-7"), BigDouble::ZERO},
        {io::Json::Integer(12), BigDouble::ZERO},  // a number, not a big number's text
    };
    for (const Case& c : cases) {
        // 5000 ahead is well past the margin. As a newer cloud is not overwritten, the local time
        // stays the same from case to case.
        io::Json copy = io::ParseJson(CopyOfRecord(Record().LastSavedToCloud.Value() + 5000)).value;
        copy.Remove("LifetimeCoins");
        if (c.coins) copy.Add("LifetimeCoins", *c.coins);
        server.SetUserData(PlayerId(), "Base", copy.Write());
        Runner().CloudSync("probe");
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Runner().LocalProgress.Value(), BigDouble(1234.0));
        EXPECT_EQ(Runner().CloudProgress.Value(), c.shown) << (c.coins ? c.coins->Write() : "none");
    }
}

// A copy that cannot be read must not block the player's saves: it counts as absent, the local
// record replaces it, and the log says so.
TEST_F(CloudSyncRunnerTest, AnUnusableCloudCopyIsNoCloudCopyAndTheLocalRecordIsUploaded) {
    LogIn();
    struct Case {
        std::string name;
        std::function<void()> store;
        bool logged;
    };
    const std::string id = PlayerId();
    // The lambdas run later, inside the loop, so they hold their own copies of the id and the
    // text.
    const auto value = [&](const std::string& text) {
        return [this, id, text] { server.SetUserData(id, "Base", text); };
    };
    // "a text" is valid JSON, a string that happens to contain {}. It is not parsed a second time
    // to get at an object.
    const std::vector<Case> cases = {
        {"empty", value(""), true},
        {"not JSON", value("not json"), true},
        {"cut short", value(R"({"PlayerId":"x","LastSavedToCloud":)"), true},
        {"an array", value("[1,2,3]"), true},
        {"a text", value(R"("{}")"), true},
        {"nested too deep", value(std::string(100, '[') + std::string(100, ']')), true},
    };
    for (const Case& c : cases) {
        c.store();
        // Cleared per case, or the message logged by an earlier case would satisfy the check.
        log.Clear();
        const std::size_t uploads = Uploads();
        Runner().CloudSync("probe");
        ASSERT_TRUE(Settle()) << c.name;
        EXPECT_EQ(Uploads(), uploads + 1) << c.name;
        // The unreadable copy is not kept either, so there is nothing for the prompt's take-cloud
        // path to apply.
        EXPECT_FALSE(Runner().KeptCloudSave().has_value()) << c.name;
        EXPECT_EQ(log.Contains("The cloud save cannot be read"), c.logged) << c.name;
    }
    // Answers without the copy's members: no copy, nothing to report.
    struct Shape {
        std::string name;
        io::Json data;
    };
    const std::vector<Shape> shapes = {
        {"no Data", io::Json::Object()},
        {"no Base", Object({{"Data", io::Json::Object()}})},
        {"no Value", Object({{"Data", Object({{"Base", io::Json::Object()}})}})},
        {"Value a number",
         Object({{"Data", Object({{"Base", Object({{"Value", io::Json::Integer(3)}})}})}})},
    };
    for (const Shape& s : shapes) {
        log.Clear();
        const std::size_t uploads = Uploads();
        // The answer's Data member is handed over directly, without a server round trip. For "no
        // Data" Find() gives a null pointer, which must lead to an upload like the other shapes.
        Runner().CloudSyncOrUpload(s.data.Find("Data"), "probe");
        ASSERT_TRUE(Settle()) << s.name;
        EXPECT_EQ(Uploads(), uploads + 1) << s.name;
        // Of these shapes only a Value that is present but not text is reported; a missing member
        // is the normal state of an account without a save.
        EXPECT_EQ(log.Contains("cannot be read"), s.name == "Value a number") << s.name;
    }
}

// Both decisions are static and work on a bare record and a JSON object, so this test needs no
// login.
TEST_F(CloudSyncRunnerTest, TheCompareNeverOverflowsForTamperedTimesAndVersionsSaturate) {
    struct Case {
        std::int64_t local;
        io::Json cloud;
        bool newer;
    };
    // From kMax - 1000 to kMax is exactly the margin, so not newer; from kMax - 1001 it is 1001,
    // so newer. kMin against kMax is newer although their difference does not fit in 64 bits.
    // 1e300 saturates to kMax: far ahead of 0, but only 10 ahead of kMax - 10.
    const std::vector<Case> cases = {
        {kMax - 500, io::Json::Integer(kMax), false},
        {kMax - 1000, io::Json::Integer(kMax), false},
        {kMax - 1001, io::Json::Integer(kMax), true},
        {kMax, io::Json::Integer(kMax), false},
        {kMin, io::Json::Integer(kMin + 1001), true},
        {kMin, io::Json::Integer(kMax), true},
        {0, io::Json::Number(1e300), true},
        {kMax - 10, io::Json::Number(1e300), false},
        {0, io::Json::Number(-1e300), false},
        {-2000, io::Json::String("9999999"), true},  // a text reads as 0
        {0, io::Json::Bool(true), false},
    };
    for (const Case& c : cases) {
        PlayerData record;
        record.LastSavedToCloud.Value(c.local);
        const io::Json copy = Object({{"LastSavedToCloud", c.cloud}});
        EXPECT_EQ(CloudSyncRunner::IsCloudNewer(copy, record), c.newer)
            << c.local << " vs " << c.cloud.Write();
    }
    struct Version {
        std::optional<io::Json> version;
        bool force;
    };
    // A fraction is cut off, so 4.9 counts as 4 and is accepted. 1e300 saturates to a large
    // version and forces the update instead of wrapping to a small or negative one.
    const std::vector<Version> versions = {
        {io::Json::Integer(4), false},
        {io::Json::Integer(5), true},
        {io::Json::Number(4.9), false},
        {io::Json::Number(1e300), true},
        {io::Json::Integer(kMin), false},
        {io::Json::String("5"), false},
        {std::nullopt, false},
    };
    for (const Version& v : versions) {
        io::Json copy = io::Json::Object();
        if (v.version) copy.Add("SaveFileVersion", *v.version);
        EXPECT_EQ(CloudSyncRunner::ShouldForceUpdate(copy), v.force)
            << (v.version ? v.version->Write() : "none");
    }
}

// The prompt's timer belongs to the first compare that finds a newer copy. Later compares replace
// the kept copy but do not start the timer again or add a second one.
TEST_F(CloudSyncRunnerTest, ASecondCompareWhileThePromptIsDueKeepsTheNewerCopyAndOpensOnePrompt) {
    LogIn();
    const std::int64_t local = Record().LastSavedToCloud.Value();
    server.SetUserData(PlayerId(), "Base", CopyOfRecord(local + 2000));
    Runner().CloudSync("first");
    ASSERT_TRUE(Settle());
    Advance(1.0);
    server.SetUserData(PlayerId(), "Base", CopyOfRecord(local + 9000));
    Runner().CloudSync("second");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CloudCopy::LastSavedToCloud(*Runner().KeptCloudSave()), local + 9000);
    // This is 3.2 s after the first compare but only 2.2 s after the second, so a timer restarted
    // by the second compare would still have the prompt closed.
    Advance(2.2);  // 3 s after the first compare
    EXPECT_TRUE(Prompt().activeSelf());
    Prompt().SetActive(false);  // the player closes it
    Advance(2.0);               // past 3 s after the second compare
    EXPECT_FALSE(Prompt().activeSelf()) << "a second prompt opened";

    // A compare that finds the cloud no longer newer calls off a prompt that is due.
    server.SetUserData(PlayerId(), "Base", CopyOfRecord(local + 9000));
    Runner().CloudSync("third");
    ASSERT_TRUE(Settle());
    // Having closed the prompt once does not silence it: the same newer copy makes it due again.
    // This check also ensures that there is something for the fourth compare to call off.
    ASSERT_TRUE(Runner().PromptPending());
    // No upload has happened since the login, so `local` is still the record's time and this copy
    // is exactly as old as the record.
    server.SetUserData(PlayerId(), "Base", CopyOfRecord(local));
    Runner().CloudSync("fourth");
    ASSERT_TRUE(Settle());
    Advance(4.0);
    EXPECT_FALSE(Prompt().activeSelf());
    EXPECT_FALSE(Runner().PromptPending());
}

// The new time may only remain on the record when the backend took the copy. Otherwise the record
// would claim an upload that never happened and later compares would work with a wrong time.
TEST_F(CloudSyncRunnerTest, AFailedUploadLeavesTheRecordAndTheSaveFileAsTheyWere) {
    LogIn();
    const std::int64_t uploaded = Record().LastSavedToCloud.Value();
    const std::string file = app::Files::Read(m_data / "saveGame.idl");
    // Three failures use up the first request and its retries; with fewer, a retry would succeed.
    server.FailNext("ExecuteCloudScript", 3, 500);
    std::string failure;
    bool succeeded = false;
    Runner().UploadSaveToCloud(
        Record(), "sync_local", [&](const io::Json&) { succeeded = true; },
        [&](const std::string& text) { failure = text; });
    // The failure text doubles as the signal that the upload has ended. The longer limit leaves
    // time for the pauses between attempts.
    ASSERT_TRUE(StepUntil([&] { return !failure.empty(); }, 8000ms));
    EXPECT_EQ(failure, "500 Internal Server Error");
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(Record().LastSavedToCloud.Value(), uploaded);
    EXPECT_EQ(app::Files::Read(m_data / "saveGame.idl"), file);
}

// The document travels as a JSON string inside a JSON request, so quotes, backslashes and line
// breaks are escaped twice. The name mixes these with multi-byte UTF-8 to show that neither
// direction changes a byte.
TEST_F(CloudSyncRunnerTest, TheStoredCopyIsTheDocumentByteForByteAndComesBackAsIt) {
    LogIn();
    Record().DisplayName.Value(
        "Jo \"Q\" \\ back\\slash\nline \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 "
        "\xE5\x90\x8D\xE5\x89\x8D");
    Record().LifetimeChunk.Value(9);
    // Taken before the upload, since success changes LastSavedToCloud on the record.
    const std::string before = SaveLoad::Instance().DataToJSON(Record()).Write();
    bool done = false;
    Runner().UploadSaveToCloud(Record(), "sync_local", [&](const io::Json&) { done = true; }, {});
    ASSERT_TRUE(StepUntil([&] { return done; }));
    const std::int64_t now = Record().LastSavedToCloud.Value();
    EXPECT_EQ(server.UserData(PlayerId(), "Base"), CloudText(before, now));

    std::optional<io::Json> answer;
    Service().GetUserData([&](const io::Json& data) { answer = data; }, {});
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    const io::Json* value = answer->Find("Data")->Find("Base")->Find("Value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Text(), CloudText(before, now));
    // Reading into a separate record shows that the text also survives the loader, and not just
    // the transport.
    PlayerData copy;
    PlayerDataLoader::Instance().FillBaseData(io::ParseJson(value->Text()).value, copy);
    EXPECT_EQ(copy.DisplayName.Value(), Record().DisplayName.Value());
}

// The taken copy goes to the save file and back to the cloud, while the live record keeps its old
// values until the restart loads the file.
TEST_F(CloudSyncRunnerTest, TakingTheCloudCopyWritesItLocallyUploadsItBackAndRestarts) {
    LogIn();
    Record().Gems.Value(12);
    PlayerData cloud;
    // Going through the document gives an independent record, so the changes below do not touch
    // the live one.
    PlayerDataLoader::Instance().FillBaseData(SaveLoad::Instance().DataToJSON(Record()), cloud);
    cloud.LifetimeChunk.Value(77);
    cloud.Gems.Value(4321);
    io::Json copy = SaveLoad::Instance().DataToJSON(cloud);
    copy.Set("LastSavedToCloud", io::Json::Integer(Record().LastSavedToCloud.Value() + 50'000));
    server.SetUserData(PlayerId(), "Base", copy.Write());
    Runner().CloudSync("probe");
    ASSERT_TRUE(Settle());
    Advance(3.1);
    ASSERT_TRUE(Prompt().activeSelf());

    // The take-cloud button.
    Service().ClearCmdQueue();
    Runner().ApplyCloudSaveAndRestart();
    // Checked before any step runs: the popup opens within the call and covers the wait for the
    // upload.
    EXPECT_TRUE(SystemPopup().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return restarts == 1; }));
    // The save file holds the taken copy for the restart's load; the live record was left to it.
    const std::optional<io::Json> saved = SaveFile();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Find("LastSavedBy")->Text(), "cloud_save");
    EXPECT_EQ(saved->Find("LifetimeChunk")->IntegerValue(), 77);
    EXPECT_EQ(saved->Find("Gems")->IntegerValue(), 4321);
    EXPECT_EQ(saved->Find("PlayerId")->Text(), *Record().PlayerId);
    EXPECT_EQ(Record().Gems.Value(), 12);
    // 77 is the cloud copy's chunk, so the upload was made from the taken copy and not from the
    // live record.
    EXPECT_EQ(server.Statistic(PlayerId(), "Highscore"), 77);
    // Equal times in the file and the cloud keep the compare after the restart from offering the
    // same copy again.
    const io::Json stored = io::ParseJson(*server.UserData(PlayerId(), "Base")).value;
    EXPECT_EQ(stored.Find("LastSavedToCloud")->IntegerValue(),
              saved->Find("LastSavedToCloud")->IntegerValue());
}

// Only the time is usable here, which is enough to open the prompt. Each bad member must fall back
// by itself without stopping the others or the restart.
TEST_F(CloudSyncRunnerTest,
       ANewerCopyOfNonsenseOpensThePromptAndTakingItReadsItOnlyThroughTheTolerantReaders) {
    LogIn();
    const std::string playerIdBefore = *Record().PlayerId;
    io::Json copy = io::Json::Object();
    copy.Add("LastSavedToCloud", io::Json::Integer(Record().LastSavedToCloud.Value() + 5000));
    copy.Add("Gems", io::Json::String("lots"));
    copy.Add("Coins", io::Json::Integer(12));
    copy.Add("HeroStates", io::Json::String("none"));
    copy.Add("LifetimeChunk", io::Json::Number(1e300));
    copy.Add("TournamentRun", io::Json::String("!!not base64!!"));
    copy.Add("PlayerId", io::Json::String(""));
    server.SetUserData(PlayerId(), "Base", copy.Write());
    Runner().CloudSync("probe");
    ASSERT_TRUE(Settle());
    Advance(3.1);
    ASSERT_TRUE(Prompt().activeSelf());
    EXPECT_EQ(Runner().CloudProgress.Value(), BigDouble::ZERO);
    Service().ClearCmdQueue();
    Runner().ApplyCloudSaveAndRestart();
    ASSERT_TRUE(StepUntil([&] { return restarts == 1; }));
    const std::optional<io::Json> saved = SaveFile();
    ASSERT_TRUE(saved.has_value());
    // Read back with the loader, so the checks see the values a load would give and not the raw
    // members.
    PlayerData read;
    PlayerDataLoader::Instance().FillBaseData(*saved, read);
    // Text for a number gives the record's starting 100 gems, and a plain number for Coins gives
    // zero. A chunk of 1e300 ends as 0, unlike the save time, which saturates.
    EXPECT_EQ(read.Gems.Value(), 100);
    EXPECT_EQ(read.Coins.Value(), BigDouble::ZERO);
    EXPECT_TRUE(read.HeroStates.empty());
    EXPECT_EQ(read.LifetimeChunk.Value(), 0);
    EXPECT_EQ(*read.PlayerId, playerIdBefore);  // an empty id keeps the local one
    EXPECT_EQ(saved->Find("LastSavedBy")->Text(), "cloud_save");
}

// Covers the two places where taking the copy can stop: while reading it and while uploading it.
// Either way the record, the save file and the popup must end up as before the button.
TEST_F(CloudSyncRunnerTest, AnApplyThatCannotBeFinishedLeavesTheLocalRecordWithoutUploadOrRestart) {
    LogIn();
    Record().Gems.Value(555);
    io::Json copy = io::ParseJson(CopyOfRecord(Record().LastSavedToCloud.Value() + 5000)).value;
    copy.Set("Gems", io::Json::Integer(9));
    server.SetUserData(PlayerId(), "Base", copy.Write());
    struct Case {
        std::string name;
        bool fillFails;
    };
    // The stored copy serves both cases. Neither changes the local time or the cloud, so the
    // second sync finds it 5000 ahead once more.
    for (const Case& c : {Case{"the read fails part-way", true}, Case{"the upload fails", false}}) {
        Runner().CloudSync("probe");
        ASSERT_TRUE(Settle()) << c.name;
        ASSERT_TRUE(Runner().KeptCloudSave().has_value()) << c.name;
        if (c.fillFails) {
            // Two members are changed before the throw, so a half-read copy left in the live
            // record would show in the comparison below.
            Runner().SetFiller([](const io::Json&, PlayerData& data) {
                data.Gems.Value(9);
                data.HeroStates.clear();
                throw std::runtime_error("a reader gave up");
            });
        } else {
            server.FailNext("ExecuteCloudScript", 3, 503);
        }
        // Record, file and call count are taken after the sync and right before the button, so a
        // difference can only come from the apply.
        const std::string local = SaveLoad::Instance().DataToJSON(Record()).Write();
        const std::string file = app::Files::Read(m_data / "saveGame.idl");
        const std::size_t uploads = server.CallsTo("ExecuteCloudScript").size();
        Service().ClearCmdQueue();
        Runner().ApplyCloudSaveAndRestart();
        // A failed read is undone within the call itself, so its checks follow without a step. A
        // failed upload first needs its three attempts, after which the popup closes.
        if (!c.fillFails) {
            ASSERT_TRUE(StepUntil(
                [&] { return server.CallsTo("ExecuteCloudScript").size() == uploads + 3; },
                8000ms));
            ASSERT_TRUE(StepUntil([&] { return !SystemPopup().activeSelf(); }, 8000ms));
        }
        EXPECT_EQ(SaveLoad::Instance().DataToJSON(Record()).Write(), local) << c.name;
        EXPECT_EQ(app::Files::Read(m_data / "saveGame.idl"), file) << c.name;
        EXPECT_FALSE(SystemPopup().activeSelf()) << c.name;
        EXPECT_EQ(Record().Gems.Value(), 555) << c.name;
        // Settling comes after the comparisons to give a late restart or upload the chance to show
        // itself.
        ASSERT_TRUE(Settle()) << c.name;
        EXPECT_EQ(restarts, 0) << c.name;
        if (c.fillFails) {
            EXPECT_EQ(server.CallsTo("ExecuteCloudScript").size(), uploads) << c.name;
        }
        // The real reader is put back, otherwise the second case would fail in the reader and
        // never reach the upload.
        Runner().SetFiller(&CloudCopy::ReadInto);
        // Lets the prompt that became due in this case open, then closes it, so it does not carry
        // over into the next case.
        Advance(3.1);
        Prompt().SetActive(false);
    }
}

// The saver reaches the cloud through a hook that exists as long as the runner does. Saves less
// than 2 s after a sync do not start another one.
TEST_F(CloudSyncRunnerTest, TheSaveTriggerSyncsAtMostEveryTwoSecondsWhileTheRunnerLives) {
    LogIn();
    EXPECT_TRUE(MainSaver::Instance().HasCloudSync());
    // The prompt binds the runner's progress values by its class name.
    EXPECT_EQ(PropertyManager::Instance()
                  ->GetContext("CloudSyncRunner", *BindingManager::Instance()->CloudSyncPopup)
                  .As<CloudSyncRunner>(),
              &Runner());
    const std::size_t reads = server.CallsTo("GetUserData").size();
    MainSaver::Instance().PleaseSave("boss_killed_chunk_1_prestige_1");
    Advance(1.9);
    // 1.9 s after the first trigger is inside the interval, so the two saves together cause a
    // single read.
    MainSaver::Instance().PleaseSave("booster_bought_GoldMultiplier");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CallsTo("GetUserData").size(), reads + 1);
    EXPECT_EQ(server.AccountOf(PlayerId())->statistics.count("Highscore"), 1u);
    Advance(2.1);
    MainSaver::Instance().PleaseSave("gambling_clicked");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CallsTo("GetUserData").size(), reads + 2);
    EXPECT_EQ(SaveFile()->Find("LastSavedBy")->Text(), "gambling_clicked");

    // A later start of the main scene asks for a sync of its own.
    Service().LateInitialize();
    // No time was advanced after the last trigger, so this sync is not held back by the saver's
    // interval.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CallsTo("GetUserData").size(), reads + 3);
    EXPECT_EQ(SaveFile()->Find("LastSavedBy")->Text(), "init_pf");

    // Releases the runner, so Runner() must not be used from here on: Instance() would have
    // nothing to dereference.
    SingletonManager::ReleaseAll();
    EXPECT_FALSE(MainSaver::Instance().HasCloudSync());
    // Moves past the interval, so that a missing sync can only be due to the released runner and
    // not to the 2 s limit.
    Advance(2.1);
    MainSaver::Instance().PleaseSave("app_pause", false);
    Advance(1.0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CallsTo("GetUserData").size(), reads + 3);
}

TEST_F(CloudSyncRunnerTest, OfflineOrLoggedOutThereIsNoSync) {
    Runner().CloudSync("probe");  // not logged in
    Advance(1.0);
    LogIn();
    // Counts the calls to every endpoint, so a read, an upload or another login while offline
    // would all show.
    const std::size_t calls = server.Calls().size();
    app::Application::Instance().SetReachability(app::InternetReachability::NotReachable);
    Advance(1.1);
    Runner().CloudSync("probe");
    Advance(1.0);
    EXPECT_EQ(server.Calls().size(), calls);
}

}  // namespace
}  // namespace delve

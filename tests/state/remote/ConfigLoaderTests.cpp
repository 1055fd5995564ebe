/*
 * Follows remote configuration from the service's raw values to the game's cached texts. The tests
 * give messages to the harness's service and run the fetch routine on a host component, after
 * which ConfigLoader holds key and text pairs and a checksum of the raw values. The override step
 * compares that checksum with the one in the player record and, when they differ, checks the
 * tables, rewrites the cache files and saves. Loader, record and cache are reached through static
 * access, so a fetch has to come before an override, and looped cases reset the loader between
 * rounds.
 */
#include "state/remote/ConfigLoader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lifetimes/RoutineHostBehaviour.h"
#include "platform/app/Files.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Crc32.h"
#include "state/save/SaveLoad.h"
#include "tests/game/startup/StartupHarness.h"

namespace delve {
namespace {

using Pairs = std::vector<ConfigLoader::ConfigPair>;
using Values = sdk::RemoteConfigLocal::Values;

// A table text as the remote configuration writes it inside a JSON string.
std::string AsJsonString(const std::string& table) {
    // Escapes just tab and line feed, the two sequences the loader decodes, and drops carriage
    // returns, so a table with CR LF line ends comes back with LF alone. Quotes and backslashes
    // are copied unchanged, so the table must not contain a bare quote.
    std::string out = "\"";
    for (char c : table) {
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out + "\"";
}

// For key gears and a table of a, tab, b this gives {"Config":{"gears":"a\tb"}}, with the tab
// written as backslash and t.
std::string ConfigMessage(const std::string& key, const std::string& table) {
    return R"({"Config":{")" + key + "\":" + AsJsonString(table) + "}}";
}

// GoogleTest builds a new fixture for each test, so the harness member is already set up when
// SetUp runs and is torn down after the test.
class ConfigLoaderTests : public ::testing::Test {
protected:
    void SetUp() override {
        // PlayerData::Instance() is one object for the whole process, so it is loaded again here
        // rather than keeping what the previous test wrote.
        SaveLoad::Instance().Load(PlayerData::Instance());
        m_host = &engine::GameObject::Create("Host").AddComponent<RoutineHostBehaviour>();
        h.Frame();
    }

    // Runs one fetch routine until it has ended.
    void Fetch(const Values& values) {
        // The values must be in place before the routine starts. Two frames are enough for the
        // local service to answer. Fetched() says that the routine has ended, not that it
        // succeeded, so this helper also serves failing fetches. The ASSERT leaves this function
        // only, not the calling test.
        h.remote.SetRemoteValues(values);
        m_host->StartRoutine(ConfigLoader::FetchRemoteConfigs());
        h.Frames(2);
        ASSERT_TRUE(ConfigLoader::Fetched());
    }
    // Gives an empty list both for "nothing fetched" and for "fetched, but empty". Tests that need
    // the difference ask ConfigLoader::Configs() itself.
    static Pairs Configs() { return ConfigLoader::Configs().value_or(Pairs{}); }

    testing::StartupHarness h;
    RoutineHostBehaviour* m_host = nullptr;
};

TEST_F(ConfigLoaderTests, MessagesGiveTheirTablesInOrderThenOneSettingsPairWhereTheFirstWins) {
    Fetch({{"first", R"({"Config":{"biomes":"one","gears":"g"},
                         "Settings":{"A":1,"Nested":{"x":1,"y":2}}})"},
           {"second", R"({"Settings":{"A":2,"B":3,"Nested":{"y":9,"z":5}},
                          "Config":{"biomes":"two"}})"}});
    // Tables are not merged: both biomes texts stay, in message order. Settings are merged into
    // one pair at the end, object by object: A stays 1, B is added, and in Nested y stays 2. The
    // members follow the later message's order, y and z, with x, which only the earlier one has,
    // after them.
    EXPECT_EQ(Configs(), (Pairs{{"biomes", "one"},
                                {"gears", "g"},
                                {"biomes", "two"},
                                {"Settings", R"({"A":1,"B":3,"Nested":{"y":2,"z":5,"x":1}})"}}));
}

TEST_F(ConfigLoaderTests, TableTextsAreTakenAsWrittenWithOnlyTabAndLineFeedDecoded) {
    Fetch({{"k", R"({"Config":{"texts":"a\tb\n\"q\" c\\d \u0041 e\/f"}})"}});
    ASSERT_EQ(Configs().size(), 1u);
    EXPECT_EQ(Configs()[0].second, "a\tb\n\\\"q\\\" c\\\\d \\u0041 e\\/f");
}

TEST_F(ConfigLoaderTests, FaultyMessagesAreSkippedWithAnErrorButStillCountInTheChecksum) {
    const Values values = {
        {"notJson", "{\"Config\": "},
        {"array", "[1, 2]"},
        {"configNotObject", R"({"Config": 5})"},
        {"mixed", R"({"Config":{"number":1,"gears":"first","gears":"second","skills":"yes"}})"},
    };
    Fetch(values);
    // In the mixed message the number is skipped and the first gears wins over the second. The
    // text "yes" passes although it is no table, because a fetch does not check table contents;
    // that happens in the override.
    EXPECT_EQ(Configs(), (Pairs{{"gears", "first"}, {"skills", "yes"}}));
    EXPECT_TRUE(h.log.Contains("'notJson' is not JSON"));
    EXPECT_TRUE(h.log.Contains("'array' is not a JSON object"));
    EXPECT_TRUE(h.log.Contains("\"Config\" is not an object"));
    EXPECT_TRUE(h.log.Contains("'number' is not a text"));
    EXPECT_TRUE(h.log.Contains("'gears' appears twice"));

    std::string all;
    // The checksum runs over the values joined without keys or separators, faulty ones included,
    // so a change in a skipped message still counts as a new configuration.
    for (const auto& [key, value] : values) all += value;
    EXPECT_EQ(ConfigLoader::Crc32(), io::Crc32::Compute(all));
}

TEST_F(ConfigLoaderTests, TheChecksumCoversTheNonEmptyValuesAsUtf8InKeyOrder) {
    // "é" and "€" are outside ASCII: a change of such a character must change the checksum.
    const std::string accented = "{\"Settings\":{\"T\":\"\xc3\xa9\"}}";
    const std::string euro = "{\"Settings\":{\"T\":\"\xe2\x82\xac\"}}";
    Fetch({{"a", ""}, {"b", accented}});
    // The empty value under a adds no bytes, so the result equals the checksum of the other value
    // alone.
    EXPECT_EQ(ConfigLoader::Crc32(), io::Crc32::Compute(accented));
    const std::uint32_t withAccent = ConfigLoader::Crc32();
    Fetch({{"b", euro}});
    EXPECT_NE(ConfigLoader::Crc32(), withAccent);

    Fetch({{"x", "{}"}, {"y", "{\"Settings\":{}}"}});
    const std::uint32_t inOrder = ConfigLoader::Crc32();
    Fetch({{"y", "{\"Settings\":{}}"}, {"x", "{}"}});
    // The same two messages listed the other way round give another checksum: values are taken in
    // the order the service lists them, without sorting.
    EXPECT_NE(ConfigLoader::Crc32(), inOrder);

    Fetch({});
    // The CRC-32 of no bytes is 0. The fetch still succeeded, so the pairs are present but empty,
    // unlike before a first fetch.
    EXPECT_EQ(ConfigLoader::Crc32(), 0u);
    EXPECT_TRUE(ConfigLoader::Configs().has_value());
    EXPECT_TRUE(Configs().empty());
}

TEST_F(ConfigLoaderTests, AFailedFetchKeepsThePairsOfTheLastSuccessfulOne) {
    Fetch({{"k", R"({"Config":{"gears":"g"}})"}});
    const std::uint32_t crc = ConfigLoader::Crc32();
    h.remote.SetOutcome(sdk::RemoteConfigLocal::Outcome::Fail);
    // The new message is in the service, but the failed outcome keeps it from being read. The
    // routine still ends, so the helper's own check passes.
    Fetch({{"k", R"({"Config":{"gears":"changed"}})"}});
    EXPECT_EQ(Configs(), (Pairs{{"gears", "g"}}));
    EXPECT_EQ(ConfigLoader::Crc32(), crc);
}

// A service whose values cannot be read: the reader reports it and does not throw.
class UnreadableService : public sdk::RemoteConfig {
public:
    void SetDeveloperMode(bool) override {}
    sdk::FetchTask FetchAsync(std::chrono::seconds) override { return {}; }
    [[nodiscard]] sdk::FetchStatus LastFetchStatus() const override {
        return sdk::FetchStatus::Success;
    }
    bool ActivateFetched() override { return true; }
    // One key is enough to make the reader ask for a value, and that is where this service throws.
    [[nodiscard]] std::vector<std::string> Keys() const override { return {"k"}; }
    [[nodiscard]] std::string GetValue(const std::string&) const override {
        throw std::runtime_error("the value store is locked");
    }
};

TEST_F(ConfigLoaderTests, ValuesTheServiceCannotGiveAreAFailedReadNotAnError) {
    UnreadableService service;
    sdk::RemoteConfig* const previous = sdk::RemoteConfig::SetCurrent(&service);
    // Starts as a failure with a different text, so the last check can pass only if
    // ParseRemoteConfigs returned its own result.
    auto values = Result<ConfigLoader::RemoteValues>::Failure("not read");
    EXPECT_NO_THROW(values = ConfigLoader::ParseRemoteConfigs());
    // Put back before the ASSERT, which may leave the test: the replaced service is a local object
    // and must not stay current after it is gone.
    sdk::RemoteConfig::SetCurrent(previous);
    ASSERT_FALSE(values);
    EXPECT_EQ(values.Error(), "the value store is locked");
}

TEST_F(ConfigLoaderTests, AFetchThatCannotStartEndsAtOnceWithAWarning) {
    h.remote.FailNextFetchStart(sdk::RemoteConfigError::Kind::NotInitialized);
    m_host->StartRoutine(ConfigLoader::FetchRemoteConfigs());
    // Checked without running a frame: the failed start ends the routine inside StartRoutine. No
    // pairs exist then, not even an empty list.
    EXPECT_TRUE(ConfigLoader::Fetched());
    EXPECT_FALSE(ConfigLoader::Configs().has_value());
    EXPECT_TRUE(h.log.Contains("ConfigLoader.FetchRemoteConfigs Remote config service is not"));
}

// The start's failure is reported as its analytics event: the service's initialisation error as
// one, any other error as the other.
TEST_F(ConfigLoaderTests, AFetchThatCannotStartSendsItsAnalyticsEvent) {
    const struct {
        sdk::RemoteConfigError::Kind kind;
        const char* event;
        const char* parameter;
    } cases[] = {
        {sdk::RemoteConfigError::Kind::NotInitialized, "RemoteConfigInitializationException",
         "InitializationException"},
        {sdk::RemoteConfigError::Kind::Other, "RemoteConfigException", "Exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        std::vector<std::pair<std::string, ConfigLoader::AnalyticsParameters>> events;
        ConfigLoader::SetAnalyticsHook(
            [&events](const std::string& event, const ConfigLoader::AnalyticsParameters& p) {
                events.emplace_back(event, p);
            });
        // Each round needs a loader without the previous round's fetch, and the hook must be in
        // place before the routine starts, since the event is sent during that call.
        ConfigLoader::ResetForTests();
        h.remote.FailNextFetchStart(c.kind);
        m_host->StartRoutine(ConfigLoader::FetchRemoteConfigs());
        // The hook holds a reference to events, which ends with this round, so it is removed
        // before anything else can call it.
        ConfigLoader::SetAnalyticsHook(nullptr);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, c.event);
        EXPECT_EQ(events[0].second, (ConfigLoader::AnalyticsParameters{{c.parameter, "True"}}));
    }
}

TEST_F(ConfigLoaderTests, AFetchThatDoesNotAnswerEndsAfterTenSeconds) {
    // Hold leaves the request open with neither success nor failure, so the time limit alone can
    // end the routine.
    h.remote.SetOutcome(sdk::RemoteConfigLocal::Outcome::Hold);
    h.remote.SetRemoteValues({{"k", R"({"Config":{"gears":"g"}})"}});
    m_host->StartRoutine(ConfigLoader::FetchRemoteConfigs());
    const double start = h.engine.realtimeSinceStartup();
    while (!ConfigLoader::Fetched() && h.engine.realtimeSinceStartup() - start < 20.0) h.Frame();
    const double waited = h.engine.realtimeSinceStartup() - start;
    // The small tolerance allows for rounding when frame times are added up. The upper bound gives
    // the routine two frames to notice the limit, and the loop's own 20 seconds turn a routine
    // that never ends into a failure instead of a hang.
    EXPECT_GE(waited, 10.0 - 1e-6);
    EXPECT_LT(waited, 10.0 + 2 * testing::StartupHarness::kFrame);
    EXPECT_FALSE(ConfigLoader::Configs().has_value()) << "nothing arrived in time";

    // An answer after the time-out changes nothing: the routine has ended.
    h.remote.ReleaseHeld(true);
    h.Frames(2);
    EXPECT_FALSE(ConfigLoader::Configs().has_value());
}

class ConfigOverrideTests : public ConfigLoaderTests {
protected:
    std::string Cached(const std::string& key) {
        // The marker keeps a missing entry apart from one cached as an empty text.
        return StringCache::Instance().Get(key).value_or("<none>");
    }
};

TEST_F(ConfigOverrideTests, NothingFetchedOrTheSameChecksumChangesNothing) {
    EXPECT_FALSE(ConfigLoader::OverrideCacheWithRemoteConfigs()) << "no fetch yet";
    Fetch({{"k", ConfigMessage("gears", testing::StartupHarness::Shipped("gears"))}});
    // Makes the record look as if this configuration had already been applied. The unchanged
    // LastSavedBy below then shows that no save took place.
    PlayerData::Instance().StringCacheCrc32 = ConfigLoader::Crc32();
    const std::string savedBy = PlayerData::Instance().LastSavedBy.value_or("");
    EXPECT_FALSE(ConfigLoader::OverrideCacheWithRemoteConfigs());
    EXPECT_TRUE(h.CacheFiles().empty());
    EXPECT_EQ(PlayerData::Instance().LastSavedBy.value_or(""), savedBy);
}

TEST_F(ConfigOverrideTests, ANewConfigurationReplacesTheCacheStoresItsChecksumAndSaves) {
    // A leftover of an earlier configuration goes with the cache.
    StringCache::Instance().Cache("skills", testing::StartupHarness::Shipped("skills"));
    const std::string biomes = testing::StartupHarness::Shipped("biomes");
    // The first biomes text would not load as a table, yet the override succeeds, because a later
    // pair with the same key replaces it before it matters. The merged Settings pair comes last
    // and so wins over the table of that name.
    Fetch({{"first", R"({"Config":{"biomes":"not a table","Settings":"from a table"},
                         "Settings":{"DataVersion":7}})"},
           {"second", ConfigMessage("biomes", biomes)}});

    ASSERT_TRUE(ConfigLoader::OverrideCacheWithRemoteConfigs());
    EXPECT_EQ(PlayerData::Instance().StringCacheCrc32,
              static_cast<std::int64_t>(ConfigLoader::Crc32()));
    EXPECT_EQ(PlayerData::Instance().LastSavedBy, std::optional<std::string>("cache_update"));

    // A fresh store reads what the cache files hold: the last "biomes", the merged settings
    // over the "Settings" table, and no leftover.
    StringCache::Instance() = StringCache();
    EXPECT_EQ(Cached("biomes"), biomes);
    EXPECT_EQ(Cached("Settings"), R"({"DataVersion":7})");
    // The shipped text would be read with or without the leftover file, so the file count below is
    // what proves that skills is gone: just biomes and Settings remain.
    EXPECT_EQ(Cached("skills"), testing::StartupHarness::Shipped("skills"));
    const auto files = h.CacheFiles();
    EXPECT_EQ(files.size(), 2u);

    // The checksums now agree: a second call does nothing.
    EXPECT_FALSE(ConfigLoader::OverrideCacheWithRemoteConfigs());
}

// A configuration whose every part is ignored (with its reason in the log) changes none of the
// texts the game reads: the override keeps its checksum and saves, but does not restart.
TEST_F(ConfigOverrideTests, AConfigurationOfOnlyIgnoredContentIsLoggedAndRestartsNothing) {
    const struct {
        const char* name;
        Values values;
        // Null where nothing is ignored with a message: an empty Settings object is valid and
        // merely adds no pair.
        const char* logged;
    } cases[] = {
        {"a value that is a number", {{"n", "5"}}, "'n' is not a JSON object"},
        {"a member that is a number", {{"k", R"({"Version": 5})"}}, "member 'Version'"},
        {"a Config that is no object", {{"k", R"({"Config": 5})"}}, "\"Config\" is not an object"},
        {"a Settings array", {{"k", R"({"Settings": [1, 2]})"}}, "\"Settings\" is not an object"},
        {"an unknown table", {{"k", R"({"Config": {"weather": "sunny"}})"}},
         "'weather' is no table the game reads"},
        {"a table key like a path", {{"k", R"({"Config": {"../saveGame.idl": "x"}})"}},
         "'../saveGame.idl' is no table the game reads"},
        {"an empty Settings object", {{"k", R"({"Settings": {}})"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round starts with a checksum that differs from the fetched one and with an empty
        // log, so neither the previous round's stored checksum nor its messages can decide the
        // result.
        PlayerData::Instance().StringCacheCrc32 = 0;
        ConfigLoader::ResetForTests();
        h.log.Clear();
        Fetch(c.values);
        // A checksum of 0 would equal the record's, and the override would return false for that
        // reason instead of the one under test.
        ASSERT_NE(ConfigLoader::Crc32(), 0u);
        EXPECT_TRUE(Configs().empty());
        if (c.logged != nullptr) {
            EXPECT_TRUE(h.log.Contains(c.logged)) << c.logged;
        }
        EXPECT_FALSE(ConfigLoader::OverrideCacheWithRemoteConfigs()) << "a restart";
        EXPECT_TRUE(h.log.Contains("holds nothing the game reads"));
        EXPECT_TRUE(h.CacheFiles().empty());
        EXPECT_EQ(PlayerData::Instance().StringCacheCrc32,
                  static_cast<std::int64_t>(ConfigLoader::Crc32()));
        // The next start-up finds the checksums equal.
        EXPECT_FALSE(ConfigLoader::OverrideCacheWithRemoteConfigs());
    }
}

// Texts cached by an earlier configuration go when the new one holds nothing the game reads:
// the game restarts on the shipped texts.
TEST_F(ConfigOverrideTests, IgnoredContentOverAnEarlierCacheClearsItAndRestarts) {
    StringCache::Instance().Cache("gears", testing::StartupHarness::Shipped("gears"));
    // This number only has to differ from the fetched checksum. With a text already in the cache
    // the same kind of message returns true, because clearing the cache changes what the game
    // reads.
    PlayerData::Instance().StringCacheCrc32 = 12345;
    Fetch({{"k", R"({"Config": {"weather": "sunny"}})"}});
    EXPECT_TRUE(ConfigLoader::OverrideCacheWithRemoteConfigs());
    EXPECT_TRUE(h.CacheFiles().empty());
}

TEST_F(ConfigOverrideTests, AConfigurationWhoseTablesDoNotLoadIsNotApplied) {
    std::string biomes = testing::StartupHarness::Shipped("biomes");
    const auto cell = biomes.find("0.952");
    ASSERT_NE(cell, std::string::npos);
    // Spoils a single number in an otherwise shipped table; the log must then name exactly that
    // cell. The ASSERT above stops the test if the shipped table no longer contains the number,
    // since replace throws on npos.
    biomes.replace(cell, 5, "lots");
    StringCache::Instance().Cache("gears", testing::StartupHarness::Shipped("gears"));
    PlayerData::Instance().StringCacheCrc32 = 12345;

    Fetch({{"k", ConfigMessage("biomes", biomes)}});
    EXPECT_FALSE(ConfigLoader::OverrideCacheWithRemoteConfigs());
    EXPECT_TRUE(h.log.Contains("Remote configuration not applied"));
    EXPECT_TRUE(h.log.Contains("Table \"biomes\", row 1, column 2 (cell \"lots\")"));
    // The cache and the record are as they were.
    EXPECT_EQ(h.CacheFiles(), std::vector<std::string>{"gears"});
    // The old checksum stays, so a later call still sees a difference and tries again rather than
    // taking the rejected configuration as applied.
    EXPECT_EQ(PlayerData::Instance().StringCacheCrc32, 12345);
}

TEST_F(ConfigOverrideTests, ACacheThatCannotBeWrittenIsClearedAndNotUsed) {
    Fetch({{"k", ConfigMessage("gears", testing::StartupHarness::Shipped("gears"))}});
    // The hook returns an error number, or 0 to let the step go on. Only writes under /Config/
    // fail, as on a full disk, so other files are written as usual.
    auto previous = app::Files::SetFailureHook([](app::Files::WriteStep step,
                                                  const std::string& path) {
        return step == app::Files::WriteStep::Write && path.find("/Config/") != std::string::npos
                   ? ENOSPC
                   : 0;
    });
    const bool replaced = ConfigLoader::OverrideCacheWithRemoteConfigs();
    // Restored before the checks, so the failure cannot reach a later write.
    app::Files::SetFailureHook(std::move(previous));
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(h.log.Contains("Remote configuration could not be cached"));
    EXPECT_TRUE(h.CacheFiles().empty());
    // Still 0, as loaded in SetUp: a configuration that did not reach the cache is not recorded as
    // applied.
    EXPECT_EQ(PlayerData::Instance().StringCacheCrc32, 0);
}

}  // namespace
}  // namespace delve

/*
 * Drives the localisation service with small tab-separated tables placed in the string cache, and
 * at the end with the shipped table. A test stores a table, sets the saved language or the
 * phone's, calls ParseLocalization and then reads texts by key. Parsing has to follow every change
 * of table or language, because it picks the column and builds the texts that later reads use. The
 * cache, the application object and the player data are shared by the whole process, so the
 * fixture resets them around each test.
 */
#include "core/localisation/LocalizationService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/config/StringCache.h"
#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/engine/Engine.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

// A service over texts put into the configuration store by the test; no shipped texts.
class LocalizationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::Application& app = app::Application::Instance();
        app.SetPersistentDataPath(data.Path().string());
        engine.Resources().SetRoot(resources.Path());
        StringCache::Instance().Clear();
        // Taken before the two setters below change them, so TearDown can put back what the
        // process had.
        previousLanguage = app.SystemLanguage();
        previousLocale = app.SystemLocale();
        app.SetSystemLocale("en_GB");
        app.SetSystemLanguage("English");
        PlayerData::Instance().Language.reset();
        // The service works on the player's own field through this pointer, so a choice it stores
        // is visible in PlayerData, and a value set there is seen by the next parse.
        service.SetLanguageStore(&PlayerData::Instance().Language);
    }
    void TearDown() override {
        StringCache::Instance().Clear();
        // The locale goes back before the language here too; the other way round, the restored
        // language would be replaced by the one derived from the locale.
        app::Application::Instance().SetSystemLocale(previousLocale);
        app::Application::Instance().SetSystemLanguage(previousLanguage);
        PlayerData::Instance().Language.reset();
    }

    // Stores the table without parsing it; the service goes on answering from its last parse until
    // ParseLocalization is called.
    static void Texts(const std::string& table) { StringCache::Instance().Cache("texts", table); }
    static void Overwrite(const std::string& table) {
        StringCache::Instance().Cache("textsOverwrite", table);
    }
    // The locale first: setting it also sets the language from it.
    static void Phone(const std::string& language, const std::string& locale) {
        app::Application::Instance().SetSystemLocale(locale);
        app::Application::Instance().SetSystemLanguage(language);
    }
    // The marker keeps a missing text apart from one that is present but empty, which would both
    // read as "" with an empty default.
    [[nodiscard]] std::string TextOf(const std::string& key) const {
        return service.Text(key).value_or("<nothing>");
    }

    engine::Engine engine;
    testing::ScopedProduct product;
    testing::TempFolder data;
    testing::TempFolder resources;
    io::LogCapture log;
    LocalizationService service;
    std::string previousLanguage;
    std::string previousLocale;
};

// The row cells follow the header's order. Description looks like one more language column, so it
// must be left out by its title.
const char* const kTable =
    "Key\tEnglish\tGerman\tDescription\n"
    "Hello\tHello\tHallo\tgreeting\n"
    "Bye\tBye\tTschüss\tfarewell\n";

TEST_F(LocalizationServiceTest, ReadsTheChosenLanguagesColumnAndNeverTheDescription) {
    Texts(kTable);
    PlayerData::Instance().Language = "German";
    service.ParseLocalization();
    EXPECT_EQ(service.SupportedLanguages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(service.Language(), "German");
    EXPECT_EQ(TextOf("Hello"), "Hallo");
    EXPECT_EQ(TextOf("Bye"), "Tschüss");
    EXPECT_EQ(TextOf("Missing"), "<nothing>");
    // The empty key has no row in the table; a parsed service answers it with an empty text.
    EXPECT_EQ(TextOf(""), "");
}

TEST_F(LocalizationServiceTest, TheLanguageIsTheSavedChoiceThenThePhonesThenEnglish) {
    // One start of the game: the saved choice, what the phone reports, the table's header, and the
    // language that should result.
    struct Case {
        std::optional<std::string> saved;
        std::string phone;
        std::string locale;
        std::string header;
        std::string expected;
    };
    // Both Chinese columns are present, so in those rows the locale alone decides which one is
    // taken. An empty locale gives the traditional one.
    const std::string all = "Key\tEnglish\tGerman\tChineseSimplified\tChineseTraditional";
    const Case cases[] = {
        {"German", "English", "en_GB", all, "German"},
        {"French", "German", "de_DE", all, "German"},       // the saved column is gone
        {std::nullopt, "French", "fr_FR", all, "English"},  // the phone's is not there
        {"", "German", "de_AT", all, "German"},
        {std::nullopt, "Chinese", "zh_CN", all, "ChineseSimplified"},
        {std::nullopt, "Chinese", "zh-Hans-HK", all, "ChineseSimplified"},
        {std::nullopt, "Chinese", "zh_SG", all, "ChineseSimplified"},
        {std::nullopt, "Chinese", "zh_TW", all, "ChineseTraditional"},
        {std::nullopt, "Chinese", "", all, "ChineseTraditional"},
        // None of the three has a column: the table's first language.
        {std::nullopt, "Spanish", "es_ES", "Key\tGerman\tFrench", "German"},
        // A stray TAB at the header's end adds an empty title, which is never chosen.
        {std::nullopt, "Spanish", "es_ES", "Key\tEnglish\tGerman\t", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.value_or("<none>") + " / " + c.phone + " / " + c.locale);
        StringCache::Instance().Clear();
        // The row has four language cells to fit the longest header; under shorter headers the
        // surplus cells stay without a title.
        Texts(c.header + "\nK\ta\tb\tc\td\n");
        Phone(c.phone, c.locale);
        // Assigned anew in each round, because the parse of the round before has overwritten it
        // with its own result.
        PlayerData::Instance().Language = c.saved;
        service.ParseLocalization();
        EXPECT_EQ(service.Language(), c.expected);
        // The parse writes its decision back: a saved "French" without a column is replaced by
        // "German", so the next start finds a valid choice.
        EXPECT_EQ(PlayerData::Instance().Language, c.expected);
    }
}

TEST_F(LocalizationServiceTest, TheColumnFollowsTheHeaderWhereverTheDescriptionStands) {
    // German is the second language but the fourth column. Using its place in the language list as
    // the cell index would read "note" instead of "Hallo".
    Texts("Key\tEnglish\tDescription\tGerman\nHello\tHello\tnote\tHallo\n");
    PlayerData::Instance().Language = "German";
    service.ParseLocalization();
    EXPECT_EQ(service.SupportedLanguages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(TextOf("Hello"), "Hallo");
}

TEST_F(LocalizationServiceTest, BadRowsAreLoggedAndSkippedAndTheFirstRowOfAKeyWins) {
    // Four kinds of row meet here: a repeated key, a row too short for the German column, a row
    // without a key, and a good row after them which must still be read.
    Texts(
        "Key\tEnglish\tGerman\n"
        "Hello\tHello\tHallo\n"
        "Hello\tHello again\tNochmals hallo\n"
        "Short\tonly English\n"
        "\tno key\tkein Schlüssel\n"
        "After\tAfter\tDanach\n");
    PlayerData::Instance().Language = "German";
    service.ParseLocalization();
    EXPECT_EQ(TextOf("Hello"), "Hallo");
    EXPECT_EQ(TextOf("Short"), "<nothing>");
    EXPECT_EQ(TextOf("After"), "Danach");
    const auto errors = log.Messages(io::LogLevel::Error);
    // The repeated key and the short row are reported; the row with the empty key is passed over
    // without a message.
    ASSERT_EQ(errors.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and whatever follows is left open. The index is the German column, and len is the number of
    // cells in the row.
    EXPECT_EQ(errors[0].rfind(
                  "Unable to get localized: Hello,Hello again,Nochmals hallo|index: 2, len: 3", 0),
              0u)
        << errors[0];
    // With two cells the last valid index is 1, so column 2 does not exist in this row.
    EXPECT_EQ(errors[1].rfind("Unable to get localized: Short,only English|index: 2, len: 2", 0),
              0u)
        << errors[1];
}

TEST_F(LocalizationServiceTest, TheOverwriteTableReplacesExistingTextsOfTheChosenLanguage) {
    Texts(kTable);
    // The first line is skipped as a header whatever it says. The column comes from the main
    // table, so German reads cell 2 here as well and "Hello" becomes "Servus".
    Overwrite(
        "whatever\theader\trow\n"
        "Hello\tHi\tServus\n"
        "Bye\tSee you\t\n"
        "Unknown\tNew\tNeu\n");
    PlayerData::Instance().Language = "German";
    service.ParseLocalization();
    EXPECT_EQ(TextOf("Hello"), "Servus");
    EXPECT_EQ(TextOf("Bye"), "Tschüss");  // an empty cell changes nothing
    // The overwrite table can change a text but not add one: a key absent from the main table
    // stays unknown, and nothing is logged for it.
    EXPECT_EQ(TextOf("Unknown"), "<nothing>");
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(LocalizationServiceTest, WithoutATableEveryTextIsMissingButTheEmptyKey) {
    service.ParseLocalization();
    EXPECT_TRUE(service.SupportedLanguages().empty());
    EXPECT_EQ(TextOf("Hello"), "<nothing>");
    EXPECT_EQ(TextOf(""), "");
    // Before any parse even the empty key has no text, which sets an unparsed service apart from
    // one parsed without a table.
    LocalizationService unparsed;
    EXPECT_EQ(unparsed.Text(""), std::nullopt);
}

TEST_F(LocalizationServiceTest, TextOrFallsBackForAMissingOrEmptyText) {
    // Blank has a row with an empty cell and Missing has no row; Text tells these apart, but
    // TextOr answers both with the fallback.
    Texts("Key\tEnglish\nHello\tHello\nBlank\t\nChunk\tChunk {0}\n");
    service.ParseLocalization();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Hello", "Hello"},
        {"Blank", "fallback"},
        {"Missing", "fallback"},
        {"Chunk", "fallback"},  // a format without its argument has no text
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(service.TextOr(key, "fallback"), expected) << key;
    }
    EXPECT_EQ(LocalizationService().TextOr("Hello", "before parsing"), "before parsing");
}

TEST_F(LocalizationServiceTest, TheKeyListenerHearsEveryKeyAskedForFoundOrNot) {
    Texts(kTable);
    service.ParseLocalization();
    std::vector<std::string> heard;
    // The callback holds a reference to the local list, so it is removed below before the list
    // goes out of scope.
    service.SetKeyListener([&](std::string_view key) { heard.emplace_back(key); });
    (void)service.Text("Hello");
    (void)service.Text("Missing", {"1"});
    (void)service.TextOr("Bye", "fallback");
    service.SetKeyListener({});
    (void)service.Text("Hello");
    // TextOr reports its key once, like Text, and the last "Hello" is absent because the listener
    // had been removed by then.
    EXPECT_EQ(heard, (std::vector<std::string>{"Hello", "Missing", "Bye"}));
}

TEST_F(LocalizationServiceTest, TextFormatsPositionalArguments) {
    // Each row is one rule of the format: doubled braces stand for a literal brace, a number after
    // the comma is a width, and a colon starts a specifier. The last three rows are malformed and
    // must give no text.
    Texts(
        "Key\tEnglish\n"
        "Two\t{0} and {1}\n"
        "Chunk\tChunk {0}\n"
        "Braces\t{{{0}}}\n"
        "Align\t[{0,5}|{0,-5}]\n"
        "Specifier\t{0:0.##} left\n"
        "Lone\ta } b\n"
        "Open\t{0\n"
        "Letters\t{x}\n");
    service.ParseLocalization();
    EXPECT_EQ(service.Text("Two", {"coins", "gems"}), "coins and gems");
    // With too few arguments the result is no text at all, not a text with a raw placeholder left
    // in it.
    EXPECT_EQ(service.Text("Two", {"coins"}), std::nullopt);
    EXPECT_EQ(service.Text("Chunk", {"12"}), "Chunk 12");
    EXPECT_EQ(service.Text("Chunk"), std::nullopt);
    // Read from the left, "{{" gives "{", "{0}" gives the argument and "}}" gives "}".
    EXPECT_EQ(service.Text("Braces", {"x"}), "{x}");
    // A positive width pads on the left and a negative one on the right, so "ab" gets three spaces
    // on either side of the bar.
    EXPECT_EQ(service.Text("Align", {"ab"}), "[   ab|ab   ]");
    // Arguments are strings, so the numeric specifier has no effect on "3".
    EXPECT_EQ(service.Text("Specifier", {"3"}), "3 left");
    // The format is checked even when no arguments are passed, so the unpaired brace alone is
    // enough to lose the text.
    EXPECT_EQ(service.Text("Lone"), std::nullopt);
    EXPECT_EQ(service.Text("Open", {"x"}), std::nullopt);
    EXPECT_EQ(service.Text("Letters", {"x"}), std::nullopt);
    EXPECT_EQ(service.Text("", {}), "");
}

TEST_F(LocalizationServiceTest, ChangeLanguageStoresTheChoiceParsesAgainAndReloads) {
    Texts(kTable);
    int reloads = 0;
    service.SetReloadMainScene([&] { ++reloads; });
    service.ParseLocalization();
    EXPECT_EQ(TextOf("Hello"), "Hello");
    // The number is an index into SupportedLanguages, where 0 is English and 1 is German. The
    // choice takes effect only with ChangeLanguage.
    service.SelectLanguage(1);
    service.ChangeLanguage();
    EXPECT_EQ(PlayerData::Instance().Language, "German");
    EXPECT_EQ(TextOf("Hello"), "Hallo");
    // A single reload also shows that the plain ParseLocalization above does not trigger one.
    EXPECT_EQ(reloads, 1);
    // Only two languages exist, so index 5 is out of range: the stored language stays and no
    // reload follows.
    service.SelectLanguage(5);
    service.ChangeLanguage();
    EXPECT_EQ(PlayerData::Instance().Language, "German");
    EXPECT_EQ(reloads, 1);
}

// How many "{digit" placeholders a text has.
std::size_t Placeholders(const std::string& text) {
    std::size_t count = 0;
    // The bound is written as an addition because size() - 1 would wrap round to a huge value for
    // an empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Looks at two characters only, so "{0} coins for {1}" counts 2 and a placeholder with a
        // width or specifier still counts as one.
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9') ++count;
    }
    return count;
}

// The shipped texts: every key the game shows by itself has a text in every language, and the
// placeholders agree between the languages.
TEST_F(LocalizationServiceTest, TheShippedTextsCoverTheSystemDialogsInEveryLanguage) {
    const std::string table =
        app::Files::Read(std::string(DELVE_SOURCE_DIR) + "/content/config/texts.tsv");
    Texts(table);
    const char* const keys[] = {
        "DiskFull.Title",
        "DiskFull.Body",
        "DiskFull.Button",
        "ForceUpdate.Title",
        "ForceUpdate.Body",
        "ForceUpdate.Button",
        "System.PrivacyPolicy.Title",
        "System.PrivacyPolicy.Notice",
        "System.PrivacyPolicy.Agree",
        "System.PrivacyPolicy.TermsOfService",
    };
    service.ParseLocalization();
    ASSERT_FALSE(service.SupportedLanguages().empty());
    EXPECT_EQ(service.SupportedLanguages().front(), "English");
    // Kept as a copy because the loop below parses again in every round while it walks this list.
    const std::vector<std::string> languages = service.SupportedLanguages();
    std::vector<std::string> english;
    // No language is saved and the phone is set to English, so these are the English texts the
    // others are measured against.
    for (const char* key : keys) english.push_back(TextOf(key));
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        PlayerData::Instance().Language = language;
        service.ParseLocalization();
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            // Called without arguments, so a key whose text needs one would fail the next check;
            // keep such keys out of the list.
            const std::optional<std::string> text = service.Text(keys[i]);
            ASSERT_TRUE(text.has_value()) << keys[i];
            EXPECT_FALSE(text->empty()) << keys[i];
            EXPECT_EQ(Placeholders(*text), Placeholders(english[i])) << keys[i];
        }
    }
    EXPECT_TRUE(log.Records().empty());
}

}  // namespace
}  // namespace delve

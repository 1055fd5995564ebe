// Every text the game asks for by key has its row in the shipped texts table, written in every
// language of the table with the same placeholders: the keys asked for in a seeded hour of play
// and on every panel of every scene are collected as they are asked, and a key without its text
// is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessGame.h"
#include "core/localisation/LocalizationService.h"
#include "tests/app/ScreenTour.h"
#include "tests/support/DelveProcess.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

namespace fs = std::filesystem;

// The shipped table: per key its cells by language.
struct Texts {
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>> rows;
};

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

Texts ReadShippedTexts() {
    Texts texts;
    std::ifstream in(fs::path(DELVE_SOURCE_DIR) / "content/config/texts.tsv");
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = Split(line);
        if (header) {
            for (std::size_t i = 1; i < cells.size() && cells[i] != "Description"; ++i)
                texts.languages.push_back(cells[i]);
            header = false;
            continue;
        }
        if (cells.empty() || cells[0].empty()) continue;
        std::vector<std::string> row(cells.begin() + 1, cells.end());
        row.resize(texts.languages.size());
        texts.rows.emplace(cells[0], row);
    }
    return texts;
}

// The placeholders of a text, "{0}" and the like, in order of appearance.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const std::size_t end = text.find('}', at);
        if (end == std::string::npos) break;
        found.insert(text.substr(at, end - at + 1));
    }
    return found;
}

// What is wrong with the texts of the keys: a key without its row, a language left empty, or a
// language with other placeholders than the first one.
std::vector<std::string> Problems(const std::set<std::string>& keys) {
    const Texts texts = ReadShippedTexts();
    std::vector<std::string> problems;
    if (texts.languages.size() < 2) problems.push_back("the table has fewer than two languages");
    for (const std::string& key : keys) {
        if (key.empty()) continue;
        const auto row = texts.rows.find(key);
        if (row == texts.rows.end()) {
            problems.push_back("\"" + key + "\" has no row in content/config/texts.tsv");
            continue;
        }
        for (std::size_t i = 0; i < texts.languages.size(); ++i) {
            const std::string& text = row->second[i];
            if (text.empty()) {
                problems.push_back("\"" + key + "\" has no " + texts.languages[i] + " text");
            } else if (Placeholders(text) != Placeholders(row->second[0])) {
                problems.push_back("\"" + key + "\" has other placeholders in " +
                                   texts.languages[i] + " than in " + texts.languages[0]);
            }
        }
    }
    return problems;
}

// Keeps every key the texts are asked for while it lives.
class KeyCollector {
public:
    KeyCollector() {
        LocalizationService::Instance().SetKeyListener(
            [this](std::string_view key) { keys.emplace(key); });
    }
    ~KeyCollector() { LocalizationService::Instance().SetKeyListener({}); }
    KeyCollector(const KeyCollector&) = delete;
    KeyCollector& operator=(const KeyCollector&) = delete;

    std::set<std::string> keys;
};

TEST(TextKeysTest, TheProblemsOfTheTextsOfKeysAreNamed) {
    EXPECT_EQ(Problems({"Hud.Coins", "Gear.Name.0", ""}), std::vector<std::string>{});
    const std::vector<std::string> problems = Problems({"Hud.NoSuchText"});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"Hud.NoSuchText\" has no row"), std::string::npos);
}

TEST(TextKeysTest, ASeededHourOfPlayAsksOnlyForShippedTexts) {
    if (!fs::is_directory(testing::DelveResources())) GTEST_SKIP() << "the content is not built";
    delve::testing::TempFolder data;
    app::Options options;
    options.headless = true;
    options.seed = 1;
    options.minutes = 60.0;
    options.dataFolder = data.Path().string();
    options.resourceFolder = testing::DelveResources().string();
    KeyCollector collected;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(app::RunHeadless(options, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("prestiges taken"), std::string::npos) << out.str();
    // The run met the texts of its heroes, skills, gear, goals and notifications.
    for (const char* key : {"Companion.Name.1", "Skill.Name.AutoMine", "Gear.Name.0",
                            "PlayerGoal.Title.Tutorial.Welcome", "Prestige.ChunkLevelRequirement",
                            "LocalNotification.Retention.Notif1"}) {
        EXPECT_EQ(collected.keys.count(key), 1u) << key << " was not asked for";
    }
    for (const std::string& problem : Problems(collected.keys)) ADD_FAILURE() << problem;
}

class ScreenTextKeysTest : public testing::ScreenTour {};

TEST_F(ScreenTextKeysTest, EveryPanelOfEverySceneAsksOnlyForShippedTexts) {
    LoadShippedTexts();
    KeyCollector collected;
    int panels = 0;
    Visit([&](const std::string&) { ++panels; });
    EXPECT_GT(panels, 20);
    for (const char* key : {"Hud.Coins", "Hud.Hero.LevelUp", "Gamble.Leave", "Editor.Done",
                            "Hud.Popup.KeyTutorial"}) {
        EXPECT_EQ(collected.keys.count(key), 1u) << key << " was not asked for";
    }
    for (const std::string& problem : Problems(collected.keys)) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace delve

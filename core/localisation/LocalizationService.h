#pragma once
// Every text the player reads, looked up by a dotted key ("DiskFull.Title") in the "texts" table,
// which has one column per language, with the optional "textsOverwrite" table replacing texts of
// the chosen language. Both come from the configuration text store, so the remote configuration
// can change them.
//
// The language is chosen at every parse: the player's saved choice while the table has its
// column, else the phone's language (Chinese split by the locale into "ChineseSimplified" and
// "ChineseTraditional"), else "English", else the table's first language; the choice is stored
// in the player record. An empty title (a stray TAB at the end of the header) is never chosen,
// and a "Description" column for translators is never shown, wherever it stands.
//
// Text(key, args) formats the key's text with positional arguments ("{0}", "{1,-5}", braces
// doubled to write them); a missing key or a format that does not fit its arguments gives
// nothing, never an error.
//
// Main thread only.

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace delve {

class LocalizationService {
public:
    static constexpr std::string_view kTextsKey = "texts";
    static constexpr std::string_view kOverwriteKey = "textsOverwrite";
    static constexpr std::string_view kDescriptionColumn = "Description";

    // The process's service.
    static LocalizationService& Instance();

    LocalizationService() = default;
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    // (Re)builds the texts from the store and stores the chosen language in the player record.
    void ParseLocalization();

    // The key's text formatted with the arguments; nothing for a missing key or a bad format.
    [[nodiscard]] std::optional<std::string> Text(std::string_view key,
                                                  std::span<const std::string> args = {}) const;
    [[nodiscard]] std::optional<std::string> Text(std::string_view key,
                                                  std::initializer_list<std::string> args) const;

    // The key's text, or `fallback` when the table has none or an empty one: for texts that must
    // never show empty (system dialogs, which may open before the texts are parsed).
    [[nodiscard]] std::string TextOr(std::string_view key, std::string_view fallback) const;

    // The language titles of the texts table, in order.
    [[nodiscard]] const std::vector<std::string>& SupportedLanguages() const {
        return m_supportedLanguages;
    }
    // Remembers the language picked on the language screen (an index of SupportedLanguages).
    void SelectLanguage(int langIndex) { m_languageSelection = langIndex; }
    // Stores the picked language in the player record, parses again and reloads the main scene.
    // An index outside SupportedLanguages changes nothing.
    void ChangeLanguage();
    // Hears every key that Text or TextOr is asked for, found or not (a check of the shipped
    // texts collects them); empty: none is heard.
    void SetKeyListener(std::function<void(std::string_view)> listener) {
        m_keyListener = std::move(listener);
    }

    // How the main scene is reloaded (set by the scene flow; empty: not reloaded).
    void SetReloadMainScene(std::function<void()> reload) { m_reloadMainScene = std::move(reload); }
    // Where the chosen language is kept (the player record's field, handed in at start-up); none
    // or "" = not chosen. Without a store the service keeps the choice itself.
    void SetLanguageStore(std::optional<std::string>* store) { m_languageStore = store; }

    // The language of the texts: the first candidate that the table has a column for.
    [[nodiscard]] std::string Language() const;
    // The player's saved language, "" when none.
    [[nodiscard]] std::string SelectedLanguage() const;
    // The phone's language by its English name.
    [[nodiscard]] std::string OsLanguage() const;
    [[nodiscard]] std::string DefaultLanguage() const { return "English"; }

    // Composite formatting of a text with positional text arguments; nothing when the format is
    // malformed or names an argument that is not there.
    [[nodiscard]] static std::optional<std::string> Format(std::string_view format,
                                                           std::span<const std::string> args);

private:
    [[nodiscard]] std::optional<std::string>& StoredLanguage();
    [[nodiscard]] const std::optional<std::string>& StoredLanguage() const;
    // The table column of a language title; -1 for none.
    [[nodiscard]] int ColumnOf(const std::string& language) const;
    void ParseTexts(const std::optional<std::string>& table);
    void ApplyOverwrite(const std::optional<std::string>& table);

    std::vector<std::string> m_supportedLanguages;
    std::vector<int> m_languageColumns;  // the table column of each supported language
    std::unordered_map<std::string, std::string> m_texts;
    int m_languageSelection = 0;
    std::function<void()> m_reloadMainScene;
    std::optional<std::string>* m_languageStore = nullptr;
    std::optional<std::string> m_ownLanguage;
    std::function<void(std::string_view)> m_keyListener;
};

}  // namespace delve

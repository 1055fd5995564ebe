/*
 * Turns the texts table into a map from key to text for one language, lays the overwrite table
 * over it, and formats entries on request. A parse first collects the language columns, then picks
 * and stores the language, then reads the rows, each step relying on the one before. Lookups read
 * the map built by the last parse, so a changed table or language shows only after
 * ParseLocalization runs again. ChangeLanguage does that itself and then asks for the main scene
 * to be reloaded.
 */
#include "core/localisation/LocalizationService.h"

#include <cstddef>
#include <exception>
#include <stdexcept>

#include "core/config/StringCache.h"
#include "core/config/TSVParser.h"
#include "core/localisation/SysLocale.h"
#include "platform/app/Application.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

// Composite-format indexes and widths stop here, as the platform's own formatter does.
constexpr std::size_t kFormatLimit = 1'000'000;

std::vector<TSVRow> RowsOf(const std::optional<std::string>& table) {
    // The extra TAB makes an absent table one row of one empty cell.
    return TSVParser::Parse((table ? *table : std::string()) + "\t");
}

std::string Joined(const TSVRow& row) {
    std::string out;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += ',';
        out += row[i];
    }
    return out;
}

// Code points of a UTF-8 text (continuation bytes are not counted).
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so "é" (C3 A9) counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads decimal digits at `at`; false when there are none or the number reaches the limit.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t& value) {
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        value = value * 10 + static_cast<std::size_t>(text[at] - '0');
        // Tested after each digit, so the value is below the limit before it is multiplied again
        // and cannot overflow: 999999 passes, 1000000 is refused.
        if (value >= kFormatLimit) return false;
        ++at;
    }
    return at > start;
}

void SkipSpaces(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

}  // namespace

LocalizationService& LocalizationService::Instance() {
    static LocalizationService instance;
    return instance;
}

// The texts must come first: the overwrite table replaces only keys already in the map and uses
// the columns found there. The map is cleared because ParseTexts keeps an entry that is already
// present.
void LocalizationService::ParseLocalization() {
    m_texts.clear();
    StringCache& store = StringCache::Instance();
    ParseTexts(store.Get(std::string(kTextsKey)));
    ApplyOverwrite(store.Get(std::string(kOverwriteKey)));
}

void LocalizationService::ParseTexts(const std::optional<std::string>& table) {
    const std::vector<TSVRow> rows = RowsOf(table);
    m_supportedLanguages.clear();
    m_languageColumns.clear();
    const TSVRow& header = rows.front();  // there is always one row
    // Column 0 holds the keys. The two lists grow together, so a header of key, English,
    // Description, German gives the languages English and German with columns 1 and 3.
    for (std::size_t column = 1; column < header.size(); ++column) {
        if (header[column] == kDescriptionColumn) continue;
        m_supportedLanguages.push_back(header[column]);
        m_languageColumns.push_back(static_cast<int>(column));
    }

    // Language tests its candidates against the columns, so the lists above must be filled by now.
    // Storing the result makes it the saved choice, which ApplyOverwrite then finds first.
    const std::string language = Language();
    StoredLanguage() = language;
    const int column = ColumnOf(language);
    if (column < 0) {
        io::Log::Error("The texts table has no language column; every text is missing");
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const TSVRow& row = rows[r];
        if (row.empty() || row.front().empty()) continue;
        const char* problem = nullptr;
        // The second test also does the storing: emplace leaves an existing key alone and reports
        // false. A bad row is logged and skipped, and the rest still load.
        if (column < 0 || static_cast<std::size_t>(column) >= row.size()) {
            problem = "the row has no cell at that index";
        } else if (!m_texts.emplace(row.front(), row[static_cast<std::size_t>(column)]).second) {
            problem = "the key is already present";  // the first row of a key wins
        }
        if (problem != nullptr) {
            io::Log::Error("Unable to get localized: " + Joined(row) +
                           "|index: " + std::to_string(column) +
                           ", len: " + std::to_string(row.size()) + ", exception: " + problem);
        }
    }
    // An empty key gives an empty text instead of nothing. Rows with an empty key were skipped
    // above, so none can take this place.
    m_texts.emplace("", "");
}

void LocalizationService::ApplyOverwrite(const std::optional<std::string>& table) {
    if (!table) return;
    const std::vector<TSVRow> rows = RowsOf(table);
    const int column = ColumnOf(Language());
    if (column < 0) return;
    // The index comes from the header of the texts table; this table's own first row is skipped
    // unread, so its columns must stand in the same order.
    const auto index = static_cast<std::size_t>(column);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const TSVRow& row = rows[r];
        // An empty cell leaves the original text in place.
        if (row.empty() || row.front().empty() || index >= row.size() || row[index].empty()) {
            continue;
        }
        // Keys unknown to the texts table are ignored. When a key is repeated here the last row
        // wins, unlike in ParseTexts.
        const auto found = m_texts.find(row.front());
        if (found != m_texts.end()) found->second = row[index];
    }
}

int LocalizationService::ColumnOf(const std::string& language) const {
    // When a title appears twice, its first column is used.
    for (std::size_t i = 0; i < m_supportedLanguages.size(); ++i) {
        if (m_supportedLanguages[i] == language) return m_languageColumns[i];
    }
    return -1;
}

std::string LocalizationService::Language() const {
    // With a saved "French" that has no column and a phone set to "German" that has one, the
    // result is "German".
    for (const std::string& candidate : {SelectedLanguage(), OsLanguage(), DefaultLanguage()}) {
        if (!candidate.empty() && ColumnOf(candidate) >= 0) return candidate;
    }
    // None of them has a column: the table's first language that has a title.
    for (const std::string& language : m_supportedLanguages) {
        if (!language.empty()) return language;
    }
    // Reached only when no column has a title, so ColumnOf gives -1 for this result.
    return DefaultLanguage();
}

std::optional<std::string>& LocalizationService::StoredLanguage() {
    return m_languageStore ? *m_languageStore : m_ownLanguage;
}

const std::optional<std::string>& LocalizationService::StoredLanguage() const {
    return m_languageStore ? *m_languageStore : m_ownLanguage;
}

std::string LocalizationService::SelectedLanguage() const {
    const auto& language = StoredLanguage();
    return language ? *language : std::string();
}

std::string LocalizationService::OsLanguage() const {
    const app::Application& app = app::Application::Instance();
    std::string language = app.SystemLanguage();
    if (language != "Chinese") return language;
    const std::string locale = SysLocale::getSystemLocale();
    // Searched for anywhere in the locale, so "zh-Hans-HK" counts as simplified. A Chinese locale
    // with none of these parts, or an empty one, counts as traditional.
    for (const char* simplified : {"zh-CN", "zh_CN", "zh-SG", "zh_SG", "zh-Hans", "zh_Hans"}) {
        if (locale.find(simplified) != std::string::npos) return "ChineseSimplified";
    }
    return "ChineseTraditional";
}

void LocalizationService::ChangeLanguage() {
    if (m_languageSelection < 0 ||
        static_cast<std::size_t>(m_languageSelection) >= m_supportedLanguages.size()) {
        return;
    }
    // Stored before the parse, which looks at the saved choice first; the reload comes last so the
    // scene starts with the new texts.
    StoredLanguage() = m_supportedLanguages[static_cast<std::size_t>(m_languageSelection)];
    ParseLocalization();
    if (m_reloadMainScene) m_reloadMainScene();
}

std::optional<std::string> LocalizationService::Text(std::string_view key,
                                                     std::span<const std::string> args) const {
    // Called before the lookup so that missing keys are heard too.
    if (m_keyListener) m_keyListener(key);
    const auto found = m_texts.find(std::string(key));
    if (found == m_texts.end()) return std::nullopt;
    return Format(found->second, args);
}

std::optional<std::string> LocalizationService::Text(
    std::string_view key, std::initializer_list<std::string> args) const {
    // The span only points at the list's elements, which outlive this call; the formatted result
    // is a string of its own.
    return Text(key, std::span<const std::string>(args.begin(), args.size()));
}

std::string LocalizationService::TextOr(std::string_view key, std::string_view fallback) const {
    std::optional<std::string> text = Text(key);
    // The fallback also covers a text with placeholders such as "{0}", since no arguments are
    // passed here and formatting gives nothing.
    return text && !text->empty() ? std::move(*text) : std::string(fallback);
}

// Walks the format once, copying plain characters and replacing placeholders. With the argument
// "ab", "{0,5}" gives three blanks and "ab", "{0,-5}" gives "ab" and three blanks, and "{{0}}"
// gives "{0}".
std::optional<std::string> LocalizationService::Format(std::string_view format,
                                                       std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        if (c == '}') {
            if (at + 1 < format.size() && format[at + 1] == '}') {
                out += '}';
                at += 2;
                continue;
            }
            return std::nullopt;  // a lone closing brace
        }
        if (c != '{') {
            out += c;
            ++at;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{') {
            out += '{';
            at += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++at;
        std::size_t index = 0;
        if (!ReadNumber(format, at, index)) return std::nullopt;
        SkipSpaces(format, at);
        bool leftAligned = false;
        std::size_t width = 0;
        if (at < format.size() && format[at] == ',') {
            ++at;
            SkipSpaces(format, at);
            if (at < format.size() && format[at] == '-') {
                leftAligned = true;
                ++at;
            }
            if (!ReadNumber(format, at, width)) return std::nullopt;
            SkipSpaces(format, at);
        }
        if (at < format.size() && format[at] == ':') {
            // A format string means nothing to a text argument; braces may not appear in it.
            while (at < format.size() && format[at] != '}') {
                if (format[at] == '{') return std::nullopt;
                ++at;
            }
        }
        if (at >= format.size() || format[at] != '}') return std::nullopt;
        ++at;
        if (index >= args.size()) return std::nullopt;
        const std::string& arg = args[index];
        const std::size_t length = CodePoints(arg);
        // The comparison keeps the unsigned subtraction from wrapping. An argument longer than the
        // width is written whole, never cut.
        const std::string padding(width > length ? width - length : 0, ' ');
        out += leftAligned ? arg + padding : padding + arg;
    }
    return out;
}

}  // namespace delve

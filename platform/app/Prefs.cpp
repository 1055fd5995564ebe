/*
 * Keeps typed settings in memory and stores them as one checksummed text file. Open reads the file
 * and has Parse check it, the getters and setters work on m_values alone, and Save turns the
 * values into text with Serialise and hands it to the process's FileWriter. Changes therefore
 * reach the disk only through Save or TrySave, and later than the call. Serialise and Parse mirror
 * each other, so a change of the format has to be made in both.
 */
#include "platform/app/Prefs.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/io/Crc32.h"
#include "platform/io/Log.h"

namespace delve::app {

namespace {

// File layout: a header line, one line per key ("i", "f" or "s", TAB, key, TAB, value), and an
// end line holding the CRC-32 of everything before it, so truncation and damage are noticed.
constexpr std::string_view kHeader = "delve-prefs 1\n";
constexpr std::string_view kEnd = "end\t";

// Appends to `out`. Afterwards the text holds no raw tab or line break, which Parse relies on to
// split the file into lines and the lines into fields. The backslash is escaped too, so that a
// real backslash followed by "t" does not read back as a tab.
void Escape(std::string_view text, std::string& out) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

// The strict inverse of Escape: a lone backslash at the end or an unknown letter after one gives
// nullopt instead of a guess.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// The whole text must be the number: "12x" and an empty text fail, and so does a value outside T's
// range. from_chars ignores the locale, so a decimal point reads the same everywhere.
template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Eight digits and the closing zero fill the 9 bytes. Parse compares the checksum as text, so the
// padding and lower case matter: 255 is "000000ff".
std::string Hex(std::uint32_t value) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", value);
    return buffer;
}

}  // namespace

std::string Prefs::Serialise(const Values& values) {
    std::string text(kHeader);
    for (const auto& [key, value] : values) {
        std::string line;
        if (const int* i = std::get_if<int>(&value)) {
            line = "i\t";
            Escape(key, line);
            line += '\t';
            line += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            line = "f\t";
            Escape(key, line);
            line += '\t';
            char buffer[64];
            // The shortest text that reads back as the same float.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
            line.append(buffer, result.ptr);
        } else {
            line = "s\t";
            Escape(key, line);
            line += '\t';
            Escape(std::get<std::string>(value), line);
        }
        text += line;
        text += '\n';
    }
    text += kEnd;
    // The checksum covers the header and the key lines but not the 4 characters of kEnd just
    // added; Parse computes it over the same range.
    text += Hex(io::Crc32::Compute(text.substr(0, text.size() - kEnd.size())));
    text += '\n';
    return text;
}

// Returns nullopt on success and the reason on failure. `out` is emptied first, but after a
// failure in a key line it still holds the entries read before it, so callers must not use it
// then.
std::optional<std::string> Prefs::Parse(std::string_view text, Values& out) {
    out.clear();
    if (!text.starts_with(kHeader)) return "not a preferences file";
    // Searched from the back, because a key line can contain the same characters: a key named
    // "end" is written with a tab after it. The test for a newline in front rejects such a match
    // when the real end line is cut off. The size test also keeps endAt - 1 inside the text; with
    // no keys endAt is exactly the header's 14.
    const std::size_t endAt = text.rfind(kEnd);
    if (endAt == std::string_view::npos || endAt < kHeader.size() || text[endAt - 1] != '\n') {
        return "the end line is missing (cut short?)";
    }
    std::string_view checksum = text.substr(endAt + kEnd.size());
    if (!checksum.ends_with('\n')) return "the end line is damaged";
    checksum.remove_suffix(1);
    // An exact comparison, so extra bytes after the eight digits are refused as well.
    if (checksum != Hex(io::Crc32::Compute(text.substr(0, endAt))))
        return "the checksum does not match";

    std::string_view body = text.substr(kHeader.size(), endAt - kHeader.size());
    int lineNumber = 1;
    while (!body.empty()) {
        ++lineNumber;
        // Always found, since the body was checked to end in a newline. Without that, npos + 1
        // would wrap to 0 and the loop would not advance.
        const std::size_t newline = body.find('\n');
        const std::string_view line = body.substr(0, newline);
        body.remove_prefix(newline + 1);
        const std::string where = "line " + std::to_string(lineNumber) + ": ";

        // In "i", tab, "lives", tab, "3" the tabs are at 1 and 7: the key is the 5 characters from
        // 2, and the value starts at 8.
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) return where + "not a key line";
        const std::string_view type = line.substr(0, tab1);
        const auto key = Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
        const std::string_view raw = line.substr(tab2 + 1);
        if (!key) return where + "bad escape in the key";
        // emplace would silently keep the first of two equal keys, so the second is reported here.
        if (out.contains(*key)) return where + "the key appears twice";
        if (type == "i") {
            const auto v = Number<int>(raw);
            if (!v) return where + "not a whole number";
            out.emplace(*key, *v);
        } else if (type == "f") {
            const auto v = Number<float>(raw);
            if (!v) return where + "not a number";
            out.emplace(*key, *v);
        } else if (type == "s") {
            auto v = Unescape(raw);
            if (!v) return where + "bad escape in the text";
            out.emplace(*key, std::move(*v));
        } else {
            return where + "unknown type";
        }
    }
    return std::nullopt;
}

// The old values go first, so each early return leaves an empty store that is still bound to the
// new path, and a later Save writes there.
void Prefs::Open(std::string filePath) {
    m_path = std::move(filePath);
    m_values.clear();
    // A save of this store may still be on its way to the file.
    if (FileWriter::Instance().Pending(m_path) && !FileWriter::Instance().Flush()) {
        io::Log::Warning("Prefs: earlier writes are not all on disk; reading " + m_path +
                         " as it is");
    }
    std::optional<std::string> text;
    try {
        text = Files::ReadIfExists(m_path);
    } catch (const IoError& e) {
        io::Log::Error(std::string("Prefs: cannot read the preferences, starting empty: ") +
                       e.what());
        return;
    }
    // A missing file is no error: the store just starts empty, without a log line.
    if (!text) return;
    // Parsed into a separate map, so a file that fails halfway leaves nothing in m_values.
    Values loaded;
    if (const auto fault = Parse(*text, loaded)) {
        const std::string aside = m_path + ".damaged";
        // Moved aside so that the next Save does not overwrite it. An older file of that name is
        // replaced, so only the latest damaged one is kept.
        const bool kept = std::rename(m_path.c_str(), aside.c_str()) == 0;
        io::Log::Error("Prefs: " + m_path + " is damaged (" + *fault + "); starting empty" +
                       (kept ? ", the damaged file is kept as " + aside : std::string()));
        return;
    }
    m_values = std::move(loaded);
}

// Nothing is converted between types: after SetFloat("x", 1.5f), GetInt("x", 7) returns 7.
// GetFloat and GetString follow the same rule.
int Prefs::GetInt(std::string_view key, int defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

// Returns a copy, which stays valid when the key is later changed or deleted.
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string(defaultValue);
}

// Replaces the type along with the value, so a key holds one type at a time, the last one set.
void Prefs::SetInt(std::string_view key, int value) {
    m_values.insert_or_assign(std::string(key), value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    m_values.insert_or_assign(std::string(key), value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    m_values.insert_or_assign(std::string(key), std::string(value));
}

// True for a value of any type, so a getter of another type can still return its default.
bool Prefs::HasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    const auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

// The path is kept, and the file keeps its old content until the next Save.
void Prefs::DeleteAll() {
    m_values.clear();
}

// The text is made now, so later changes do not slip into this save. The call itself throws
// IoError when no path was set; a disk failure comes later and is logged by the completion, which
// captures nothing and so does not need this object alive.
void Prefs::Save() const {
    if (m_path.empty()) throw IoError("save preferences to", "(no file)", ENOENT);
    FileWriter::Instance().Write(m_path, Serialise(m_values), [](const FileWriter::Outcome& o) {
        if (!o.written) io::Log::Warning("Prefs: cannot save the preferences: " + o.error);
    });
}

// True means the content was handed to the writer, not that it is on disk yet.
bool Prefs::TrySave() const {
    try {
        Save();
        return true;
    } catch (const IoError& e) {
        io::Log::Warning(std::string("Prefs: cannot save the preferences: ") + e.what());
        return false;
    }
}

}  // namespace delve::app

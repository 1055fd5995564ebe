#pragma once
// The device's preferences: a typed key-value store (int, float, text) kept in one file in the data
// folder. Reads and writes work on memory; Save hands the whole file to the file writer, which
// writes it atomically off the main thread. A key holds one
// type at a time; reading it as another type gives the default. A damaged file is reported, set
// aside as "<file>.damaged" and the store starts empty: preferences are never worth a failed start.
// Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace delve::app {

class Prefs {
public:
    // A store that is not yet tied to a file (Save throws until Open).
    Prefs() = default;
    explicit Prefs(std::string filePath) { Open(std::move(filePath)); }

    // Ties the store to a file and loads it; a missing file is an empty store.
    void Open(std::string filePath);
    [[nodiscard]] const std::string& FilePath() const { return m_path; }

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hands the whole file to the file writer; a write that fails is logged as a warning once
    // it has, and the next Save writes again. Throws IoError for a store tied to no file.
    // Unchanged stores are written too.
    void Save() const;
    // Save that logs a store tied to no file as a warning instead; true when handed over.
    bool TrySave() const;

    // The file's text for these values, and back; Parse returns an explanation when the text is
    // not a whole, undamaged preferences file.
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    static std::string Serialise(const Values& values);
    static std::optional<std::string> Parse(std::string_view text, Values& out);

private:
    std::string m_path;
    Values m_values;
};

}  // namespace delve::app

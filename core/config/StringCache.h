#pragma once
// The store every configuration text of the game is fetched from by key (balance tables, the
// settings JSON, the localisation tables, chunk maps, ad tables). A text comes from memory when it
// was fetched before, else from the configuration cache (one enciphered file per key, written when
// the remote configuration delivers texts), else from the signed text shipped with the app. A
// shipped text whose signature does not match is refused, so an edited table in an installed
// copy never loads.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace delve {

class StringCache {
public:
    // The folder of the cache files (under the persistent data folder) and of the shipped texts
    // (under the resources).
    static constexpr std::string_view baseDir = "Config";
    // The message of the error raised for a shipped text that is unsigned or badly signed.
    static constexpr std::string_view kTamperedMessage = "Tampered content for: ";

    // The process's store. (A plain function-local static for now; it becomes a persistent
    // service later.)
    static StringCache& Instance();

    // Where Clear writes the configuration checksum: the player record's "StringCacheCrc32"
    // once that record exists. Until a setter is given the store keeps the value itself.
    using Crc32Setter = std::function<void(std::int64_t)>;
    void SetCrc32Setter(Crc32Setter setter);
    // The checksum the store keeps while no setter is given.
    [[nodiscard]] std::int64_t StringCacheCrc32() const { return m_crc32; }

    // The text of a key, or nothing when there is no cache file and no shipped text. The first
    // answer for a key (nothing included) is kept in memory until Clear. A cache file that cannot
    // be read or deciphered is logged and deleted, and the shipped text is used instead. Throws
    // std::runtime_error "Tampered content for: " + key for a shipped text whose signature fails;
    // nothing is kept for the key then.
    std::optional<std::string> Get(const std::string& key);
    // Keeps a text in memory and writes it enciphered to the key's cache file (atomically,
    // creating the folder when missing). A failing write raises the file system's error.
    void Cache(const std::string& key, const std::string& data);
    // Sets the configuration checksum to 0, deletes the cache folder with everything in it and
    // forgets every text; later fetches come from the shipped texts.
    void Clear();

    // Whether the cache folder holds a cache file of any key (the shipped texts are then not the
    // whole story).
    [[nodiscard]] bool HoldsCachedTexts() const;
    // The cache file of a key: the persistent data folder, "/Config/", the key made file-safe.
    [[nodiscard]] std::string GetFilePath(std::string_view key) const;
    // A file-safe form of a name: a run of dots at the very end (with any forbidden characters
    // just before it) becomes one "_", and every other run of forbidden characters (NUL and "/")
    // becomes one "_". "Ads/frequencies" becomes "Ads_frequencies".
    [[nodiscard]] static std::string MakeValidFileName(std::string_view name);
    // The cache folder, created when it does not exist.
    std::string GetOrCreateDirectory() const;

private:
    std::optional<std::string> FromCacheFile(const std::string& key, const std::string& path);
    static std::optional<std::string> Shipped(const std::string& key);

    std::unordered_map<std::string, std::optional<std::string>> cache;
    Crc32Setter m_crc32Setter;
    std::int64_t m_crc32 = 0;
};

}  // namespace delve

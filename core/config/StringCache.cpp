#include "core/config/StringCache.h"

#include <stdexcept>
#include <utility>

#include "core/config/MessageSigner.h"
#include "platform/app/Files.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "core/files/Encryptor.h"
#include "core/files/PersistentDataPath.h"

namespace delve {
namespace {

// The characters the file system refuses in a file name.
bool IsForbidden(char c) {
    return c == '\0' || c == '/';
}

// A cache file is a plain file; a folder of that name (an empty key names the cache folder
// itself) is no cache file.
bool IsCacheFile(const std::string& path) {
    return app::Files::Exists(path) && !app::Files::IsFolder(path);
}

}  // namespace

StringCache& StringCache::Instance() {
    static StringCache instance;
    return instance;
}

void StringCache::SetCrc32Setter(Crc32Setter setter) {
    m_crc32Setter = std::move(setter);
}

std::optional<std::string> StringCache::Get(const std::string& key) {
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    const std::string path = GetFilePath(key);
    std::optional<std::string> text = IsCacheFile(path) ? FromCacheFile(key, path) : Shipped(key);
    cache[key] = text;
    return text;
}

std::optional<std::string> StringCache::FromCacheFile(const std::string& key,
                                                      const std::string& path) {
    try {
        return Encryptor::Decrypt(app::Files::Read(path));
    } catch (const std::exception& e) {
        // A damaged or foreign cache file must not stop the game: the shipped text stands in
        // until the remote configuration caches the key again.
        io::Log::Error("Config cache file of '" + key + "' cannot be read (" + e.what() +
                       "); it is deleted and the shipped text is used");
    }
    try {
        app::Files::Delete(path);
    } catch (const std::exception& e) {
        io::Log::Error("Config cache file of '" + key + "' cannot be deleted: " + e.what());
    }
    return Shipped(key);
}

std::optional<std::string> StringCache::Shipped(const std::string& key) {
    // The shipped texts are resources of the running engine; without one there are none.
    engine::Engine* running = engine::Engine::TryCurrent();
    if (running == nullptr) return std::nullopt;
    std::optional<std::string> text =
        running->Resources().LoadText(std::string(baseDir) + "/" + key);
    if (!text) return std::nullopt;
    if (!MessageSigner::Verify(*text)) {
        throw std::runtime_error(std::string(kTamperedMessage) + key);
    }
    return MessageSigner::Content(*text);
}

void StringCache::Cache(const std::string& key, const std::string& data) {
    cache[key] = data;
    GetOrCreateDirectory();
    app::Files::WriteAtomic(GetFilePath(key), Encryptor::Encrypt(data));
}

void StringCache::Clear() {
    if (m_crc32Setter) {
        m_crc32Setter(0);
    } else {
        m_crc32 = 0;
    }
    app::Files::DeleteFolder(GetOrCreateDirectory());
    cache = {};
}

std::string StringCache::GetFilePath(std::string_view key) const {
    return PersistentDataPath::Get() + "/" + std::string(baseDir) + "/" + MakeValidFileName(key);
}

std::string StringCache::MakeValidFileName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        // A run of forbidden characters followed by dots up to the very end: one "_".
        std::size_t j = i;
        while (j < name.size() && IsForbidden(name[j])) ++j;
        std::size_t k = j;
        while (k < name.size() && name[k] == '.') ++k;
        if (k > j && k == name.size()) {
            out += '_';
            break;
        }
        if (j > i) {
            // Any other run of forbidden characters: one "_".
            out += '_';
            i = j;
        } else {
            out += name[i];
            ++i;
        }
    }
    return out;
}

bool StringCache::HoldsCachedTexts() const {
    const std::string path = GetFilePath("foo");
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!app::Files::IsFolder(folder)) return false;
    for (const std::string& name : app::Files::List(folder)) {
        if (!app::Files::IsTemporaryName(name) && IsCacheFile(folder + "/" + name)) return true;
    }
    return false;
}

std::string StringCache::GetOrCreateDirectory() const {
    const std::string path = GetFilePath("foo");
    const std::string folder = path.substr(0, path.rfind('/'));
    app::Files::CreateFolders(folder);
    return folder;
}

}  // namespace delve

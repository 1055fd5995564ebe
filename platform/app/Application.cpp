/*
 * Detects what the Linux device is, passes pause and quit events to listeners and locates the data
 * folder. The constructor fills in locale, model, system and memory at once, while the folder and
 * the preferences are made on first request and the device id is worked out then too. Preferences
 * and a randomly made id live under m_dataPath, so another path has to be set before they are
 * first asked for. Both events tie their listeners to the file writer, so that saved data reaches
 * the disk.
 */
#include "platform/app/Application.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/io/Guid.h"
#include "platform/io/HmacSha256.h"
#include "platform/io/Log.h"

namespace delve::app {

namespace {

// Language codes and the names the game's text tables use as column titles.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},    {"cs", "Czech"},
    {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},    {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},     {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

// Taking the character as unsigned char matters: std::isspace is undefined for negative values,
// which bytes above 127 can be as plain char.
std::string Trim(std::string text) {
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notBlank));
    // base() of the reverse iterator points just past the last non-blank character, so exactly the
    // trailing blanks go.
    text.erase(std::find_if(text.rbegin(), text.rend(), notBlank).base(), text.end());
    return text;
}

// A missing file, an unreadable one and a blank first line all give an empty text, so callers need
// a single check before falling back.
std::string ReadFirstLine(const std::string& path) {
    try {
        std::optional<std::string> text = Files::ReadIfExists(path);
        if (!text) return {};
        return Trim(text->substr(0, text->find('\n')));
    } catch (const IoError&) {
        return {};
    }
}

// Unset and set-to-empty variables look the same to callers; a null from getenv must not reach the
// std::string constructor.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// "de_DE.UTF-8@euro" -> "de_DE"; the C locale counts as American English.
std::string NormaliseLocale(std::string_view locale) {
    std::string text(locale.substr(0, locale.find_first_of(".@")));
    std::replace(text.begin(), text.end(), '-', '_');
    // Tested after the suffix is cut, so "C.UTF-8" counts as the C locale too.
    if (text.empty() || text == "C" || text == "POSIX") return "en_US";
    return text;
}

std::string DetectLocale() {
    // This is the POSIX order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    // An empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(name);
        if (!value.empty()) return NormaliseLocale(value);
    }
    return "en_US";
}

// Prefers the firmware's names, as "product (vendor)". Without a product name the vendor alone is
// not used, and the hardware name from uname serves instead, as in "Linux x86_64".
std::string DetectModel() {
    const std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    const std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    if (!product.empty()) return vendor.empty() ? product : product + " (" + vendor + ")";
    utsname names{};
    if (::uname(&names) == 0) return std::string("Linux ") + names.machine;
    return "Linux";
}

// Builds the text from the kernel's name and release plus the distribution's PRETTY_NAME. A source
// that fails only leaves its part out, so the result is never empty.
std::string DetectOperatingSystem() {
    std::string text = "Linux";
    utsname names{};
    if (::uname(&names) == 0) text = std::string(names.sysname) + " " + names.release;
    try {
        if (auto release = Files::ReadIfExists("/etc/os-release")) {
            const std::string key = "PRETTY_NAME=";
            const std::size_t at = release->find(key);
            if (at != std::string::npos) {
                std::string pretty = release->substr(at + key.size());
                pretty = pretty.substr(0, pretty.find('\n'));
                pretty.erase(std::remove(pretty.begin(), pretty.end(), '"'), pretty.end());
                if (!pretty.empty()) text += " " + pretty;
            }
        }
    } catch (const IoError&) {
    }
    return text;
}

int DetectMemoryMb() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, because the byte count can exceed a 32-bit long: 4194304 pages
    // of 4096 bytes make 16384 MB.
    const long long mb = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    return static_cast<int>(std::min<long long>(mb, 0x7FFFFFFF));
}

// Writes two lowercase digits per byte, high half first (0xAF becomes "af"), so 16 bytes give the
// 32 characters that the check on a stored device id expects.
std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace

Application::Application()
    : m_systemLocale(DetectLocale()),
      m_deviceModel(DetectModel()),
      m_operatingSystem(DetectOperatingSystem()),
      m_memoryMb(DetectMemoryMb()) {
    // Set in the body because m_systemLanguage is declared before m_systemLocale: an initializer
    // would run first and read a locale not yet constructed.
    m_systemLanguage = LanguageOfLocale(m_systemLocale);
    m_dataPath = DefaultDataPath();
}

Application& Application::Instance() {
    static Application application;
    return application;
}

Application::ListenerId Application::AddPauseListener(std::function<void(bool)> listener) {
    const ListenerId id = m_nextId++;
    m_pauseListeners.push_back({id, std::move(listener)});
    return id;
}

Application::ListenerId Application::AddQuitListener(std::function<void()> listener) {
    const ListenerId id = m_nextId++;
    m_quitListeners.push_back({id, std::move(listener)});
    return id;
}

// Both lists draw their ids from m_nextId, so an id is found in at most one of them and searching
// both cannot remove a wrong listener. An unknown id does nothing.
void Application::RemoveListener(ListenerId id) {
    std::erase_if(m_pauseListeners, [id](const auto& l) { return l.id == id; });
    std::erase_if(m_quitListeners, [id](const auto& l) { return l.id == id; });
}

namespace {

// Calls a snapshot of the listeners, skipping those removed meanwhile.
template <typename List, typename... Args>
void Publish(const List& listeners, Args... args) {
    // The copy keeps the loop valid when a callback adds or removes listeners, and keeps a
    // callback alive while it removes itself.
    const List snapshot = listeners;
    for (const auto& listener : snapshot) {
        // Looks in the live list, not the copy, to notice removals made by earlier callbacks.
        const bool stillThere = std::any_of(listeners.begin(), listeners.end(),
                                            [&](const auto& l) { return l.id == listener.id; });
        if (stillThere && listener.call) listener.call(args...);
    }
}

}  // namespace

void Application::NotifyPause(bool paused) {
    if (paused == m_paused) return;
    // Changed before publishing, so listeners that ask IsPaused() see the new state.
    m_paused = paused;
    Publish(m_pauseListeners, paused);
    // A paused app may be ended without another word: what its listeners handed to the file
    // writer must reach the disk first.
    if (paused) WaitForFileWriter("the pause");
}

void Application::Quit() {
    if (m_quitting) return;
    // Set before the listeners run, so a listener that calls Quit() again returns at once instead
    // of starting a second round.
    m_quitting = true;
    // The listeners find on disk what was saved before the quit, and what they save is waited
    // for as well.
    WaitForFileWriter("quitting");
    Publish(m_quitListeners);
    WaitForFileWriter("quitting");
}

void Application::WaitForFileWriter(std::string_view moment) {
    if (FileWriter::Instance().Flush(FileWriter::kBoundedWait)) return;
    io::Log::Warning("The files handed to the writer before " + std::string(moment) +
                     " were not all written after " +
                     std::to_string(FileWriter::kBoundedWait.count()) +
                     " ms; the writer goes on with them");
}

std::string Application::DefaultDataPath() {
    const std::string xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') {
        std::string base = xdg;
        while (base.size() > 1 && base.back() == '/') base.pop_back();
        // The stripping loop leaves a lone "/" in place; turning it into an empty text gives
        // "/delve" rather than "//delve".
        return (base == "/" ? std::string() : base) + "/delve";
    }
    std::string home = Environment("HOME");
    // Without HOME the user's entry in the password database is asked, and after that the current
    // directory serves as the base.
    if (home.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid());
            entry != nullptr && entry->pw_dir != nullptr) {
            home = entry->pw_dir;
        }
    }
    if (home.empty()) home = ".";
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home + "/.local/share/delve";
}

const std::string& Application::PersistentDataPath() {
    if (!m_dataPathReady) {
        // Set before the attempt, so a failed creation is logged once and not retried until
        // SetPersistentDataPath clears the flag. The path is returned either way.
        m_dataPathReady = true;
        try {
            Files::CreateFolders(m_dataPath);
        } catch (const IoError& e) {
            io::Log::Error(std::string("Application: cannot create the data folder: ") + e.what());
        }
    }
    return m_dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    m_dataPath = path.empty() ? DefaultDataPath() : std::move(path);
    m_dataPathReady = false;
    // The flag has to be cleared first, so that PersistentDataPath() creates the new folder before
    // the file in it is opened. The same Prefs object is reopened, which keeps references from
    // PlayerPrefs() valid.
    if (m_prefs) m_prefs->Open(PersistentDataPath() + "/prefs.txt");
}

Prefs& Application::PlayerPrefs() {
    if (!m_prefs) m_prefs = std::make_unique<Prefs>(PersistentDataPath() + "/prefs.txt");
    return *m_prefs;
}

// Also replaces a language chosen earlier with SetSystemLanguage, so a test that wants both sets
// the locale first.
void Application::SetSystemLocale(std::string locale) {
    m_systemLocale = std::move(locale);
    m_systemLanguage = LanguageOfLocale(m_systemLocale);
}

std::string Application::LanguageOfLocale(std::string_view locale) {
    const std::string normal = NormaliseLocale(locale);
    // Only the part before '_' counts: "pt-BR" becomes "pt_BR" and then "pt", and "C" becomes
    // "en_US" and then "en". A code not in the table ends as "Unknown".
    std::string code = normal.substr(0, normal.find('_'));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [iso, name] : kLanguages) {
        if (iso == code) return std::string(name);
    }
    return "Unknown";
}

const std::string& Application::DeviceUniqueIdentifier() {
    // An id already found or set with SetDeviceUniqueIdentifier wins over every source below.
    if (!m_deviceId.empty()) return m_deviceId;
    std::string machine = ReadFirstLine("/etc/machine-id");
    if (machine.empty()) machine = ReadFirstLine("/var/lib/dbus/machine-id");
    if (!machine.empty()) {
        // Keyed by the machine id, so the id is stable but tells nothing of the machine id itself.
        const auto digest = io::HmacSha256::Compute(machine, "delve device identifier");
        // Half of the 32-byte digest gives 32 hex digits, the same length as a randomly made id.
        m_deviceId = Hex(std::span(digest).first(16));
        return m_deviceId;
    }
    const std::string file = PersistentDataPath() + "/device-id";
    try {
        if (auto kept = Files::ReadIfExists(file)) {
            std::string id = Trim(*kept);
            // A kept file that is cut short or altered fails this check, and a new id then
            // replaces it.
            if (id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
                    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                })) {
                m_deviceId = id;
                return m_deviceId;
            }
        }
    } catch (const IoError& e) {
        io::Log::Warning(std::string("Application: cannot read the device id: ") + e.what());
    }
    // Assigned before the write, so a failed write still leaves an id that stays the same for this
    // process; the next start would then make another.
    m_deviceId = Hex(io::Guid::NewBytes());
    try {
        Files::WriteAtomic(file, m_deviceId + "\n");
    } catch (const IoError& e) {
        io::Log::Warning(std::string("Application: cannot keep the device id: ") + e.what());
    }
    return m_deviceId;
}

}  // namespace delve::app

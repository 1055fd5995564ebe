#pragma once
// The application as the game sees it: pause, resume and quit events, the app version, the
// persistent data folder and the device preferences kept in it, and what the device is (language,
// model, identifier, memory, graphics). The engine and the desktop backend report the events; tests
// and simulations set the values. Main thread only.
//
// The data folder is $XDG_DATA_HOME/delve, else ~/.local/share/delve; --data DIR and tests choose
// another with SetPersistentDataPath before anything reads or writes there.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Prefs.h"

namespace delve::app {

enum class InternetReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

enum class GraphicsDeviceType { Null, OpenGLCore, Vulkan, OpenGLES3, Software };

class Application {
public:
    using ListenerId = std::uint64_t;

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application of the process.
    static Application& Instance();

    // --- events -----------------------------------------------------------------------------
    // Listeners run in the order they were added; one removed while an event runs is not called
    // after its removal, one added while it runs waits for the next event.
    ListenerId AddPauseListener(std::function<void(bool paused)> listener);
    ListenerId AddQuitListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    // The app goes to the background (true) or comes back (false); repeats of the same state
    // are not reported again. After the listeners of a pause, waits for the file writer (at
    // most FileWriter::kBoundedWait, then logged) so that what they saved is on disk.
    void NotifyPause(bool paused);
    [[nodiscard]] bool IsPaused() const { return m_paused; }
    // Marks the app as quitting and runs the quit listeners once, waiting for the file writer
    // as a pause does before and after them; the frame loop then ends.
    void Quit();
    // Waits for the file writer, at most FileWriter::kBoundedWait; a wait that runs out is
    // logged with the moment named.
    static void WaitForFileWriter(std::string_view moment);
    [[nodiscard]] bool IsQuitting() const { return m_quitting; }

    // --- the app ----------------------------------------------------------------------------
    [[nodiscard]] const std::string& Version() const { return m_version; }
    void SetVersion(std::string version) { m_version = std::move(version); }

    // Without a trailing separator; created on first use (a failure is logged).
    const std::string& PersistentDataPath();
    // An empty path means the default folder. Also reopens the preferences from the new folder,
    // if they were open.
    void SetPersistentDataPath(std::string path);
    // $XDG_DATA_HOME/delve when that is an absolute path, else $HOME/.local/share/delve.
    static std::string DefaultDataPath();

    // The device preferences, in "prefs.txt" of the data folder.
    Prefs& PlayerPrefs();

    // --- the device -------------------------------------------------------------------------
    // The language's English name ("English", "German", "Chinese", ... "Unknown").
    [[nodiscard]] const std::string& SystemLanguage() const { return m_systemLanguage; }
    void SetSystemLanguage(std::string name) { m_systemLanguage = std::move(name); }
    // The locale text, as "en_US" or "zh_CN".
    [[nodiscard]] const std::string& SystemLocale() const { return m_systemLocale; }
    void SetSystemLocale(std::string locale);
    // The language name of a locale text such as "de_DE.UTF-8", "pt-BR" or "C".
    static std::string LanguageOfLocale(std::string_view locale);

    [[nodiscard]] const std::string& DeviceModel() const { return m_deviceModel; }
    void SetDeviceModel(std::string model) { m_deviceModel = std::move(model); }
    [[nodiscard]] const std::string& OperatingSystem() const { return m_operatingSystem; }
    void SetOperatingSystem(std::string text) { m_operatingSystem = std::move(text); }
    // Stable for this device and app: derived from the machine id (never the id itself), else
    // made once at random and kept in the data folder.
    const std::string& DeviceUniqueIdentifier();
    void SetDeviceUniqueIdentifier(std::string id) { m_deviceId = std::move(id); }
    [[nodiscard]] int SystemMemorySize() const { return m_memoryMb; }  // MB
    void SetSystemMemorySize(int megabytes) { m_memoryMb = megabytes; }
    [[nodiscard]] const std::string& GraphicsDeviceName() const { return m_gpuName; }
    void SetGraphicsDeviceName(std::string name) { m_gpuName = std::move(name); }
    [[nodiscard]] GraphicsDeviceType GraphicsDeviceKind() const { return m_gpuType; }
    void SetGraphicsDeviceKind(GraphicsDeviceType type) { m_gpuType = type; }

    [[nodiscard]] InternetReachability Reachability() const { return m_reachability; }
    void SetReachability(InternetReachability value) { m_reachability = value; }

private:
    template <typename F>
    struct Listener {
        ListenerId id;
        F call;
    };

    std::vector<Listener<std::function<void(bool)>>> m_pauseListeners;
    std::vector<Listener<std::function<void()>>> m_quitListeners;
    ListenerId m_nextId = 1;
    bool m_paused = false;
    bool m_quitting = false;

    std::string m_version;
    std::string m_dataPath;
    bool m_dataPathReady = false;
    std::unique_ptr<Prefs> m_prefs;

    std::string m_systemLanguage;
    std::string m_systemLocale;
    std::string m_deviceModel;
    std::string m_operatingSystem;
    std::string m_deviceId;
    int m_memoryMb = 0;
    std::string m_gpuName = "Headless";
    GraphicsDeviceType m_gpuType = GraphicsDeviceType::Null;
    InternetReachability m_reachability = InternetReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace delve::app

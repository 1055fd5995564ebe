#pragma once
// The Corvane network as the game sees it: the library starts and loads its ads by itself; the
// game asks whether an ad is ready for a placement id, and shows a placement id with options that
// hold the result callback. The outcome (finished: the viewer earned the reward, skipped: closed
// before that, failed: nothing could be shown, or another value the library may add) arrives
// later through the callback, at most once, on the main thread and never inside the Show call.
// The game reaches the network through CorvaneClient::Current(), so tests and headless runs
// install a scripted stand-in (CorvaneClientLocal).

#include <functional>
#include <string>
#include <string_view>

namespace delve::sdk {

// The library's show result; a value other than the three named ones may arrive too.
enum class AdOutcome : int { Failed = 0, Skipped = 1, Finished = 2 };

[[nodiscard]] std::string_view ToString(AdOutcome outcome);

class CorvaneClient {
public:
    using ResultCallback = std::function<void(AdOutcome outcome)>;
    struct ShowOptions {
        // May be empty.
        ResultCallback resultCallback;
    };

    virtual ~CorvaneClient() = default;

    // True when an ad for the placement could be shown now.
    [[nodiscard]] virtual bool IsReady(std::string_view placement) = 0;
    // Shows an ad of the placement; its outcome reaches the options' callback later.
    virtual void Show(std::string_view placement, ShowOptions options) = 0;

    // The network in use: the installed one, else a process-wide CorvaneClientLocal that
    // holds an ad for every placement and finishes every ad it shows.
    static CorvaneClient& Current();
    // Installs a network (not owned; it must outlive its use); nullptr restores the built-in
    // one. Returns what was installed before (nullptr for the built-in one).
    static CorvaneClient* SetCurrent(CorvaneClient* client);
};

}  // namespace delve::sdk

#pragma once
// A video-ad network as the game sees it: whether the network holds an ad for a placement id now,
// and showing one. A show returns at once; its outcome (finished: the viewer earned the reward,
// skipped: closed before that, failed: nothing could be shown) arrives later through the
// callback, exactly once, always on the main thread and never inside the Show call. The game
// reaches the network through CorvaneClient::Current(), so tests and headless runs install a
// scripted stand-in (CorvaneClientLocal).

#include <functional>
#include <string>
#include <string_view>

namespace delve::sdk {

enum class AdFormat { Rewarded, Interstitial };
enum class AdOutcome { Failed, Skipped, Finished };

[[nodiscard]] std::string_view ToString(AdFormat format);
[[nodiscard]] std::string_view ToString(AdOutcome outcome);

class CorvaneClient {
public:
    using ResultCallback = std::function<void(AdOutcome outcome)>;

    virtual ~CorvaneClient() = default;

    // True when an ad for the placement could be shown now.
    [[nodiscard]] virtual bool IsReady(std::string_view placement) = 0;
    // Shows an ad of the placement; `onResult` (may be empty) hears its outcome later.
    virtual void Show(std::string_view placement, AdFormat format, ResultCallback onResult) = 0;

    // The network in use: the installed one, else a process-wide CorvaneClientLocal that
    // holds an ad for every placement and finishes every ad it shows at once.
    static CorvaneClient& Current();
    // Installs a network (not owned; it must outlive its use); nullptr restores the built-in
    // one. Returns what was installed before (nullptr for the built-in one).
    static CorvaneClient* SetCurrent(CorvaneClient* client);
};

}  // namespace delve::sdk

/*
 * Joins a close stream and a reward stream into one bool for each subscription. A subscription
 * makes its own Wait, shared by its handlers, so separate shows do not mix their flags. Both
 * routes to a result, the close handler and the next-frame handler, go through End, which delivers
 * once.
 */
#include "services/ads/providers/CloseAfterReward.h"

#include <memory>

#include "platform/rx/CompositeDisposable.h"

namespace delve {
namespace {

struct Wait {
    rx::CompositeDisposable subscriptions;
    bool rewarded = false;
    bool closed = false;
    bool done = false;
};

void End(const std::shared_ptr<Wait>& wait, const rx::ObserverPtr<bool>& down, bool result) {
    if (wait->done) return;
    wait->done = true;
    // The sources are let go before the result is delivered, so no further event reaches this wait
    // while the subscriber reacts.
    wait->subscriptions.Dispose();
    down->OnNext(result);
    down->OnCompleted();
}

}  // namespace

rx::Observable<bool> CloseAfterReward::Outcome(rx::Observable<bool> closed,
                                               rx::Observable<bool> rewarded) {
    return rx::Observable<bool>::Create([closed, rewarded](rx::ObserverPtr<bool> down) {
        auto wait = std::make_shared<Wait>();
        rewarded
            .Subscribe([wait](bool) {
                if (!wait->closed) wait->rewarded = true;
            })
            .AddTo(wait->subscriptions);
        closed
            .Subscribe([wait, down](bool) {
                if (wait->closed) return;
                wait->closed = true;
                if (wait->rewarded) {
                    End(wait, down, true);
                    return;
                }
                // The delayed false is kept with the other subscriptions, so disposing of the wait
                // before the next frame cancels it.
                rx::NextFrame()
                    .Subscribe([wait, down](rx::Unit) { End(wait, down, false); })
                    .AddTo(wait->subscriptions);
            })
            .AddTo(wait->subscriptions);
        return rx::Disposable::Create([wait] { wait->subscriptions.Dispose(); });
    });
}

}  // namespace delve

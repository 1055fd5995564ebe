/*
 * A repeating timer pushes the device's reachability into a subject, and callers watch a property
 * derived from that subject. All of it sits in one function-local static, built on first use.
 */
#include "state/time/ConnectivityService.h"

#include <cstdint>

#include "platform/app/Application.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace delve {
namespace {

struct ConnectivityState {
    rx::Subject<bool> polls;
    // Must stay declared after polls: members are initialised in declaration order, and this one
    // is built from the subject.
    rx::ReadOnlyReactiveProperty<bool> available = polls.ToReadOnlyReactiveProperty();
    rx::Disposable timer;
    bool inited = false;
};

ConnectivityState& State() {
    static ConnectivityState state;
    return state;
}

bool Reachable() {
    return app::Application::Instance().Reachability() != app::InternetReachability::NotReachable;
}

}  // namespace

void ConnectivityService::StartUp() {
    ConnectivityState& state = State();
    if (state.inited) return;
    // Set before the timer is made, so a second call returns early and does not replace the
    // running poll.
    state.inited = true;
    // The property passes on changes only.
    state.timer = rx::Interval(kPollSeconds).Subscribe([](std::int64_t) {
        State().polls.OnNext(Reachable());
    });
}

bool ConnectivityService::Inited() {
    return State().inited;
}

const rx::ReadOnlyReactiveProperty<bool>& ConnectivityService::InternetConnectionAvailable() {
    return State().available;
}

void ConnectivityService::ResetForTests() {
    ConnectivityState& state = State();
    state.timer.Dispose();
    // New cells, so that subscribers of a finished test are never called again.
    state.polls = rx::Subject<bool>();
    // Derived again from the new subject, because the old property followed the old subject and
    // would see none of the later polls.
    state.available = state.polls.ToReadOnlyReactiveProperty();
    state.timer = {};
    state.inited = false;
}

}  // namespace delve

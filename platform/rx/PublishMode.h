#pragma once

namespace delve::rx {

// When a property derived from a stream tells its subscribers: only when its value changes, or
// on every value it receives (a repeat too). Either way it replays its value to a new subscriber.
enum class PublishMode { OnChange, EveryValue };

}  // namespace delve::rx

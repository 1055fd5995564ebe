#include "platform/rx/FrameLoop.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/io/Log.h"
#include "platform/rx/Observer.h"

namespace delve::rx {

namespace {

class EntryHandle;

// A waiting callback and its handle, which the entry holds weakly (dropping a handle cancels
// nothing).
struct Entry {
    std::function<void()> fn;
    std::weak_ptr<EntryHandle> handle;
};

// Due callbacks, ordered by due point and then by scheduling order.
template <class Due>
using Queue = std::map<std::pair<Due, std::uint64_t>, Entry>;

enum class QueueKind { Scaled, Unscaled, Frames };

}  // namespace

struct FrameLoop::Core {
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t advances = 0;
    std::uint64_t lastSequence = 0;  // never reset, so an old handle never cancels a new entry
    bool advancing = false;

    Queue<double> scaled;
    Queue<double> unscaled;
    Queue<std::int64_t> frames;

    mutable std::mutex postMutex;
    std::vector<std::function<void()>> posted;

    void Cancel(QueueKind kind, double due, std::int64_t frame, std::uint64_t sequence) {
        switch (kind) {
            case QueueKind::Scaled:
                scaled.erase({due, sequence});
                break;
            case QueueKind::Unscaled:
                unscaled.erase({due, sequence});
                break;
            case QueueKind::Frames:
                frames.erase({frame, sequence});
                break;
        }
    }
};

namespace {

// A waiting callback's handle. It holds the loop weakly, so it may outlive it.
class EntryHandle final : public detail::DisposableImpl {
public:
    EntryHandle(std::weak_ptr<FrameLoop::Core> core, QueueKind kind, double due, std::int64_t frame,
                std::uint64_t sequence)
        : m_core(std::move(core)), m_kind(kind), m_due(due), m_frame(frame), m_sequence(sequence) {}

    // The callback is about to run: the handle has nothing left to cancel and reads as
    // disposed, so the bags holding it can drop it.
    void Ran() {
        MarkEnded();
        m_core.reset();
    }

protected:
    void DoDispose() override {
        if (auto core = m_core.lock()) core->Cancel(m_kind, m_due, m_frame, m_sequence);
        m_core.reset();
    }

private:
    std::weak_ptr<FrameLoop::Core> m_core;
    QueueKind m_kind;
    double m_due;
    std::int64_t m_frame;
    std::uint64_t m_sequence;
};

// A time that is not a number never comes; it is kept as +infinity so the queue stays ordered.
double SanitiseDue(double due) {
    return std::isnan(due) ? std::numeric_limits<double>::infinity() : due;
}

template <class Due>
void RunDue(Queue<Due>& queue, Due now) {
    // The first entry is taken afresh each time: callbacks may cancel or add entries.
    while (!queue.empty() && queue.begin()->first.first <= now) {
        auto node = queue.extract(queue.begin());
        if (auto handle = node.mapped().handle.lock()) handle->Ran();
        detail::Guarded([&] { node.mapped().fn(); });
    }
}

}  // namespace

FrameLoop::FrameLoop() : m_core(std::make_shared<Core>()) {}

FrameLoop::~FrameLoop() = default;

FrameLoop& FrameLoop::Main() {
    static FrameLoop loop;
    return loop;
}

double FrameLoop::Time() const {
    return m_core->time;
}

double FrameLoop::UnscaledTime() const {
    return m_core->unscaledTime;
}

std::int64_t FrameLoop::FrameCount() const {
    return m_core->frameCount;
}

Disposable FrameLoop::ScheduleAt(double gameTime, std::function<void()> fn) {
    const double due = SanitiseDue(gameTime);
    const std::uint64_t sequence = ++m_core->lastSequence;
    auto handle = std::make_shared<EntryHandle>(m_core, QueueKind::Scaled, due, 0, sequence);
    m_core->scaled.emplace(std::make_pair(due, sequence), Entry{std::move(fn), handle});
    return Disposable(std::move(handle));
}

Disposable FrameLoop::ScheduleAtUnscaled(double time, std::function<void()> fn) {
    const double due = SanitiseDue(time);
    const std::uint64_t sequence = ++m_core->lastSequence;
    auto handle = std::make_shared<EntryHandle>(m_core, QueueKind::Unscaled, due, 0, sequence);
    m_core->unscaled.emplace(std::make_pair(due, sequence), Entry{std::move(fn), handle});
    return Disposable(std::move(handle));
}

Disposable FrameLoop::NextFrame(std::function<void()> fn) {
    return AfterFrames(1, std::move(fn));
}

Disposable FrameLoop::AfterFrames(std::int64_t frames, std::function<void()> fn) {
    const std::int64_t ahead = frames < 1 ? 1 : frames;
    const std::int64_t target = m_core->advances > std::numeric_limits<std::int64_t>::max() - ahead
                                    ? std::numeric_limits<std::int64_t>::max()
                                    : m_core->advances + ahead;
    const std::uint64_t sequence = ++m_core->lastSequence;
    auto handle = std::make_shared<EntryHandle>(m_core, QueueKind::Frames, 0.0, target, sequence);
    m_core->frames.emplace(std::make_pair(target, sequence), Entry{std::move(fn), handle});
    return Disposable(std::move(handle));
}

void FrameLoop::Post(std::function<void()> fn) {
    std::lock_guard lock(m_core->postMutex);
    m_core->posted.push_back(std::move(fn));
}

void FrameLoop::Advance(double time, double unscaledTime, std::int64_t frameCount) {
    auto core = m_core;  // kept alive while callbacks run
    if (core->advancing) {
        io::Log::Warning("rx: FrameLoop::Advance called from inside Advance; ignored");
        return;
    }
    core->advancing = true;
    core->time = time;
    core->unscaledTime = unscaledTime;
    core->frameCount = frameCount;
    if (core->advances < std::numeric_limits<std::int64_t>::max()) ++core->advances;

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(core->postMutex);
        posted.swap(core->posted);
    }
    for (auto& fn : posted) detail::Guarded([&] { fn(); });
    posted.clear();

    // Frame callbacks scheduled from here on target a later Advance, so this loop ends.
    RunDue(core->frames, core->advances);
    RunDue(core->scaled, core->time);
    RunDue(core->unscaled, core->unscaledTime);
    core->advancing = false;
}

std::size_t FrameLoop::PendingCount() const {
    std::size_t posted = 0;
    {
        std::lock_guard lock(m_core->postMutex);
        posted = m_core->posted.size();
    }
    return m_core->scaled.size() + m_core->unscaled.size() + m_core->frames.size() + posted;
}

void FrameLoop::Reset() {
    Queue<double> scaled;
    Queue<double> unscaled;
    Queue<std::int64_t> frames;
    std::vector<std::function<void()>> posted;
    scaled.swap(m_core->scaled);
    unscaled.swap(m_core->unscaled);
    frames.swap(m_core->frames);
    {
        std::lock_guard lock(m_core->postMutex);
        posted.swap(m_core->posted);
    }
    m_core->time = 0.0;
    m_core->unscaledTime = 0.0;
    m_core->frameCount = 0;
    m_core->advances = 0;
    // The callbacks are released here, after the loop is consistent again: releasing them may
    // dispose handles that reach back into it.
}

}  // namespace delve::rx

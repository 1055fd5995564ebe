/*
 * Holds a list of notifications sorted by identifier and decides whether each is pending or shown
 * by comparing its fire time with the clock at the moment of asking, so no timer or state flag is
 * involved. Construction with a path loads the list through Parse; Send, Cancel and ClearShown
 * change it and pass it to Store, which serialises it and queues a write only if the text differs
 * from the last one. That last text is shared with the write callback, which forgets it when a
 * write fails.
 */
#include "platform/sdk/system/LocalNotificationsLocal.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/app/IoError.h"
#include "platform/engine/time/Clock.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"

namespace delve::sdk {
namespace {

std::int64_t Now() {
    return engine::Clock::Current().UtcNowTicks();
}

// now + delay, held at the ends of the tick range.
std::int64_t FireTime(std::int64_t now, std::int64_t delay) {
    std::int64_t fire = 0;
    // A plain signed addition that overflows is undefined behaviour, hence the checked one. With
    // now 5 ticks below the maximum and a delay of 10, the result is the maximum, so the
    // notification stays pending instead of wrapping to a past time.
    if (__builtin_add_overflow(now, delay, &fire)) {
        return delay > 0 ? std::numeric_limits<std::int64_t>::max()
                         : std::numeric_limits<std::int64_t>::min();
    }
    return fire;
}

// Looks up a key and tests its kind with the given predicate. A missing key and a value of the
// wrong kind both give null, so callers need one check. The pointer refers into `object` and must
// not outlive it.
const io::Json* Member(const io::Json& object, std::string_view key, bool (io::Json::*is)() const) {
    const io::Json* value = object.Find(key);
    return value != nullptr && (value->*is)() ? value : nullptr;
}

}  // namespace

LocalNotificationsLocal::LocalNotificationsLocal(std::string storePath)
    : m_path(std::move(storePath)) {
    // Runs in the body, after the member initialisers, because Load writes to m_entries and
    // through m_stored.
    Load();
}

void LocalNotificationsLocal::Send(const LocalNotification& notification) {
    // The delay becomes an absolute time here, so later queries need only the clock. Just these
    // five values are kept; colour, icon, sound and actions are dropped.
    Entry entry{notification.id, notification.title, notification.body,
                FireTime(Now(), notification.delayTicks), notification.channel};
    // Must come before the entry is moved into the list below, as it copies the texts from it.
    m_calls.push_back(Call{CallKind::Send, entry.id, entry.title, entry.body, entry.fireTicks});
    // Finds the first entry whose id is not smaller, which keeps the list sorted and ids unique.
    // With ids 2, 5, 9, sending 5 overwrites the middle entry, while sending 7 inserts before 9.
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), entry.id,
                                     [](const Entry& e, int id) { return e.id < id; });
    if (at != m_entries.end() && at->id == entry.id) {
        *at = std::move(entry);
    } else {
        m_entries.insert(at, std::move(entry));
    }
    Store();
}

void LocalNotificationsLocal::Cancel(int id) {
    m_calls.push_back(Call{CallKind::Cancel, id, {}, {}, 0});
    const auto before = m_entries.size();
    Remove(id);
    // A changed size is the sign that something was removed; cancelling an unknown id is recorded
    // but does not reach Store.
    if (m_entries.size() != before) Store();
}

void LocalNotificationsLocal::ClearShown() {
    m_calls.push_back(Call{CallKind::ClearShown, 0, {}, {}, 0});
    const std::int64_t now = Now();
    const auto before = m_entries.size();
    // The same test as in Shown() and the exact opposite of Pending(): an entry firing exactly now
    // counts as shown, so one sent with zero delay can be cleared at once.
    std::erase_if(m_entries, [now](const Entry& e) { return e.fireTicks <= now; });
    if (m_entries.size() != before) Store();
}

void LocalNotificationsLocal::Remove(int id) {
    std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
}

std::vector<LocalNotificationsLocal::Entry> LocalNotificationsLocal::Pending() const {
    const std::int64_t now = Now();
    std::vector<Entry> pending;
    for (const Entry& e : m_entries) {
        if (e.fireTicks > now) pending.push_back(e);
    }
    return pending;
}

std::vector<LocalNotificationsLocal::Entry> LocalNotificationsLocal::Shown() const {
    const std::int64_t now = Now();
    std::vector<Entry> shown;
    for (const Entry& e : m_entries) {
        if (e.fireTicks <= now) shown.push_back(e);
    }
    return shown;
}

std::optional<LocalNotificationsLocal::Entry> LocalNotificationsLocal::Find(int id) const {
    for (const Entry& e : m_entries) {
        if (e.id == id) return e;
    }
    return std::nullopt;
}

// Keys are added in a fixed order and entries in the order given, because Store compares whole
// texts to detect a change.
std::string LocalNotificationsLocal::Serialise(const std::vector<Entry>& entries) {
    io::Json list = io::Json::Array();
    for (const Entry& e : entries) {
        io::Json item = io::Json::Object();
        item.Add("Id", io::Json::Integer(e.id));
        item.Add("Title", io::Json::String(e.title));
        item.Add("Body", io::Json::String(e.body));
        item.Add("FireTicks", io::Json::Integer(e.fireTicks));
        item.Add("Channel", io::Json::String(e.channel));
        list.Append(std::move(item));
    }
    io::Json root = io::Json::Object();
    root.Add("Notifications", std::move(list));
    return root.Write();
}

// Works at two levels: text without the expected outer shape gives nullopt, while a bad entry is
// reported and skipped and the rest are kept. An empty array is a valid, empty schedule.
std::optional<std::vector<LocalNotificationsLocal::Entry>> LocalNotificationsLocal::Parse(
    std::string_view text, std::vector<std::string>& problems) {
    const io::JsonParseResult parsed = io::ParseJson(text);
    if (!parsed.ok) {
        problems.push_back("not JSON: " + parsed.error);
        return std::nullopt;
    }
    const io::Json* list = parsed.value.IsObject()
                               ? Member(parsed.value, "Notifications", &io::Json::IsArray)
                               : nullptr;
    if (list == nullptr) {
        problems.push_back("not an object with a \"Notifications\" array");
        return std::nullopt;
    }
    std::vector<Entry> entries;
    std::size_t index = 0;
    for (const io::Json& item : list->Elements()) {
        const std::string where = "entry " + std::to_string(index++);
        if (!item.IsObject()) {
            problems.push_back(where + ": not an object");
            continue;
        }
        const io::Json* id = Member(item, "Id", &io::Json::IsNumber);
        const io::Json* fire = Member(item, "FireTicks", &io::Json::IsNumber);
        const io::Json* title = Member(item, "Title", &io::Json::IsString);
        const io::Json* body = Member(item, "Body", &io::Json::IsString);
        const io::Json* channel = Member(item, "Channel", &io::Json::IsString);
        // The range is checked on the wide integer before the cast to int below; 2147483648, for
        // instance, is rejected rather than converted to another id.
        if (id == nullptr || !id->HasInteger() || id->IntegerValue() < 0 ||
            id->IntegerValue() > std::numeric_limits<int>::max()) {
            problems.push_back(where + ": \"Id\" is not an identifier");
            continue;
        }
        if (fire == nullptr || !fire->HasInteger()) {
            problems.push_back(where + ": \"FireTicks\" is not an integer");
            continue;
        }
        if (title == nullptr || body == nullptr || channel == nullptr) {
            problems.push_back(where + ": \"Title\", \"Body\" or \"Channel\" is not a text");
            continue;
        }
        const int entryId = static_cast<int>(id->IntegerValue());
        // The first readable entry with an id wins. An earlier one that was skipped does not
        // count, as it never reached the list.
        if (std::any_of(entries.begin(), entries.end(),
                        [entryId](const Entry& e) { return e.id == entryId; })) {
            problems.push_back(where + ": repeats identifier " + std::to_string(entryId));
            continue;
        }
        entries.push_back(
            Entry{entryId, title->Text(), body->Text(), fire->IntegerValue(), channel->Text()});
    }
    // The file may list entries in any order, but the binary search in Send needs them sorted by
    // id.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return entries;
}

void LocalNotificationsLocal::Load() {
    if (m_path.empty()) return;
    // A schedule written by an earlier instance may still be on its way to the file.
    if (app::FileWriter::Instance().Pending(m_path) && !app::FileWriter::Instance().Flush()) {
        io::Log::Warning("Earlier writes are not all on disk; the notification schedule " +
                         m_path + " is read as it is");
    }
    std::optional<std::string> text;
    try {
        text = app::Files::ReadIfExists(m_path);
    } catch (const app::IoError& e) {
        io::Log::Warning(std::string("The notification schedule could not be read, it starts "
                                     "empty: ") +
                         e.what());
        return;
    }
    if (!text) return;
    std::vector<std::string> problems;
    auto entries = Parse(*text, problems);
    if (!entries) {
        // Kept aside rather than overwritten by the next change.
        std::error_code ec;
        // The error_code form reports a failed move without throwing, so construction continues
        // and the warning can mention it.
        std::filesystem::rename(m_path, m_path + ".damaged", ec);
        io::Log::Warning("The notification schedule " + m_path + " is damaged (" +
                         problems.front() + "); it was set aside" +
                         (ec ? " but could not be moved" : "") + " and the schedule starts empty");
        return;
    }
    for (const std::string& problem : problems) {
        io::Log::Warning("The notification schedule " + m_path + " skips " + problem);
    }
    // The raw file text is remembered, not a fresh serialisation. If entries were skipped, the
    // next Store finds a different text and rewrites the file without them.
    m_entries = std::move(*entries);
    *m_stored = *text;
}

void LocalNotificationsLocal::Store() {
    if (m_path.empty()) return;
    std::string text = Serialise(m_entries);
    // An empty optional never equals a text, so the first store without a loaded file, or the one
    // after a failed write, goes through.
    if (*m_stored == text) return;
    *m_stored = text;
    // The callback holds a weak pointer to the remembered text and not `this`, so it does no harm
    // if the instance is gone when the outcome arrives. Its reset() empties the optional, not the
    // shared pointer.
    app::FileWriter::Instance().Write(
        m_path, std::move(text),
        [stored = std::weak_ptr(m_stored)](const app::FileWriter::Outcome& o) {
            if (o.written) return;
            io::Log::Warning("The notification schedule could not be written: " + o.error);
            // The file does not hold what was stored: the next change writes whatever it is.
            if (const auto alive = stored.lock()) alive->reset();
        });
}

}  // namespace delve::sdk

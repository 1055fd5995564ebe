/*
 * Converts the ad history between its saved JSON form and entries in memory, and works out where
 * the 24-hour window starts. Reading is lenient about single fields, which fall back to 0 or None,
 * but strict about the outer value, which must be an array or an object.
 */
#include "state/record/AdHistory.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "core/numbers/NumberFormat.h"
#include "platform/engine/math/Saturating.h"
#include "state/record/RecordEnvironment.h"

namespace delve {

namespace {

// Accepts the decimal text that ToJSON writes and also a plain integer. Anything else gives 0, a
// stamp far older than the window, so the entry stays in the list without counting on a normal
// clock.
std::int64_t ReadTime(const io::Json& entry) {
    const io::Json* time = entry.Find("Time");
    if (time == nullptr) return 0;
    if (time->IsString()) return NumberFormat::ParseLong(time->Text()).value_or(0);
    // A number stands for its own text.
    if (time->HasInteger()) return time->IntegerValue();
    return 0;
}

AdPlacement ReadPlacement(const io::Json& entry) {
    const io::Json* placement = entry.Find("Placement");
    if (placement == nullptr || !placement->IsString()) return AdPlacement::None;
    return AdHistory::ParsePlacement(placement->Text());
}

}  // namespace

std::vector<AdHistory> AdHistory::JSONToAdHistories(const io::Json& json) {
    std::vector<AdHistory> result;
    if (json.IsArray()) {
        result.reserve(json.Elements().size());
        for (const io::Json& entry : json.Elements()) {
            result.emplace_back(ReadTime(entry), ReadPlacement(entry));
        }
    } else if (json.IsObject()) {
        // Only the values are used; the member names are dropped.
        result.reserve(json.Members().size());
        for (const io::JsonMember& member : json.Members()) {
            result.emplace_back(ReadTime(member.value), ReadPlacement(member.value));
        }
    } else {
        throw std::invalid_argument("the ad history is " + std::string(io::KindName(json.Kind())) +
                                    ", not a list of entries");
    }
    return result;
}

io::Json AdHistory::ToJSON() const {
    io::Json entry = io::Json::Object();
    entry.Reserve(2);
    // Written as text, which keeps all 64 bits even for JSON readers that hold numbers as doubles.
    entry.Add("Time", io::Json::String(std::to_string(TimeStamp)));
    entry.Add("Placement", io::Json::String(ToString(Placement)));
    return entry;
}

AdPlacement AdHistory::ParsePlacement(std::string_view text) {
    return Parse<AdPlacement>(text).value_or(AdPlacement::None);
}

std::int64_t AdHistory::OldestThatCounts() {
    const std::int64_t now = RecordEnvironment::NowTicks();
    // Saturated so that a clock near the start of time cannot wrap.
    return engine::SaturatingSub(now, kWindowTicks);
}

}  // namespace delve

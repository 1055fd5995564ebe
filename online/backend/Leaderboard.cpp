/*
 * Turns leaderboard answers into rows fit for the screen and merges two such boards.
 * LeaderboardFromJSON reads rows through the PlayFabAnswer readers, which supply defaults for
 * absent members, narrows numbers with Saturate32 and sends names through DisplayNameForShow. That
 * method walks the bytes with NextCodePoint and leaves out what Hidden matches. WithEntries works
 * on boards already read and tells rows apart by player id alone.
 */
#include "online/backend/Leaderboard.h"

#include <limits>
#include <set>

#include "online/backend/PlayFabAnswer.h"

namespace delve {
namespace {

using A = PlayFabAnswer;

// The whole-number member of an object saturated to 32 bits; `fallback` when missing or not a
// number.
std::int64_t WideInteger(const io::Json* object, std::string_view key, std::int64_t fallback) {
    // The result keeps the 64-bit range, so a caller that stores 32 bits has to narrow it itself,
    // as the board's Version does through Saturate32.
    const io::Json* value = A::Member(object, key);
    if (value == nullptr || !value->IsNumber()) return fallback;
    if (value->HasInteger()) return value->IntegerValue();
    const double d = value->NumberValue();
    // NaN is the one value unequal to itself. Neither bound below would catch it, and casting it
    // to an integer is undefined.
    if (!(d == d)) return fallback;
    // The bounds lie just inside the 64-bit range (about 9.22e18), because casting a double from
    // beyond that range is undefined.
    if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

std::int32_t Saturate32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Decodes one UTF-8 sequence at `i`; false (and one byte consumed) for an invalid one.
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& cp, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t need = 0;
    // The smallest code point that needs this many bytes. A longer spelling of a smaller one, such
    // as C0 80 for 0, is refused by the last test.
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        length = 1;
        return true;
    }
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        length = 1;
        return false;
    }
    // i + need is the index of the sequence's last byte, so a sequence cut off by the end of the
    // text fails before anything past the end is read.
    if (i + need >= text.size()) {
        length = 1;
        return false;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Gives up the lead byte alone, so the byte that broke the sequence is tried next as a
            // lead of its own.
            length = 1;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    length = need + 1;
    // Here the bytes were well formed but may still spell an overlong form or a surrogate; the
    // length then covers the whole sequence, and the caller skips all of it.
    return cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

bool Hidden(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    // Embeddings and overrides, isolates, and the marks that steer the direction of text.
    if (cp >= 0x202A && cp <= 0x202E) return true;
    if (cp >= 0x2066 && cp <= 0x2069) return true;
    if (cp == 0x200E || cp == 0x200F || cp == 0x061C) return true;
    // Line and paragraph separators break the row as a control would.
    return cp == 0x2028 || cp == 0x2029;
}

}  // namespace

// The old rows go in first, so on a shared player id the old row wins. The added rows are read
// after Entries has been moved out, so they must belong to another board.
Leaderboard& Leaderboard::WithEntries(const std::vector<LeaderboardEntry>& additionalEntries) {
    std::vector<LeaderboardEntry> all = std::move(Entries);
    all.insert(all.end(), additionalEntries.begin(), additionalEntries.end());
    std::set<std::string> seen;
    Entries.clear();
    for (LeaderboardEntry& entry : all) {
        if (seen.insert(entry.PlayerId.Value()).second) Entries.push_back(std::move(entry));
    }
    return *this;
}

Leaderboard Leaderboard::LeaderboardFromJSON(const io::Json& json) {
    Leaderboard board;
    board.Version = Saturate32(WideInteger(&json, "Version", 0));
    const io::Json* rows = A::Member(&json, "Leaderboard");
    if (rows == nullptr || !rows->IsArray()) return board;
    board.Entries.reserve(rows->Size());
    // An element that is not an object still yields a row, with empty texts, StatValue 0 and
    // Position 1, since the readers fall back to defaults.
    for (const io::Json& row : rows->Elements()) {
        LeaderboardEntry entry;
        entry.PlayerId.Value(A::Text(&row, "PlayFabId"));
        entry.DisplayName.Value(DisplayNameForShow(A::Text(&row, "DisplayName")));
        entry.StatValue.Value(Saturate32(WideInteger(&row, "StatValue", 0)));
        // Counted from 0 by the backend; a negative position reads as the first.
        const std::int64_t position = WideInteger(&row, "Position", 0);
        // The limit is tested before the 1 is added: 2147483646 becomes 2147483647, and larger
        // positions stay there instead of wrapping in the cast.
        entry.Position.Value(position < 0 ? 1
                             : position >= std::numeric_limits<std::int32_t>::max()
                                 ? std::numeric_limits<std::int32_t>::max()
                                 : static_cast<std::int32_t>(position + 1));
        std::vector<std::string> tags;
        const io::Json* list = A::Member(A::Member(&row, "Profile"), "Tags");
        if (list != nullptr && list->IsArray()) {
            tags.reserve(list->Size());
            for (const io::Json& tag : list->Elements()) tags.push_back(A::Text(&tag, "TagValue"));
        }
        entry.Tags.Value(tags);
        board.Entries.push_back(std::move(entry));
    }
    return board;
}

std::string Leaderboard::DisplayNameForShow(std::string_view name) {
    std::string shown;
    std::size_t kept = 0;
    std::size_t i = 0;
    // Only appended code points count towards the limit, so a control character followed by 30
    // letters still shows the first 25 letters.
    while (i < name.size() && kept < kMaxDisplayName) {
        char32_t cp = 0;
        std::size_t length = 1;
        const bool valid = NextCodePoint(name, i, cp, length);
        if (valid && !Hidden(cp)) {
            shown.append(name.substr(i, length));
            ++kept;
        }
        i += length;
    }
    return shown;
}

}  // namespace delve

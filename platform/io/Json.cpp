/*
 * Holds a JSON value tree and merges, writes and parses it. ParseJson feeds the events of the
 * nlohmann SAX parser to a TreeBuilder, which assembles containers on a stack and records repeated
 * keys straight into the result. WriteTo walks a tree recursively and appends to one string, with
 * a fast path for text that needs no escapes. Objects keep their members in a vector, so their
 * order and repeated keys survive from parsing to writing.
 */
#include "platform/io/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/io/Log.h"

namespace delve::io {

// The switch has no default, so a compiler can warn when a kind is added; the last return answers
// for a value outside the enumeration.
std::string_view KindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "NULL";
        case JsonKind::String:
            return "STRING";
        case JsonKind::Number:
            return "NUMBER";
        case JsonKind::Object:
            return "OBJECT";
        case JsonKind::Array:
            return "ARRAY";
        case JsonKind::Bool:
            return "BOOL";
        case JsonKind::Baked:
            return "BAKED";
    }
    return "UNKNOWN";
}

// ---------------------------------------------------------------------------------------------
// Values

Json Json::String(std::string text) {
    Json j;
    j.m_kind = JsonKind::String;
    j.m_text = std::move(text);
    return j;
}

Json Json::Number(double value) {
    Json j;
    j.m_kind = JsonKind::Number;
    j.m_form = NumberForm::Double;
    j.m_number = value;
    return j;
}

// Stored as a double but marked as a float, so that WriteNumber narrows it again and prints the
// shortest float text: 0.1f comes out as 0.1, not as 0.10000000149011612.
Json Json::Float(float value) {
    Json j = Number(static_cast<double>(value));
    j.m_form = NumberForm::Float;
    return j;
}

// Keeps the exact integer beside its double, so NumberValue works for this form too. Above 2^53
// the double may be rounded: 9007199254740993 becomes 9007199254740992 there, while m_integer
// stays exact.
Json Json::Integer(std::int64_t value) {
    Json j;
    j.m_kind = JsonKind::Number;
    j.m_form = NumberForm::Integer;
    j.m_integer = value;
    j.m_number = static_cast<double>(value);
    return j;
}

Json Json::Bool(bool value) {
    Json j;
    j.m_kind = JsonKind::Bool;
    j.m_bool = value;
    return j;
}

Json Json::Object() {
    Json j;
    j.m_kind = JsonKind::Object;
    return j;
}

Json Json::Array() {
    Json j;
    j.m_kind = JsonKind::Array;
    return j;
}

// The text is neither parsed nor checked, and WriteTo copies it byte for byte. The caller must
// pass one complete JSON value, or the document around it becomes invalid.
Json Json::Baked(std::string rawJson) {
    Json j;
    j.m_kind = JsonKind::Baked;
    j.m_text = std::move(rawJson);
    return j;
}

Json Json::OfKind(JsonKind kind) {
    switch (kind) {
        case JsonKind::String:
            return String("");
        case JsonKind::Number:
            return Integer(0);
        case JsonKind::Object:
            return Object();
        case JsonKind::Array:
            return Array();
        case JsonKind::Bool:
            return Bool(false);
        case JsonKind::Baked:
            return Baked("");
        case JsonKind::Null:
            break;
    }
    return Json();
}

// Kinds without text answer with a shared static empty string, so the reference is valid whatever
// the kind. For a baked value this is raw JSON, not decoded text.
const std::string& Json::Text() const {
    static const std::string empty;
    return (m_kind == JsonKind::String || m_kind == JsonKind::Baked) ? m_text : empty;
}

double Json::NumberValue() const {
    return m_kind == JsonKind::Number ? m_number : 0.0;
}

std::int64_t Json::IntegerValue() const {
    return HasInteger() ? m_integer : 0;
}

const std::vector<JsonMember>& Json::Members() const {
    static const std::vector<JsonMember> empty;
    return m_kind == JsonKind::Object ? m_members : empty;
}

// A linear scan that answers with the first member of that name; later repeats are hidden from
// Find but still written. Adding or removing members can leave the returned pointer stale.
const Json* Json::Find(std::string_view key) const {
    if (m_kind != JsonKind::Object) {
        return nullptr;
    }
    for (const auto& member : m_members) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(static_cast<const Json&>(*this).Find(key));
}

// Appends without looking for the key, which is how the parser keeps repeated names. A value that
// is not an object first becomes an empty one and loses its old content. The returned reference
// may dangle once a later Add makes the vector grow.
Json& Json::Add(std::string key, Json value) {
    if (m_kind != JsonKind::Object) {
        *this = Object();
    }
    return m_members.emplace_back(JsonMember{std::move(key), std::move(value)}).value;
}

// Replaces the first member of that name in place, so it keeps its position, and leaves any
// repeats alone. On a value that is not an object Find gives null, and Add then turns it into one.
Json& Json::Set(std::string key, Json value) {
    if (Json* existing = Find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    return Add(std::move(key), std::move(value));
}

// Removes every member of that name and returns how many went: on {"a":1,"b":2,"a":3}, removing
// "a" returns 2 and leaves only b.
std::size_t Json::Remove(std::string_view key) {
    if (m_kind != JsonKind::Object) {
        return 0;
    }
    const auto before = m_members.size();
    std::erase_if(m_members, [&](const JsonMember& m) { return m.key == key; });
    return before - m_members.size();
}

const std::vector<Json>& Json::Elements() const {
    static const std::vector<Json> empty;
    return m_kind == JsonKind::Array ? m_elements : empty;
}

// Unlike the const overload, this one changes a value of another kind: its content is dropped and
// it becomes an empty array. Append relies on that to build an array from a null value.
std::vector<Json>& Json::Elements() {
    if (m_kind != JsonKind::Array) {
        *this = Array();
    }
    return m_elements;
}

Json& Json::Append(Json value) {
    auto& elements = Elements();
    elements.push_back(std::move(value));
    return elements.back();
}

// Reserving the full count up front also keeps the references returned by Add and Append valid
// until that count is passed. Kinds without children ignore the call.
void Json::Reserve(std::size_t count) {
    if (m_kind == JsonKind::Object) {
        m_members.reserve(count);
    } else if (m_kind == JsonKind::Array) {
        m_elements.reserve(count);
    }
}

std::size_t Json::Size() const {
    switch (m_kind) {
        case JsonKind::Object:
            return m_members.size();
        case JsonKind::Array:
            return m_elements.size();
        default:
            return 0;
    }
}

// Members and elements are compared position by position, so {"a":1,"b":2} and {"b":2,"a":1} are
// different values.
bool operator==(const Json& a, const Json& b) {
    if (a.m_kind != b.m_kind) {
        return false;
    }
    switch (a.m_kind) {
        case JsonKind::Null:
            return true;
        case JsonKind::String:
        case JsonKind::Baked:
            return a.m_text == b.m_text;
        case JsonKind::Number:
            // Two integers are compared exactly, because as doubles 9007199254740992 and
            // 9007199254740993 would look equal. Other pairs compare as doubles, so the integer 1
            // equals 1.0 and NaN does not equal itself.
            if (a.HasInteger() && b.HasInteger()) {
                return a.m_integer == b.m_integer;
            }
            return a.m_number == b.m_number;
        case JsonKind::Bool:
            return a.m_bool == b.m_bool;
        case JsonKind::Object:
            return a.m_members == b.m_members;
        case JsonKind::Array:
            return a.m_elements == b.m_elements;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Merge

namespace {

// Baked text counts as plain even when it holds an object, so Merge replaces it whole and never
// looks inside.
bool IsPlain(const Json& value) {
    return !value.IsObject() && !value.IsArray();
}

}  // namespace

// Lays right over this value: objects merge by name, arrays by position, and a null left side
// takes a copy. Any other pair leaves the left as it is, so a string merged directly into a number
// changes nothing. For example, {"a":1,"b":{"c":2}} with {"b":{"d":3},"e":4} gives
// {"a":1,"b":{"c":2,"d":3},"e":4}.
void Json::Merge(const Json& right) {
    // A value merged into itself stays as it is.
    if (&right == this) return;
    if (m_kind == JsonKind::Null) {
        *this = right;
        return;
    }
    if (m_kind == JsonKind::Object && right.m_kind == JsonKind::Object) {
        // An index of the members by name, to the first of each name as Find answers, so that
        // a merge costs in proportion to the members and not to their product. The members
        // are reserved first: added ones never move the names the index points into.
        m_members.reserve(m_members.size() + right.m_members.size());
        std::unordered_map<std::string_view, std::size_t> index;
        index.reserve(m_members.size() + right.m_members.size());
        for (std::size_t i = 0; i < m_members.size(); ++i) index.emplace(m_members[i].key, i);
        for (const auto& member : right.m_members) {
            const auto found = index.find(member.key);
            if (found == index.end()) {
                m_members.push_back(member);
                // Indexing the added member makes a later repeat of its name in right merge into
                // it instead of being added a second time.
                index.emplace(m_members.back().key, m_members.size() - 1);
                continue;
            }
            Json& mine = m_members[found->second].value;
            // A plain right value, null included, overwrites the left member even when that is a
            // whole object. A container goes through Merge instead, where an array meeting an
            // object leaves the left unchanged.
            if (IsPlain(member.value)) {
                mine = member.value;
            } else {
                mine.Merge(member.value);
            }
        }
        return;
    }
    if (m_kind == JsonKind::Array && right.m_kind == JsonKind::Array) {
        // Tested before anything is written, so a refused merge leaves the left array untouched. A
        // shorter right array covers only the first elements: [1,2,3] with [9] gives [9,2,3].
        if (right.m_elements.size() > m_elements.size()) {
            Log::Error(
                "Cannot merge arrays when the right array has more elements than the left (" +
                std::to_string(right.m_elements.size()) + " > " +
                std::to_string(m_elements.size()) + ").");
            return;
        }
        for (std::size_t i = 0; i < right.m_elements.size(); ++i) {
            Json& mine = m_elements[i];
            const Json& theirs = right.m_elements[i];
            // Stricter than for object members: an element of another kind is skipped, so a null
            // can hold a place. [1,2] with [null,5] gives [1,5].
            if (mine.m_kind != theirs.m_kind) {
                continue;
            }
            if (IsPlain(theirs)) {
                mine = theirs;
            } else {
                mine.Merge(theirs);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Writer

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    // The cast matters because char may be signed, and bytes from 0x80 up would then compare as
    // negative numbers.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // These bounds apply to the second byte only; later bytes use the full 0x80 to 0xBF. For ED A0
    // 80, an encoded surrogate, high is 0x9F, so the second byte A0 fails and the answer is 0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Must come before the following bytes are read; a sequence cut off by the end of the text
    // counts as invalid.
    if (i + length > text.size()) {
        return 0;
    }
    const unsigned char second = byte(i + 1);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if (next < 0x80 || next > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The bytes a string literal holds as they stand: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> MakePlainTable() {
    std::array<bool, 256> plain{};
    // 0x7F stays plain, since JSON demands escapes only below 0x20 and for the quote and
    // backslash. Bytes from 0x80 up stay false, so WriteJsonString checks them as UTF-8.
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}
constexpr auto kPlain = MakePlainTable();

// True when one of the eight bytes of `word` must not be copied as it stands into a string
// literal: a control character, a quote, a backslash or a byte of a multi-byte sequence.
bool NeedsCare(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    // With no high bit set in any byte, a byte less than n makes (byte - n) borrow into its own
    // high bit, and a byte equal to n makes (byte ^ n) - 1 do so. The borrow can spill into the
    // bytes above one that matches, which only matters when there already is a match.
    const auto below = [&](std::uint64_t n) { return (word - kOnes * n) & ~word & kHighs; };
    const auto equal = [&](std::uint64_t n) {
        const std::uint64_t x = word ^ (kOnes * n);
        return (x - kOnes) & ~x & kHighs;
    };
    // This test must accept no byte that kPlain rejects: the writers copy eight bytes at once on
    // its answer alone.
    return ((word & kHighs) | below(0x20) | equal('"') | equal('\\')) != 0;
}

// std::to_chars gives the shortest text that reads back to the same value, whatever the locale,
// and 64 bytes are ample for it. A double of 3.0 is written as 3 and parses back as an integer,
// which still compares equal.
void WriteNumber(std::string& out, Json::NumberForm form, double number, std::int64_t integer) {
    char buffer[64];
    std::to_chars_result result{};
    if (form == Json::NumberForm::Integer) {
        result = std::to_chars(buffer, buffer + sizeof buffer, integer);
    } else if (!std::isfinite(number)) {
        // JSON has no text for infinities or NaN.
        out += "null";
        return;
    } else if (number == 0.0 && std::signbit(number)) {
        // "-0" would read back as the integer 0; keep the sign of a negative zero.
        out += "-0.0";
        return;
    } else if (form == Json::NumberForm::Float) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(number));
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, number);
    }
    out.append(buffer, result.ptr);
}

}  // namespace

namespace {

// The length of the run of plain characters at the start of `text`.
std::size_t PlainPrefix(std::string_view text) {
    std::size_t end = 0;
    while (end + 8 <= text.size()) {
        std::uint64_t word = 0;
        // memcpy reads eight bytes from any address without alignment or aliasing trouble.
        std::memcpy(&word, text.data() + end, sizeof word);
        // A flagged block is not skipped: the byte loop below finds the exact stop inside it. For
        // abcdefghij"k the first block passes, and the byte loop then ends at 10.
        if (NeedsCare(word)) break;
        end += 8;
    }
    while (end < text.size() && kPlain[static_cast<unsigned char>(text[end])]) ++end;
    return end;
}

// Appends `before`, then `text` quoted, then `after` (each of `before` and `after` one character
// or none) with one growth of `out`. False, with `out` unchanged, when `text` needs escapes.
bool AppendPlainQuoted(std::string& out, char before, std::string_view text, char after) {
    // Checked before out is touched, so a caller that gets false can write the whole piece itself.
    if (PlainPrefix(text) != text.size()) return false;
    const std::size_t at = out.size();
    const std::size_t extra = (before != 0 ? 1 : 0) + (after != 0 ? 1 : 0);
    // For ',' then id then ':' this adds 2 + 2 + 2 = 6 characters, giving ,"id": in one step. The
    // resize may move the buffer, so text must not point into out.
    out.resize(at + text.size() + 2 + extra);
    char* p = out.data() + at;
    if (before != 0) *p++ = before;
    *p++ = '"';
    std::memcpy(p, text.data(), text.size());
    p += text.size();
    *p++ = '"';
    if (after != 0) *p = after;
    return true;
}

}  // namespace

void WriteJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    if (AppendPlainQuoted(out, 0, text, 0)) return;
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kPlain[c]) {
            // Copy the run of plain characters at once, finding its end eight bytes at a time.
            std::size_t end = i + 1;
            while (end + 8 <= text.size()) {
                std::uint64_t word = 0;
                std::memcpy(&word, text.data() + end, sizeof word);
                if (NeedsCare(word)) break;
                end += 8;
            }
            while (end < text.size()) {
                if (!kPlain[static_cast<unsigned char>(text[end])]) break;
                ++end;
            }
            out.append(text.data() + i, end - i);
            i = end;
            continue;
        }
        // A continue inside a case goes on with the while loop. Control characters without a short
        // escape and bytes from 0x80 up leave through the default and are handled below.
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
            continue;
        }
        // Only bytes from 0x80 up get this far. A valid sequence is copied unescaped; otherwise a
        // single byte is replaced, so the next one may still start a valid sequence. A cut-off E2
        // 82 at the end of the text gives two U+FFFD.
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not valid UTF-8
            ++i;
        } else {
            out.append(text.data() + i, length);
            i += length;
        }
    }
    out += '"';
}

// Appends to the caller's string, so nested values share one buffer. It recurses once per nesting
// level; maxDepth bounds that for parsed trees, but not for trees built by hand.
void Json::WriteTo(std::string& out) const {
    switch (m_kind) {
        case JsonKind::Null:
            out += "null";
            return;
        case JsonKind::String:
            WriteJsonString(out, m_text);
            return;
        case JsonKind::Number:
            WriteNumber(out, m_form, m_number, m_integer);
            return;
        case JsonKind::Bool:
            out += m_bool ? "true" : "false";
            return;
        case JsonKind::Baked:
            out += m_text;
            return;
        case JsonKind::Object: {
            out += '{';
            bool first = true;
            for (const auto& member : m_members) {
                const char separator = first ? '\0' : ',';
                first = false;
                // On false nothing was appended, so the separator, the key and the colon are all
                // written here.
                if (!AppendPlainQuoted(out, separator, member.key, ':')) {
                    if (separator != 0) out += separator;
                    WriteJsonString(out, member.key);
                    out += ':';
                }
                member.value.WriteTo(out);
            }
            out += '}';
            return;
        }
        case JsonKind::Array: {
            out += '[';
            bool first = true;
            for (const auto& element : m_elements) {
                if (!first) out += ',';
                first = false;
                element.WriteTo(out);
            }
            out += ']';
            return;
        }
    }
}

std::string Json::Write() const {
    std::string out;
    WriteTo(out);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Parser: the grammar is the JSON library's SAX parser; the tree, the depth limit and the
// duplicate report are ours.

namespace {

// Builds the tree from parser events. Open containers sit on m_frames, outermost first, and join
// their parent only when they close. Returning false from an event stops the parse. The options
// and the result are held by reference and must outlive the builder.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    TreeBuilder(const JsonParseOptions& options, JsonParseResult& result)
        : m_options(options), m_result(result) {}

    bool null() override { return Value(Json()); }
    bool boolean(bool value) override { return Value(Json::Bool(value)); }
    bool number_integer(number_integer_t value) override { return Value(Json::Integer(value)); }
    // The library reports integers without a minus sign here, so ordinary positive numbers take
    // this path. Those above 9223372036854775807 do not fit the integer form and become doubles,
    // which may round them.
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Value(Json::Integer(static_cast<std::int64_t>(value)));
        }
        return Value(Json::Number(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override {
        return Value(Json::Number(value));
    }
    bool string(string_t& value) override {
        // The library hands over decoded text, so the backslashes before quotes are already gone;
        // this option puts one back before each quote. Other escapes stay decoded.
        if (m_options.keepEscapedQuotes && value.find('"') != std::string::npos) {
            std::string kept;
            kept.reserve(value.size() + 8);
            for (char c : value) {
                if (c == '"') kept += '\\';
                kept += c;
            }
            return Value(Json::String(std::move(kept)));
        }
        return Value(Json::String(std::move(value)));
    }
    bool binary(binary_t&) override { return false; }  // not produced by the text grammar

    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool key(string_t& value) override {
        // Kept until the member's value is complete. A key event comes only inside an object, so
        // there is a frame to hold it.
        m_frames.back().pendingKey = std::move(value);
        return true;
    }
    bool end_object() override {
        // Must run before Close, since the members and the path are read from the frame that Close
        // pops.
        ReportDuplicates();
        return Close();
    }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        m_errorPosition = position;
        m_errorDetail = e.what();
        m_syntaxError = true;
        return false;
    }

    [[nodiscard]] bool DepthExceeded() const { return m_depthExceeded; }
    [[nodiscard]] bool SyntaxError() const { return m_syntaxError; }
    [[nodiscard]] std::size_t ErrorPosition() const { return m_errorPosition; }
    [[nodiscard]] const std::string& ErrorDetail() const { return m_errorDetail; }
    Json TakeRoot() { return std::move(m_root); }

private:
    struct Frame {
        Json value;
        std::string pendingKey;  // key of the next member when value is an object
        std::string segment;     // where value sits in its parent, for duplicate paths
    };

    // Scalars and closed containers both arrive here. With no frame open the value is the root;
    // otherwise it joins the innermost container.
    bool Value(Json value) {
        if (m_frames.empty()) {
            m_root = std::move(value);
            return true;
        }
        Frame& top = m_frames.back();
        if (top.value.IsObject()) {
            top.value.Add(std::move(top.pendingKey), std::move(value));
            top.pendingKey.clear();
        } else {
            top.value.Append(std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        // Counts the containers already open: with maxDepth 2, [[]] passes and the third bracket
        // of [[[]]] stops the parse.
        if (static_cast<int>(m_frames.size()) >= m_options.maxDepth) {
            m_depthExceeded = true;
            return false;
        }
        std::string segment;
        if (!m_frames.empty()) {
            const Frame& parent = m_frames.back();
            // The parent's size is the index this container will get, because it is appended only
            // on closing. For an object, pendingKey still holds the name.
            segment =
                parent.value.IsObject() ? parent.pendingKey : std::to_string(parent.value.Size());
        }
        m_frames.push_back(Frame{std::move(container), {}, std::move(segment)});
        return true;
    }

    bool Close() {
        // Taken off the stack first, so that Value finds the parent on top, or an empty stack when
        // this was the root.
        Frame frame = std::move(m_frames.back());
        m_frames.pop_back();
        return Value(std::move(frame.value));
    }

    // Skips the root frame, which has no segment. In {"a":[1,{"b":1,"b":2}]} the repeated b is
    // reported with the path /a/1, and a repeat in the root object with an empty path.
    std::string CurrentPath() const {
        std::string path;
        for (std::size_t i = 1; i < m_frames.size(); ++i) {
            path += '/';
            path += m_frames[i].segment;
        }
        return path;
    }

    void ReportDuplicates() {
        const auto& members = m_frames.back().value.Members();
        if (members.size() < 2) {
            return;
        }
        const auto report = [&](const std::string& key) {
            m_result.duplicates.push_back(JsonDuplicate{CurrentPath(), key});
        };
        // Small objects are compared pair by pair, which needs no allocation; larger ones use a
        // set to avoid quadratic cost. Both ways report each occurrence after the first, so three
        // equal keys give two entries.
        if (members.size() <= 8) {
            for (std::size_t i = 1; i < members.size(); ++i) {
                for (std::size_t k = 0; k < i; ++k) {
                    if (members[k].key == members[i].key) {
                        report(members[i].key);
                        break;
                    }
                }
            }
            return;
        }
        std::unordered_set<std::string_view> seen;
        seen.reserve(members.size());
        for (const auto& member : members) {
            if (!seen.insert(member.key).second) {
                report(member.key);
            }
        }
    }

    const JsonParseOptions& m_options;
    JsonParseResult& m_result;
    std::vector<Frame> m_frames;
    Json m_root;
    bool m_depthExceeded = false;
    bool m_syntaxError = false;
    std::size_t m_errorPosition = 0;
    std::string m_errorDetail;
};

// Byte offset of the bracket that opens nesting level `depth` (1-based), scanning a text whose
// start is known to be valid JSON up to that bracket.
std::size_t OffsetOfDepth(std::string_view text, int depth) {
    int level = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++level == depth) {
                return i;
            }
        } else if (c == '}' || c == ']') {
            --level;
        }
    }
    return text.size();
}

// The library's message without its code and line/column prefix, which repeat what we say.
std::string ErrorDetail(const std::string& what) {
    std::string detail = what;
    if (!detail.empty() && detail.front() == '[') {
        const auto close = detail.find("] ");
        if (close != std::string::npos) {
            detail.erase(0, close + 2);
        }
    }
    if (detail.rfind("parse error", 0) == 0) {
        const auto colon = detail.find(": ");
        if (colon != std::string::npos) {
            detail.erase(0, colon + 2);
        }
    }
    // The library quotes the last token read, which may be a long piece of the text (a save's
    // contents, say); messages end up in logs, so it is left out.
    static constexpr std::string_view kLastRead = "; last read: '";
    const auto lastRead = detail.find(kLastRead);
    if (lastRead != std::string::npos) {
        // Searched from the end, because the quoted token could contain the same words. The + 1
        // below removes the closing quote too and keeps the "; expected" part.
        const auto expected = detail.rfind("'; expected");
        if (expected == std::string::npos || expected < lastRead) {
            detail.erase(lastRead);
        } else {
            detail.erase(lastRead, expected + 1 - lastRead);
        }
    }
    return detail;
}

}  // namespace

JsonParseResult ParseJson(std::string_view text, const JsonParseOptions& options) {
    JsonParseResult result;
    // Clears the value, so a failed parse never returns half a tree. Duplicates recorded before
    // the failure stay in the result.
    const auto fail = [&](std::size_t position, const std::string& detail) {
        result.ok = false;
        result.value = Json();
        result.errorPosition = position;
        result.error = "JSON parse error at byte " + std::to_string(position) + ": " + detail;
        return result;
    };
    TreeBuilder builder(options, result);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        return fail(0, e.what());
    }
    // Tested before the syntax error: a depth stop also leaves parsed false, but records no
    // position or message. The offset is therefore found by scanning for the bracket one level
    // past the limit.
    if (builder.DepthExceeded()) {
        return fail(OffsetOfDepth(text, options.maxDepth + 1),
                    "nesting deeper than " + std::to_string(options.maxDepth) + " levels");
    }
    if (!parsed || builder.SyntaxError()) {
        // The library counts the characters read, the offending one included.
        std::size_t position = builder.ErrorPosition();
        // In [1,} the library has read 4 characters at the brace, so the reported offset is 3. The
        // zero test keeps the unsigned subtraction from wrapping.
        position = position > 0 ? position - 1 : 0;
        if (position > text.size()) position = text.size();
        return fail(position, ErrorDetail(builder.ErrorDetail()));
    }
    result.ok = true;
    result.value = builder.TakeRoot();
    return result;
}

}  // namespace delve::io

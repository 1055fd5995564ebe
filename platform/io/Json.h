#pragma once
// A small JSON tree: the value model that settings, saves, the remote configuration and backend
// answers are read into and written from.
//
// Objects keep their members in insertion order and may hold the same key more than once (the
// parser keeps repeated members and reports them; lookups find the first). Numbers keep their
// double value and, when they were written or read as integers, the exact 64-bit integer, so
// large counters and time stamps survive a round trip. A BAKED value is a pre-rendered JSON text
// that the writer copies as it stands.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace delve::io {

enum class JsonKind : int {
    Null = 0,
    String = 1,
    Number = 2,
    Object = 3,
    Array = 4,
    Bool = 5,
    Baked = 6,
};

// "NULL", "STRING", "NUMBER", "OBJECT", "ARRAY", "BOOL", "BAKED"; "UNKNOWN" for other values.
std::string_view KindName(JsonKind kind);

struct JsonMember;

class Json {
public:
    // How a number was made, which decides how it is written back.
    enum class NumberForm { Double, Float, Integer };

    Json() = default;  // NULL

    static Json Null();
    static Json String(std::string text);
    static Json Number(double value);
    static Json Float(float value);  // written with the shortest text that reads back as the float
    static Json Integer(std::int64_t value);
    static Json Bool(bool value);
    static Json Object();
    static Json Array();
    static Json Baked(std::string rawJson);
    // A new empty value of a kind: "" for STRING and BAKED, 0 for NUMBER, false for BOOL.
    static Json OfKind(JsonKind kind);

    [[nodiscard]] JsonKind Kind() const { return m_kind; }
    [[nodiscard]] bool IsNull() const { return m_kind == JsonKind::Null; }
    [[nodiscard]] bool IsString() const { return m_kind == JsonKind::String; }
    [[nodiscard]] bool IsNumber() const { return m_kind == JsonKind::Number; }
    [[nodiscard]] bool IsObject() const { return m_kind == JsonKind::Object; }
    [[nodiscard]] bool IsArray() const { return m_kind == JsonKind::Array; }
    [[nodiscard]] bool IsBool() const { return m_kind == JsonKind::Bool; }
    [[nodiscard]] bool IsBaked() const { return m_kind == JsonKind::Baked; }

    // Scalars. Each gives a neutral value ("" / 0 / false) for a value of another kind.
    [[nodiscard]] const std::string& Text() const;  // STRING text, or the raw text of a BAKED value
    [[nodiscard]] double NumberValue() const;
    [[nodiscard]] NumberForm Form() const { return m_form; }
    // True when the number holds an exact 64-bit integer (read or made as one).
    [[nodiscard]] bool HasInteger() const {
        return m_kind == JsonKind::Number && m_form == NumberForm::Integer;
    }
    [[nodiscard]] std::int64_t IntegerValue() const;  // the exact integer; for other numbers 0
    [[nodiscard]] bool BoolValue() const { return m_kind == JsonKind::Bool && m_bool; }

    // Objects.
    [[nodiscard]] const std::vector<JsonMember>& Members() const;
    [[nodiscard]] bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The first member of that key; null when there is none or this is not an object.
    [[nodiscard]] const Json* Find(std::string_view key) const;
    [[nodiscard]] Json* Find(std::string_view key);
    // Appends a member, also when the key is already there (the writer then repeats it).
    // A value that is not an object becomes an empty object first.
    Json& Add(std::string key, Json value);
    // Replaces the value of the first member of that key, or appends a new member.
    Json& Set(std::string key, Json value);
    // Removes every member of that key; returns how many were removed.
    std::size_t Remove(std::string_view key);

    // Arrays. A value that is not an array becomes an empty array first when appended to.
    [[nodiscard]] const std::vector<Json>& Elements() const;
    [[nodiscard]] std::vector<Json>& Elements();
    Json& Append(Json value);

    // Makes room for `count` members of an object or elements of an array, so that filling a
    // value whose size is known does not regrow it. Changes neither the value nor its kind.
    void Reserve(std::size_t count);

    // Members of an object or elements of an array; 0 for anything else.
    [[nodiscard]] std::size_t Size() const;

    // Compact text: no white space between tokens, strings escaped.
    [[nodiscard]] std::string Write() const;
    void WriteTo(std::string& out) const;

    // Merges `right` into this value (used to layer settings objects):
    // - this is NULL: it becomes a copy of `right`;
    // - both objects: each member of `right` in order is added when this lacks its key, replaces
    //   this member's value when `right`'s value is plain (text, number, flag, null, baked), and
    //   is merged recursively when it is an object or an array;
    // - both arrays: when `right` is longer an error is logged and nothing changes; otherwise
    //   element i of `right` replaces (plain) or merges into (object, array) element i of this
    //   where both have the same kind, and is ignored where the kinds differ;
    // - any other pairing leaves this value unchanged.
    void Merge(const Json& right);

    friend bool operator==(const Json& a, const Json& b);

private:
    JsonKind m_kind = JsonKind::Null;
    NumberForm m_form = NumberForm::Double;
    bool m_bool = false;
    double m_number = 0.0;
    std::int64_t m_integer = 0;
    std::string m_text;
    std::vector<JsonMember> m_members;
    std::vector<Json> m_elements;
};

struct JsonMember {
    std::string key;
    Json value;

    friend bool operator==(const JsonMember& a, const JsonMember& b) = default;
};

// Defined here, where JsonMember is complete: making a Json instantiates its member vector.
inline Json Json::Null() {
    return Json();
}

struct JsonParseOptions {
    // Deepest nesting of objects and arrays accepted; the outermost container is depth 1.
    int maxDepth = 64;
    // Keep an escaped quote inside a string as the two characters backslash and quote, for
    // texts whose authors escaped quotes meant to reach the string's reader unchanged.
    bool keepEscapedQuotes = false;
};

// A key that appeared more than once in one object. Both members are kept, in text order.
struct JsonDuplicate {
    std::string path;  // the object's place from the root, e.g. "" (the root), "/Config", "/a/0"
    std::string key;
};

struct JsonParseResult {
    bool ok = false;
    Json value;                             // the tree when ok, else NULL
    std::size_t errorPosition = 0;          // byte offset where the text went wrong
    std::string error;                      // what went wrong, with its byte offset
    std::vector<JsonDuplicate> duplicates;  // repeated keys, in text order
};

// Parses a complete JSON text (one value, white space around it allowed, UTF-8). Never throws on
// bad input: any text, including invalid UTF-8, truncation and deep nesting, gives an error.
JsonParseResult ParseJson(std::string_view text, const JsonParseOptions& options = {});

// Appends `text` as a JSON string literal: quotes, backslashes and control characters are escaped,
// and bytes that are not valid UTF-8 become U+FFFD so that the output always parses again.
void WriteJsonString(std::string& out, std::string_view text);

}  // namespace delve::io

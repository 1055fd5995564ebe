#pragma once
// The rows of a save document's key catalogue and the two walkers that read and write a record
// by them. A record's keys are one list of rows in document order; reading, writing and the
// tests all walk that list, so a field added to the record costs one row.
//
// A row is one of four shapes:
// - a reactive cell (`Cell`) or a plain member (`Plain`) under one key, with its fallback for a
//   missing or unusable value; a kept row falls back to the value the record already holds;
// - a per-kind list (`PerKind`): one key per member of an enumeration, the key being the
//   prefix and the member's name, each member with its own fallback; lists of one group have
//   their keys interleaved;
// - a value of its own form (`Composite`: a list of records, a gamble, an encoded run), read and
//   written by the row's functions; its writer may leave the key out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/numbers/BigDouble.h"
#include "platform/io/Json.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/record/SaveFieldReaders.h"

namespace delve {

namespace savefields {

// The save form of one value and its tolerant reader, by the value's type.
inline io::Json WriteValue(const BigDouble& value) {
    return io::Json::String(value.ToString());
}
inline io::Json WriteValue(std::int32_t value) {
    return io::Json::Integer(value);
}
inline io::Json WriteValue(std::int64_t value) {
    return io::Json::Integer(value);
}
inline io::Json WriteValue(float value) {
    return io::Json::Float(value);
}
inline io::Json WriteValue(bool value) {
    return io::Json::Bool(value);
}
inline io::Json WriteValue(const std::string& value) {
    return io::Json::String(value);
}
inline io::Json WriteValue(const std::optional<std::string>& value) {
    return SaveFieldReaders::OptionalText(value);
}

template <typename T>
T ReadValue(const io::Json& json, std::string_view key, const T& fallback) {
    if constexpr (std::is_same_v<T, BigDouble>) {
        return SaveFieldReaders::Big(json, key, fallback);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return SaveFieldReaders::Int(json, key, fallback);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return SaveFieldReaders::Long(json, key, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        return SaveFieldReaders::Float(json, key, fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
        return SaveFieldReaders::Flag(json, key, fallback);
    } else {
        // Texts, plain or optional.
        return SaveFieldReaders::Text(json, key, fallback);
    }
}

}  // namespace savefields

// The shape of a row, for code that walks rows generically.
enum class SaveRowShape { Cell, Plain, PerKind, Composite };

template <typename Owner>
struct SaveFields {
    template <typename T>
    using CellList = std::vector<rx::ReactiveProperty<T>>;

    template <typename T>
    struct Cell {
        static constexpr SaveRowShape kShape = SaveRowShape::Cell;
        using Value = T;
        std::string_view key;
        rx::ReactiveProperty<T> Owner::*member;
        T fallback;
        bool kept = false;  // falls back to the value the record holds
    };

    template <typename T>
    struct Plain {
        static constexpr SaveRowShape kShape = SaveRowShape::Plain;
        using Value = T;
        std::string_view key;
        T Owner::*member;
        T fallback;
        bool kept = false;
    };

    template <typename T>
    struct PerKind {
        static constexpr SaveRowShape kShape = SaveRowShape::PerKind;
        using Value = T;
        std::string_view prefix;
        CellList<T> Owner::*member;
        int count;                       // the members of the enumeration
        std::string (*memberName)(int);  // the name of member `index`
        T (*fallback)(int);              // the fallback of member `index`
        // Rows of one nonzero group that stand together are written member by member across
        // them: the document interleaves their keys.
        int group = 0;

        [[nodiscard]] std::string Key(int index) const {
            const std::string name = memberName(index);
            std::string key;
            key.reserve(prefix.size() + name.size());
            key.append(prefix);
            key.append(name);
            return key;
        }
    };

    struct Composite {
        static constexpr SaveRowShape kShape = SaveRowShape::Composite;
        std::string_view key;
        void (*read)(const io::Json& json, std::string_view key, Owner& data);
        // The key's value, or none to leave the key out of the document.
        std::optional<io::Json> (*write)(const Owner& data);
    };

    using Field =
        std::variant<Cell<BigDouble>, Cell<std::int32_t>, Cell<std::int64_t>, Cell<bool>,
                     Cell<std::string>, Plain<std::int32_t>, Plain<std::int64_t>, Plain<bool>,
                     Plain<std::optional<std::string>>, PerKind<std::int32_t>,
                     PerKind<std::int64_t>, PerKind<float>, Composite>;
    using Catalogue = std::vector<Field>;

    // The name of an enumeration member by index, for a PerKind row.
    template <typename E>
    static std::string MemberName(int index) {
        return std::string(ToString(static_cast<E>(index)));
    }

    // The value of entry `index` of a per-kind list, or its fallback for a list not yet filled.
    template <typename T>
    static T EntryOr(const PerKind<T>& row, const Owner& data, int index) {
        const CellList<T>& list = data.*row.member;
        const auto position = static_cast<std::size_t>(index);
        if (position < list.size()) return list[position].Value();
        return row.fallback(index);
    }

    static void Read(const Catalogue& catalogue, const io::Json& json, Owner& data) {
        for (const Field& field : catalogue) {
            std::visit([&](const auto& row) { ReadRow(row, json, data); }, field);
        }
    }

    // The most keys Write adds: one per row, one per member of a per-kind row (a composite row
    // may leave its key out).
    static std::size_t KeyCount(const Catalogue& catalogue) {
        std::size_t keys = 0;
        for (const Field& field : catalogue) {
            const int count = CountOf(field);
            keys += count > 0 ? static_cast<std::size_t>(count) : 1;
        }
        return keys;
    }

    static void Write(const Catalogue& catalogue, io::Json& json, const Owner& data) {
        if (json.IsObject()) json.Reserve(json.Size() + KeyCount(catalogue));
        std::size_t i = 0;
        while (i < catalogue.size()) {
            const int group = GroupOf(catalogue[i]);
            if (group == 0) {
                std::visit([&](const auto& row) { WriteRow(row, json, data); }, catalogue[i]);
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < catalogue.size() && GroupOf(catalogue[end]) == group) ++end;
            const int count = CountOf(catalogue[i]);
            for (int m = 0; m < count; ++m) {
                for (std::size_t r = i; r < end; ++r) {
                    std::visit([&](const auto& row) { WriteMember(row, json, data, m); },
                               catalogue[r]);
                }
            }
            i = end;
        }
    }

private:
    static int GroupOf(const Field& field) {
        return std::visit(
            [](const auto& row) {
                if constexpr (std::decay_t<decltype(row)>::kShape == SaveRowShape::PerKind)
                    return row.group;
                return 0;
            },
            field);
    }
    static int CountOf(const Field& field) {
        return std::visit(
            [](const auto& row) {
                if constexpr (std::decay_t<decltype(row)>::kShape == SaveRowShape::PerKind)
                    return row.count;
                return 0;
            },
            field);
    }

    template <typename T>
    static void ReadRow(const Cell<T>& row, const io::Json& json, Owner& data) {
        auto& cell = data.*row.member;
        const T fallback = row.kept ? cell.Value() : row.fallback;
        cell.SetValue(savefields::ReadValue<T>(json, row.key, fallback));
    }
    template <typename T>
    static void ReadRow(const Plain<T>& row, const io::Json& json, Owner& data) {
        T& field = data.*row.member;
        const T fallback = row.kept ? field : row.fallback;
        field = savefields::ReadValue<T>(json, row.key, fallback);
    }
    template <typename T>
    static void ReadRow(const PerKind<T>& row, const io::Json& json, Owner& data) {
        CellList<T>& list = data.*row.member;
        list.clear();
        for (int m = 0; m < row.count; ++m) {
            list.push_back(rx::ReactiveProperty<T>(
                savefields::ReadValue<T>(json, row.Key(m), row.fallback(m))));
        }
    }
    static void ReadRow(const Composite& row, const io::Json& json, Owner& data) {
        row.read(json, row.key, data);
    }

    template <typename T>
    static void WriteRow(const Cell<T>& row, io::Json& json, const Owner& data) {
        json.Add(std::string(row.key), savefields::WriteValue((data.*row.member).Value()));
    }
    template <typename T>
    static void WriteRow(const Plain<T>& row, io::Json& json, const Owner& data) {
        json.Add(std::string(row.key), savefields::WriteValue(data.*row.member));
    }
    template <typename T>
    static void WriteRow(const PerKind<T>& row, io::Json& json, const Owner& data) {
        for (int m = 0; m < row.count; ++m) WriteMember(row, json, data, m);
    }
    template <typename T>
    static void WriteMember(const PerKind<T>& row, io::Json& json, const Owner& data, int index) {
        json.Add(row.Key(index), savefields::WriteValue(EntryOr(row, data, index)));
    }
    template <typename Row>
    static void WriteMember(const Row&, io::Json&, const Owner&, int) {}
    static void WriteRow(const Composite& row, io::Json& json, const Owner& data) {
        std::optional<io::Json> value = row.write(data);
        if (value) json.Add(std::string(row.key), std::move(*value));
    }
};

}  // namespace delve

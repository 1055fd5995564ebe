#pragma once
// The common core of the typed JSON field readers: finds a field, checks its kind and converts
// it, handing every problem to the caller's default callback.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/io/Json.h"
#include "platform/io/Log.h"

namespace delve {

class JSONConverter {
public:
    template <typename T>
    using Convert = std::function<T(const io::Json&)>;
    template <typename T>
    using OrDefault = std::function<T()>;

    // The converted field `name` of the object `json`:
    // - no such field (or `json` is no object): orDefault(), nothing logged;
    // - expectedType NULL (any kind) or the field's kind: convert(field);
    // - another kind: logs an error and returns orDefault();
    // - convert or orDefault raised: logs an error and returns orDefault() (not caught again).
    template <typename T>
    static T Get(const io::Json& json, std::string_view name, const Convert<T>& convert,
                 const OrDefault<T>& orDefault, io::JsonKind expectedType);

    static void LogIncompatible(std::string_view name, io::JsonKind expected, io::JsonKind actual);
    static void LogConversionError(std::string_view name, std::string_view message);
};

template <typename T>
T JSONConverter::Get(const io::Json& json, std::string_view name, const Convert<T>& convert,
                     const OrDefault<T>& orDefault, io::JsonKind expectedType) {
    std::string message;
    try {
        const io::Json* field = json.Find(name);
        if (field == nullptr) {
            return orDefault();
        }
        if (expectedType == io::JsonKind::Null || expectedType == field->Kind()) {
            return convert(*field);
        }
        LogIncompatible(name, expectedType, field->Kind());
        return orDefault();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    LogConversionError(name, message);
    return orDefault();
}

}  // namespace delve

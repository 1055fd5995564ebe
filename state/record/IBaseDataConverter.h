#pragma once
// Turns the player record into its save document and back.

#include "platform/io/Json.h"

namespace delve {

class BaseData;

class IBaseDataConverter {
public:
    virtual ~IBaseDataConverter() = default;

    // Reads the document into the record: every key with its own fallback, never failing.
    virtual void FillBaseData(const io::Json& json, BaseData& data) = 0;
    // Appends the record's keys, in document order, to `json` (which the caller creates empty).
    virtual void FillJson(io::Json& json, const BaseData& data) = 0;
};

}  // namespace delve

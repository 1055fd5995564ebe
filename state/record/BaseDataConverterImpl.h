#pragma once
// The keys of BaseData in the save document, "PlayerId" first.

#include <cstdint>

#include "state/record/BaseData.h"
#include "state/record/IBaseDataConverter.h"
#include "state/record/SaveFieldCatalogue.h"

namespace delve {

class BaseDataConverterImpl : public IBaseDataConverter {
public:
    // Written documents always carry this format version.
    static constexpr std::int64_t kSaveFileVersion = 4;
    // The version assumed seen by a record saved before the game kept track of it.
    static constexpr const char* kUntrackedSeenVersion = "1.1.10";

    using Catalogue = SaveFields<BaseData>::Catalogue;

    // The BaseData keys in document order; reading and writing walk it.
    [[nodiscard]] static const Catalogue& Fields();

    void FillBaseData(const io::Json& json, BaseData& data) override;
    void FillJson(io::Json& json, const BaseData& data) override;
};

}  // namespace delve

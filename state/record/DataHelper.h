#pragma once
// JSON forms of the records inside the player record and of the friend cache: record and text
// lists, the hero, gear, skill, goal and gamble records, ad history entries, friend records, and
// runs of 16-bit integers as Base64.
//
// Lists are written the way stored saves have always held them: an empty list or collection is
// an empty object `{}`, a non-empty one an array. Readers accept an array or an object (its
// values, in order); anything else reads as an empty list. Record readers start from a new
// record and read each key with its own default, which is not always the new record's value
// (a skill read from `{}` has no uses in hand; a gamble read from `{}` has cards of amount -1).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/Result.h"
#include "core/helpers/OrderedDictionary.h"
#include "platform/io/Json.h"
#include "platform/rx/ReactiveCollection.h"
#include "state/record/FBPlayer.h"
#include "state/record/GamblingState.h"
#include "state/record/GearState.h"
#include "state/record/HeroState.h"
#include "state/record/PlayerGoalState.h"
#include "state/record/SkillState.h"

namespace delve {

class BaseData;

class DataHelper {
public:
    DataHelper() = delete;

    template <typename T>
    using RecordList = std::vector<std::shared_ptr<T>>;
    // Friend records by social id, in the order they were added.
    using FBPlayers = OrderedDictionary<std::string, FBPlayer>;

    // Text lists.
    [[nodiscard]] static io::Json CollectionToJSON(
        const rx::ReactiveCollection<std::string>& collection);
    [[nodiscard]] static io::Json CollectionToJSON(const std::vector<std::string>& texts);
    // The elements' texts in order (a number or flag as its JSON text, anything else as "");
    // none or a value without elements gives an empty list.
    [[nodiscard]] static std::vector<std::string> JSONToStringList(const io::Json* json);

    // Record lists. A missing record (null entry) is written as a new record would be.
    template <typename T>
    [[nodiscard]] static io::Json ListToJSON(const RecordList<T>& list,
                                             const std::function<io::Json(const T&)>& writer);
    template <typename T>
    [[nodiscard]] static RecordList<T> JSONToList(
        const io::Json* json, const std::function<std::shared_ptr<T>(const io::Json&)>& reader);

    // Records.
    [[nodiscard]] static io::Json SkillStateToJSON(const SkillState& state);
    [[nodiscard]] static io::Json HeroStateToJSON(const HeroState& state);
    [[nodiscard]] static io::Json GearStateToJSON(const GearState& state);
    [[nodiscard]] static io::Json PlayerGoalStateToJSON(const PlayerGoalState& state);
    [[nodiscard]] static io::Json GamblingStateToJSON(const GamblingState& state);
    [[nodiscard]] static std::shared_ptr<SkillState> JSONToSkillState(const io::Json& json);
    [[nodiscard]] static std::shared_ptr<HeroState> JSONToHeroState(const io::Json& json);
    [[nodiscard]] static std::shared_ptr<GearState> JSONToGearState(const io::Json& json);
    [[nodiscard]] static std::shared_ptr<PlayerGoalState> JSONToPlayerGoalState(
        const io::Json& json);
    [[nodiscard]] static std::shared_ptr<GamblingState> JSONToGamlingState(const io::Json& json);

    // The ad history entries at most 24 hours old on the server clock, in order; `[]` when none.
    [[nodiscard]] static io::Json AdHistoryToJSON(const BaseData& data);

    // Friend records keyed by friend id, one member per record in the dictionary's order:
    // {"Id", "Name", "Playing", "Invited", "Highscore", "GiftTimeStamp"} each.
    [[nodiscard]] static io::Json FBPlayersToJSON(const FBPlayers& players);
    // One record per member, in order, keyed by the member name. Of a repeated friend id the
    // first member is kept and each later one is dropped with a warning. A value that is no
    // object gives an empty dictionary. Never throws.
    [[nodiscard]] static FBPlayers JSONToFBPlayers(const io::Json& json);
    [[nodiscard]] static FBPlayer JSONToFBPlayer(const io::Json& json);

    // 16-bit integers as little-endian byte pairs in standard Base64 (with padding). Reading
    // ignores an odd last byte and fails for a text that is not strict Base64.
    [[nodiscard]] static std::string ConvertInt16ArrayToString(
        std::span<const std::int16_t> values);
    [[nodiscard]] static Result<std::vector<std::int16_t>> ConvertStringToInt16Array(
        std::string_view text);
    [[nodiscard]] static std::int16_t ByteArrayToInt16(std::uint8_t low, std::uint8_t high);
};

template <typename T>
io::Json DataHelper::ListToJSON(const RecordList<T>& list,
                                const std::function<io::Json(const T&)>& writer) {
    // An object until the first element turns it into an array: stored saves hold `{}` for an
    // empty list.
    io::Json json = io::Json::Object();
    if (!list.empty()) {
        json = io::Json::Array();
        json.Reserve(list.size());
    }
    for (const auto& record : list) {
        json.Append(record ? writer(*record) : writer(T()));
    }
    return json;
}

template <typename T>
DataHelper::RecordList<T> DataHelper::JSONToList(
    const io::Json* json, const std::function<std::shared_ptr<T>(const io::Json&)>& reader) {
    RecordList<T> list;
    if (json == nullptr) return list;
    if (json->IsArray()) {
        list.reserve(json->Elements().size());
        for (const io::Json& element : json->Elements()) list.push_back(reader(element));
    } else if (json->IsObject()) {
        list.reserve(json->Members().size());
        for (const io::JsonMember& member : json->Members()) list.push_back(reader(member.value));
    }
    return list;
}

}  // namespace delve

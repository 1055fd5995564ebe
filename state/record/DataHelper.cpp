/*
 * Turns saved records into JSON and back, and runs of 16-bit integers into Base64 text and back.
 * Record writers copy the current values of reactive properties under fixed key names; the
 * matching readers make a new record and set its values from the same keys, handing the extractor
 * a fallback for each. A writer and its reader therefore form a pair: a key changed on one side
 * alone makes saved values read as fallbacks. The functions hold no shared state, so they can be
 * called in any order.
 */
#include "state/record/DataHelper.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/config/JSONConverter.h"
#include "core/config/JSONExtracting.h"
#include "platform/io/Base64.h"
#include "platform/io/CryptoError.h"
#include "platform/io/Log.h"
#include "state/record/BaseData.h"

namespace delve {

namespace {

// Holds the fallback by copy, so the returned callable does not depend on the caller's argument
// staying alive. T is deduced from that argument: Fixed(0) supplies an int, so the 64-bit reads
// name std::int64_t explicitly.
template <typename T>
JSONConverter::OrDefault<T> Fixed(T value) {
    return [value] { return value; };
}

// An element with no text form (null, array, object) becomes "" instead of being skipped, so later
// elements keep their positions: ["a", null, 5] gives "a", "", "5".
std::string ElementText(const io::Json& element) {
    if (element.IsString()) return element.Text();
    if (element.IsNumber() || element.IsBool()) return element.Write();
    return std::string();
}

// Pot amounts are stored under the kind's text, not its number. Changing what ToString returns for
// a kind changes its key, and amounts in existing saves are then no longer found.
std::string RewardKey(int kind) {
    return "Rewards_" + ToString(static_cast<RewardEnum>(kind));
}

// A card's kind: a number naming a reward kind; any other number is unusable.
RewardEnum ReadCardType(const io::Json& json, const std::string& key) {
    return JSONConverter::Get<RewardEnum>(
        json, key,
        [](const io::Json& value) {
            // The bounds are the valid indexes of a RewardPot, 0 to kRewardKinds - 1.
            const auto number =
                JSONExtracting::IntegerOf(value, 0, GamblingState::kRewardKinds - 1);
            return static_cast<RewardEnum>(number);
        },
        Fixed(RewardEnum::Invalid), io::JsonKind::Number);
}

}  // namespace

// Text lists --------------------------------------------------------------------------------------

io::Json DataHelper::CollectionToJSON(const rx::ReactiveCollection<std::string>& collection) {
    io::Json json = io::Json::Object();
    if (collection.Count() > 0) {
        json = io::Json::Array();
        json.Reserve(collection.Count());
    }
    for (const std::string& text : collection) json.Append(io::Json::String(text));
    return json;
}

io::Json DataHelper::CollectionToJSON(const std::vector<std::string>& texts) {
    // Starts as an object and relies on the first Append to turn it into an array. With no texts
    // the loop does not run, and the result stays `{}`.
    io::Json json = io::Json::Object();
    for (const std::string& text : texts) json.Append(io::Json::String(text));
    return json;
}

std::vector<std::string> DataHelper::JSONToStringList(const io::Json* json) {
    std::vector<std::string> list;
    if (json == nullptr) return list;
    if (json->IsArray()) {
        for (const io::Json& element : json->Elements()) list.push_back(ElementText(element));
    } else if (json->IsObject()) {
        // Member names are dropped and only values kept: {"x": "a", "y": "b"} gives "a", "b". This
        // branch also reads back the `{}` that CollectionToJSON writes for an empty list.
        for (const io::JsonMember& member : json->Members())
            list.push_back(ElementText(member.value));
    }
    return list;
}

// Records -----------------------------------------------------------------------------------------

io::Json DataHelper::SkillStateToJSON(const SkillState& state) {
    io::Json json = io::Json::Object();
    json.Reserve(4);
    json.Add("Amount", io::Json::Integer(state.Amount.Value()));
    json.Add("CooldownTimeStamp", io::Json::Integer(state.CooldownTimeStamp.Value()));
    json.Add("ElapsedTime", io::Json::Integer(state.ElapsedTime.Value()));
    json.Add("LifetimeUsed", io::Json::Integer(state.LifetimeUsed.Value()));
    return json;
}

io::Json DataHelper::HeroStateToJSON(const HeroState& state) {
    io::Json json = io::Json::Object();
    json.Reserve(5);
    json.Add("Level", io::Json::Integer(state.Level.Value()));
    json.Add("LifetimeLevel", io::Json::Integer(state.LifetimeLevel.Value()));
    json.Add("Tier", io::Json::Integer(state.Tier.Value()));
    json.Add("Berries", io::Json::Integer(state.Berries.Value()));
    json.Add("UnusedBerries", io::Json::Integer(state.UnusedBerries.Value()));
    return json;
}

io::Json DataHelper::GearStateToJSON(const GearState& state) {
    io::Json json = io::Json::Object();
    json.Reserve(1);
    json.Add("Level", io::Json::Integer(state.Level.Value()));
    return json;
}

io::Json DataHelper::PlayerGoalStateToJSON(const PlayerGoalState& state) {
    io::Json json = io::Json::Object();
    json.Reserve(3);
    // ID is a plain string, not a reactive property, so it is read without Value().
    json.Add("ID", io::Json::String(state.ID));
    json.Add("CompletedStars", io::Json::Integer(state.CompletedStars.Value()));
    json.Add("ClaimedStars", io::Json::Integer(state.ClaimedStars.Value()));
    return json;
}

io::Json DataHelper::GamblingStateToJSON(const GamblingState& state) {
    io::Json json = io::Json::Object();
    // Room for one key per reward kind, the eight single values from FailCost to
    // CurrentGamblingLevel, and a type and an amount for each card.
    json.Reserve(GamblingState::kRewardKinds + 8 + 2 * GamblingState::kCards);
    const auto& rewards = state.Rewards.Value();
    for (int kind = 0; kind < GamblingState::kRewardKinds; ++kind) {
        // Amounts are BigDouble, so they are written as text and read back with asBigDouble.
        json.Add(RewardKey(kind), io::Json::String(rewards[kind].ToString()));
    }
    json.Add("FailCost", io::Json::Integer(state.FailCost.Value()));
    json.Add("FailPaid", io::Json::Bool(state.FailPaid.Value()));
    json.Add("FailAmount", io::Json::Integer(state.FailAmount.Value()));
    json.Add("ButtonOneState", io::Json::Integer(state.ButtonOneState.Value()));
    json.Add("ButtonTwoState", io::Json::Integer(state.ButtonTwoState.Value()));
    json.Add("ButtonThreeState", io::Json::Integer(state.ButtonThreeState.Value()));
    json.Add("ButtonFourState", io::Json::Integer(state.ButtonFourState.Value()));
    json.Add("CurrentGamblingLevel", io::Json::Integer(state.CurrentGamblingLevel.Value()));
    const auto& cards = state.RewardCards.Value();
    for (int i = 0; i < GamblingState::kCards; ++i) {
        const std::string index = std::to_string(i);
        // A card's kind is stored as its enum number, unlike the pot, whose keys use the kind's
        // text. Renumbering RewardEnum would change what the cards in existing saves mean.
        json.Add("RewardCardType_" + index, io::Json::Integer(static_cast<int>(cards[i].Type)));
        json.Add("RewardCardAmount_" + index, io::Json::String(cards[i].Amount.ToString()));
    }
    return json;
}

std::shared_ptr<SkillState> DataHelper::JSONToSkillState(const io::Json& json) {
    auto state = std::make_shared<SkillState>();
    state->Amount.SetValue(JSONExtracting::asInt(json, "Amount", Fixed(0)));
    state->CooldownTimeStamp.SetValue(
        JSONExtracting::asLong(json, "CooldownTimeStamp", Fixed<std::int64_t>(0)));
    state->ElapsedTime.SetValue(
        JSONExtracting::asLong(json, "ElapsedTime", Fixed<std::int64_t>(0)));
    state->LifetimeUsed.SetValue(JSONExtracting::asInt(json, "LifetimeUsed", Fixed(0)));
    return state;
}

std::shared_ptr<HeroState> DataHelper::JSONToHeroState(const io::Json& json) {
    auto state = std::make_shared<HeroState>();
    // The fallback 0 equals HeroState::LockedLevel, so a hero stored without a level reads as
    // locked. JSONToGearState does the same for gear.
    state->Level.SetValue(JSONExtracting::asInt(json, "Level", Fixed(0)));
    state->LifetimeLevel.SetValue(JSONExtracting::asInt(json, "LifetimeLevel", Fixed(0)));
    state->Tier.SetValue(JSONExtracting::asInt(json, "Tier", Fixed(0)));
    state->Berries.SetValue(JSONExtracting::asInt(json, "Berries", Fixed(0)));
    state->UnusedBerries.SetValue(JSONExtracting::asInt(json, "UnusedBerries", Fixed(0)));
    return state;
}

std::shared_ptr<GearState> DataHelper::JSONToGearState(const io::Json& json) {
    auto state = std::make_shared<GearState>();
    state->Level.SetValue(JSONExtracting::asInt(json, "Level", Fixed(0)));
    return state;
}

std::shared_ptr<PlayerGoalState> DataHelper::JSONToPlayerGoalState(const io::Json& json) {
    auto state = std::make_shared<PlayerGoalState>();
    // A goal stored without an ID gets the text "Invalid", not an empty string.
    state->ID = JSONExtracting::asString(json, "ID", Fixed(std::string("Invalid")));
    state->CompletedStars.SetValue(JSONExtracting::asInt(json, "CompletedStars", Fixed(0)));
    state->ClaimedStars.SetValue(JSONExtracting::asInt(json, "ClaimedStars", Fixed(0)));
    return state;
}

std::shared_ptr<GamblingState> DataHelper::JSONToGamlingState(const io::Json& json) {
    // The default constructor takes its fail price from GameSettings, so the settings must be
    // usable before a gamble is read, even though FailCost is overwritten below.
    auto state = std::make_shared<GamblingState>();
    // The pot is a single reactive value, so it is assembled here in full and set once. The cards
    // below are handled the same way.
    GamblingState::RewardPot rewards{};
    for (int kind = 0; kind < GamblingState::kRewardKinds; ++kind) {
        rewards[kind] = JSONExtracting::asBigDouble(json, RewardKey(kind), Fixed(BigDouble::ZERO));
    }
    state->Rewards.SetValue(rewards);
    // A stored gamble without a price pays the price the game has always started with, whatever
    // the setting says now.
    state->FailCost.SetValue(JSONExtracting::asInt(json, "FailCost", Fixed(25)));
    state->FailPaid.SetValue(JSONExtracting::asBool(json, "FailPaid", Fixed(true)));
    state->FailAmount.SetValue(JSONExtracting::asInt(json, "FailAmount", Fixed(0)));
    state->ButtonOneState.SetValue(JSONExtracting::asInt(json, "ButtonOneState", Fixed(0)));
    state->ButtonTwoState.SetValue(JSONExtracting::asInt(json, "ButtonTwoState", Fixed(0)));
    state->ButtonThreeState.SetValue(JSONExtracting::asInt(json, "ButtonThreeState", Fixed(0)));
    state->ButtonFourState.SetValue(JSONExtracting::asInt(json, "ButtonFourState", Fixed(0)));
    // The fallback is -1, the value before the first level; 0 would read as a level already
    // reached.
    state->CurrentGamblingLevel.SetValue(
        JSONExtracting::asInt(json, "CurrentGamblingLevel", Fixed(-1)));
    GamblingState::Cards cards{};
    for (int i = 0; i < GamblingState::kCards; ++i) {
        const std::string index = std::to_string(i);
        const RewardEnum type = ReadCardType(json, "RewardCardType_" + index);
        // The fallback amount -1 differs from the ZERO used by InvalidCards(). Cards compare by
        // kind and amount, so cards read from `{}` are not equal to those of a new gamble.
        const BigDouble amount =
            JSONExtracting::asBigDouble(json, "RewardCardAmount_" + index, Fixed(BigDouble(-1)));
        cards[i] = RewardData{type, amount};
    }
    state->RewardCards.SetValue(cards);
    return state;
}

// Ad history --------------------------------------------------------------------------------------

io::Json DataHelper::AdHistoryToJSON(const BaseData& data) {
    // Starts as an array, unlike the other lists, so an empty history is written as `[]`.
    io::Json json = io::Json::Array();
    json.Reserve(data.AdsWatched.Count());
    // Taken once before the loop, so every entry is measured against the same limit. An entry
    // exactly at the limit is kept. Older ones are only left out of the document; data.AdsWatched
    // itself does not change.
    const std::int64_t oldest = AdHistory::OldestThatCounts();
    for (const AdHistory& entry : data.AdsWatched) {
        if (entry.TimeStamp >= oldest) json.Append(entry.ToJSON());
    }
    return json;
}

// Friends -----------------------------------------------------------------------------------------

io::Json DataHelper::FBPlayersToJSON(const FBPlayers& players) {
    io::Json json = io::Json::Object();
    for (const auto& [id, player] : players) {
        io::Json entry = io::Json::Object();
        // The record's own Id is written besides the dictionary key that names the member.
        // ProfilePicture is not written.
        entry.Add("Id", io::Json::String(player.Id));
        entry.Add("Name", io::Json::String(player.Name));
        entry.Add("Playing", io::Json::Bool(player.Playing));
        entry.Add("Invited", io::Json::Bool(player.Invited));
        entry.Add("Highscore", io::Json::Integer(player.Highscore));
        entry.Add("GiftTimeStamp", io::Json::Integer(player.GiftTimeStamp));
        json.Add(id, std::move(entry));
    }
    return json;
}

DataHelper::FBPlayers DataHelper::JSONToFBPlayers(const io::Json& json) {
    FBPlayers players;
    if (!json.IsObject()) return players;
    players.reserve(json.Members().size());
    std::size_t repeated = 0;
    for (const io::JsonMember& member : json.Members()) {
        // The key is the member name and is not compared with the record's "Id". TryAdd refuses a
        // key already present, so three members named "7" leave the first one and count two
        // repeats.
        if (!players.TryAdd(member.key, JSONToFBPlayer(member.value))) ++repeated;
    }
    if (repeated > 0) {
        // The id itself is outside text: only the count is told.
        io::Log::Warning("Friend records: " + std::to_string(repeated) +
                         " repeated friend id(s) dropped; the first record of each is kept");
    }
    return players;
}

FBPlayer DataHelper::JSONToFBPlayer(const io::Json& json) {
    // Arguments go by position: Playing and Invited are both bool, so swapping them would still
    // compile. ProfilePicture is not set here and stays null.
    return FBPlayer(JSONExtracting::asString(json, "Id", Fixed(std::string())),
                    JSONExtracting::asString(json, "Name", Fixed(std::string())),
                    JSONExtracting::asBool(json, "Playing", Fixed(false)),
                    JSONExtracting::asBool(json, "Invited", Fixed(false)),
                    JSONExtracting::asInt(json, "Highscore", Fixed(0)),
                    JSONExtracting::asLong(json, "GiftTimeStamp", Fixed<std::int64_t>(0)));
}

// 16-bit runs -------------------------------------------------------------------------------------

std::string DataHelper::ConvertInt16ArrayToString(std::span<const std::int16_t> values) {
    io::Bytes bytes;
    bytes.reserve(values.size() * 2);
    for (const std::int16_t value : values) {
        // Going through the unsigned type keeps the sign bits out of the shift: -2 becomes 0xFFFE
        // and is stored as FE, FF, which encodes to "/v8=".
        const auto bits = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<std::uint8_t>(bits & 0xFFu));
        bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    return io::Base64::Encode(bytes);
}

Result<std::vector<std::int16_t>> DataHelper::ConvertStringToInt16Array(std::string_view text) {
    io::Bytes bytes;
    try {
        // A CryptoError from decoding becomes a Failure carrying its message, so callers must
        // check the result instead of catching.
        bytes = io::Base64::Decode(text);
    } catch (const io::CryptoError& e) {
        return Result<std::vector<std::int16_t>>::Failure(e.what());
    }
    std::vector<std::int16_t> values;
    values.reserve(bytes.size() / 2);
    // Testing i + 1 avoids subtracting from an unsigned size, which would wrap around for empty
    // input. Five bytes give two values; no bytes give a successful, empty list.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        values.push_back(ByteArrayToInt16(bytes[i], bytes[i + 1]));
    }
    return Result<std::vector<std::int16_t>>::Ok(std::move(values));
}

std::int16_t DataHelper::ByteArrayToInt16(std::uint8_t low, std::uint8_t high) {
    // The bytes are joined as an int and narrowed to 16 bits before the sign is restored: FE, FF
    // gives 0xFFFE, then -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

}  // namespace delve

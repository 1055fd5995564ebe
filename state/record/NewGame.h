#pragma once
// A new game: the player record's starting state and a new identity. Used when neither the save
// file nor its backup can be read, and when the player resets the game; the caller then saves
// the record with the reason "Initial".
//
// The record is filled from an empty document, so every field takes its reader's fallback (100
// gems, no bundle offer yet, fresh lists and gamble), which is not always the value a never-filled
// record holds. Only the last cloud upload time and the friend id map are kept.

#include <cstdint>

namespace delve {

class PlayerData;

class NewGame {
public:
    NewGame() = delete;

    // Fills `data` with a new game started at `nowTicks` on the server clock.
    static void Fill(PlayerData& data, std::int64_t nowTicks);
    // The same, now.
    static void Fill(PlayerData& data);
};

}  // namespace delve

#pragma once
// The player's custom level on disk: one enciphered text (the same cipher as the save) holding
// the JSON object {"Amount": block count, "Blocks": [{"Type", "Size", "X", "Y", "Z"}, ...]}, the
// positions in the editor world's units (one cell is 0.1). The editor writes it and reads it back;
// the main game reads it and lays it out as a chunk. Both readers check its entries the same way
// (CustomLevelCheck: count, types, sizes, positions); the main game further needs an "Amount"
// of 30 to 500. No reader compares "Amount" with the entries. A file larger than any level can
// be (kMaxFileBytes) is refused before it is read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Json.h"

namespace delve {

// One block of a custom level, as written in "Blocks".
struct ARLevelBlock {
    std::string Type;
    int Size = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    friend bool operator==(const ARLevelBlock&, const ARLevelBlock&) = default;
};

class ARLevelFile {
public:
    ARLevelFile() = delete;

    static constexpr std::string_view kFileName = "/ARLevel.idl";
    // Where an editor puts a file it could not read, so that the next save does not replace it.
    static constexpr std::string_view kSetAsideName = "/ARLevel.unreadable.idl";
    // 500 blocks take some 50 kB enciphered: a file of a mebibyte is no level.
    static constexpr std::uintmax_t kMaxFileBytes = 1024u * 1024u;
    static constexpr int MinBlockAmount = 30;
    static constexpr int MaxBlockAmount = 500;

    // The file in the persistent data folder.
    [[nodiscard]] static std::string Path();
    [[nodiscard]] static std::string SetAsidePath();

    // The level's JSON: "Amount" first, then one "Blocks" object per block in order.
    [[nodiscard]] static io::Json ToJson(int amount, const std::vector<ARLevelBlock>& blocks);
    // One "Blocks" entry with the readers' defaults: a missing or mistyped "Type" is empty,
    // "Size" 0 and "X", "Y", "Z" 0.
    [[nodiscard]] static ARLevelBlock ReadBlock(const io::Json& entry);
    // Every entry of the level's "Blocks" (none without the field).
    [[nodiscard]] static std::vector<ARLevelBlock> ReadBlocks(const io::Json& level);

    // "Blocks/AR/" + type + "Cube_" + size + "x" + size.
    [[nodiscard]] static std::string TemplatePath(std::string_view type, int size);
    // The type and size in the name of a placed block's object ("StoneCube_2x2", with or without
    // the "(Clone)" of a copy); nothing for a name of another shape.
    struct NameParts {
        std::string Type;
        int Size = 0;
    };
    [[nodiscard]] static std::optional<NameParts> ParseBlockName(std::string_view name);

    // The compact JSON text enciphered.
    [[nodiscard]] static std::string Encode(const io::Json& level);
    // Enciphers the level and writes it atomically over the file at path (the old file stays
    // whole when the write fails). Throws app::IoError when the disk refuses it.
    static void Write(const std::string& path, const io::Json& level);

    enum class Status {
        Missing,     // no file
        Unreadable,  // cannot be read, deciphered, parsed, or fails the check
        Read,        // a level that passed the check
    };
    struct ReadResult {
        Status status = Status::Missing;
        io::Json level;       // the object when Read
        std::string problem;  // what was wrong when Unreadable
    };
    // Reads, deciphers, parses and checks the file at path. Never throws.
    [[nodiscard]] static ReadResult Read(const std::string& path);
    // The same for a text already in memory.
    [[nodiscard]] static ReadResult Decode(std::string_view cipherText);

    // Empty when the main game may lay the level out: it passed the check and its "Amount" is
    // from 30 to 500; otherwise why not.
    [[nodiscard]] static std::string CheckForMainGame(const io::Json& level);

    // Moves the file at path to the set-aside name beside it (replacing an older one there),
    // without reading it. False when that fails (logged); the file then stays where it is.
    static bool SetAside(const std::string& path);
};

}  // namespace delve

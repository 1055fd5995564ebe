/*
 * Converts the custom level between block lists, JSON, enciphered text and a file on disk. Writing
 * serialises, enciphers and replaces the file in one step; reading runs the same path backwards,
 * with a check at each stage. A failure while reading becomes a result with a status and a problem
 * text instead of an exception, so the caller can decide what happens to the file. The naming
 * scheme of block objects is kept here too, with one function building a template path and another
 * taking an object name apart.
 */
#include "world/editor/ARLevelFile.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/app/Files.h"
#include "platform/app/IoError.h"
#include "platform/io/Log.h"
#include "core/files/Encryptor.h"
#include "core/files/PersistentDataPath.h"
#include "world/chunks/CustomLevelCheck.h"

namespace delve {

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr std::string_view kCube = "Cube_";

// A coordinate that is absent or not a number reads as 0, so a faulty entry still gives a usable
// position.
float ReadCoordinate(const io::Json& entry, const char* key) {
    const io::Json* value = entry.Find(key);
    return value != nullptr && value->IsNumber() ? static_cast<float>(value->NumberValue()) : 0.0f;
}

std::string TooLarge(std::uintmax_t bytes) {
    return "it has " + std::to_string(bytes) + " bytes, more than a level can have (" +
           std::to_string(ARLevelFile::kMaxFileBytes) + ")";
}

ARLevelFile::ReadResult Unreadable(std::string problem) {
    ARLevelFile::ReadResult result;
    result.status = ARLevelFile::Status::Unreadable;
    result.problem = std::move(problem);
    return result;
}

}  // namespace

std::string ARLevelFile::Path() {
    return PersistentDataPath::Get() + std::string(kFileName);
}

std::string ARLevelFile::SetAsidePath() {
    return PersistentDataPath::Get() + std::string(kSetAsideName);
}

// The amount is written as given and is not compared with the list, so the caller has to keep the
// two in step.
io::Json ARLevelFile::ToJson(int amount, const std::vector<ARLevelBlock>& blocks) {
    io::Json level = io::Json::Object();
    level.Add("Amount", io::Json::Integer(amount));
    io::Json list = io::Json::Array();
    for (const ARLevelBlock& block : blocks) {
        io::Json entry = io::Json::Object();
        entry.Add("Type", io::Json::String(block.Type));
        entry.Add("Size", io::Json::Integer(block.Size));
        entry.Add("X", io::Json::Float(block.X));
        entry.Add("Y", io::Json::Float(block.Y));
        entry.Add("Z", io::Json::Float(block.Z));
        list.Append(std::move(entry));
    }
    level.Add("Blocks", std::move(list));
    return level;
}

ARLevelBlock ARLevelFile::ReadBlock(const io::Json& entry) {
    ARLevelBlock block;
    // Anything but an object gives a default block instead of an error.
    if (!entry.IsObject()) return block;
    if (const io::Json* type = entry.Find("Type"); type != nullptr && type->IsString())
        block.Type = type->Text();
    if (const io::Json* size = entry.Find("Size"); size != nullptr && size->HasInteger()) {
        // Checked as 64 bits before narrowing, so a huge number cannot wrap into a valid edge:
        // 4294967298 would become 2 in 32 bits, but reads as 0 here.
        const std::int64_t edge = size->IntegerValue();
        // Only a one-digit edge names a template; anything else reads as no block.
        block.Size = edge >= 0 && edge <= 9 ? static_cast<int>(edge) : 0;
    }
    block.X = ReadCoordinate(entry, "X");
    block.Y = ReadCoordinate(entry, "Y");
    block.Z = ReadCoordinate(entry, "Z");
    return block;
}

std::vector<ARLevelBlock> ARLevelFile::ReadBlocks(const io::Json& level) {
    std::vector<ARLevelBlock> blocks;
    const io::Json* list = level.IsObject() ? level.Find("Blocks") : nullptr;
    if (list == nullptr || !list->IsArray()) return blocks;
    blocks.reserve(list->Elements().size());
    // Faulty entries are not dropped, so the result has as many blocks as the list has elements
    // and keeps their order; the user of the blocks sorts out the unusable ones.
    for (const io::Json& entry : list->Elements()) blocks.push_back(ReadBlock(entry));
    return blocks;
}

// A type "Grass" with size 2 gives "Blocks/AR/GrassCube_2x2". The size is not checked here.
std::string ARLevelFile::TemplatePath(std::string_view type, int size) {
    const std::string n = std::to_string(size);
    return "Blocks/AR/" + std::string(type) + std::string(kCube) + n + "x" + n;
}

// The reverse of the naming in TemplatePath, without the folder. "GrassCube_2x2(Clone)" loses its
// suffix, splits at "Cube_" into "Grass" and "2x2", and returns type "Grass" with size 2.
std::optional<ARLevelFile::NameParts> ARLevelFile::ParseBlockName(std::string_view name) {
    if (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
    const std::size_t cube = name.rfind(kCube);
    // A name that starts with the marker has no type in front of it and is refused.
    if (cube == std::string_view::npos || cube == 0) return std::nullopt;
    const std::string_view edges = name.substr(cube + kCube.size());
    const std::size_t x = edges.find('x');
    // Both edges must be the same text, so "2x3" fails, and so does "2x2x2", where "2" is compared
    // with "2x2".
    if (x == std::string_view::npos || edges.substr(0, x) != edges.substr(x + 1))
        return std::nullopt;
    int size = 0;
    const std::string_view digits = edges.substr(0, x);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // The number must use up all the digits: from_chars would read "2a" as 2 and stop at the
    // letter. An empty text is reported as an error, and "10" exceeds the one-digit limit.
    if (error != std::errc() || end != digits.data() + digits.size() || size < 1 || size > 9)
        return std::nullopt;
    return NameParts{std::string(name.substr(0, cube)), size};
}

std::string ARLevelFile::Encode(const io::Json& level) {
    return Encryptor::Encrypt(level.Write());
}

// A failed write leaves as an exception; ARInstaller::Save catches the IoError and informs the
// player.
void ARLevelFile::Write(const std::string& path, const io::Json& level) {
    app::Files::WriteAtomic(path, Encode(level));
}

ARLevelFile::ReadResult ARLevelFile::Decode(std::string_view cipherText) {
    // Read tests the size on disk, but this function also takes text directly, and a file can grow
    // between the two tests.
    if (cipherText.size() > kMaxFileBytes) return Unreadable(TooLarge(cipherText.size()));
    std::string text;
    try {
        // Text that was cut short or altered can make the decryption throw; the catch turns that
        // into an Unreadable result like the other failures.
        text = Encryptor::Decrypt(cipherText);
    } catch (const std::exception&) {
        return Unreadable("it cannot be deciphered");
    }
    io::JsonParseResult parsed = io::ParseJson(text);
    if (!parsed.ok) return Unreadable("it is not JSON (" + parsed.error + ")");
    if (!parsed.value.IsObject()) return Unreadable("it is not a JSON object");
    // An empty text from the check means that the level passed; anything else is handed on as the
    // reason.
    std::string problem = CustomLevelCheck::Check(parsed.value);
    if (!problem.empty()) return Unreadable(std::move(problem));
    ReadResult result;
    result.status = Status::Read;
    result.level = std::move(parsed.value);
    return result;
}

ARLevelFile::ReadResult ARLevelFile::Read(const std::string& path) {
    // Its size first: a file far larger than a level is not read into memory at all.
    std::error_code failed;
    const std::filesystem::file_status status = std::filesystem::status(path, failed);
    // Comes before the plain-file test, which would otherwise report an absent file as Unreadable.
    // A folder of that name does end up there.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (status.type() != std::filesystem::file_type::regular)
        return Unreadable("it is not a plain file");
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed) return Unreadable("its size cannot be read: " + failed.message());
    if (size > kMaxFileBytes) return Unreadable(TooLarge(size));
    std::optional<std::string> content;
    try {
        content = app::Files::ReadIfExists(path);
    } catch (const app::IoError& error) {
        return Unreadable(std::string("it cannot be read: ") + error.what());
    }
    // The file can vanish after its size was taken; that counts as absent, like the case above.
    if (!content) return {};
    return Decode(*content);
}

std::string ARLevelFile::CheckForMainGame(const io::Json& level) {
    // Runs first, so the amount is looked up only in a level that has passed the general check.
    std::string problem = CustomLevelCheck::Check(level);
    if (!problem.empty()) return problem;
    const io::Json* amount = level.Find("Amount");
    // The limits are applied to the stored "Amount", with 0 for a missing one, not to the length
    // of the block list.
    const std::int64_t count = amount != nullptr ? amount->IntegerValue() : 0;
    if (count < MinBlockAmount || count > MaxBlockAmount)
        return "the level has " + std::to_string(count) + " blocks, not " +
               std::to_string(MinBlockAmount) + " to " + std::to_string(MaxBlockAmount);
    return std::string();
}

bool ARLevelFile::SetAside(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The cut removes the slash as well, so kSetAsideName has to bring its own for the file to
    // stay in the same folder.
    const std::string aside = (slash == std::string::npos ? std::string() : path.substr(0, slash)) +
                              std::string(kSetAsideName);
    std::error_code failed;
    if (!std::filesystem::exists(path, failed)) return false;
    // Renamed, not copied: the file may be any size.
    std::filesystem::rename(path, aside, failed);
    // On failure the unreadable file is still at its path, and the false result lets LoadARLevel
    // raise the flag that blocks overwriting.
    if (failed) {
        io::Log::Warning("The unreadable custom level could not be set aside: " +
                         failed.message());
        return false;
    }
    return true;
}

}  // namespace delve

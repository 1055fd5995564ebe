/*
 * Converts bytes to strict Base64 text and back, with lookup tables built at compile time. Encode
 * takes three bytes at a step through the pair table and handles the last one or two bytes by
 * single characters. Decode and TryDecode share one decoder, DecodeInto, which reports a fault as
 * text: the first turns it into an exception, the second into an empty optional.
 */
#include "platform/io/Base64.h"

#include <array>
#include <cstring>

namespace delve::io {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;

// Maps a byte to its 6-bit value, or to kInvalid. The padding sign is not in the alphabet, so it
// counts as invalid wherever the decoder meets it among the data characters.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

// The two characters of every 12-bit value: three bytes are two table reads.
constexpr std::array<std::array<char, 2>, 4096> MakePairTable() {
    std::array<std::array<char, 2>, 4096> table{};
    for (int v = 0; v < 4096; ++v) {
        table[v] = {kAlphabet[v >> 6], kAlphabet[v & 63]};
    }
    return table;
}
constexpr auto kPairs = MakePairTable();

// Decodes into out; on a fault returns its description and leaves out unspecified.
std::optional<std::string> DecodeInto(std::string_view text, Bytes& out) {
    // Checked first: the padding tests and the reserve below rely on whole groups of four.
    if (text.size() % 4 != 0) {
        return "Base64: the length " + std::to_string(text.size()) + " is not a multiple of 4";
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = 1;
    if (text.size() >= 2 && text[text.size() - 2] == '=') padding = 2;
    // Catches a padding sign followed by a data character: "AB=C" is refused at position 2.
    if (padding == 2 && text.back() != '=') {
        return "Base64: padding at position " + std::to_string(text.size() - 2) +
               " is not at the end";
    }
    const std::size_t data = text.size() - padding;
    out.clear();
    out.reserve(text.size() / 4 * 3);
    std::uint32_t accumulator = 0;
    int bits = 0;
    // Each character adds 6 bits, and a byte leaves from the top once 8 are there. "TQ==" has the
    // values 19 and 16: 19 * 64 + 16 = 1232 in 12 bits, 1232 >> 4 = 77 is the byte "M", and the 4
    // bits left are 0. "TR==" would leave 1 and is refused.
    for (std::size_t i = 0; i < data; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::int8_t v = kDecode[c];
        if (v == kInvalid) {
            return "Base64: invalid character at position " + std::to_string(i);
        }
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(accumulator >> bits));
            accumulator &= (1u << bits) - 1u;
        }
    }
    // What remains are the unused low bits of the last character: a canonical text has them 0.
    if (accumulator != 0) {
        return std::string("Base64: stray bits before the padding");
    }
    return std::nullopt;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // Sized once, then written in place: four characters for every three bytes or part of them.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* at = out.data();
    std::size_t i = 0;
    // Three bytes make a 24-bit number whose upper and lower 12 bits each index the pair table, so
    // neither index can pass 4095.
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        std::memcpy(at, kPairs[n >> 12].data(), 2);
        std::memcpy(at + 2, kPairs[n & 0xFFF].data(), 2);
        at += 4;
    }
    // The padding is already there.
    const std::size_t rest = bytes.size() - i;
    // One byte fills two characters and leaves two padding signs: 77 gives 77 >> 2 = 19 and (77 &
    // 3) << 4 = 16, the text "TQ==".
    if (rest == 1) {
        const std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        at[0] = kAlphabet[(n >> 18) & 63];
        at[1] = kAlphabet[(n >> 12) & 63];
    } else if (rest == 2) {
        const std::uint32_t n =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        at[0] = kAlphabet[(n >> 18) & 63];
        at[1] = kAlphabet[(n >> 12) & 63];
        at[2] = kAlphabet[(n >> 6) & 63];
    }
    return out;
}

Bytes Base64::Decode(std::string_view text) {
    Bytes out;
    if (auto fault = DecodeInto(text, out)) throw CryptoError(*fault);
    return out;
}

std::optional<Bytes> Base64::TryDecode(std::string_view text) {
    Bytes out;
    if (DecodeInto(text, out)) return std::nullopt;
    return out;
}

}  // namespace delve::io

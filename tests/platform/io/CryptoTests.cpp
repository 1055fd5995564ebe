// Known vectors for the cipher, signature, encoding, checksum and GUID helpers, and a cross-check
// of the cipher against the openssl command line.
#include <gtest/gtest.h>
#include <openssl/err.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/io/Aes.h"
#include "platform/io/Base64.h"
#include "platform/io/Crc32.h"
#include "platform/io/Guid.h"
#include "platform/io/HmacSha256.h"
#include "tests/support/TempFolder.h"

namespace delve::io {
namespace {

// Runs the cipher, signature, Base64, checksum and GUID helpers against published vectors, round
// trips and malformed input. The hex helpers turn the vectors' text into bytes and results back
// into text, so a failed comparison prints readable digits. Most cipher tests share one text key
// of 32 characters and expect a CryptoError for every input that is refused. The cross-check with
// the openssl command skips itself where that command is absent, and the GUID test with its own
// byte source has to put the system's source back before it ends.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

// Writes the high four bits first and uses lower-case digits, as the expected texts in the tests
// do, since they are compared as strings.
std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

const Bytes kFipsKey = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
// A 32-character printable key text, as the enciphered files use.
constexpr std::string_view kTextKey = "k3Y-for*tests;0123456789ABCDEFGH";

TEST(AesTests, MatchesTheFips197Vector) {
    const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    const Bytes cipher = Aes::EncryptEcbPkcs7(kFipsKey, plain);
    ASSERT_EQ(cipher.size(), 32u);  // a whole block of padding follows a full block
    // Only the first block belongs to the published vector; the second holds nothing but padding.
    EXPECT_EQ(ToHex(std::span(cipher).first(16)), "8ea2b7ca516745bfeafc49904b496089");
    EXPECT_EQ(Aes::DecryptEcbPkcs7(kFipsKey, cipher), plain);
}

TEST(AesTests, EnciphersEveryBlockOnItsOwnAsTheSp80038aVectorsSay) {
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes cipher = Aes::EncryptEcbPkcs7(key, plain);
    // Four blocks of text and one of padding: 64 + 16 = 80. The vector covers the first 64 bytes.
    ASSERT_EQ(cipher.size(), 80u);
    EXPECT_EQ(ToHex(std::span(cipher).first(64)),
              "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
              "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7");
    EXPECT_EQ(Aes::DecryptEcbPkcs7(key, cipher), plain);
}

TEST(AesTests, PaddingAlwaysAddsOneToSixteenBytes) {
    // The lengths lie on both sides of the block edges: 15 bytes give (0 + 1) * 16 = 16, 16 bytes
    // give 32, and 100 bytes give 112.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        const std::string plain(length, 'x');
        const Bytes cipher = Aes::EncryptEcbPkcs7(kTextKey, plain);
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(ToText(Aes::DecryptEcbPkcs7(kTextKey, cipher)), plain) << length;
    }
    // An empty text still makes one block, and 16 bytes take 24 Base64 characters. A full block
    // makes 32 bytes, which take 44.
    EXPECT_EQ(Base64::Encode(Aes::EncryptEcbPkcs7(kTextKey, "")).size(), 24u);
    EXPECT_EQ(Base64::Encode(Aes::EncryptEcbPkcs7(kTextKey, "0123456789abcdef")).size(), 44u);
}

TEST(AesTests, TextOutsideAsciiComesBackUnchanged) {
    // Holds UTF-8 sequences of two, three and four bytes, so characters and bytes do not match up
    // one to one.
    const std::string plain = "Grüße aus dem Bergwerk — 鉱山 ⛏ \xF0\x9F\x92\x8E";
    EXPECT_EQ(ToText(Aes::DecryptEcbPkcs7(kTextKey, Aes::EncryptEcbPkcs7(kTextKey, plain))), plain);
}

TEST(AesTests, WrongKeySizesAreErrors) {
    // 16 and 24 bytes are valid AES key sizes too, but this helper takes 32 and nothing else.
    for (std::size_t size : {0u, 16u, 24u, 31u, 33u, 64u}) {
        const Bytes key(size, 7);
        EXPECT_THROW(Aes::EncryptEcbPkcs7(key, AsBytes("text")), CryptoError) << size;
        // The cipher text is one whole block here, so its length is no reason to refuse it and the
        // key has to be.
        EXPECT_THROW(Aes::DecryptEcbPkcs7(key, Bytes(16, 0)), CryptoError) << size;
    }
}

TEST(AesTests, CipherTextsOfTheWrongLengthAreErrors) {
    // Zero is on the list because even an empty text enciphers to 16 bytes, so an empty cipher
    // text cannot be genuine.
    for (std::size_t size : {0u, 1u, 15u, 17u, 33u}) {
        EXPECT_THROW(Aes::DecryptEcbPkcs7(kTextKey, Bytes(size, 1)), CryptoError) << size;
    }
}

// Enciphers a single block with no padding at all, to build cipher texts with bad padding.
Bytes EncipherRawBlock(std::string_view block16) {
    // The argument must be exactly 16 bytes. Its padding then fills a second block, which is
    // dropped; a shorter text would have padding inside the block that is kept.
    const Bytes withPad = Aes::EncryptEcbPkcs7(kTextKey, block16);
    return Bytes(withPad.begin(), withPad.begin() + 16);  // ECB: blocks stand alone
}

TEST(AesTests, BadPaddingIsAnErrorAndLeavesNoLibraryErrorBehind) {
    // The last byte says how many pad bytes there are, and each of them must hold that same
    // number. The third text ends in 2 but has a 3 before it. The fourth ends in 5, and the 4 next
    // to it breaks the run of five.
    const std::string endings[] = {
        std::string("0123456789abcdeA"),             // last byte above 16
        std::string("0123456789abcde") + '\0',       // pad length 0
        std::string("0123456789abcd") + "\x03\x02",  // pad bytes disagree
        std::string("0123456789a") + "\x05\x05\x05\x04\x05",
    };
    for (const std::string& block : endings) {
        ASSERT_EQ(block.size(), 16u);
        try {
            (void)Aes::DecryptEcbPkcs7(kTextKey, EncipherRawBlock(block));
            ADD_FAILURE() << "accepted bad padding";
        } catch (const CryptoError& e) {
            EXPECT_NE(std::string(e.what()).find("padding"), std::string::npos);
        }
        // OpenSSL keeps its errors in a queue for each thread. One left behind here could be taken
        // for the failure of a later, unrelated call.
        EXPECT_EQ(ERR_peek_error(), 0u);
    }
}

TEST(AesTests, AnotherKeyNeverGivesBackThePlainText) {
    const Bytes cipher = Aes::EncryptEcbPkcs7(kTextKey, "{\"PlayerId\":\"abc\"}");
    const std::string otherKey = "another key text, 32 characters";
    ASSERT_EQ(otherKey.size() + 1, 32u);
    // Both outcomes pass. A wrong key gives scrambled bytes, which mostly fail the padding check,
    // but now and then they end in valid padding, such as a single 1, and are returned as text.
    try {
        // The key text has 31 characters; the added mark brings it to the 32 the cipher needs.
        const Bytes plain = Aes::DecryptEcbPkcs7(otherKey + "!", cipher);
        EXPECT_NE(ToText(plain), "{\"PlayerId\":\"abc\"}");
    } catch (const CryptoError&) {
        SUCCEED();
    }
}

// Returns what the command printed to standard output. A command that ends with an error gives
// "<failed>" in place of its output, so partial output is not mistaken for a result; a pipe that
// cannot be opened gives an empty text.
std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    if (pclose(pipe) != 0) out = "<failed>";
    return out;
}

TEST(AesTests, AgreesWithTheOpensslCommandLineBothWays) {
    if (RunCommand("openssl version >/dev/null 2>&1 && echo yes") != "yes\n") {
        GTEST_SKIP() << "no openssl command";
    }
    delve::testing::TempFolder folder;
    const std::string plain = "{\"Coins\":\"1.5E+20\",\"Name\":\"Grüße\"}\nsecond line";
    const std::string hexKey = ToHex(AsBytes(kTextKey));

    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // openssl reads it.
    std::ofstream(folder / "ours.b64") << Base64::Encode(Aes::EncryptEcbPkcs7(kTextKey, plain));
    EXPECT_EQ(RunCommand("openssl enc -d -aes-256-ecb -base64 -A -K " + hexKey + " -in '" +
                         (folder / "ours.b64") + "'"),
              plain);

    std::ofstream(folder / "plain.txt", std::ios::binary) << plain;
    // With -A the Base64 comes out as one line without a line end. That matters because Decode
    // below refuses line breaks.
    const std::string theirs = RunCommand("openssl enc -aes-256-ecb -base64 -A -K " + hexKey +
                                          " -in '" + (folder / "plain.txt") + "'");
    EXPECT_EQ(ToText(Aes::DecryptEcbPkcs7(kTextKey, Base64::Decode(theirs))), plain);
}

TEST(HmacSha256Tests, MatchesTheRfc4231Vectors) {
    struct Case {
        Bytes key;
        std::string message;
        const char* digest;
    };
    // The 131-byte key is longer than SHA-256's 64-byte block and so is hashed before use. The
    // last case has neither key nor message.
    const Case cases[] = {
        {Bytes(20, 0x0b), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {Bytes{'J', 'e', 'f', 'e'}, "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Bytes(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {Bytes{}, "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToHex(HmacSha256::Compute(c.key, AsBytes(c.message))), c.digest) << c.message;
    }
}

TEST(HmacSha256Tests, EqualComparesWholeSignatures) {
    const auto a = HmacSha256::Compute("key", "content");
    auto b = a;
    EXPECT_TRUE(HmacSha256::Equal(a, b));
    // One flipped bit in the last byte is enough, so a comparison that stopped early would be
    // caught.
    b[31] ^= 1;
    EXPECT_FALSE(HmacSha256::Equal(a, b));
    // All 31 bytes agree with the start of the signature, so it is the length alone that makes
    // them unequal.
    EXPECT_FALSE(HmacSha256::Equal(a, std::span(a).first(31)));
}

TEST(Base64Tests, MatchesTheRfc4648Vectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(ToText(Base64::Decode(encoded)), plain);
    }
}

TEST(Base64Tests, EveryByteValueRoundTrips) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // Steps of 37 leave each remainder by 3 in turn (0, 37, 74), so the encoded texts end with no,
    // two and one padding signs.
    for (std::size_t n = 0; n <= 256; n += 37) {
        const Bytes part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
    }
    // These bits split into the values 62, 63 and 60, which brings both non-alphanumeric
    // characters, + and /, into the result.
    EXPECT_EQ(Base64::Encode(Bytes{0xfb, 0xff}), "+/8=");
}

TEST(Base64Tests, AnythingButStrictBase64IsAnError) {
    // In "Zh==" the two characters carry 12 bits for one byte of 8. The four left over must be
    // zero, as in "Zg=="; h leaves 0001, so two texts would otherwise decode to the same byte.
    const std::string bad[] = {
        "Zg=",         // length not a multiple of 4
        "Zm9v\nYmFy",  // line break
        "Zm9v YmE=",   // blank
        "Zm9v\r\n",    // line end
        "Zm-v",        // URL-safe alphabet
        "Zm_v",
        "Z===",  // too much padding
        "====",
        "=Zm9",  // padding at the start
        "Zg=A",  // padding not at the end
        "Zm=v",
        "Zh==",  // stray bits in the last character
        "Zm9=",
        "Zm8",  // missing padding
        std::string("Zm9v\0\0\0\0", 8),
        "\xff\xfe==",
    };
    for (const std::string& text : bad) {
        EXPECT_THROW((void)Base64::Decode(text), CryptoError) << text;
        EXPECT_FALSE(Base64::TryDecode(text).has_value()) << text;
    }
    try {
        (void)Base64::Decode("Zm9vYm!y");
        ADD_FAILURE();
    } catch (const CryptoError& e) {
        // Positions count from zero: the exclamation mark is the seventh character.
        EXPECT_NE(std::string(e.what()).find("position 6"), std::string::npos) << e.what();
    }
}

TEST(Crc32Tests, IsTheIsoHdlcChecksum) {
    EXPECT_EQ(Crc32::Compute(""), 0u);
    EXPECT_EQ(Crc32::Compute("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32::Compute("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    // Update takes the finished checksum of the first part and carries on from it, so a text may
    // be summed in pieces.
    EXPECT_EQ(Crc32::Update(Crc32::Compute("1234"), AsBytes("56789")), 0xCBF43926u);
}

TEST(GuidTests, AreVersion4TextsAndDoNotRepeat) {
    // 8-4-4-4-12 lower-case hex digits, version 4, variant 10xx.
    auto wellFormed = [](const std::string& t) {
        if (t.size() != 36) return false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash != (t[i] == '-')) return false;
            if (!dash &&
                std::string_view("0123456789abcdef").find(t[i]) == std::string_view::npos) {
                return false;
            }
        }
        // Character 14 is the version digit. Character 19 holds the variant bits 10xx, which
        // leaves only 8, 9, a and b.
        return t[14] == '4' && std::string_view("89ab").find(t[19]) != std::string_view::npos;
    };
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = Guid::NewText();
        ASSERT_TRUE(wellFormed(text)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000u);
    std::array<std::uint8_t, 16> bytes{};
    // Multiples of 17 are the bytes 00, 11, 22 up to ff. ToText only formats: the 6 in the version
    // place stays a 6.
    for (std::size_t i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(i * 17);
    EXPECT_EQ(Guid::ToText(bytes), "00112233-4455-6677-8899-aabbccddeeff");
}

TEST(GuidTest, AnInstalledByteSourceMakesTheIdentifiersAndTheSystemsComesBackAfter) {
    std::uint8_t next = 0;
    const Guid::ByteSource previous =
        Guid::SetByteSource([&next](std::uint8_t* bytes, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) bytes[i] = next++;
        });
    EXPECT_FALSE(previous) << "the system's source was in use";
    // The version and variant bits are set on the drawn bytes.
    EXPECT_EQ(Guid::NewText(), "00010203-0405-4607-8809-0a0b0c0d0e0f");
    EXPECT_EQ(Guid::NewText(), "10111213-1415-4617-9819-1a1b1c1d1e1f");
    // An empty source brings the system's back. The call returns the source it replaces, here the
    // counting one, hence the true.
    EXPECT_TRUE(Guid::SetByteSource({}));
    next = 0;
    EXPECT_NE(Guid::NewText(), "00010203-0405-4607-8809-0a0b0c0d0e0f");
    EXPECT_EQ(next, 0) << "the removed source was asked";
}

}  // namespace
}  // namespace delve::io

/*
 * Pins down how text is enciphered: AES-256 in ECB mode with PKCS7 padding, written as one line of
 * Base64. The static Encryptor calls take no key, so the fixture first installs test product
 * settings for the whole process, and the key comes from there. RijndaelEncryptor takes its key
 * directly, which lets a test make text under another key or offer keys of a wrong length. Refused
 * input shows up as io::CryptoError. The last test swaps files with the openssl command in both
 * directions, using the same key in hex.
 */
#include "core/files/Encryptor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/io/Base64.h"
#include "platform/io/CryptoError.h"
#include "platform/io/Log.h"
#include "core/files/RijndaelEncryptor.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

class EncryptorTests : public ::testing::Test {
protected:
    testing::ScopedProduct m_product;
};

TEST_F(EncryptorTests, PaddingAlwaysAddsOneToSixteenBytes) {
    struct Case {
        std::string plain;
        std::size_t cipherBytes;
        std::size_t base64Characters;
    };
    // Padding fills up to the next full block of 16 and adds a whole block when the text already
    // ends on one: 15 bytes get 1 and make 16, 16 get 16 and make 32, 33 get 15 and make 48.
    // Base64 then writes 4 characters for every 3 bytes begun, so 16 bytes become 24 characters
    // and 32 become 44.
    const Case cases[] = {
        {"", 16, 24},
        {"fifteen chars..", 16, 24},
        {"sixteen chars...", 32, 44},
        {std::string(33, 'x'), 48, 64},
    };
    for (const Case& c : cases) {
        const std::string cipher = Encryptor::Encrypt(c.plain);
        EXPECT_EQ(cipher.size(), c.base64Characters) << c.plain;
        EXPECT_EQ(io::Base64::Decode(cipher).size(), c.cipherBytes) << c.plain;
        EXPECT_EQ(Encryptor::Decrypt(cipher), c.plain);
    }
}

TEST_F(EncryptorTests, TextsOutsideAsciiComeBackUnchanged) {
    const std::string plain =
        "Zw\xc3\xb6lf Boxk\xc3\xa4mpfer \xe2\x82\xac \xf0\x9f\x92\x8e {\"a\":1}\n";
    EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt(plain)), plain);
}

TEST_F(EncryptorTests, ECBEnciphersEqualBlocksAlikeAndIsTheSameOnEveryCall) {
    const std::string cipher = Encryptor::Encrypt(std::string(32, 'a'));
    const io::Bytes bytes = io::Base64::Decode(cipher);
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 16, bytes.begin() + 16));
    EXPECT_EQ(Encryptor::Encrypt(std::string(32, 'a')), cipher);
}

TEST_F(EncryptorTests, ATextOfAnotherKeyOrNotBase64IsRefused) {
    const std::string plain = "{\"PlayerId\":\"abc\",\"Coins\":\"1.5E+20\"}";
    const std::string cipher = RijndaelEncryptor("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345").Encrypt(plain);
    // Deciphering with the wrong key can by chance end in bytes that look like valid padding, so
    // both outcomes are allowed: an error, or a text that differs from the plain one.
    std::string decoded;
    try {
        decoded = Encryptor::Decrypt(cipher);
    } catch (const io::CryptoError&) {
        decoded = "refused";
    }
    EXPECT_NE(decoded, plain);
    EXPECT_THROW((void)Encryptor::Decrypt("not base64!"), io::CryptoError);
    EXPECT_THROW((void)Encryptor::Decrypt(cipher + "\n"), io::CryptoError);
    // Four Base64 characters carry 3 bytes, so the 48 bytes of cipher become 45, which is no whole
    // number of blocks.
    EXPECT_THROW((void)Encryptor::Decrypt(cipher.substr(4)), io::CryptoError);
    EXPECT_THROW((void)Encryptor::Decrypt(""), io::CryptoError);
}

TEST_F(EncryptorTests, AKeyThatIsNot32BytesIsRefusedWithoutShowingIt) {
    // The lengths are 0, 16 and 33. AES itself has a 16-byte key size, but it is refused here.
    for (const char* key : {"", "short secret key", "a key of thirty-three characters!"}) {
        try {
            RijndaelEncryptor cipher(key);
            ADD_FAILURE() << "accepted a key of " << std::string(key).size() << " bytes";
        } catch (const io::CryptoError& e) {
            // Searching for an empty string succeeds at position 0, so the check would fail for
            // the empty key.
            if (*key != '\0') {
                EXPECT_EQ(std::string(e.what()).find(key), std::string::npos);
            }
        }
    }
}

TEST_F(EncryptorTests, WithoutAProductCipherKeyNothingIsEnciphered) {
    io::LogCapture log;
    // Replaces the fixture's product. Both destructors only reset, so the fixture's settings do
    // not come back when this scope ends.
    testing::ScopedProduct none("{}");
    EXPECT_THROW((void)Encryptor::Encrypt("x"), io::CryptoError);
}

std::string HexOf(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        // High half first: 'a' is 0x61 and gives "61", so the 32-byte key becomes the 64 digits
        // that -K takes. The unsigned char keeps bytes above 0x7f from becoming a negative index.
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

// Runs a shell command and returns what it wrote; sets `status` to its exit status.
std::string RunShell(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return out;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    status = pclose(pipe);
    return out;
}

// The file format is plain AES-256-ECB with PKCS7 in Base64, so a standard tool reads it too.
TEST_F(EncryptorTests, AnEncipheredFileIsReadByTheOpensslCommand) {
    int status = 0;
    RunShell("command -v openssl >/dev/null 2>&1", status);
    if (status != 0) GTEST_SKIP() << "the openssl command is not installed";

    testing::TempFolder folder;
    const std::string plain =
        "{\"Blocks\":[{\"Type\":\"Stone\",\"X\":1}]}\nzw\xc3\xb6lf \xe2\x82\xac";
    const std::string cipherFile = folder / "cipher.idl";
    {
        FILE* f = std::fopen(cipherFile.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string cipher = Encryptor::Encrypt(plain);
        std::fwrite(cipher.data(), 1, cipher.size(), f);
        std::fclose(f);
    }
    const std::string hexKey = HexOf(testing::kTestCipherKey);
    // -A makes the tool handle Base64 on a single line, as Encryptor writes it, and ECB needs no
    // -iv.
    const std::string deciphered = RunShell(
        "openssl enc -d -aes-256-ecb -base64 -A -K " + hexKey + " -in '" + cipherFile + "'",
        status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(deciphered, plain);

    // And the other way round: a file the tool enciphered reads back here.
    const std::string plainFile = folder / "plain.txt";
    {
        FILE* f = std::fopen(plainFile.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(plain.data(), 1, plain.size(), f);
        std::fclose(f);
    }
    const std::string enciphered = RunShell(
        "openssl enc -e -aes-256-ecb -base64 -A -K " + hexKey + " -in '" + plainFile + "'", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Encryptor::Decrypt(enciphered), plain);
}

}  // namespace
}  // namespace delve

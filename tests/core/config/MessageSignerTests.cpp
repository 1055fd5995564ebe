/*
 * Checks that signing and verifying agree on one byte layout: an 8-character tag, the Base64 hash,
 * a line feed, then the content. The key comes from the current product, which the fixture sets up
 * for each test and which a product scoped inside a test body replaces from there on. The hashing
 * test compares with fixed strings, while the refusal tests mostly start from Sign's own output
 * and alter it.
 */
#include "core/config/MessageSigner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/io/Log.h"
#include "tests/core/config/TestProduct.h"

namespace delve {
namespace {

class MessageSignerTests : public ::testing::Test {
protected:
    testing::ScopedProduct m_product;
};

// HMAC-SHA256 under the UTF-8 bytes of the test signing key, computed elsewhere.
TEST_F(MessageSignerTests, HashIsTheBase64HmacOfTheUtf8ContentUnderTheSigningKey) {
    struct Case {
        std::string content;
        std::string hash;
    };
    const Case cases[] = {
        {"", "KuHHs4k5Q42LfmqEnKAA7kI40PK92Z/eOpPlCOzyJJg="},
        {"a\tb\nc\n", "jXT0HRhYbwMrg0O6mKgfXZ5383ExIZwCu2Sf68dUAeY="},
        {"Grass\t1\nTexte \xc3\xa9\n", "wUXr28TNU/eJDVv+6MvwrfT/DwTnvTgkL73hGh/mShg="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageSigner::Hash(c.content), c.hash);
        // The full layout is spelled out here, because a changed tag or separator would go
        // unnoticed as long as Sign and Verify still agreed with each other.
        EXPECT_EQ(MessageSigner::Sign(c.content), "DIZAVUZU" + c.hash + "\n" + c.content);
    }
}

TEST_F(MessageSignerTests, ASignedTextVerifiesAndGivesBackItsContent) {
    const std::string content = "row\t1\r\nrow\t2\n\nlast";
    const std::string signedText = MessageSigner::Sign(content);
    EXPECT_TRUE(MessageSigner::Verify(signedText));
    EXPECT_EQ(MessageSigner::Content(signedText), content);
}

TEST_F(MessageSignerTests, AnyChangeAfterSigningIsRefused) {
    const std::string signedText = MessageSigner::Sign("Grass\t1\nDirt\t3\n");
    // The tag's 8 characters and the 44 of the Base64 hash put this first line feed at index 52.
    const std::size_t lineFeed = signedText.find('\n');
    struct Case {
        const char* what;
        std::string text;
    };
    std::string oneCharacter = signedText;
    // "Grass" takes lineFeed + 1 to + 5 and the tab + 6, so + 7 is the digit 1.
    oneCharacter[lineFeed + 7] = '2';
    std::string carriageReturn = signedText;
    carriageReturn.insert(lineFeed, "\r");
    std::string otherSignature = signedText;
    // Index 10 is the third character of the signature. Picking B when it is already A guarantees
    // a real change.
    otherSignature[10] = otherSignature[10] == 'A' ? 'B' : 'A';
    // The tag without a signature line carries the correct hash of empty content, so only the
    // absent line feed can cause its refusal.
    const Case cases[] = {
        {"one character of the content", oneCharacter},
        {"a carriage return ending the signature line", carriageReturn},
        {"one character of the signature", otherSignature},
        {"content appended", signedText + "x"},
        {"the tag in lower case", "dizavuzu" + signedText.substr(8)},
        {"no tag", signedText.substr(8)},
        {"a tag without a signature line", "DIZAVUZU" + MessageSigner::Hash("")},
        {"only the tag", "DIZAVUZU"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(MessageSigner::Verify(c.text)) << c.what;
    }
}

TEST_F(MessageSignerTests, ATextSignedUnderAnotherKeyIsRefused) {
    const std::string signedText = MessageSigner::Sign("content");
    // Signing has to come before this swap. The new key, next-signing-key, keeps the old length
    // and differs only in its first two letters.
    testing::ScopedProduct other(testing::TestProductText().replace(
        testing::TestProductText().find("test-signing-key"), 4, "next"));
    EXPECT_FALSE(MessageSigner::Verify(signedText));
}

TEST_F(MessageSignerTests, ContentAndResignOfTextsWithoutTheTag) {
    EXPECT_EQ(MessageSigner::Content("plain\ntext"), "plain\ntext");
    // The tag alone does not make a signed text: with no line feed after it, the whole text counts
    // as content.
    EXPECT_EQ(MessageSigner::Content("DIZAVUZUno line feed"), "DIZAVUZUno line feed");
    EXPECT_EQ(MessageSigner::Resign("plain\ntext"), MessageSigner::Sign("plain\ntext"));

    std::string edited = MessageSigner::Sign("old");
    // Replaces only the content and leaves the old signature in place, so Resign has to drop that
    // line rather than sign it as content.
    edited.replace(edited.size() - 3, 3, "new");
    ASSERT_FALSE(MessageSigner::Verify(edited));
    EXPECT_EQ(MessageSigner::Resign(edited), MessageSigner::Sign("new"));
    EXPECT_TRUE(MessageSigner::Verify(MessageSigner::Resign(edited)));
}

TEST_F(MessageSignerTests, WithoutASigningKeyNothingIsSignedOrAccepted) {
    io::LogCapture log;
    testing::ScopedProduct none("{}");
    EXPECT_THROW((void)MessageSigner::Hash("x"), std::runtime_error);
    // A missing key is an error of its own and is not reported as a failed verification.
    EXPECT_THROW((void)MessageSigner::Verify("DIZAVUZUabc\nx"), std::runtime_error);
}

}  // namespace
}  // namespace delve

/*
 * Checks the triple DES, AES and base64 functions against known results, round trips and input
 * they must refuse with CipherError. Keys, ivs and texts are fixed, so every run does the same
 * work. The long texts are measured in kDecryptSliceBytes, so their edge cases move along when the
 * slice size changes.
 */
#include "platform/cipher/cipher.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

TEST(Cipher, AgreesWithNode) {
    // Made with crypto.createCipheriv: des-ede-cbc, des-ede3-cbc and aes-256-cbc.
    const struct {
        std::string key, iv, plain, sealed;
    } cases[] = {
        {"abcdefghijklmnop", "ABCDEFGH", "", "pzt9tduykY0="},
        {"abcdefghijklmnop", "ABCDEFGH", "12345678", "OCAejNEzR1+d0avKl4SGeg=="},
        {"abcdefghijklmnop", "ABCDEFGH", "won ₹50", "L9T75JTVMKmvLeM89VWYaA=="},
        {"abcdefghijklmnopqrstuvwx", "ABCDEFGH", "three keys", "534euwiAC9swzgqfzOHQRA=="},
        {"abcdefghijklmnopqrstuvwxyz012345", "ABCDEFGHIJKLMNOP", "a game list, in two blocks",
         "FivST0kvSlFFMz7Nbv+St6odWsrwhxzqGu9jndu6dLg="},
    };
    for (const auto& [key, iv, plain, sealed] : cases) {
        // Only the AES row has a key of 32 bytes; those of 16 and 24 go to triple DES. Its padding
        // adds 1 to 8 bytes, so the empty text seals to one block of 8 and "12345678" to two.
        const bool aes = key.size() == 32;
        EXPECT_EQ(base64Encode((aes ? aesEncrypt : tripleDesEncrypt)(plain, key, iv)), sealed);
        EXPECT_EQ((aes ? aesDecrypt : tripleDesDecrypt)(base64Decode(sealed), key, iv), plain);
    }
}

TEST(Cipher, RefusesWhatDoesNotFit) {
    const std::string key = "abcdefghijklmnop";
    const std::string sealed = tripleDesEncrypt("some text", key, "ABCDEFGH");
    // CBC carries no checksum, so a wrong key shows only in the padding. Another key or text could
    // by chance open to valid padding, and then nothing would throw.
    EXPECT_THROW(tripleDesDecrypt(sealed, "ponmlkjihgfedcba", "ABCDEFGH"), CipherError);
    EXPECT_THROW(tripleDesDecrypt(sealed.substr(1), key, "ABCDEFGH"), CipherError);
    EXPECT_THROW(tripleDesDecrypt("", key, "ABCDEFGH"), CipherError);
    EXPECT_THROW(tripleDesDecrypt(sealed, "", "ABCDEFGH"), CipherError);
    EXPECT_THROW(tripleDesEncrypt("x", key, "ABC"), CipherError);
    // The 16 bytes fit as the iv but not as the key of AES-256.
    EXPECT_THROW(aesEncrypt("x", key, key), CipherError);
}

// Long texts are decrypted in slices: the bytes must be those of one pass, at every length about a slice's edges.
TEST(Cipher, DecryptsLongTextsAsOnePass) {
    const std::string key = "abcdefghijklmnopqrstuvwx";
    const std::string iv = "ABCDEFGH";
    std::string text;
    // 251 is prime, so the bytes 0, 131, 11 and so on repeat out of step with the blocks of 8, and
    // a misplaced block shows.
    for (int i = 0; text.size() < 5 * kDecryptSliceBytes; ++i) text += static_cast<char>(i * 131 % 251);
    for (const std::size_t slices : {2, 3, 4, 5}) {
        // A text one byte short of the edge is padded to just reach it; one that reaches it gets a
        // further block.
        for (std::size_t length = slices * kDecryptSliceBytes - 17; length < slices * kDecryptSliceBytes + 17;
             ++length) {
            const std::string plain = text.substr(0, length);
            ASSERT_EQ(tripleDesDecrypt(tripleDesEncrypt(plain, key, iv), key, iv), plain) << length;
        }
    }
    const std::string aesKey = "abcdefghijklmnopqrstuvwxyz012345";
    const std::string aesIv = "ABCDEFGHIJKLMNOP";
    EXPECT_EQ(aesDecrypt(aesEncrypt(text, aesKey, aesIv), aesKey, aesIv), text);
}

// A damaged cipher block spoils its own plain block and flips the same bits in the next one, also where the two lie in
// different slices.
TEST(Cipher, ChainsSlicesAsOnePass) {
    const std::string key = "abcdefghijklmnop";
    const std::string iv = "ABCDEFGH";
    const std::string plain(4 * kDecryptSliceBytes, 'x');
    for (const std::size_t edge : {2 * kDecryptSliceBytes, 3 * kDecryptSliceBytes}) {
        std::string sealed = tripleDesEncrypt(plain, key, iv);
        // Decryption xors each block with the cipher block before it, so this bit turns the last
        // 'x' (0x78) of the block after the edge into 'X' (0x58). The padding lies a slice further
        // on or more, and still opens.
        sealed[edge - 1] ^= 0x20;
        const std::string opened = tripleDesDecrypt(sealed, key, iv);
        ASSERT_EQ(opened.size(), plain.size());
        EXPECT_NE(opened.substr(edge - 8, 8), plain.substr(edge - 8, 8));
        EXPECT_EQ(opened.substr(edge, 8), "xxxxxxxX");
        EXPECT_EQ(opened.substr(0, edge - 8), plain.substr(0, edge - 8));
        EXPECT_EQ(opened.substr(edge + 8), plain.substr(edge + 8));
    }
}

TEST(Cipher, RefusesLongTextsThatDoNotFit) {
    const std::string key = "abcdefghijklmnop";
    const std::string iv = "ABCDEFGH";
    // The last block of this one opens to eight zeros, which is no padding.
    const std::string sealed = tripleDesEncrypt(std::string(3 * kDecryptSliceBytes, '\0'), key, iv);
    // The zeros fill whole blocks, so the last 8 bytes are padding alone.
    const std::string unpadded = sealed.substr(0, sealed.size() - 8);
    for (const std::string& bad : {unpadded, sealed.substr(0, sealed.size() - 1), sealed + "x"}) {
        EXPECT_THROW(tripleDesDecrypt(bad, key, iv), CipherError) << bad.size();
    }
    EXPECT_THROW(tripleDesDecrypt(sealed, "ponmlkjihgfedcba", iv), CipherError);
    EXPECT_THROW(tripleDesDecrypt(sealed, key, "ABC"), CipherError);
    EXPECT_EQ(tripleDesDecrypt(tripleDesEncrypt("", key, iv), key, iv), "");
    EXPECT_EQ(tripleDesDecrypt(tripleDesEncrypt("1234567", key, iv), key, iv), "1234567");
}

TEST(Base64, SkipsWhiteSpaceAndNothingElse) {
    EXPECT_EQ(base64Decode(" //4A\r\nYQ==\n"), std::string("\xff\xfe\0a", 4));
    // In turn: padding missing, too short and too long, text after padding, the URL alphabet, and
    // plain JSON.
    for (const char* text : {"YQ", "YQ=", "Y===", "YQ==YQ==", "Y-_Q", "{\"a\":1}"}) {
        EXPECT_THROW(base64Decode(text), CipherError) << text;
    }
}

}  // namespace
}  // namespace mg

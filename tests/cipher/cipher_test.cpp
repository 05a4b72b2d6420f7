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
        const bool aes = key.size() == 32;
        EXPECT_EQ(base64Encode((aes ? aesEncrypt : tripleDesEncrypt)(plain, key, iv)), sealed);
        EXPECT_EQ((aes ? aesDecrypt : tripleDesDecrypt)(base64Decode(sealed), key, iv), plain);
    }
}

TEST(Cipher, RefusesWhatDoesNotFit) {
    const std::string key = "abcdefghijklmnop";
    const std::string sealed = tripleDesEncrypt("some text", key, "ABCDEFGH");
    EXPECT_THROW(tripleDesDecrypt(sealed, "ponmlkjihgfedcba", "ABCDEFGH"), CipherError);
    EXPECT_THROW(tripleDesDecrypt(sealed.substr(1), key, "ABCDEFGH"), CipherError);
    EXPECT_THROW(tripleDesDecrypt("", key, "ABCDEFGH"), CipherError);
    EXPECT_THROW(tripleDesDecrypt(sealed, "", "ABCDEFGH"), CipherError);
    EXPECT_THROW(tripleDesEncrypt("x", key, "ABC"), CipherError);
    EXPECT_THROW(aesEncrypt("x", key, key), CipherError);
}

TEST(Base64, SkipsWhiteSpaceAndNothingElse) {
    EXPECT_EQ(base64Decode(" //4A\r\nYQ==\n"), std::string("\xff\xfe\0a", 4));
    for (const char* text : {"YQ", "YQ=", "Y===", "YQ==YQ==", "Y-_Q", "{\"a\":1}"}) {
        EXPECT_THROW(base64Decode(text), CipherError) << text;
    }
}

}  // namespace
}  // namespace mg

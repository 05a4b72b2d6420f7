#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mg {

// Bad Base64, a key or IV of the wrong length, or cipher text that does not fit the key.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The standard alphabet, padded, on one line. Decoding skips white space.
std::string base64Encode(std::string_view bytes);
std::string base64Decode(std::string_view text);

// All four take and give raw bytes, in CBC mode with PKCS7 padding. An envelope is base64Encode(tripleDesEncrypt(...)).

// Decryption of a text of at least two slices' length runs in up to kDecryptSlices slices at once, one on the calling
// thread and the rest on threads of their own; shorter texts stay on the calling thread.
inline constexpr std::size_t kDecryptSliceBytes = 4096;
inline constexpr std::size_t kDecryptSlices = 4;

// The key has 16 or 24 bytes, the IV 8.
std::string tripleDesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string tripleDesDecrypt(std::string_view sealed, std::string_view key, std::string_view iv);

// The key has 32 bytes, the IV 16.
std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string aesDecrypt(std::string_view sealed, std::string_view key, std::string_view iv);

}  // namespace mg

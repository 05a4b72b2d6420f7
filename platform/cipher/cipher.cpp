#include "platform/cipher/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace mg {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kMaxBytes = 1 << 30;  // OpenSSL counts in int

// By character; kNoDigit for one that is no digit.
constexpr unsigned char kNoDigit = 64;
constexpr auto kDigitValues = [] {
    std::array<unsigned char, 256> values{};
    values.fill(kNoDigit);
    for (unsigned char value = 0; const unsigned char digit : kAlphabet) values[digit] = value++;
    return values;
}();

enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs one context over `input` into `out`, which has room for a block more. Only a `last` piece is padded. Gives the
// bytes written, or nothing on failure; the failure stays in this thread's error queue.
std::optional<std::size_t> runPiece(const EVP_CIPHER* cipher, Direction direction, std::string_view input,
                                    std::string_view key, const unsigned char* iv, bool last, unsigned char* out) {
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), iv, direction) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), last ? 1 : 0) ||
        !EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        return {};
    }
    return static_cast<std::size_t>(body + tail);
}

// Decrypting a block needs only the cipher block before it, so a long text is cut into slices that decrypt at once,
// each with the block before it for its IV, and the padding in the last. The bytes are those of one pass. The first
// slice stays on the calling thread.
std::optional<std::size_t> decryptInSlices(const EVP_CIPHER* cipher, std::string_view input, std::string_view key,
                                           std::string_view iv, unsigned char* out) {
    const std::size_t block = static_cast<std::size_t>(EVP_CIPHER_block_size(cipher));
    const std::size_t count = std::min(kDecryptSlices, input.size() / kDecryptSliceBytes);
    const std::size_t sliceBytes = (input.size() / count + block - 1) / block * block;

    std::vector<std::optional<std::size_t>> written(count);
    const auto decrypt = [&](std::size_t slice) {
        const std::size_t at = slice * sliceBytes;
        const bool last = slice + 1 == count;
        const unsigned char* sliceIv = slice == 0 ? bytesOf(iv) : bytesOf(input) + at - block;
        written[slice] = runPiece(cipher, Decrypt, input.substr(at, last ? std::string_view::npos : sliceBytes), key,
                                  sliceIv, last, out + at);
        ERR_clear_error();
    };
    {
        std::vector<std::jthread> workers;
        workers.reserve(count);
        for (std::size_t slice = 1; slice < count; ++slice) {
            try {
                workers.emplace_back(decrypt, slice);
            } catch (const std::system_error&) {
                decrypt(slice);  // no thread to be had: the text is decrypted all the same
            }
        }
        decrypt(0);
    }
    if (!std::ranges::all_of(written, [](const auto& bytes) { return bytes.has_value(); })) return {};
    return (count - 1) * sliceBytes + *written.back();
}

std::string run(const EVP_CIPHER* cipher, Direction direction, std::string_view input, std::string_view key,
                std::string_view iv) {
    if (std::cmp_not_equal(key.size(), EVP_CIPHER_key_length(cipher))) throw CipherError("the key has a wrong length");
    if (std::cmp_not_equal(iv.size(), EVP_CIPHER_iv_length(cipher))) throw CipherError("the IV has a wrong length");
    if (input.size() > kMaxBytes) throw CipherError("the text is too large");

    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    // A text that is no whole number of blocks fails in one pass, as it would in slices.
    const bool sliced = direction == Decrypt && input.size() >= 2 * kDecryptSliceBytes &&
                        input.size() % static_cast<std::size_t>(EVP_CIPHER_block_size(cipher)) == 0;
    const auto written = sliced ? decryptInSlices(cipher, input, key, iv, out)
                                : runPiece(cipher, direction, input, key, bytesOf(iv), true, out);
    ERR_clear_error();
    if (!written)
        throw CipherError(direction == Encrypt ? "encryption failed" : "the cipher text does not fit the key");
    output.resize(*written);
    return output;
}

const EVP_CIPHER* tripleDesFor(std::string_view key) {
    return key.size() == 16 ? EVP_des_ede_cbc() : EVP_des_ede3_cbc();
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = 0;
        for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytesOf(bytes)[at + i] : 0);
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string base64Decode(std::string_view text) {
    std::string bytes(text.size() / 4 * 3 + 2, '\0');
    char* out = bytes.data();
    unsigned group = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const unsigned char c : text) {
        const unsigned value = kDigitValues[c];
        if (value == kNoDigit || padding > 0) [[unlikely]] {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
            if (c != '=') throw CipherError("the text is not Base64");
            ++padding;
            continue;
        }
        group = group << 6 | value;
        // Each digit of a group but the first completes a byte.
        if (const std::size_t place = digits++ % 4) *out++ = static_cast<char>(group >> (6 - 2 * place));
    }
    if (padding > 2 || (digits + padding) % 4 != 0) throw CipherError("the Base64 text has a wrong length");
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

std::string tripleDesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return run(tripleDesFor(key), Encrypt, plain, key, iv);
}

std::string tripleDesDecrypt(std::string_view sealed, std::string_view key, std::string_view iv) {
    return run(tripleDesFor(key), Decrypt, sealed, key, iv);
}

std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return run(EVP_aes_256_cbc(), Encrypt, plain, key, iv);
}

std::string aesDecrypt(std::string_view sealed, std::string_view key, std::string_view iv) {
    return run(EVP_aes_256_cbc(), Decrypt, sealed, key, iv);
}

}  // namespace mg

/*
 * Turns text into Base64 cipher text and back, with AES or Triple DES as the TextCipher says. The
 * keys and IVs of the two ready-made ciphers come from the shared Settings. A CipherError does not
 * leave Encrypt() or Decrypt(): it goes to onFailure, if one is set, and the caller gets no value.
 */
#include "kit/cipher/text_cipher.h"

#include "kit/settings.h"
#include "platform/cipher/cipher.h"
#include "platform/scene/engine.h"

namespace mg::kit {
namespace {

TextCipher apiCipher(Engine& engine) {
    const auto& settings = engine.shared<Settings>();
    // The API's IV is stored as Base64 and must become raw bytes here, whereas dataCipher() passes
    // its IV on as stored. The callback holds the log by reference, so the cipher must not outlive
    // it.
    return {TextCipher::Algorithm::Aes, settings.apiKey, base64Decode(settings.apiIv),
            [&log = engine.log()](std::string_view error) { log.info("Encryption failed: " + std::string(error)); }};
}

}  // namespace

std::optional<std::string> TextCipher::Encrypt(std::string_view source) const try {
    return base64Encode((algorithm == Algorithm::Aes ? aesEncrypt : tripleDesEncrypt)(source, key, iv));
} catch (const CipherError& error) {
    if (onFailure) onFailure(error.what());
    return {};
}

std::optional<std::string> TextCipher::Decrypt(std::string_view encodedText) const try {
    return (algorithm == Algorithm::Aes ? aesDecrypt : tripleDesDecrypt)(base64Decode(encodedText), key, iv);
} catch (const CipherError& error) {
    if (onFailure) onFailure(error.what());
    return {};
}

// Algorithm, IV and failure callback are copied, and this cipher keeps its own key.
TextCipher TextCipher::withKey(std::string otherKey) const {
    return {algorithm, std::move(otherKey), iv, onFailure};
}

TextCipher dataCipher(Engine& engine) {
    const auto& settings = engine.shared<Settings>();
    return {TextCipher::Algorithm::TripleDes, settings.dataKey, settings.dataIv,
            [&log = engine.log()](std::string_view error) { log.info(error); }};
}

std::string DecryptAPI(Engine& engine, std::string_view encryptedText) {
    const auto text = apiCipher(engine).Decrypt(encryptedText);
    if (text) engine.log().info("Decrypted Text: " + *text);
    // To the caller, a failure looks the same as an empty result.
    return text.value_or("");
}

std::string EncryptApi(Engine& engine, std::string_view plaintext) {
    const auto text = apiCipher(engine).Encrypt(plaintext);
    if (text) engine.log().info("Encrypted Data: " + *text);
    return text.value_or("");
}

}  // namespace mg::kit

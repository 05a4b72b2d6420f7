/*
 * Decrypts sealed text with either the common key or the player's own, and reports a failure both
 * to the log and as an exception.
 */
#include "games/rummy/net/encrypter_decrypter.h"

#include "platform/cipher/cipher.h"

namespace mg::rummy {

EncrypterDecrypter::EncrypterDecrypter(kit::TextCipher common, Log& log) : log_(log), common_(std::move(common)) {
    // The handler keeps a reference to the log, so the log must outlive the cipher.
    common_.onFailure = [&log](std::string_view error) { log.info("DECRYPTION ERROR " + std::string(error)); };
}

std::string EncrypterDecrypter::DecryptMine(std::string_view encodedText) const {
    return open(common_.withKey(myDecryptionKey), encodedText);
}

void EncrypterDecrypter::setMyDecryptionKey(std::string key) {
    // Anything of another length opens nothing, and masking it would garble the log.
    if (key.size() == 16 || key.size() == 24) log_.addSecret(key);
    myDecryptionKey = std::move(key);
}

std::string EncrypterDecrypter::open(const kit::TextCipher& cipher, std::string_view encodedText) {
    auto text = cipher.Decrypt(encodedText);
    // Only a missing result is a failure; text that decrypts to an empty string is returned as it
    // is.
    if (!text) throw CipherError("the payload does not decrypt");
    return std::move(*text);
}

}  // namespace mg::rummy

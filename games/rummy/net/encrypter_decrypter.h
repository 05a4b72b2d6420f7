#pragma once

#include "kit/cipher/text_cipher.h"
#include "platform/base/log.h"

namespace mg::rummy {

// Opens what the server seals: most of it with the common key, and what only this player may see with their own.
class EncrypterDecrypter {
public:
    EncrypterDecrypter(kit::TextCipher common, Log& log);

    // Both throw when the text does not decrypt.
    std::string Decrypt(std::string_view encodedText) const { return open(common_, encodedText); }
    std::string DecryptMine(std::string_view encodedText) const;

    bool hasMyDecryptionKey() const { return !myDecryptionKey.empty(); }
    void setMyDecryptionKey(std::string key);

private:
    static std::string open(const kit::TextCipher& cipher, std::string_view encodedText);

    Log& log_;
    kit::TextCipher common_;
    std::string myDecryptionKey;
};

}  // namespace mg::rummy

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mg {
class Engine;
}

namespace mg::kit {

// Text to Base64 cipher text and back. A failure gives no text, and is told to `onFailure`.
struct TextCipher {
    enum class Algorithm { TripleDes, Aes };

    std::optional<std::string> Encrypt(std::string_view source) const;
    std::optional<std::string> Decrypt(std::string_view encodedText) const;

    // The same cipher under another key.
    TextCipher withKey(std::string otherKey) const;

    Algorithm algorithm = Algorithm::TripleDes;
    std::string key;
    std::string iv;  // raw bytes
    std::function<void(std::string_view error)> onFailure;
};

// Protects the launch record and the games' payloads. Failures are logged.
TextCipher dataCipher(Engine& engine);

// The platform API's cipher. Both give the empty text when they fail.
std::string DecryptAPI(Engine& engine, std::string_view encryptedText);
std::string EncryptApi(Engine& engine, std::string_view plaintext);

}  // namespace mg::kit

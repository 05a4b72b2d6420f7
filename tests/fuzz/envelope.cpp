#include <cstdlib>

#include "kit/board_game/board_records.h"
#include "platform/cipher/cipher.h"

namespace {

constexpr auto kKey = "a key for fuzzin";
constexpr auto kIv = "12345678";

void open(std::string_view envelope) {
    using Results = std::vector<mg::kit::GameOverData>;
    try {
        const std::string text = mg::tripleDesDecrypt(mg::base64Decode(envelope), kKey, kIv);
        const std::string written = mg::writeRecord(mg::parseRecord<Results>(text));
        if (mg::writeRecord(mg::parseRecord<Results>(written)) != written) std::abort();
    } catch (const mg::CipherError&) {
    } catch (const mg::JsonError&) {
    }
}

}  // namespace

// The input is tried as an envelope, and as what one holds: by chance alone hardly anything would decrypt.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    open({data, size});
    open(mg::base64Encode(mg::tripleDesEncrypt({data, size}, kKey, kIv)));
    return 0;
}

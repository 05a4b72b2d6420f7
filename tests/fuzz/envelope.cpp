#include <cstdlib>

#include "kit/board_game/board_records.h"
#include "platform/cipher/cipher.h"

namespace {

constexpr auto kKey = "a key for fuzzin";
constexpr auto kIv = "12345678";

// What a record reads, it writes back the same way every time.
template <class Record>
void read(const std::string& text) {
    try {
        const std::string written = mg::writeRecord(mg::parseRecord<Record>(text));
        if (mg::writeRecord(mg::parseRecord<Record>(written)) != written) std::abort();
    } catch (const mg::JsonError&) {
    }
}

// Records of each kind of member: texts, flags, fractions and nested records; integers; a list of texts.
void open(std::string_view envelope) {
    try {
        const std::string text = mg::tripleDesDecrypt(mg::base64Decode(envelope), kKey, kIv);
        read<std::vector<mg::kit::GameOverData>>(text);
        read<mg::kit::PlayerWinData>(text);
        read<mg::kit::PlayerProfileInfoData>(text);
    } catch (const mg::CipherError&) {
    }
}

}  // namespace

// The input is tried as an envelope, and as what one holds: by chance alone hardly anything would decrypt.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    open({data, size});
    open(mg::base64Encode(mg::tripleDesEncrypt({data, size}, kKey, kIv)));
    return 0;
}

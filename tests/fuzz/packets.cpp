/*
 * Feeds input that starts with a brace to the handshake parser and the rest to the packet parser;
 * JsonError is the one refusal allowed.
 */
#include "platform/net/packets.h"

#include "platform/json/json.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    try {
        if (size > 0 && data[0] == '{') {
            mg::net::parseHandshake({data, size});
        } else {
            mg::net::parsePacket({data, size});
        }
    } catch (const mg::JsonError&) {
    }
    return 0;
}

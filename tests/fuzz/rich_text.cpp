#include "platform/text/rich_text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    std::vector<mg::RichChar> characters;
    mg::parseRichText({data, size}, 36, characters);

    // Whatever a player calls themselves, it never acts as a tag.
    mg::parseRichText(mg::literal({data, size}), 36, characters);
    for (const mg::RichChar& character : characters) {
        if (character.bold || character.color || character.sprite >= 0 || character.size != 36) std::abort();
    }
    return 0;
}

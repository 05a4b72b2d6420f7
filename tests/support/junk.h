#pragma once

#include <string>
#include <vector>

#include "platform/json/json.h"

namespace mg::test {

// Something that a sound server would never send. Match::send() delivers it.
struct Junk {
    enum class Form { Raw, AsTheGameSends };  // the second is sealed, unless the event travels plain

    std::string name;  // for SCOPED_TRACE
    Json data;
    Form form = Form::AsTheGameSends;
};

// Arguments that fit no event: not Base64, sealed text that is not JSON, wrong shapes, nulls and huge numbers.
std::vector<Junk> junkPayloads();

// A valid record spoiled one member at a time, at every depth: left out, null, of another type, negative, huge, an
// empty list, an overlong one. Of a list's items only the first is spoiled.
std::vector<Junk> mutationsOf(const Json& record);

}  // namespace mg::test

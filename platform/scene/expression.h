#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mg {

// Names with their values; of two with one name, the later holds.
using Variables = std::vector<std::pair<std::string, std::string>>;

const std::string* lookUp(const Variables& variables, std::string_view name);

// Replaces each {name} or {arithmetic} in the text; "{{" stands for a brace. Throws ParseError.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace mg

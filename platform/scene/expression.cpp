/*
 * Fills the braces in a text with parameter values or with the results of arithmetic. substitute
 * finds each brace pair and asks lookUp for the whole inside first; Arithmetic runs only when no
 * variable has that name. Arithmetic computes while it reads, eating rest_ from the front: sum
 * calls product, product calls factor, and factor goes back to sum for a bracket, which is what
 * gives the operators their precedence.
 */
#include "platform/scene/expression.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg {
namespace {

class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables) : text_(text), rest_(text), variables_(variables) {}

    double evaluate() {
        const double value = sum();
        // Leftover text is an error, so "2 3" fails at the 3. A division by zero that leaves
        // infinity or NaN ends here too.
        if (!trimmed(rest_).empty() || !std::isfinite(value)) fail();
        // Negative zero compares equal to 0 and is replaced, so that "-0" is not printed.
        return value == 0 ? 0 : value;
    }

private:
    static constexpr int kDeepest = 64;

    [[noreturn]] void fail() const { throw ParseError(fmt::format("cannot work out {{{}}}", text_)); }

    bool take(char wanted) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sum() {
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // fmod keeps the sign of the left side: -7 % 3 gives -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double bracketed() {
        // Bounds the recursion: a 65th nested bracket throws before it goes deeper.
        if (++depth_ > kDeepest) fail();
        const double value = sum();
        if (!take(')')) fail();
        --depth_;
        return value;
    }

    double factor() {
        // take trims rest_ even when it finds no match, so the word scan below starts past any
        // blanks. Signs may repeat: "--3" is 3.
        double sign = 1;
        while (take('-')) sign = -sign;
        if (take('(')) return sign * bracketed();
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        size_t length = 0;
        while (length < rest_.size() && inWord(rest_[length])) ++length;
        if (length == 0) fail();
        const std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        // Without a bracket after it, "floor" falls through and can still be a variable's name.
        if (word == "floor" && take('(')) return sign * std::floor(bracketed());
        // Variables come before numbers, and a value must itself be a number: it is parsed, not
        // evaluated.
        if (const std::string* value = lookUp(variables_, word)) return sign * parseDouble(*value);
        if (std::isalpha(static_cast<unsigned char>(word[0])))
            throw ParseError(fmt::format("no parameter \"{}\"", word));
        return sign * parseDouble(word);
    }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
    int depth_ = 0;
};

}  // namespace

const std::string* lookUp(const Variables& variables, std::string_view name) {
    // Searched from the back so that a later entry hides an earlier one. The result points into
    // `variables` and lasts only as long as that entry stays put.
    for (auto variable = variables.rbegin(); variable != variables.rend(); ++variable) {
        if (variable->first == name) return &variable->second;
    }
    return nullptr;
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        const size_t close = text.find('}');
        if (close == std::string_view::npos) throw ParseError("a brace is not closed");
        const std::string_view inside = text.substr(0, close);
        const std::string* value = lookUp(variables, inside);
        // With a = 3, "x{a}y{a*2+1}" becomes "x3y7". A value goes in as it stands and is not
        // scanned again for braces. Nine digits hide rounding: 0.1+0.2 prints 0.3.
        result += value ? *value : fmt::format("{:.9g}", Arithmetic(inside, variables).evaluate());
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace mg

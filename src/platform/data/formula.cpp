/*
 * Works out the arithmetic found inside `$(...)` in a single pass over the text, without building
 * a tree. Each method of Formula reads its part from the front of `rest_` and returns a number,
 * calling the method for the next tighter operators to get its operands. Names are either
 * functions or variables, and the latter are fetched through the caller's lookup. Whatever cannot
 * be read ends in an error that quotes the whole formula.
 */
#include "platform/data/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/base/text.h"
#include "platform/math/random.h"

namespace ashfall {
namespace {

/// A number from 0 to 1 that depends on nothing but the seeds.
double scatter(const std::vector<double>& seeds) {
    // Each seed is mixed into the state left by the one before, so their order matters. Seeds are
    // rounded to thousandths: 1.0001 and 1.0004 both count as 1000 and give the same number.
    std::uint64_t state = 0;
    for (const double seed : seeds) state = Random(state + std::llround(seed * 1000)).next();
    return Random(state).real();
}

/// Recursive descent, one method for each level of precedence.
class Formula {
public:
    // Keeps references to the lookup and the line, so both must outlive the object. `text_` stays
    // whole for the error message while `rest_` shrinks.
    Formula(std::string_view text, const VariableLookup& variable, const Node& line)
        : text_(text), rest_(text), variable_(variable), line_(line) {}

    double evaluate() {
        const double value = comparison();
        // Text left over means that something was not understood, as in "2 3". The second test
        // catches results such as 1/0 or the root of a negative number.
        if (!trim(rest_).empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { line_.fail(format("cannot work out $({})", text_)); }

    // Skips blanks first, so callers need not. When the symbol is absent nothing but those blanks
    // is consumed, and another symbol can be tried.
    bool accept(std::string_view symbol) {
        rest_ = trim(rest_);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    double comparison() {
        const double left = sum();
        // The two-letter symbols must be tried before "<" and ">", or "<=" would lose its "<" and
        // leave a stray "=". One comparison is read per level, so "1<2<3" fails while "(1<2)<3"
        // gives 1.
        if (accept("==")) return left == sum();
        if (accept("!=")) return left != sum();
        if (accept("<=")) return left <= sum();
        if (accept(">=")) return left >= sum();
        if (accept("<")) return left < sum();
        if (accept(">")) return left > sum();
        return left;
    }

    double sum() {
        // Works from left to right: 7-2-1 becomes 5 and then 4.
        for (double value = product();;) {
            if (accept("+")) {
                value += product();
            } else if (accept("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = operand();;) {
            if (accept("*")) {
                value *= operand();
            } else if (accept("/")) {
                value /= operand();
            } else if (accept("%")) {
                // The remainder takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, operand());
            } else {
                return value;
            }
        }
    }

    double operand() {
        if (accept("-")) return -operand();
        if (accept("(")) {
            const double value = comparison();
            if (!accept(")")) fail();
            return value;
        }
        // The dollar sign is optional, so `$(w*2)` and `$($w*2)` mean the same.
        accept("$");
        if (rest_.empty()) fail();
        return std::isalpha(static_cast<unsigned char>(rest_.front())) ? named() : literal();
    }

    double literal() {
        double value = 0;
        // Reads as much as forms a number and leaves the rest to the caller: "2x" yields 2, and
        // evaluate then fails on the "x".
        const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (result.ec != std::errc{}) fail();
        rest_.remove_prefix(result.ptr - rest_.data());
        return value;
    }

    double named() {
        const std::string_view name = rest_.substr(0, name_length(rest_));
        rest_.remove_prefix(name.size());
        // Without a bracket the name is a variable, whose text must itself be a number. It is read
        // as a float, so it carries fewer digits than a literal.
        if (!accept("(")) return Value(line_, name, variable_(name)).as<float>();

        // At least one argument is required, which is what lets call take the first without a
        // check.
        std::vector<double> arguments{comparison()};
        while (accept(",")) arguments.push_back(comparison());
        if (!accept(")")) fail();
        return call(name, arguments);
    }

    double call(std::string_view function, const std::vector<double>& arguments) const {
        const double first = arguments.front();
        if (function == "rand") return scatter(arguments);
        if (function == "min") return *std::min_element(arguments.begin(), arguments.end());
        if (function == "max") return *std::max_element(arguments.begin(), arguments.end());
        if (function == "atan" && arguments.size() == 2) return degrees(std::atan2(first, arguments[1]));
        // Functions that accept several arguments must be handled above this line. An `atan` with
        // one argument gets past it, but matches no name below and fails.
        if (arguments.size() != 1) fail();
        // Angles are in degrees here and in the result of `atan`: sin(90) is 1 and atan(1,1) is
        // 45.
        if (function == "sin") return std::sin(radians(first));
        if (function == "cos") return std::cos(radians(first));
        if (function == "sqrt") return std::sqrt(first);
        if (function == "abs") return std::abs(first);
        if (function == "floor") return std::floor(first);
        fail();
    }

    std::string_view text_;
    std::string_view rest_;
    const VariableLookup& variable_;
    const Node& line_;
};

}  // namespace

double evaluate_formula(std::string_view formula, const VariableLookup& variable, const Node& line) {
    return Formula(formula, variable, line).evaluate();
}

std::size_t name_length(std::string_view text) {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values.
    // Digits count too, so callers check for themselves that a name starts with a letter.
    const auto in_name = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return std::find_if_not(text.begin(), text.end(), in_name) - text.begin();
}

}  // namespace ashfall

/*
 * Turns the text of a formula into a list of steps in postfix order and works them out on a stack
 * of numbers. The parser descends from sums through products and powers to single terms, and
 * writes the steps of the operands before the step that joins them. A fault in the text does not
 * leave the constructor: it becomes a last Fail step, which evaluate() turns into an Error on
 * reaching it. Since evaluate() keeps its stack to itself and changes nothing in the Formula, one
 * reading serves any number of rows.
 */
#include "content/reader/Formula.h"

#include "content/reader/Error.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace content {
namespace {

// Two significant digits, as a designer would write a price.
double nice(double value) {
    // The unit grows tenfold until the value is below a hundred units: 12345 ends with a unit of
    // 1000 and gives 12000. Values below 100 are only rounded to a whole number. The check on the
    // unit ends the loop for an infinite value, which then gives NaN.
    double unit = 1;
    while (std::abs(value) >= 100 * unit && std::isfinite(unit))
        unit *= 10;
    return std::round(value / unit) * unit;
}

using Step = Formula::Step;
using Program = std::vector<Formula::Instruction>;

// Where the reading stops at a fault; the program then ends in it.
struct Stop {
    std::string what;
};

// Each method takes its part off the front of rest_ and appends its steps to the program: "1+2*3"
// becomes 1, 2, 3, Multiply, Add.
class Parser {
public:
    Parser(std::string_view formula, Program& program) : formula_(formula), rest_(formula), program_(program) {}

    void whole() {
        try {
            sum();
            skipSpaces();
            // Text is left over after a complete sum in "1 2" or "2)".
            if (!rest_.empty())
                fail("unexpected text");
        } catch (const Stop& stop) {
            program_.push_back({Step::Fail, 0, stop.what});
        }
    }

private:
    // The loop, rather than a recursion, groups from the left: 8-3-2 is (8-3)-2, which is 3.
    void sum() {
        for (product();;) {
            if (take('+'))
                then(&Parser::product, Step::Add);
            else if (take('-'))
                then(&Parser::product, Step::Subtract);
            else
                return;
        }
    }

    void product() {
        for (power();;) {
            if (take('*'))
                then(&Parser::power, Step::Multiply);
            else if (take('/'))
                then(&Parser::power, Step::Divide);
            else if (take('%'))
                then(&Parser::power, Step::Remainder);
            else
                return;
        }
    }

    // The operand is read first, so that its steps stand before the operator that uses them.
    void then(void (Parser::*operand)(), Step step) {
        (this->*operand)();
        program_.push_back({step});
    }

    // The minus takes in a whole power, so -2^2 is -4. The exponent is itself a power, which
    // groups from the right and allows a sign: 2^3^2 is 2^9, and 2^-1 is 0.5.
    void power() {
        if (take('-'))
            return then(&Parser::power, Step::Negate);
        term();
        if (take('^'))
            then(&Parser::power, Step::Power);
    }

    void term() {
        if (take('(')) {
            sum();
            closeBracket();
            return;
        }
        // An empty rest goes to number() too, which reports the missing operand.
        if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front())))
            return number();

        const std::string_view name = word();
        if (take('('))
            return call(name);
        program_.push_back({Step::Name, 0, std::string(name)});
    }

    // At least one argument is read, so "min()" fails for want of a number. The function is looked
    // up only after its arguments, so an unknown name among them is reported before an unknown
    // function.
    void call(std::string_view name) {
        std::size_t arguments = 0;
        do {
            sum();
            ++arguments;
        } while (take(','));
        closeBracket();

        constexpr std::pair<std::string_view, std::pair<std::size_t, Step>> kFunctions[] = {
            {"min", {2, Step::Min}}, {"max", {2, Step::Max}}, {"floor", {1, Step::Floor}}, {"nice", {1, Step::Nice}}};
        // A known name with the wrong number of arguments matches nothing either: min(1) ends as
        // an unknown function.
        for (const auto& [function, form] : kFunctions)
            if (name == function && arguments == form.first)
                return program_.push_back({form.second});
        fail("unknown function '" + std::string(name) + "'");
    }

    void number() {
        double value = 0;
        // from_chars ignores the locale, so the decimal sign is always a point. It also takes
        // exponents: "1e3" is 1000. Its "inf" and "nan" never get here, because term() reads a
        // leading letter as a name.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc())
            fail("a number is missing");
        rest_.remove_prefix(end - rest_.data());
        program_.push_back({Step::Number, value});
    }

    std::string_view word() {
        std::size_t length = 0;
        while (length < rest_.size() && std::isalnum(static_cast<unsigned char>(rest_[length])))
            ++length;
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return name;
    }

    void closeBracket() {
        if (!take(')'))
            fail("a bracket is not closed");
    }

    // Skips blanks first, so callers may test for a sign without caring about the space before it.
    // When the sign is not there, only the blanks are gone.
    bool take(char sign) {
        skipSpaces();
        if (!rest_.starts_with(sign))
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    void skipSpaces() {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
    }

    [[noreturn]] void fail(const std::string& what) const { throw Stop{what}; }

    std::string_view formula_;
    std::string_view rest_;
    Program& program_;
};

} // namespace

Formula::Formula(std::string_view formula) : formula_(formula) {
    Parser(formula, program_).whole();
}

double Formula::evaluate(const Variables& variables) const {
    const auto fail = [&](const std::string& what) { throw Error(what + " in '" + formula_ + "'"); };
    std::vector<double> stack;
    const auto pop = [&] {
        const double value = stack.back();
        stack.pop_back();
        return value;
    };
    for (const Instruction& instruction : program_) {
        if (instruction.step == Step::Number) {
            stack.push_back(instruction.number);
            continue;
        }
        if (instruction.step == Step::Name) {
            const auto found = variables.find(instruction.text);
            if (found == variables.end())
                fail("unknown name '" + instruction.text + "'");
            stack.push_back(found->second);
            continue;
        }
        if (instruction.step == Step::Fail)
            fail(instruction.text);
        // The top of the stack is the right operand. Steps with two operands overwrite the left
        // one in place: for 8, 3, Subtract, last is 3 and value goes from 8 to 5. Steps with one
        // operand get a new slot to write to. The parser puts operands before their operator, so
        // the stack cannot run short.
        const double last = pop();
        double& value =
            instruction.step == Step::Negate || instruction.step == Step::Floor || instruction.step == Step::Nice
                ? stack.emplace_back(last)
                : stack.back();
        switch (instruction.step) {
        case Step::Add: value += last; break;
        case Step::Subtract: value -= last; break;
        case Step::Multiply: value *= last; break;
        case Step::Divide: value /= last; break;
        // The remainder takes the sign of the left operand: -7 % 3 is -1.
        case Step::Remainder: value = std::fmod(value, last); break;
        case Step::Negate: value = -last; break;
        case Step::Power: value = std::pow(value, last); break;
        case Step::Min: value = std::min(value, last); break;
        case Step::Max: value = std::max(value, last); break;
        case Step::Floor: value = std::floor(last); break;
        case Step::Nice: value = nice(last); break;
        case Step::Number:
        case Step::Name:
        case Step::Fail: break;
        }
    }
    const double value = stack.back();
    // Only the end result is checked. An infinity on the way may vanish again: min(1/0, 5) is 5.
    if (!std::isfinite(value))
        fail("no finite result");
    return value;
}

double evaluate(std::string_view formula, const Variables& variables) {
    return Formula(formula).evaluate(variables);
}

} // namespace content

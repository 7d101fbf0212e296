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
    double unit = 1;
    while (std::abs(value) >= 100 * unit && std::isfinite(unit))
        unit *= 10;
    return std::round(value / unit) * unit;
}

class Parser {
public:
    Parser(std::string_view formula, const Variables& variables)
        : formula_(formula), rest_(formula), variables_(variables) {}

    double whole() {
        const double value = sum();
        skipSpaces();
        if (!rest_.empty())
            fail("unexpected text");
        if (!std::isfinite(value))
            fail("no finite result");
        return value;
    }

private:
    double sum() {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = power();;) {
            if (take('*'))
                value *= power();
            else if (take('/'))
                value /= power();
            else if (take('%'))
                value = std::fmod(value, power());
            else
                return value;
        }
    }

    double power() {
        if (take('-'))
            return -power();
        const double base = term();
        return take('^') ? std::pow(base, power()) : base;
    }

    double term() {
        if (take('(')) {
            const double value = sum();
            closeBracket();
            return value;
        }
        if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front())))
            return number();

        const std::string_view name = word();
        if (take('('))
            return call(name);
        const auto found = variables_.find(name);
        if (found == variables_.end())
            fail("unknown name '" + std::string(name) + "'");
        return found->second;
    }

    double call(std::string_view name) {
        std::vector<double> arguments;
        do
            arguments.push_back(sum());
        while (take(','));
        closeBracket();

        if (name == "min" && arguments.size() == 2)
            return std::min(arguments[0], arguments[1]);
        if (name == "max" && arguments.size() == 2)
            return std::max(arguments[0], arguments[1]);
        if (name == "floor" && arguments.size() == 1)
            return std::floor(arguments[0]);
        if (name == "nice" && arguments.size() == 1)
            return nice(arguments[0]);
        fail("unknown function '" + std::string(name) + "'");
    }

    double number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc())
            fail("a number is missing");
        rest_.remove_prefix(end - rest_.data());
        return value;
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

    [[noreturn]] void fail(const std::string& what) const { throw Error(what + " in '" + std::string(formula_) + "'"); }

    std::string_view formula_;
    std::string_view rest_;
    const Variables& variables_;
};

} // namespace

double evaluate(std::string_view formula, const Variables& variables) {
    return Parser(formula, variables).whole();
}

} // namespace content

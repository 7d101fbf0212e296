// The arithmetic of table cells: numbers, names, + - * / % ^, brackets, and min, max, floor and nice.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using Variables = std::map<std::string, double, std::less<>>;

// A formula read once and worked out for many rows. A malformed one fails only when it is worked out, and at the
// same point as a reading that worked it out as it went: names before the fault are looked up first.
class Formula {
public:
    explicit Formula(std::string_view formula);

    // Throws Error for a malformed formula, an unknown name or a result that is no finite number.
    double evaluate(const Variables& variables) const;

    enum class Step {
        Number,
        Name,
        Add,
        Subtract,
        Multiply,
        Divide,
        Remainder,
        Negate,
        Power,
        Min,
        Max,
        Floor,
        Nice,
        Fail
    };
    struct Instruction {
        Step step;
        double number = 0;
        std::string text; // a name, or why it fails
    };

private:
    std::vector<Instruction> program_;
    std::string formula_;
};

// Throws Error for a malformed formula, an unknown name or a result that is no finite number.
double evaluate(std::string_view formula, const Variables& variables);

} // namespace content

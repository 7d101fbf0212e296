// The arithmetic of table cells: numbers, names, + - * / % ^, brackets, and min, max, floor and nice.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace content {

using Variables = std::map<std::string, double, std::less<>>;

// Throws Error for a malformed formula, an unknown name or a result that is no finite number.
double evaluate(std::string_view formula, const Variables& variables);

} // namespace content

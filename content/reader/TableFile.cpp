// Turns the text of a table file into rows.
#include "content/reader/Formula.h"
#include "content/reader/Table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace content {
namespace {

// The blank at the end is part of the directive; without it the line is read as a row.
constexpr std::string_view kDefaultDirective = "@default ";
constexpr int kMostRows = std::numeric_limits<std::int16_t>::max(); // what a wire array can count

// A Let column is worked out for the formulas and texts of its row, but is left out of the
// finished table.
enum class Type { Byte, Short, Int, Long, Text, Let };

// The fallback points into the text given to Table::parse, which must stay alive until the last
// row is read.
struct Field {
    std::string name;
    Type type = Type::Int;
    std::string_view fallback = {};
};

// Empty parts are kept and there is always at least one: "a", two separators and "b" give three
// parts. Cells would otherwise slip into the wrong column.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

Type typeNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Type> kTypes[] = {
        {"byte", Type::Byte}, {"short", Type::Short}, {"int", Type::Int},
        {"long", Type::Long}, {"text", Type::Text},   {"let", Type::Let},
    };
    for (const auto& [word, type] : kTypes)
        if (word == name)
            return type;
    throw Error("unknown column type '" + std::string(name) + "'");
}

// "3", "1..4" or "1,5..7".
std::vector<double> valuesOf(std::string_view cell) {
    // "1,5..7" gives 1, 5, 6, 7. Each end is worked out without variables, so arithmetic is
    // allowed but a name of a column is not. The commas are split off first, so a call such as
    // min(1,2) fails here and needs a cell that starts with '='.
    std::vector<double> values;
    for (std::string_view part : split(cell, ',')) {
        const std::size_t dots = part.find("..");
        const double first = evaluate(part.substr(0, dots), {});
        const double last = dots == std::string_view::npos ? first : evaluate(part.substr(dots + 2), {});
        // Refuses a range that runs backwards, and one so long that its rows could not fit in a
        // table, before any memory is spent on its values.
        if (last < first || last - first >= kMostRows)
            throw Error("bad range '" + std::string(part) + "'");
        for (int step = 0; step <= last - first; ++step)
            values.push_back(first + step);
    }
    return values;
}

template <class T>
SFSDataWrapper narrowed(double value, const Field& field) {
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
    // The bound is the first value too large, because the largest long has no exact double: it
    // rounds up to 2^63, and "not above the maximum" would let 2^63 through. For a byte the bound
    // is 256.
    constexpr auto kBeyond = static_cast<double>(std::numeric_limits<T>::max()) + 1;
    if (value != std::floor(value) || value < kLowest || value >= kBeyond)
        throw Error("the value of '" + field.name + "' does not fit its type");
    return SFSDataWrapper(static_cast<T>(value));
}

// Replaces each {formula} by its value.
std::string filledIn(std::string_view text, const Variables& variables) {
    // With level at 3, "{level*10} gold" becomes "30 gold". Values are rounded to whole numbers,
    // and what is filled in is not searched for braces again.
    std::string result;
    for (std::size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw Error("a brace is not closed");
        result += text.substr(0, open);
        result += std::to_string(std::llround(evaluate(text.substr(open + 1, close - open - 1), variables)));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Reads a file line by line, in order: the first line that is neither empty nor a comment names
// the columns, and each later one is a default or a row. finish() moves the result out, so it
// comes last and once.
class TableFile {
public:
    void read(std::string_view line) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Only a '#' right after a tab starts a comment within a line, so a text may contain the
        // sign elsewhere. The cut comes before the test for an empty line, so a line with only
        // such a comment is skipped.
        line = line.substr(0, line.find("\t#"));
        if (line.empty() || line.starts_with('#'))
            return;
        if (fields_.empty())
            readHeader(line);
        else if (line.starts_with(kDefaultDirective))
            readDefault(line.substr(kDefaultDirective.size()));
        else
            readRow(line);
    }

    Table finish(std::string name) && {
        if (fields_.empty())
            throw Error(name + ".tsv: the line of columns is missing");
        std::vector<std::string> columns;
        // addRow() leaves out the same columns. Both must agree, since a column's position in this
        // list is its position in the row.
        for (const Field& field : fields_)
            if (field.type != Type::Let)
                columns.push_back(field.name);
        return {std::move(name), std::move(columns), std::move(rows_), std::move(header_)};
    }

private:
    void readHeader(std::string_view line) {
        header_ = line;
        for (std::string_view cell : split(line, '\t')) {
            const auto parts = split(cell, ':');
            if (parts.size() != 2 || parts[0].empty())
                throw Error("'" + std::string(cell) + "' is not of the form name:type");
            // Values are kept by column name while a row is expanded, so two columns of one name
            // would overwrite each other.
            if (fieldNamed(parts[0]))
                throw Error("two columns are named '" + std::string(parts[0]) + "'");
            fields_.push_back({std::string(parts[0]), typeNamed(parts[1])});
        }
    }

    // "gold,wood 0" gives both columns the value 0. The value is all that follows the first blank,
    // further blanks included. It holds for the rows below it, until another default replaces it.
    void readDefault(std::string_view rest) {
        const std::size_t space = rest.find(' ');
        if (space == std::string_view::npos)
            throw Error("a default needs columns and a value");
        for (std::string_view name : split(rest.substr(0, space), ',')) {
            Field* field = fieldNamed(name);
            if (!field)
                throw Error("there is no column '" + std::string(name) + "'");
            field->fallback = rest.substr(space + 1);
        }
    }

    void readRow(std::string_view line) {
        cells_ = split(line, '\t');
        if (cells_.size() > fields_.size())
            throw Error("more cells than columns");
        // Cells missing at the end of a line count as empty and so take their defaults.
        cells_.resize(fields_.size());

        choices_.assign(fields_.size(), {});
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (cells_[i].empty())
                cells_[i] = fields_[i].fallback;
            // Texts and formulas leave their choices empty, and expand() and addRow() recognise
            // them by that.
            if (fields_[i].type == Type::Text || cells_[i].starts_with('='))
                continue;
            if (cells_[i].empty())
                throw Error("'" + fields_[i].name + "' has no value");
            choices_[i] = valuesOf(cells_[i]);
        }
        // Emptied before the resize, which alone would keep the formulas of the line before. The
        // variables go too, so no value carries over from one line to the next.
        formulas_.clear();
        formulas_.resize(fields_.size());
        variables_.clear();
        expand(0);
    }

    // One row for each combination of the cells' values, the leftmost changing slowest.
    void expand(std::size_t index) {
        // With "1..2" in one column and "1..3" in the next, this is reached six times: 1 1, 1 2, 1
        // 3, 2 1, 2 2, 2 3.
        if (index == fields_.size())
            return addRow();
        if (choices_[index].empty())
            return expand(index + 1);
        for (double value : choices_[index]) {
            // The listed values are all set before addRow() runs, so a formula may use them from
            // any column. Results of other formulas exist only for columns to its left; a name
            // further right is unknown on the first row of the line.
            variables_[fields_[index].name] = value;
            expand(index + 1);
        }
    }

    void addRow() {
        if (rows_.size() == kMostRows)
            throw Error("too many rows");
        SFSArray row;
        row.reserve(fields_.size());
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const Field& field = fields_[i];
            if (field.type == Type::Text) {
                row.addUtfString(filledIn(cells_[i], variables_));
                continue;
            }
            // Texts were dealt with above, so a cell without choices is a formula. The first
            // character dropped is its '='.
            if (choices_[i].empty()) {
                std::optional<Formula>& read = formulas_[i];
                const Formula& formula = read ? *read : read.emplace(cells_[i].substr(1));
                const double value = formula.evaluate(variables_);
                // A column that is sent is rounded before it is stored, so later formulas count
                // with the number in the row: 2.5 becomes 3. A Let keeps its fraction.
                variables_[field.name] = field.type == Type::Let ? value : std::round(value);
            }
            // Listed values are not rounded: 1.5 written in an int column throws in narrowed().
            const double value = variables_[field.name];
            switch (field.type) {
            // A byte column takes 0 to 255, as the check is made against the unsigned type.
            case Type::Byte: row.add(narrowed<std::uint8_t>(value, field)); break;
            case Type::Short: row.add(narrowed<std::int16_t>(value, field)); break;
            case Type::Int: row.add(narrowed<std::int32_t>(value, field)); break;
            case Type::Long: row.add(narrowed<std::int64_t>(value, field)); break;
            case Type::Text:
            case Type::Let: break;
            }
        }
        rows_.add(std::move(row));
    }

    // The pointer is good only until another column is added.
    Field* fieldNamed(std::string_view name) {
        const auto found = std::ranges::find(fields_, name, &Field::name);
        return found != fields_.end() ? &*found : nullptr;
    }

    std::vector<Field> fields_;
    SFSArray rows_;
    std::string header_;

    // The line being expanded. Texts and formulas have no choices.
    std::vector<std::string_view> cells_;
    std::vector<std::vector<double>> choices_;
    std::vector<std::optional<Formula>> formulas_; // read at their first use, so that faults come in their order
    Variables variables_;
};

} // namespace

Table Table::parse(std::string name, std::string_view text) {
    TableFile file;
    int lineNumber = 0;
    // Skipped lines are counted as well, so the number in a message is the one an editor shows.
    for (std::string_view line : split(text, '\n')) {
        ++lineNumber;
        try {
            file.read(line);
        } catch (const Error& error) {
            throw Error(name + ".tsv:" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    return std::move(file).finish(std::move(name));
}

} // namespace content

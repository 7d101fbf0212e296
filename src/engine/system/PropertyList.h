// A value of an XML property list: text, number, flag, array or dictionary.
// Reading never fails: a missing key gives a null value, which reads as the fallback.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PropertyList {
public:
    enum class Kind { Null, Text, Number, Flag, Array, Dictionary };
    struct Entry;

    // Nothing, and a log line with the name, when it is missing or malformed.
    static std::optional<PropertyList> fromFile(std::string_view resource);
    static std::optional<PropertyList> fromString(std::string_view xml, std::string_view name = "property list");

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    // Scalars convert freely: a number reads as it was written, a flag as "1" or "0", a text by its leading number.
    const std::string& text() const { return text_; }
    int toInt(int fallback = 0) const;
    float toFloat(float fallback = 0) const;
    double toDouble(double fallback = 0) const;
    bool toBool(bool fallback = false) const;

    const std::vector<PropertyList>& items() const { return items_; }
    // Sorted by key; of a key given twice, the last.
    const std::vector<Entry>& entries() const { return entries_; }
    const PropertyList* find(std::string_view key) const;
    const PropertyList& operator[](std::string_view key) const;

private:
    friend class PropertyListReader;

    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<PropertyList> items_;
    std::vector<Entry> entries_;
};

struct PropertyList::Entry {
    std::string key;
    PropertyList value;
};

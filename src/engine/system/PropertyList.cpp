#include "engine/system/PropertyList.h"

#include "engine/system/Log.h"
#include "engine/system/Resources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

class PropertyListReader {
public:
    // The root has depth 0 and each array or dictionary adds one, so a value at depth 65 makes the
    // list fail.
    static std::optional<PropertyList> read(pugi::xml_node element, int depth = 0) {
        if (depth > kMaxDepth)
            return std::nullopt;
        const std::string_view type = element.name();
        if (type == "dict")
            return readDictionary(element, depth);
        if (type == "array")
            return readArray(element, depth);
        // Dates and data stay as the text they were written in; nothing is decoded.
        if (type == "string" || type == "date" || type == "data")
            return scalar(Kind::Text, textOf(element));
        if (type == "integer" || type == "real")
            return scalar(Kind::Number, textOf(element));
        if (type == "true" || type == "false")
            return scalar(Kind::Flag, type == "true" ? "1" : "0");
        return std::nullopt;
    }

    // Leaves out the text between elements, so that line breaks and indentation don't count as
    // items.
    static std::vector<pugi::xml_node> elementsIn(pugi::xml_node parent) {
        std::vector<pugi::xml_node> elements;
        for (const pugi::xml_node child : parent.children())
            if (child.type() == pugi::node_element)
                elements.push_back(child);
        return elements;
    }

private:
    using Kind = PropertyList::Kind;

    // Lists come over the network too, and must not exhaust the stack.
    static constexpr int kMaxDepth = 64;

    // A CDATA section splits text into several nodes: pieces "a", "b" and "c" give "abc". A nested
    // element has no value of its own and adds nothing.
    static std::string textOf(pugi::xml_node element) {
        std::string text;
        for (const pugi::xml_node piece : element.children())
            text += piece.value();
        return text;
    }

    static PropertyList scalar(Kind kind, std::string text) {
        PropertyList value;
        value.kind_ = kind;
        value.text_ = std::move(text);
        return value;
    }

    static std::optional<PropertyList> readArray(pugi::xml_node element, int depth) {
        PropertyList array;
        array.kind_ = Kind::Array;
        for (const pugi::xml_node child : elementsIn(element)) {
            auto item = read(child, depth + 1);
            if (!item)
                return std::nullopt;
            array.items_.push_back(std::move(*item));
        }
        return array;
    }

    static std::optional<PropertyList> readDictionary(pugi::xml_node element, int depth) {
        const auto children = elementsIn(element);
        // Keys and values alternate, so an odd count means a key without its value.
        if (children.size() % 2 != 0)
            return std::nullopt;
        // The map sorts the keys, which find() relies on for its binary search. It holds nodes,
        // not values, so when a key comes twice the earlier value is never read.
        std::map<std::string, pugi::xml_node> values;
        for (std::size_t index = 0; index < children.size(); index += 2) {
            if (std::string_view(children[index].name()) != "key")
                return std::nullopt;
            values[textOf(children[index])] = children[index + 1];
        }

        PropertyList dictionary;
        dictionary.kind_ = Kind::Dictionary;
        dictionary.entries_.reserve(values.size());
        for (const auto& [key, child] : values) {
            auto value = read(child, depth + 1);
            if (!value)
                return std::nullopt;
            dictionary.entries_.push_back({key, std::move(*value)});
        }
        return dictionary;
    }
};

std::optional<PropertyList> PropertyList::fromFile(std::string_view resource) {
    const auto xml = readResource(resource);
    if (!xml) {
        logBadFile(resource, "no such property list");
        return std::nullopt;
    }
    return fromString(*xml, resource);
}

std::optional<PropertyList> PropertyList::fromString(std::string_view xml, std::string_view name) {
    pugi::xml_document document;
    std::optional<PropertyList> list;
    // The second option keeps white space that is an element's only content, so a string of one
    // space doesn't become empty.
    if (document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        // The "plist" element may be left out, but either way there must be exactly one element at
        // the top.
        const pugi::xml_node wrapper = document.child("plist");
        if (const auto roots = PropertyListReader::elementsIn(wrapper ? wrapper : document.root()); roots.size() == 1)
            list = PropertyListReader::read(roots.front());
    }
    if (!list)
        logBadFile(name, "malformed property list");
    return list;
}

// from_chars takes neither leading white space nor a plus sign, so both are skipped first. It
// leaves `value` alone when it finds no number: " +12px" gives 12, while "px" or an empty text
// gives the fallback. It does accept "inf" and "nan", which the last line turns into the fallback.
double PropertyList::toDouble(double fallback) const {
    const std::size_t start = std::min(text_.find_first_not_of(" \t\r\n+"), text_.size());
    double value = fallback;
    std::from_chars(text_.data() + start, text_.data() + text_.size(), value);
    return std::isfinite(value) ? value : fallback;
}

float PropertyList::toFloat(float fallback) const {
    using Limits = std::numeric_limits<float>;
    // Clamped before the cast, because converting a double beyond the range of float is undefined.
    return static_cast<float>(std::clamp<double>(toDouble(fallback), Limits::lowest(), Limits::max()));
}

int PropertyList::toInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // The cast drops the fraction: "3.9" gives 3 and "-3.9" gives -3. "3000000000" is clamped to
    // 2147483647.
    return static_cast<int>(std::clamp<double>(toDouble(fallback), Limits::min(), Limits::max()));
}

bool PropertyList::toBool(bool fallback) const {
    if (text_ == "true" || text_ == "false")
        return text_ == "true";
    return toDouble(fallback ? 1 : 0) != 0;
}

// A value that is not a dictionary has no entries and so finds nothing.
const PropertyList* PropertyList::find(std::string_view key) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                        [](const Entry& entry, std::string_view wanted) { return entry.key < wanted; });
    return found != entries_.end() && found->key == key ? &found->value : nullptr;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // One shared null value, so that lookups can be chained: with "a" missing,
    // list["a"]["b"].toInt(5) gives 5.
    static const PropertyList null;
    const PropertyList* value = find(key);
    return value ? *value : null;
}

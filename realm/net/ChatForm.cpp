/*
 * Turns posted chat text into checked values, and answers into text. Form::parse splits a form
 * into fields, fromBase64 unwraps an encoded value, and Members::parse reads a JSON object. In the
 * other direction, an Answer's own pairs and its rows are written by plist() or json(), both of
 * which build on Fields. No state is kept between calls.
 */
#include "realm/net/ChatForm.h"

#include "realm/Call.h"
#include "wire/Base64.h"
#include "wire/Escapes.h"

#include <cJSON.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace realm::chatform {

namespace {

constexpr std::size_t kLongestForm = std::size_t{16} * 1024;

// Ids and counts are whole numbers that 64 bits hold; anything else is malformed.
std::string wholeNumber(double value) {
    constexpr double kBeyond = 9'223'372'036'854'775'808.0; // 2 to the 63rd
    // 2 to the 63rd is exact as a double but one past the largest 64-bit integer, hence the strict
    // upper test. NaN and infinities fail too, so the cast below is always defined.
    require(value == std::floor(value) && value >= -kBeyond && value < kBeyond);
    return fmt::format("{}", static_cast<std::int64_t>(value));
}

} // namespace

std::string base64Of(std::string_view text) {
    return base64Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string fromBase64(std::string_view text) {
    const std::vector<std::uint8_t> bytes = NewBase64Decode(text);
    return {bytes.begin(), bytes.end()};
}

// With "a=1&b=2" the first pass takes "a=1" and drops four characters; the last finds no '&', so
// both minimums clamp to what is left. Only the first '=' splits, so a value may hold more of
// them. A repeated name keeps its last value, and an empty field, as in "a=1&&b=2", is refused.
Form Form::parse(std::string_view text) {
    require(text.size() <= kLongestForm);
    Form form;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view field = text.substr(0, end);
        const std::size_t equals = field.find('=');
        require(equals != std::string_view::npos);
        form.fields[std::string(field.substr(0, equals))] = percentDecoded(field.substr(equals + 1));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return form;
}

// Numbers are stored as decimal text, 1e3 as "1000", so one map serves both number() and text(). A
// repeated key keeps its last value.
Members Members::parse(const std::string& json) {
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(json.c_str()), cJSON_Delete);
    require(root && cJSON_IsObject(root.get()));
    Members members;
    for (const cJSON* member = root->child; member; member = member->next) {
        require(member->string != nullptr);
        if (cJSON_IsString(member))
            members.values_[member->string] = member->valuestring;
        else if (cJSON_IsNumber(member))
            members.values_[member->string] = wholeNumber(member->valuedouble);
        else
            require(false);
    }
    return members;
}

// The whole text must be a number: "", "12x" and values past 64 bits are refused, even through
// numberOr, which falls back only when the key is absent.
std::int64_t Members::number(std::string_view key) const {
    const auto found = values_.find(key);
    require(found != values_.end());
    std::int64_t value = 0;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    require(error == std::errc() && end == text.data() + text.size());
    return value;
}

std::string Members::text(std::string_view key) const {
    const auto found = values_.find(key);
    require(found != values_.end());
    return found->second;
}

std::string Fields::plist() const {
    std::string text;
    for (const auto& [key, value] : members)
        text += fmt::format("<key>{}</key><string>{}</string>\n", markupEscaped(key), markupEscaped(value));
    return text;
}

void Fields::addTo(cJSON& object) const {
    for (const auto& [key, value] : members)
        cJSON_AddItemToObject(&object, key.c_str(), cJSON_CreateString(value.c_str()));
}

std::string Answer::plist() const {
    // Qualified, since a plain plist() would call this same function without end.
    std::string text = Fields::plist();
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += fmt::format("<key>r{}</key><dict>\n{}</dict>\n", i + 1, rows[i].plist());
    return text;
}

std::string Answer::json() const {
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_CreateObject(), cJSON_Delete);
    addTo(*root);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        cJSON* row = cJSON_CreateObject();
        rows[i].addTo(*row);
        // From here the root owns the row and frees it.
        cJSON_AddItemToObject(root.get(), fmt::format("r{}", i + 1).c_str(), row);
    }
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(root.get()), cJSON_free);
    return text.get();
}

std::string asPlist(const Answer& answer) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + answer.plist() +
           "</dict></plist>\n";
}

} // namespace realm::chatform

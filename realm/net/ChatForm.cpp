#include "realm/net/ChatForm.h"

#include "realm/Call.h"
#include "wire/Base64.h"

#include <cJSON.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>

namespace realm::chatform {

namespace {

constexpr std::size_t kLongestForm = 16 * 1024;

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string jsonEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '"': escaped += "\\\""; break;
        case '\\': escaped += "\\\\"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                escaped += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                escaped += c;
        }
    }
    return escaped;
}

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Ids and counts are whole numbers that 64 bits hold; anything else is malformed.
std::string wholeNumber(double value) {
    constexpr double kBeyond = 9'223'372'036'854'775'808.0; // 2 to the 63rd
    require(value == std::floor(value) && value >= -kBeyond && value < kBeyond);
    return fmt::format("{}", static_cast<std::int64_t>(value));
}

} // namespace

std::string percentDecoded(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() && text[i] == '%' ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            plain += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string percentEncoded(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string base64Of(std::string_view text) {
    return base64Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string fromBase64(std::string_view text) {
    const std::vector<std::uint8_t> bytes = NewBase64Decode(text);
    return {bytes.begin(), bytes.end()};
}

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
        text += fmt::format("<key>{}</key><string>{}</string>\n", xmlEscaped(key), xmlEscaped(value));
    return text;
}

std::vector<std::string> Fields::jsonMembers() const {
    std::vector<std::string> parts;
    for (const auto& [key, value] : members)
        parts.push_back(fmt::format("\"{}\":\"{}\"", jsonEscaped(key), jsonEscaped(value)));
    return parts;
}

std::string Answer::plist() const {
    std::string text = Fields::plist();
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += fmt::format("<key>r{}</key><dict>\n{}</dict>\n", i + 1, rows[i].plist());
    return text;
}

std::string Answer::json() const {
    std::vector<std::string> parts = jsonMembers();
    for (std::size_t i = 0; i < rows.size(); ++i)
        parts.push_back(fmt::format("\"r{}\":{{{}}}", i + 1, fmt::join(rows[i].jsonMembers(), ",")));
    return fmt::format("{{{}}}", fmt::join(parts, ","));
}

std::string asPlist(const Answer& answer) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + answer.plist() +
           "</dict></plist>\n";
}

} // namespace realm::chatform

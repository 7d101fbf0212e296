// The escapes of text that travels inside a form, an address or a page: percent escapes, and the few characters that
// markup reserves.
#pragma once

#include <string>
#include <string_view>

// Escapes all but letters, digits, "-._~" and the characters of `keep`, so that with nothing kept any text is safe as
// one value of a query or a form.
std::string percentEncoded(std::string_view text, std::string_view keep = {});
// Only %XX with two hexadecimal digits is undone: a "+" stays a "+", and a "%" that starts no escape stays as it is.
std::string percentDecoded(std::string_view text);

// "&", "<", ">" and '"' as entities: the text is safe inside an element or a quoted attribute.
std::string markupEscaped(std::string_view text);

/*
 * Pulls the picture's file name and the frames out of the JSON in one forward pass. A Reader holds
 * a position in the text; each of its reading methods consumes one value and returns false at the
 * first error, and that false passes up through the nested calls and ends the reading. The lambdas
 * given to object() choose for each key whether to take its value or skip it, and must consume it
 * either way. Sound JSON with unfit content is still read to the end of the object, and then
 * refused by the flags kept on the way.
 */
#include "engine/render/SheetDescription.h"

#include <algorithm>
#include <array>
#include <climits>
#include <clocale>
#include <cstdlib>

namespace {

// Each open container nests further calls, so this bounds the stack. The outermost has depth 0, so
// depth 999 is the last accepted.
constexpr int kDeepest = 1000;         // containers open at once
// 999999999 is below INT_MAX, while ten digits may exceed it.
constexpr int kMostPlainDigits = 9;    // that surely fit an int
// A text of 6400 bytes reserves room for 100 frames; a wrong guess costs only memory or a
// reallocation.
constexpr std::size_t kFrameText = 64; // about what a frame takes in the file, to guess how many there are

// Wider than JSON's four blanks: every control character passes as space, NUL included.
bool isSpace(unsigned char c) {
    return c <= ' ';
}

bool isNumberChar(unsigned char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == '.';
}

int hexDigit(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Four hex digits; one that is not makes the whole a zero, which ends the text there.
unsigned hex4(const unsigned char* digits) {
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(digits[i]);
        if (digit < 0)
            return 0;
        // "00e9" goes 0, 0, 0xE, 0xE9: each digit moves the earlier ones up by four bits.
        code = code << 4 | static_cast<unsigned>(digit);
    }
    return code;
}

// The lead byte tells the length, and each further byte carries six bits: 0x20AC becomes E2 82 AC.
// utf16 passes no surrogates and nothing above 0x10FFFF.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Texts end at their first NUL, escaped or not, as the names of frames and files must.
std::string_view untilNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

int saturated(double number) {
    // Compared before the cast, since casting a double that an int cannot hold is undefined; 1e99
    // gives INT_MAX.
    if (number >= INT_MAX)
        return INT_MAX;
    if (number <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(number);
}

// Points into the text it was given, which must outlive it. Reading a value starts on its first
// character, with the space before it already skipped, and on success ends just behind it.
class Reader {
public:
    explicit Reader(std::string_view text)
        : at_(reinterpret_cast<const unsigned char*>(text.data())), end_(at_ + text.size()) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        // The mark is skipped only if at least two bytes follow it, as many as "{}" takes.
        if (text.size() > kByteOrderMark.size() + 1 && text.starts_with(kByteOrderMark))
            at_ += kByteOrderMark.size();
        skipSpace();
    }

    // The next character, or 0 at the end.
    unsigned char peek() const { return at_ < end_ ? *at_ : 0; }

    // Calls member(key) with the reader at the member's value, which member must read; the key lasts until then.
    template <class Member>
    bool object(int depth, Member&& member) {
        if (depth >= kDeepest || peek() != '{')
            return false;
        ++at_;
        skipSpace();
        if (take('}'))
            return true;
        // A comma must be followed by another key, so {"a":1,} fails when string() meets the
        // brace.
        do {
            skipSpace();
            std::string_view key;
            if (!string(key))
                return false;
            skipSpace();
            if (!take(':'))
                return false;
            skipSpace();
            if (!member(key))
                return false;
            skipSpace();
        } while (take(','));
        return take('}');
    }

    // Skipping checks the syntax too, so an error in a value nobody wants still fails the whole
    // text. The depth is that of the value itself; what it contains is one deeper.
    bool skipValue(int depth) {
        switch (peek()) {
        case '"': {
            std::string_view ignored;
            return string(ignored);
        }
        case '{': return object(depth, [this, depth](std::string_view) { return skipValue(depth + 1); });
        case '[': return array(depth);
        case 'n': return word("null");
        case 't': return word("true");
        case 'f': return word("false");
        default: {
            int ignored = 0;
            return number(ignored);
        }
        }
    }

    // A number's whole part, held within an int. It is read as strtod reads the run of characters that may belong to
    // a number, and ends where strtod ends.
    bool number(int& value) {
        const unsigned char first = peek();
        if (first != '-' && (first < '0' || first > '9'))
            return false;
        const unsigned char* const start = at_;
        const unsigned char* finish = start;
        bool plain = true; // digits only, after a sign
        for (; finish < end_ && isNumberChar(*finish); ++finish)
            plain = plain && ((*finish >= '0' && *finish <= '9') || (finish == start && *finish == '-'));
        const auto length = finish - start;
        const auto digits = length - (first == '-');
        // The common case needs neither a copy nor the locale: "-12" has length 3 and 2 digits,
        // gives 12, and is then negated. A lone "-" has no digits and goes on to strtod, which
        // converts nothing.
        if (plain && digits > 0 && digits <= kMostPlainDigits) {
            int whole = 0;
            for (const unsigned char* digit = finish - digits; digit < finish; ++digit)
                whole = whole * 10 + (*digit - '0');
            value = first == '-' ? -whole : whole;
            at_ = finish;
            return true;
        }
        // strtod needs a NUL at the end, which the text may lack.
        std::string text(reinterpret_cast<const char*>(start), static_cast<std::size_t>(length));
        // The decimal point is the locale's.
        std::ranges::replace(text, '.', *std::localeconv()->decimal_point);
        char* after = nullptr;
        const double number = std::strtod(text.c_str(), &after);
        if (after == text.c_str())
            return false;
        value = saturated(number);
        // The copy matches the text character for character, so the distance holds for both. For
        // "1-2" strtod takes only the "1", and the caller then fails on the "-".
        at_ += after - text.c_str();
        return true;
    }

    // The text of a string; it points into the file or into the reader, and lasts until the next string is read.
    bool string(std::string_view& text) {
        if (peek() != '"')
            return false;
        const unsigned char* const start = ++at_;
        const unsigned char* close = start;
        bool escaped = false;
        while (close < end_ && *close != '"') {
            // The character after a backslash is stepped over, so that an escaped quote does not
            // close the string.
            if (*close == '\\') {
                if (close + 1 >= end_)
                    return false;
                escaped = true;
                ++close;
            }
            ++close;
        }
        if (close >= end_)
            return false;
        at_ = close + 1;
        if (!escaped) {
            text = untilNul({reinterpret_cast<const char*>(start), static_cast<std::size_t>(close - start)});
            return true;
        }
        if (!unescape(start, close))
            return false;
        text = untilNul(unescaped_);
        return true;
    }

private:
    bool take(unsigned char c) {
        // peek() gives 0 both for a NUL and at the end, so the position is tested as well.
        if (peek() != c || at_ == end_)
            return false;
        ++at_;
        return true;
    }

    void skipSpace() {
        while (at_ < end_ && isSpace(*at_))
            ++at_;
    }

    bool word(std::string_view expected) {
        // The length comes first, so that the comparison stays within the text.
        if (static_cast<std::size_t>(end_ - at_) < expected.size() ||
            !std::equal(expected.begin(), expected.end(), at_))
            return false;
        at_ += expected.size();
        return true;
    }

    bool array(int depth) {
        if (depth >= kDeepest || peek() != '[')
            return false;
        ++at_;
        skipSpace();
        if (take(']'))
            return true;
        do {
            skipSpace();
            if (!skipValue(depth + 1))
                return false;
            skipSpace();
        } while (take(','));
        return take(']');
    }

    // close is on the closing quote, so c[1] can be read even for a backslash just before it. An
    // unknown escape fails the string.
    bool unescape(const unsigned char* c, const unsigned char* close) {
        unescaped_.clear();
        while (c < close) {
            if (*c != '\\') {
                unescaped_ += static_cast<char>(*c++);
                continue;
            }
            switch (c[1]) {
            case 'b': unescaped_ += '\b'; break;
            case 'f': unescaped_ += '\f'; break;
            case 'n': unescaped_ += '\n'; break;
            case 'r': unescaped_ += '\r'; break;
            case 't': unescaped_ += '\t'; break;
            case '"':
            case '\\':
            case '/': unescaped_ += static_cast<char>(c[1]); break;
            case 'u': {
                const int length = utf16(c, close);
                if (length == 0)
                    return false;
                // utf16 counts the backslash and the "u" in its length, so the step of two below
                // is passed by.
                c += length;
                continue;
            }
            default: return false;
            }
            c += 2;
        }
        return true;
    }

    // A \uXXXX escape, or a pair of them for a character beyond the first plane; the characters it took, or 0.
    int utf16(const unsigned char* c, const unsigned char* close) {
        constexpr int kEscape = 6;
        if (close - c < kEscape)
            return 0;
        const unsigned first = hex4(c + 2);
        // The second half of a pair cannot come first.
        if (first >= 0xDC00 && first <= 0xDFFF)
            return 0;
        if (first < 0xD800 || first > 0xDBFF) {
            appendUtf8(unescaped_, first);
            return kEscape;
        }
        const unsigned char* second = c + kEscape;
        if (close - second < kEscape || second[0] != '\\' || second[1] != 'u')
            return 0;
        const unsigned low = hex4(second + 2);
        if (low < 0xDC00 || low > 0xDFFF)
            return 0;
        // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF600, which is 0x1F600.
        appendUtf8(unescaped_, 0x10000 + ((first & 0x3FF) << 10 | (low & 0x3FF)));
        return 2 * kEscape;
    }

    const unsigned char* at_;
    const unsigned char* end_;
    std::string unescaped_;
};

// A frame's rectangle: the first of each of its four keys, and -1 for a side whose first is no number, or is missing.
bool readFrame(Reader& reader, int depth, Rect& rect) {
    constexpr std::string_view kSides[] = {"x", "y", "w", "h"};
    // An empty optional means that the key has not come yet, which -1 could not tell from a side
    // that is no number.
    std::array<std::optional<int>, std::size(kSides)> sides{};
    const bool read = reader.object(depth, [&](std::string_view key) {
        const auto found = std::ranges::find(kSides, key) - std::begin(kSides);
        if (found == std::ssize(kSides) || sides[found])
            return reader.skipValue(depth + 1);
        // Filled before the value is read, so a later key of the same name is skipped even if this
        // one is no number.
        int& side = sides[found].emplace(-1);
        const unsigned char next = reader.peek();
        return next == '-' || (next >= '0' && next <= '9') ? reader.number(side) : reader.skipValue(depth + 1);
    });
    // {"x": 5, "y": null, "w": 8} gives 5, -1, 8, -1, which the caller refuses for its negative
    // sides.
    rect = Rect{sides[0].value_or(-1), sides[1].value_or(-1), sides[2].value_or(-1), sides[3].value_or(-1)};
    return read;
}

} // namespace

std::optional<SheetDescription> readSheetDescription(std::string_view json) {
    Reader reader(json);
    if (reader.peek() != '{')
        return std::nullopt;

    SheetDescription sheet;
    bool sawMetadata = false;
    bool sawFrames = false;
    bool named = false;
    bool framed = false;
    bool whole = true;
    const bool read = reader.object(0, [&](std::string_view key) {
        // The flag is set only when the key matches, as && stops before the exchange otherwise. A
        // second "metadata" falls through to the skip at the end.
        if (key == "metadata" && !std::exchange(sawMetadata, true)) {
            if (reader.peek() != '{')
                return reader.skipValue(1);
            bool sawName = false;
            return reader.object(1, [&](std::string_view key) {
                if (key != "textureFileName" || std::exchange(sawName, true) || reader.peek() != '"')
                    return reader.skipValue(2);
                std::string_view name;
                if (!reader.string(name))
                    return false;
                sheet.textureFile = name;
                named = true;
                return true;
            });
        }
        if (key == "frames" && !std::exchange(sawFrames, true)) {
            if (reader.peek() != '{')
                return reader.skipValue(1);
            framed = true;
            sheet.frames.reserve(json.size() / kFrameText);
            return reader.object(1, [&](std::string_view key) {
                // The name is copied before the value is read, since reading further strings may
                // overwrite the buffer that the key points into.
                SpriteFrame frame{nullptr, {}, std::string(key)};
                if (reader.peek() != '{') {
                    // Reading goes on, so the rest is still checked, but no sheet will be
                    // returned.
                    whole = false;
                    return reader.skipValue(2);
                }
                if (!readFrame(reader, 2, frame.rect))
                    return false;
                const Rect& rect = frame.rect;
                if (std::min({rect.x, rect.y, rect.width, rect.height}) < 0)
                    whole = false;
                else
                    sheet.frames.push_back(std::move(frame));
                return true;
            });
        }
        return reader.skipValue(1);
    });
    // An empty "frames" object passes and gives a sheet without frames.
    if (!read || !named || !framed || !whole)
        return std::nullopt;
    return sheet;
}

/*
 * Reads the same JSON text twice, once with `readSheetDescription` and once through a cJSON tree,
 * and demands the same result. Both results pass through `summary`, which turns a sheet, or the
 * refusal of one, into a line of text, so accepting what the other refuses is a failure too. One
 * rich sample is checked against a written result, then damaged byte by byte. A small template
 * takes the names, numbers and nesting that the sample lacks.
 */
#include "engine/render/SheetDescription.h"

#include <cJSON.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The reading that sheets had before they were read without a tree, through a general JSON parser, which the reader
// must agree with on every text, whole or damaged.
std::optional<SheetDescription> readThroughTree(const std::string& json) {
    // A text that does not parse leaves the root null. cJSON's lookups answer null for null, so
    // such a text needs no check of its own and is refused with those that lack a key.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_ParseWithLength(json.data(), json.size()),
                                                               cJSON_Delete);
    // Of keys that come twice the lookup finds the first, so the later `"frames":7` of the sample
    // changes nothing.
    const cJSON* metadata = cJSON_GetObjectItemCaseSensitive(root.get(), "metadata");
    const char* textureFile = cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(metadata, "textureFileName"));
    const cJSON* frames = cJSON_GetObjectItemCaseSensitive(root.get(), "frames");
    if (!textureFile || !cJSON_IsObject(frames))
        return std::nullopt;
    SheetDescription sheet{textureFile, {}};
    // Walks the members as they stand in the text, without a lookup by name, so a frame name that
    // comes twice gives two frames.
    for (const cJSON* frame = frames->child; frame; frame = frame->next) {
        const auto read = [frame](const char* key) {
            const cJSON* number = cJSON_GetObjectItemCaseSensitive(frame, key);
            // cJSON cuts the fraction off and clamps to the range of int: 7.9 is 7, -0.5 is 0, and
            // 1E300 is 2147483647. A missing key or another kind of value becomes -1, which the
            // check below refuses.
            return cJSON_IsNumber(number) ? number->valueint : -1;
        };
        const Rect rect{read("x"), read("y"), read("w"), read("h")};
        // One bad frame refuses the whole sheet, not just itself.
        if (std::min({rect.x, rect.y, rect.width, rect.height}) < 0)
            return std::nullopt;
        sheet.frames.push_back({nullptr, rect, frame->string});
    }
    return sheet;
}

// The sides go through a 64-bit integer because a clamped 2147483647 is rounded to 2147483648 in
// the rectangle, one more than a 32-bit int holds.
std::string summary(const std::optional<SheetDescription>& sheet) {
    if (!sheet)
        return "none";
    std::string text = sheet->textureFile;
    for (const SpriteFrame& frame : sheet->frames)
        text += " | " + frame.name + " " + std::to_string(static_cast<std::int64_t>(frame.rect.x)) + "," +
                std::to_string(static_cast<std::int64_t>(frame.rect.y)) + "," +
                std::to_string(static_cast<std::int64_t>(frame.rect.width)) + "," +
                std::to_string(static_cast<std::int64_t>(frame.rect.height));
    return text;
}

void expectAgreement(const std::string& json) {
    // A failed assertion leaves this helper alone, and the caller's loop goes on to its next text.
    ASSERT_EQ(summary(readSheetDescription(json)), summary(readThroughTree(json))) << json;
}

// What the packer writes, and what a hand or another tool may: escapes, spacing, other keys and values of every
// kind, keys that come twice, numbers in other forms.
const std::string kSheet =
    "\xEF\xBB\xBF {\"metadata\":{\"size\":[1,2.5,true,null],\"textureFileName\":\"a\\/b.png\","
    "\"textureFileName\":\"other.png\"},\r\n\t\"frames\":{\n"
    "\"plain.png\":{\"x\":2,\"y\":0,\"w\":460,\"h\":460},\n"
    "\"q\\\"\\\\\\u00e9\\ud83d\\ude00\\n.png\" : { \"h\" : 1e1 , \"w\":7.9, \"y\":-0.5, \"x\":012,"
    " \"x\":-4, \"rotated\":false, \"trim\":{\"a\":[[],{}]}},\n"
    "\"plain.png\":{\"x\":2147483648,\"y\":1E300,\"w\":3,\"h\":4}\n"
    "},\"frames\":7} trailing";

} // namespace

TEST(SheetDescriptionTest, ReadsFramesInTheOrderOfTheFile) {
    // The second frame has `x` as 012, read as 12, and the later -4 is passed over; `h` is 1e1, so
    // 10. The surrogate pair becomes one character of four bytes.
    EXPECT_EQ(summary(readSheetDescription(kSheet)),
              "a/b.png | plain.png 2,0,460,460 | q\"\\\xC3\xA9\xF0\x9F\x98\x80\n.png 12,0,7,10 | "
              "plain.png 2147483648,2147483648,3,4");
    expectAgreement(kSheet);
}

// Every cut, every byte left out, and every byte replaced by one that means something to JSON.
TEST(SheetDescriptionTest, AgreesWithATreeOnEveryDamagedText) {
    // Starts with the empty text and stops one byte short of the whole, which the test above has
    // compared.
    for (std::size_t length = 0; length < kSheet.size(); ++length)
        expectAgreement(kSheet.substr(0, length));
    const std::string replacements = std::string("\"\\{}[],:0-.eE+u tnf/x\x01", 23) + std::string(1, '\0');
    for (std::size_t at = 0; at < kSheet.size(); ++at) {
        expectAgreement(kSheet.substr(0, at) + kSheet.substr(at + 1));
        // A zero byte is among them. The texts travel as strings with a length, so it stands
        // inside the text and does not end it.
        for (const char replacement : replacements) {
            std::string damaged = kSheet;
            damaged[at] = replacement;
            expectAgreement(damaged);
        }
    }
}

TEST(SheetDescriptionTest, AgreesOnEscapesNumbersAndDepth) {
    const std::string frame = R"({"metadata":{"textureFileName":"t.png"},"frames":{"%":{"x":%,"y":0,"w":1,"h":1}}})";
    const auto with = [&](std::string_view name, std::string_view x) {
        std::string text = frame;
        // The first `%` is gone once the name is in, so the same search then finds the place of
        // the number. A name must therefore hold no `%`.
        text.replace(text.find('%'), 1, name);
        text.replace(text.find('%'), 1, x);
        return text;
    };
    // The raw literals leave the escapes for the readers to decode: lone and mismatched
    // surrogates, the highest valid pair, and 07FF and 0800, where UTF-8 goes from two bytes to
    // three. The last name holds the bytes themselves.
    const char* const names[] = {
        R"(\u0000cut)",          R"(a\u00zz)", R"(\uD800)",      R"(\uDC00x)", R"(\uD800\u0041)", R"(\uDBFF\uDFFF)",
        R"(\u07FF\u0800\uFFFF)", R"(\q)",      "raw\x01\x7F\xFF"};
    for (const char* name : names)
        expectAgreement(with(name, "1"));
    // 2147483647 is the largest int, and 4294967296 would wrap round to 0 if it were not clamped.
    const char* const numbers[] = {"0",     "-0",     "007",        "1.",    "-.5",        "1.5e1", "1e",   "2e+1",
                                   "1e-1",  "0.9999", "2147483647", "-1",    "4294967296", "1-2",   "1..2", "+1",
                                   ".5",    "1e999",  "-1e999",     "0x10",  "9999999999", "1 2",   "--1",  "true",
                                   "\"1\"", "[1]",    "null",       "1.5.5", "3E",         "1ee1"};
    for (const char* number : numbers)
        expectAgreement(with("f", number));
    // The digit that counts stands behind seventy zeros, so a reading that gave up after fewer
    // characters would show.
    expectAgreement(with("f", std::string(70, '0') + "5"));
    expectAgreement(with("f", std::string(70, '0') + "5e-1"));
    // The arrays lie within three objects, which makes 1000 and 1001 levels, on either side of
    // cJSON's default nesting limit.
    for (const int depth : {997, 998}) {
        SCOPED_TRACE(depth);
        expectAgreement(with("f", "1,\"deep\":" + std::string(depth, '[') + std::string(depth, ']')));
    }
    expectAgreement(R"({"metadata":[{"textureFileName":"t.png"}],"frames":{}})");
    // No frames at all is still a sheet, unlike a missing `frames`.
    expectAgreement(R"({"metadata":{"textureFileName":"t.png"},"frames":{}})");
    expectAgreement(R"({"metadata":{"textureFileName":7},"frames":{}})");
    expectAgreement(R"([{"metadata":{"textureFileName":"t.png"},"frames":{}}])");
    expectAgreement(R"({"metadata":{"textureFileName":"t.png"},"frames":{"a":[1],"b":{"x":0,"y":0,"w":1,"h":1}}})");
}

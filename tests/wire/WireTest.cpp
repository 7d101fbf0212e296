/*
 * Checks the binary form of records and lists, the value types that hold them, the row reader on
 * top, and the byte buffer, Base64 and escape helpers. Most tests write expected bytes as
 * hexadecimal text, or values as a dump, and compare both directions. Together they fix what a
 * reader gets from damaged, missing or oversized input: defaults when reading, WireOverflow when
 * writing. The DecodedValues tests start from an answer that has been encoded and decoded again,
 * since such values are stored differently from ones built by hand.
 */
#include "wire/Base64.h"
#include "wire/Escapes.h"
#include "wire/NSData.h"
#include "wire/Row.h"
#include "wire/SFSObject.h"
#include "wire/WireBytes.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads numbers separated by blanks. They are extracted into an int because a stream would take a
// uint8_t as a character. The loop stops at the end of the text or at the first word that is not
// hexadecimal, and an empty text gives empty data.
NSData hex(const std::string& text) {
    NSData data;
    std::istringstream in(text);
    for (int byte = 0; in >> std::hex >> byte;)
        data.writeByte(static_cast<std::uint8_t>(byte));
    return data;
}

// Each level but the last is a list of one entry, and the last is an empty list: depth 2 gives 11
// 00 01 11 00 00.
NSData nestedArrays(int depth) {
    std::string text;
    for (int level = 1; level < depth; ++level)
        text += "11 00 01 ";
    return hex(text + "11 00 00");
}

TEST(BinaryForm, WritesAndReadsTheByteLayout) {
    // A record is 12, a two-byte count and its entries; an entry is a two-byte key length, the
    // key, a type byte and the value. In the second case 00 01 61 is the key a and 04 00 00 00 01
    // is Int(1). Keys are written in order of their unsigned bytes, so a comes before b however
    // they were given, and C3 comes after the letters.
    const std::pair<SFSObject, const char*> objects[]{
        {SFSObject(), "12 00 00"},
        {{{"a", Int(1)}}, "12 00 01 00 01 61 04 00 00 00 01"},
        {{{"b", Null()}, {"a", Byte(7)}}, "12 00 02 00 01 61 02 07 00 01 62 00"},
        {{{"a", SFSArray()}}, "12 00 01 00 01 61 11 00 00"},
        {{{"\xC3", Null()}, {"ab", Null()}, {"a", Null()}}, "12 00 03 00 01 61 00 00 02 61 62 00 00 01 C3 00"},
    };
    for (const auto& [object, bytes] : objects) {
        EXPECT_EQ(object.getHexDump(), bytes);
        EXPECT_EQ(SFSObject::newFromBinaryData(hex(bytes)), object) << bytes;
        EXPECT_EQ(SFSObject::newFromBinaryData2(hex(bytes).bytes()), object) << bytes;
    }

    // Numbers are stored high byte first in two's complement, so Short(-2) is 03 FF FE. A text is
    // 08, its length in two bytes and its characters, and a Null is a lone 00.
    const std::pair<SFSArray, const char*> arrays[]{
        {{Null(), Utf("hi")}, "11 00 02 00 08 00 02 68 69"},
        {{Short(-2), Long(0x0102030405060708), SFSObject()}, "11 00 03 03 FF FE 05 01 02 03 04 05 06 07 08 12 00 00"},
    };
    for (const auto& [array, bytes] : arrays) {
        EXPECT_EQ(array.getHexDump(), bytes);
        EXPECT_EQ(SFSArray::newFromBinaryData(hex(bytes)), array) << bytes;
    }
}

TEST(BinaryForm, DamagedBytesDecodeToDefaults) {
    // A value that lacks bytes becomes a default and uses none of them. In 11 00 03 04 02 09 the
    // Int finds two bytes where it needs four and reads as 0; the same 02 09 is then Byte(9), and
    // the third entry lies past the end and is Null. A wrong first byte or a negative count, such
    // as 80 00, gives an empty list.
    const std::pair<const char*, const char*> arrays[]{
        {"", "[]"},
        {"12 00 01 00", "[]"},
        {"11 80 00", "[]"},
        {"11 00 02 01 04 00 00 00 07", "[Null(), Int(7)]"},
        {"11 00 01 08 00 05 41", "[Utf(\"\")]"},
        {"11 00 03 08 00 02 41", "[Utf(\"\"), Null(), Byte(65)]"}, // the text's length is read again
        {"11 00 03 04 02 09", "[Int(0), Byte(9), Null()]"},
        {"11 00 01 08 9C 40 78", "[Utf(\"\")]"},                                // a negative length
        {"11 00 02 02 07 05 01 02 03 04 05 06 07", "[Byte(7), Long(0)]"},       // a byte short, after unchecked reads
        {"11 00 02 11 00 03 02 05 02", "[[Byte(5), Byte(0), Null()], Null()]"}, // a row cut short ends its list
    };
    for (const auto& [bytes, dump] : arrays)
        EXPECT_EQ(SFSArray::newFromBinaryData(hex(bytes)).getDump(), dump) << bytes;

    EXPECT_TRUE(SFSObject::newFromBinaryData(hex("12 00")).empty());
    EXPECT_TRUE(SFSObject::newFromBinaryData(hex("13 00 00")).empty());
    // The count promises 32767 entries but the bytes hold one. After a: Byte(7) the next key reads
    // as empty and its value as Null, and that single entry sorts first.
    EXPECT_EQ(SFSObject::newFromBinaryData(hex("12 7F FF 00 01 61 02 07")).getDump(), "{: Null(), a: Byte(7)}");
}

TEST(BinaryForm, NestingIsLimited) {
    EXPECT_EQ(SFSArray::newFromBinaryData(nestedArrays(64)).toBinary(), nestedArrays(64));
    // One level too many empties the whole list; it does not just cut off the deepest part.
    EXPECT_TRUE(SFSArray::newFromBinaryData(nestedArrays(65)).empty());
    EXPECT_TRUE(SFSArray::newFromBinaryData(nestedArrays(100'000)).empty());
}

// A list tells as it is written whether its byte form reads back as it, without its being read: only nesting too deep
// keeps it from that, through lists and records alike, however deep the deepest lies among its values.
TEST(BinaryForm, AListTellsAsItIsWrittenWhetherItReadsBack) {
    for (const bool throughRecords : {false, true}) {
        for (int depth = 60; depth <= 68; ++depth) {
            SFSArray list{Int(depth), Utf("deepest")};
            // A record and the list inside it are two levels.
            for (int level = 1, nesting = 1; nesting < depth; ++level) {
                const bool record = throughRecords && level % 2 == 0 && nesting + 2 <= depth;
                SFSDataWrapper inner = record ? SFSDataWrapper(SFSObject{{"k", Nested(std::move(list))}, {"n", Int(1)}})
                                              : SFSDataWrapper(Nested(std::move(list)));
                // The nested value stands between two plain ones, so the depth has to be found in
                // the middle of the list. The old list was moved into inner and gets a whole new
                // value here.
                list = SFSArray{Int(level), std::move(inner), Null()};
                nesting += record ? 2 : 1;
            }
            const bool readsBack = SFSArray::newFromBinaryData(list.toBinary()) == list;
            EXPECT_EQ(readsBack, depth <= 64) << depth;
            // The answer given while writing has to agree with the real reading above, on both
            // sides of the limit of 64.
            const std::optional<NSData> whole = list.toBinaryReadingBack();
            EXPECT_EQ(whole.has_value(), readsBack) << depth << (throughRecords ? " through records" : "");
            if (whole)
                EXPECT_EQ(*whole, list.toBinary());
        }
    }
}

// Heads and entries written one by one are the bytes of the record and lists they stand for, texts past the first
// room and counts the form cannot carry included.
TEST(BinaryForm, WhatIsWrittenStraightIsTheBytesOfItsValues) {
    const std::string longText(10'000, 't');
    const SFSArray list{Int(-1), Long(1LL << 40), Utf(longText), SFSArray{Short(300), Byte(255)}};
    const SFSObject inner{{"k", Null()}};
    const SFSObject record{{"a", Byte(7)}, {"b", list}, {"c", Utf("")}, {"d", inner}, {"e", SFSArray{Int(2), Int(3)}}};
    for (int round = 0; round < 2; ++round) {
        WireBytes out;
        // The head carries only the count, so five pairs of key and value must follow. They are
        // written here in the key order that the record uses for itself.
        out.recordHead(5);
        out.key("a"), out.value(Byte(7));
        out.key("b"), out.value(list);
        out.key("c"), out.value(std::string_view());
        out.key("d"), out.value(inner);
        // The two values that follow become the entries of this list; nothing marks its end but
        // the count.
        out.key("e"), out.listHead(2);
        out.value(Int(2)), out.value(Int(3));
        // The second round starts from a new WireBytes and must give the same bytes, so nothing of
        // the first may carry over.
        EXPECT_TRUE(std::ranges::equal(out.bytes(), record.toBinary().bytes())) << round;
    }
    WireBytes tooMany;
    EXPECT_THROW(tooMany.listHead(kLongestWireSize + 1), WireOverflow);
    EXPECT_THROW(tooMany.text(std::string(kLongestWireSize + 1, 'x')), WireOverflow);
}

// A size the form cannot carry is refused where it is written; one that wrapped would make the rest unreadable.
TEST(BinaryForm, RefusesWhatItsSizesCannotCarry) {
    const auto list = [](std::size_t count) {
        SFSArray array;
        for (std::size_t index = 0; index < count; ++index)
            array.add(Byte(1));
        return array;
    };
    const auto record = [](std::size_t count) {
        SFSObject object;
        // The keys are the numbers as text and so all differ; a repeated key would leave the
        // record smaller than count.
        for (std::size_t key = 0; key < count; ++key)
            object.put(std::to_string(key), Null());
        return object;
    };
    // The two sizes lie either side of the largest signed two-byte number: 32767 is 7F FF, while
    // 32768 would be 80 00 and read back as negative.
    for (const std::size_t size : {std::size_t{32'767}, std::size_t{32'768}}) {
        const bool fits = size <= kLongestWireSize;
        const SFSObject text{{"t", Utf(std::string(size, 'x'))}};
        const SFSObject key{{std::string(size, 'k'), Null()}};
        const SFSObject nested{{"l", list(size)}};
        // The same limit is tried on the length of a text, the length of a key and the count of a
        // list inside a record.
        for (const SFSObject* object : {&text, &key, &nested}) {
            if (fits)
                EXPECT_EQ(SFSObject::newFromBinaryData(object->toBinary()), *object) << size;
            else
                EXPECT_THROW(object->toBinary(), WireOverflow) << size;
        }
        if (fits) {
            EXPECT_EQ(SFSArray::newFromBinaryData(list(size).toBinary()).size(), size);
            EXPECT_EQ(SFSObject::newFromBinaryData(record(size).toBinary()).size(), size);
        } else {
            EXPECT_THROW(list(size).toBinary(), WireOverflow);
            EXPECT_THROW(record(size).toBinary(), WireOverflow);
        }
        NSData data;
        if (fits) {
            data.writeUTF(std::string(size, 'u'));
            EXPECT_EQ(data.readUTF().size(), size);
        } else {
            EXPECT_THROW(data.writeUTF(std::string(size, 'u')), WireOverflow);
            EXPECT_EQ(data.length(), 0U) << "nothing is written";
        }
    }
}

TEST(WireValues, NumbersConvertBetweenWidths) {
    const SFSArray array{Byte(0xFF), Short(-2), Int(0x1234), Long(0x1'8000'0000), Utf("12")};
    EXPECT_EQ(array.getByte(0), -1);
    // Widening a Byte takes it as unsigned, 255, although getByte gives the same bits as -1. A
    // Short keeps its sign when it is widened.
    EXPECT_EQ(array.getInt(0), 255);
    EXPECT_EQ(array.getLong(1), -2);
    EXPECT_EQ(array.getUnsignedByte(2), 0x34);
    // Narrowing keeps the low bits: 0x180000000 leaves 0x80000000, the smallest int, just as
    // 0x1234 leaves 0x34.
    EXPECT_EQ(array.getInt(3), std::numeric_limits<int>::min());
    // A text is not parsed as a number, so "12" reads as 0.
    EXPECT_EQ(array.getInt(4), 0);
}

TEST(WireValues, WhatIsMissingReadsAsNothing) {
    const SFSArray array{SFSObject(), Null()};
    // An index before the start, a Null entry and an index past the end all read alike.
    for (const int index : {-1, 1, 2}) {
        EXPECT_TRUE(array.isNull(index));
        EXPECT_EQ(array.getUtfString(index), "");
    }
    EXPECT_EQ(array.getWrappedElementAt(2), nullptr);
    // The entry exists but is a record, and asking for it as a list gives null.
    EXPECT_EQ(array.getSFSArray(0), nullptr);

    // Being static, the counter can be used by the lambda without a capture.
    static int reports = 0;
    setMissingValueHandler([](const std::source_location&) { ++reports; });
    const SFSObject object{{"number", Int(1)}};
    EXPECT_EQ(object.getSFSObjectWithNullException("absent"), nullptr);
    EXPECT_EQ(object.getSFSArrayWithNullException("number"), nullptr);
    // Both calls return null but only one is reported, so an absent entry and one of another kind
    // are not treated alike.
    EXPECT_EQ(reports, 1);
    // The handler stays set beyond this test, so it is cleared to keep later ones from counting
    // here.
    setMissingValueHandler(nullptr);
}

TEST(WireValues, AnEmptyArrayIsAddedAsNullButPutAsItIs) {
    SFSArray array;
    array.addSFSArray(SFSArray());
    array.addSFSArray(nullptr);
    EXPECT_EQ(array.getDump(), "[Null(), Null()]");

    SFSObject object{{"rows", Int(1)}};
    // Putting replaces what the key held, whatever its kind: Int(1) gives way to a list, which
    // stays an empty list.
    object.putSFSArray("rows", {});
    EXPECT_EQ(object.getDump(), "{rows: []}");
}

TEST(WireValues, CopiesShareNothingAndMovesKeepAddresses) {
    SFSObject original{{"rows", SFSArray{Nested({Int(1)})}}};
    const SFSObject copy = original;
    const SFSArray* rows = original.getSFSArray("rows");

    SFSDataWrapper taken = original.take("rows");
    // Taking the value out leaves the list at its address, so the pointer fetched beforehand still
    // points to it.
    EXPECT_EQ(taken.array(), rows);
    EXPECT_TRUE(original.empty());
    taken = std::move(*taken.array()->getWrappedElementAt(0)); // a value may be replaced by its own child
    // This changes the list that came from the original; the copy must still show Int(1) below.
    taken.array()->set(0, Int(2));
    EXPECT_EQ(taken.array()->getDump(), "[Int(2)]");
    EXPECT_EQ(copy.getDump(), "{rows: [[Int(1)]]}");
}

TEST(WireValues, TheExchangeSortsReorderEqualRows) {
    const auto row = [](int key, const char* name) { return Nested({Int(key), Utf(name)}); };
    SFSArray rows{row(2, "b"), row(2, "c"), row(1, "a"), Int(9)};
    // Int(9) is not a row and has no key, so it sorts ahead of key 1. With this entry present the
    // rows b and c happen to end in their first order.
    EXPECT_EQ(*SFSArray::sort(0, &rows), (SFSArray{Int(9), row(1, "a"), row(2, "b"), row(2, "c")}));

    rows = {row(2, "b"), row(2, "c"), row(1, "a")};
    // Exchanging the first row with 1a throws b behind c, and equal keys are not exchanged
    // afterwards, so c stays ahead. The sort works in place and hands its argument back, null
    // included.
    EXPECT_EQ(*SFSArray::sort(0, &rows), (SFSArray{row(1, "a"), row(2, "c"), row(2, "b")}));
    EXPECT_EQ(*SFSArray::sortWithString(1, &rows), (SFSArray{row(1, "a"), row(2, "b"), row(2, "c")}));
    EXPECT_EQ(SFSArray::sort(0, nullptr), nullptr);
}

// A decoded answer keeps its values in one block that goes with it: what is taken out must not go too, and what is
// put in must be freed with it.
SFSObject decodedAnswer() {
    // The answer is built by hand, then encoded and decoded, so that what the tests get comes from
    // the decoder.
    const SFSObject answer{{"inner", SFSObject{{"n", Long(7)}, {"list", SFSArray{Utf("x")}}}},
                           {"rows", SFSArray{Nested({Int(2), Utf("ab")}), Nested({Int(1)})}},
                           {"t", Utf("text")}};
    return SFSObject::newFromBinaryData(answer.toBinary());
}

// Dumps list keys in order, so list stands before n although it was added after it.
constexpr const char* kInner = "{list: [Utf(\"x\")], n: Long(7)}";
constexpr const char* kRows = "[[Int(2), Utf(\"ab\")], [Int(1)]]";

std::string answerDump(const std::string& inner, const std::string& rows) {
    return "{inner: " + inner + ", rows: " + rows + ", t: Utf(\"text\")}";
}

TEST(DecodedValues, WhatIsMovedOutOutlivesTheAnswer) {
    std::vector<SFSDataWrapper> kept;
    SFSArray list;
    SFSObject inner;
    {
        // The answer is destroyed at the end of this block, and the checks after it read only what
        // was moved out.
        SFSObject answer = decodedAnswer();
        kept.push_back(answer.take("t"));
        kept.push_back(std::move(*answer.getData("rows")->array()->getWrappedElementAt(1)));
        list = std::move(*answer.getData("inner")->object()->getData("list")->array());
        inner = std::move(*answer.getData("inner")->object());
        // Moving a wrapper leaves Null in its place, and take removes the entry. Moving a whole
        // list or record out of a decoded answer leaves the source as it was, which is why inner
        // is still complete here.
        EXPECT_EQ(answer.getDump(), "{inner: " + std::string(kInner) + ", rows: [[Int(2), Utf(\"ab\")], Null()]}");
    }
    EXPECT_EQ(kept[0].text(), "text");
    EXPECT_EQ(kept[1].array()->getDump(), "[Int(1)]");
    EXPECT_EQ(list.getDump(), "[Utf(\"x\")]");
    EXPECT_EQ(inner.getDump(), kInner);
}

TEST(DecodedValues, ChangesToADecodedAnswerAreKept) {
    // These return pointers into the answer and are called anew for each change, since replacing a
    // value may end the life of what it held.
    const auto rows = [](SFSObject& answer) { return answer.getData("rows")->array(); };
    const auto inner = [](SFSObject& answer) { return answer.getData("inner")->object(); };
    const struct {
        const char* what;
        std::function<void(SFSObject&)> change;
        std::string dump;
    } cases[]{
        {"rows grow",
         [&](SFSObject& answer) {
             rows(answer)->add(Utf("added"));
             // A list with an entry is added as a list; only an empty one would turn into Null.
             rows(answer)->addSFSArray(SFSArray{Int(5)});
         },
         answerDump(kInner, "[[Int(2), Utf(\"ab\")], [Int(1)], Utf(\"added\"), [Int(5)]]")},
        {"a row is replaced", [&](SFSObject& answer) { rows(answer)->set(0, Nested({Utf("new")})); },
         answerDump(kInner, "[[Utf(\"new\")], [Int(1)]]")},
        {"a row is removed", [&](SFSObject& answer) { rows(answer)->removeElementAt(0); },
         answerDump(kInner, "[[Int(1)]]")},
        {"rows are sorted", [&](SFSObject& answer) { SFSArray::sort(0, rows(answer)); },
         answerDump(kInner, "[[Int(1)], [Int(2), Utf(\"ab\")]]")},
        {"a record gains an entry", [&](SFSObject& answer) { inner(answer)->put("z", SFSArray{Int(3)}); },
         answerDump("{list: [Utf(\"x\")], n: Long(7), z: [Int(3)]}", kRows)},
        {"rows are replaced whole", [&](SFSObject& answer) { *rows(answer) = SFSArray{Long(9)}; },
         answerDump(kInner, "[Long(9)]")},
        {"rows become another answer's",
         [&](SFSObject& answer) {
             // The other answer is destroyed when this lambda returns, so the rows moved from it
             // may not go on using its storage.
             SFSObject other = decodedAnswer();
             rows(other)->set(1, Int(4));
             *rows(answer) = std::move(*rows(other));
         },
         answerDump(kInner, "[[Int(2), Utf(\"ab\")], Int(4)]")},
        {"a value becomes its own child",
         [&](SFSObject& answer) {
             SFSDataWrapper& value = *answer.getData("rows");
             // The new value lies inside the one being replaced, so it has to be secured before
             // the old list is freed.
             value = std::move(*value.array()->getWrappedElementAt(1));
         },
         answerDump(kInner, "[Int(1)]")},
        {"a record becomes another answer", [&](SFSObject& answer) { *inner(answer) = decodedAnswer(); },
         answerDump(answerDump(kInner, kRows), kRows)},
        {"the answer becomes one of its records", [&](SFSObject& answer) { answer = std::move(*inner(answer)); },
         kInner},
    };
    for (const auto& [what, change, dump] : cases) {
        // Each case starts from a fresh answer, so the changes do not add up.
        SFSObject answer = decodedAnswer();
        change(answer);
        EXPECT_EQ(answer.getDump(), dump) << what;
        const SFSObject copy = answer;
        // The original is dropped before the copy is read, which shows that the copy does not use
        // the original's storage.
        answer = SFSObject();
        EXPECT_EQ(copy.getDump(), dump) << what << ", copied";
    }
}

TEST(RowReader, MissingRowsAndListsReadAsEmpty) {
    enum class Col { Id, Name, Parts };
    const SFSArray list{SFSArray{Long(5), Utf("")}, Null(), SFSArray{Long(0), Null(), SFSArray()}};

    std::vector<bool> present;
    // A Null among the rows is still visited, as a row that tests false, so positions match those
    // of the list.
    for (const Row row : Rows(list))
        present.push_back(static_cast<bool>(row));
    EXPECT_EQ(present, (std::vector{true, false, true}));
    // An empty text that is present differs from a missing one, which gives nullopt.
    EXPECT_EQ(Rows(list)[0].getOptionalString(Col::Name), "");
    EXPECT_EQ(Rows(list)[1].getOptionalString(Col::Name), std::nullopt);
    // The row found is the third, whose number really is 0, not the Null before it. Its empty list
    // tests true because it is present.
    EXPECT_TRUE(Rows(list).find(Col::Id, 0).getRows(Col::Parts));

    // Index 7 is past the end and gives an empty row, whose list is empty too: it tests false and
    // a loop over it does nothing.
    const Rows missing = Rows(list)[7].getRows(Col::Parts);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.begin(), missing.end());
}

TEST(RowReader, ACountIsNeverBelowNoneNorPastWhatTwoOfThemAddUpTo) {
    constexpr int kMost = Row::kMostCount;
    // Two of the largest counts can be added in an int without overflow.
    static_assert(std::int64_t{kMost} * 2 <= INT32_MAX);
    const SFSArray row{Int(INT32_MIN), Int(-1),         Int(0),          Int(7),    Int(kMost), Int(kMost + 1),
                       Int(INT32_MAX), Long(INT64_MIN), Long(INT64_MAX), Utf("12"), Null()};
    std::vector<int> counts;
    // The loop goes one column past the end on purpose: eleven columns give twelve counts, the
    // last one 0.
    for (int column = 0; column <= row.size(); ++column)
        counts.push_back(Row(row).getCount(column));
    // The limits are applied to the full 64 bits. Cutting INT64_MAX to an int first would give -1
    // and so a count of 0 in place of kMost.
    EXPECT_EQ(counts, (std::vector{0, 0, 0, 7, kMost, kMost, kMost, 0, kMost, 0, 0, 0}));
    EXPECT_EQ(row.getCount(3), 7);
    EXPECT_EQ(Row().getCount(0), 0);
}

TEST(ByteBuffer, ReadsStopAtTheEnd) {
    NSData data = hex("01 02 03");
    EXPECT_EQ(data.readShort(), 0x0102);
    // Only one byte is left, so the read gives 0 and does not move; that is why readByte still
    // finds the 3.
    EXPECT_EQ(data.readShort(), 0);
    EXPECT_EQ(data.readByte(), 3);
    // With true the low byte comes first, so the bytes make 0xFEFFFFFF.
    EXPECT_EQ(hex("FF FF FF FE").readInt(true), -16'777'217);

    // A text longer than the data puts the position back before its length, at 0. A negative
    // length is used up, which leaves the position at 2.
    for (const auto& [bytes, position] : {std::pair{"00 05 41 42", 0u}, {"FF FF 41", 2u}}) {
        data = hex(bytes);
        EXPECT_EQ(data.readUTF(), "");
        EXPECT_EQ(data.readPosition(), position);
    }

    Bytes destination(4, 9);
    // data still holds the three bytes of the last case. They are copied from the start although
    // the position is at 2, and the fourth byte of the destination keeps its 9.
    data.getBytes(destination);
    EXPECT_EQ(destination, (Bytes{0xFF, 0xFF, 0x41, 9}));
}

// A box holds its number in the machine's own order and reads it again from the start each time.
TEST(ByteBuffer, ABoxReadsItsNumberAgainAndAgain) {
    NSData four = NSData::dataWithInt(5);
    EXPECT_EQ(four.length(), 4u);
    EXPECT_EQ(four.toInt(), 5);
    EXPECT_EQ(four.toInt(), 5);
    EXPECT_EQ(four.readPosition(), 0u);
    NSData eight = NSData::dataWithLong(-2);
    EXPECT_EQ(eight.length(), 8u);
    EXPECT_EQ(eight.toLong(), -2);
    EXPECT_EQ(eight.toLong(), -2);
    NSData two = NSData::dataWithShort(-300);
    EXPECT_EQ(two.length(), 2u);
    EXPECT_EQ(two.toShort(), -300);
    NSData one = NSData::dataWithByte(200);
    EXPECT_EQ(one.length(), 1u);
    // toByte gives the unsigned value, unlike getByte on a list, where a high byte comes out
    // negative.
    EXPECT_EQ(one.toByte(), 200);
    // Too short for the number: 0, and the position stays at the start.
    EXPECT_EQ(two.toInt(), 0);
    EXPECT_EQ(two.readPosition(), 0u);

    EXPECT_EQ(NSData::dataWithData(&four), four);
    EXPECT_EQ(NSData::dataWithData(nullptr).length(), 0u);
}

TEST(Base64, RoundTripsAndSkipsForeignCharacters) {
    // One, two and six bytes cover two padding signs, one and none, and the last pair also needs
    // both / and + from the alphabet.
    for (const auto& [plain, encoded] : {std::pair{"f", "Zg=="}, {"fo", "Zm8="}, {"foob\xFF\xFE", "Zm9vYv/+"}}) {
        EXPECT_EQ(base64Encode(NSData::dataWithUTFString(plain).bytes()), encoded);
        EXPECT_EQ(NSData::dataFromBase64String(encoded)->toUTFString(), plain);
    }
    // Without the line break and the foreign byte, Zm9vY remains. Four characters make foo, and
    // the single Y holds only six bits, too few for a byte, so it is dropped.
    EXPECT_EQ(NSData::dataFromBase64String("Zm\r\n9v\xE9Y")->toUTFString(), "foo");
    EXPECT_FALSE(NSData::dataFromBase64String("=Z"));
}

TEST(Escapes, OnlyTwoHexadecimalDigitsMakeAnEscape) {
    // Whatever is not a percent sign with two hexadecimal digits stays as it is. A sign does not
    // count as a digit, so %-1 is kept, and in %%41 the first percent sign is kept while %41
    // becomes A. A plus sign is not turned into a space.
    for (const auto& [escaped, plain] : {std::pair{"a%20b%c3%A9", "a b\xC3\xA9"},
                                         {"%41%4", "A%4"},
                                         {"%-1%+1", "%-1%+1"},
                                         {"%zz%%41", "%zz%A"},
                                         {"1+1%", "1+1%"},
                                         {"", ""}})
        EXPECT_EQ(percentDecoded(escaped), plain) << escaped;
}

TEST(Escapes, WhatIsKeptStaysAndAllElseRoundTrips) {
    // The text holds all 256 byte values, the zero byte included, which works because a
    // std::string keeps its own length.
    const std::string every = [] {
        std::string text;
        for (int byte = 0; byte < 256; ++byte)
            text += static_cast<char>(byte);
        return text;
    }();
    EXPECT_EQ(percentDecoded(percentEncoded(every)), every);
    EXPECT_EQ(percentEncoded("a b/c.d~e"), "a%20b%2Fc.d~e");
    // The second argument names characters to leave alone, here the slash that was encoded as %2F
    // above.
    EXPECT_EQ(percentEncoded("a b/c.d~e", "/"), "a%20b/c.d~e");
    // The ampersand of an existing entity is escaped again, so &amp; becomes &amp;amp;, and the
    // apostrophe is left alone.
    EXPECT_EQ(markupEscaped("<a href=\"x\">&amp;</a>'"), "&lt;a href=&quot;x&quot;&gt;&amp;amp;&lt;/a&gt;'");
}

} // namespace

/*
 * Ruins some encoded answers with the caller's random generator, so the same seed and answers give
 * the same damage again. garbled() works on a copy: it cuts it short, overwrites one byte, or
 * decodes it, lets damage() alter values under one key, and encodes it again.
 */
#include "hosts/headless/Garble.h"

#include "wire/NSData.h"
#include "wire/SFSObject.h"

namespace {

std::size_t below(std::size_t limit, std::mt19937& random) {
    // A limit of 0 counts as 1, so an empty range yields 0 instead of dividing by zero.
    return random() % std::max<std::size_t>(limit, 1);
}

SFSDataWrapper oddValue(std::mt19937& random) {
    const SFSArray values{Null(),    Int(-1), Int(0),      Int(INT32_MAX), Int(INT32_MIN),           Long(INT64_MAX),
                          Byte(255), Utf(""), Utf("%s%n"), SFSArray{},     SFSArray{Null(), Null()}, SFSObject{}};
    return values.at(below(values.size(), random));
}

// Walks down to some value and replaces or removes it.
void damage(SFSDataWrapper& value, std::mt19937& random) {
    constexpr int kOddsOfStopping = 6;
    const bool descend = below(kOddsOfStopping, random) != 0;

    // A scalar or an empty container has nothing to descend into, so it reaches the last branch
    // and is replaced even when the draw said to go on.
    if (SFSObject* object = value.object(); descend && object && !object->empty()) {
        damage(std::next(object->begin(), static_cast<int>(below(object->size(), random)))->second, random);
    } else if (SFSArray* array = value.array(); descend && array && !array->empty()) {
        const std::size_t index = below(array->size(), random);
        if (below(kOddsOfStopping, random) == 0)
            array->removeElementAt(index);
        else
            damage(*array->getWrappedElementAt(index), random);
    } else {
        value = oddValue(random);
    }
}

Bytes withDamagedValues(const Bytes& bytes, std::string_view key, std::mt19937& random) {
    SFSObject answer = SFSObject::newFromBinaryData(bytes);
    if (SFSDataWrapper* value = answer.getData(key))
        for (std::size_t count = 1 + below(4, random); count > 0; --count)
            damage(*value, random);
    const NSData data = answer.toBinary();
    return {data.bytes().begin(), data.bytes().end()};
}

} // namespace

Bytes garbled(const Bytes& answer, std::mt19937& random) {
    Bytes bytes = answer;
    // Of the twelve draws, 0 cuts, 1 overwrites a byte, 2 picks "ps", 3 to 6 pick "body", and 7 to
    // 11 change nothing.
    switch (below(12, random)) {
    case 0: bytes.resize(below(bytes.size(), random)); break;
    case 1: bytes[below(bytes.size(), random)] = static_cast<std::uint8_t>(random()); break;
    case 2: return withDamagedValues(bytes, "ps", random);
    case 3:
    case 4:
    case 5:
    case 6: return withDamagedValues(bytes, "body", random);
    default: break;
    }
    return bytes;
}

// Reading the largest answer that a client gets, the design tables, against a general-purpose binary format that
// carries the same rows.
#include "realm/Folders.h"
#include "realm/Realm.h"
#include "wire/NSData.h"
#include "wire/SFSObject.h"

#include <benchmark/benchmark.h>
#include <msgpack.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The bytes of the realm's answer to "base.info", as they come off the wire.
const realm::Bytes& tablesAnswer() {
    // The static is built on the first call. Both benchmarks make that call before their loop, so
    // setting up the realm stays out of the measured time.
    static const realm::Bytes answer = [] {
        realm::Realm realm({.tablesFolder = realm::bundledFolder("tables")});
        realm::Session session{.server = realm::ServerKind::Game, .account = "bench"};
        const SFSObject request{{"body", SFSArray{}}, {"ps", SFSArray{Int(2), Int(-1), Int(49)}}};
        realm::Bytes bytes = realm.answer(session, "base.info", request.toBinary().bytes());
        // A refusal would decode without complaint, and the benchmarks would then time an answer
        // without the tables.
        if (SFSObject::newFromBinaryData(bytes).getByte("r_cd") != 0)
            throw std::runtime_error("the realm refused base.info");
        return bytes;
    }();
    return answer;
}

void pack(msgpack_packer& out, const SFSDataWrapper& value);

void pack(msgpack_packer& out, std::string_view text) {
    msgpack_pack_str(&out, text.size());
    msgpack_pack_str_body(&out, text.data(), text.size());
}

void pack(msgpack_packer& out, const SFSDataWrapper& value) {
    switch (value.type()) {
    case SFSDataType::Null: msgpack_pack_nil(&out); break;
    // The four integer widths become one: msgpack picks the shortest form by the value, not by the
    // type, so a Long of 5 takes one byte.
    case SFSDataType::Byte:
    case SFSDataType::Short:
    case SFSDataType::Int:
    case SFSDataType::Long: msgpack_pack_int64(&out, value.toLong()); break;
    case SFSDataType::UtfString: pack(out, value.text()); break;
    case SFSDataType::Array:
        // The header announces how many elements follow, so exactly that many values must be
        // packed after it.
        msgpack_pack_array(&out, value.array()->size());
        for (const SFSDataWrapper& element : *value.array())
            pack(out, element);
        break;
    case SFSDataType::Object:
        // The count is of pairs: a map of 2 is followed by four values, each key directly before
        // its element.
        msgpack_pack_map(&out, value.object()->size());
        for (const auto& [key, element] : *value.object()) {
            pack(out, key);
            pack(out, element);
        }
        break;
    }
}

// The same answer, value for value, in that format.
const std::string& tablesAnswerPacked() {
    static const std::string packed = [] {
        msgpack_sbuffer buffer;
        msgpack_sbuffer_init(&buffer);
        msgpack_packer out;
        msgpack_packer_init(&out, &buffer, msgpack_sbuffer_write);
        pack(out, SFSDataWrapper(SFSObject::newFromBinaryData(tablesAnswer())));
        // The size is given because packed data may hold zero bytes. The copy must come before the
        // buffer is destroyed.
        std::string bytes(buffer.data, buffer.size);
        msgpack_sbuffer_destroy(&buffer);
        return bytes;
    }();
    return packed;
}

void wire_decode(benchmark::State& state) {
    const realm::Bytes& bytes = tablesAnswer();
    for (auto _ : state) {
        SFSObject answer = SFSObject::newFromBinaryData(bytes);
        benchmark::DoNotOptimize(answer);
    }
    // Each benchmark counts the bytes of its own format, so compare the two by time per iteration;
    // the byte rates have different bases.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void wire_decode_msgpack(benchmark::State& state) {
    const std::string& bytes = tablesAnswerPacked();
    for (auto _ : state) {
        msgpack_unpacked answer;
        msgpack_unpacked_init(&answer);
        // The unpacker moves the offset past what it has read, so each iteration needs a fresh
        // zero to read the same bytes again.
        std::size_t offset = 0;
        if (msgpack_unpack_next(&answer, bytes.data(), bytes.size(), &offset) != MSGPACK_UNPACK_SUCCESS)
            state.SkipWithError("the packed answer does not unpack");
        benchmark::DoNotOptimize(answer.data);
        // The unpacked objects live in memory that answer owns. Freeing it inside the loop counts
        // in the time, as the destruction of the SFSObject does in wire_decode.
        msgpack_unpacked_destroy(&answer);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

} // namespace

BENCHMARK(wire_decode)->Unit(benchmark::kMillisecond);
BENCHMARK(wire_decode_msgpack)->Unit(benchmark::kMillisecond);

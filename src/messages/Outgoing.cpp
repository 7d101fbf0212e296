/*
 * Converts a sender's parameters to their declared types, then builds the body and the "ps"
 * context from them. Both read the same stored values, so a value replaced through set() before
 * they are built shows up in each.
 */
#include "messages/Outgoing.h"

#include "core/Assert.h"

#include <algorithm>

namespace {

// For a value that is no array, nested is null, so a List field then goes out as NULL.
SFSDataWrapper converted(const SFSDataWrapper& value, FieldType type) {
    const SFSArray* nested = value.array();
    switch (type) {
    case FieldType::Byte: return Byte(value.toLong());
    case FieldType::Short: return Short(value.toLong());
    case FieldType::Int: return Int(value.toLong());
    case FieldType::Long: return Long(value.toLong());
    case FieldType::Text: return Utf(value.text());
    case FieldType::List: return listOrNull(nested);
    case FieldType::AsDeclared: break;
    }
    return value;
}

} // namespace

SFSDataWrapper listOrNull(const SFSArray* rows) {
    return rows && !rows->empty() ? SFSDataWrapper(*rows) : Null();
}

int indexOfField(std::span<const Field> fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return expect(found != fields.end()) ? static_cast<int>(found - fields.begin()) : -1;
}

// Request and parameters are kept by reference and must outlive this object. values_.size() is the
// index of the field being added. Fallbacks apply only when the whole parameter list is empty, not
// to single missing parameters.
Outgoing::Outgoing(const Request& request, const SFSArray& parameters, MsgFlags flags, int switchId)
    : request_(request), parameters_(parameters), flags_(flags), switchId_(switchId) {
    for (const Field& field : request.body)
        values_.add(parameters.empty() ? converted(Long(field.fallback), field.type)
                                       : converted(parameters.at(values_.size()), field.type));
}

const SFSDataWrapper& Outgoing::at(std::string_view field) const {
    return values_.at(indexOfField(request_.body, field));
}

void Outgoing::set(std::string_view field, const SFSDataWrapper& value) {
    if (const int index = indexOfField(request_.body, field); index >= 0)
        values_.set(index, converted(value, request_.body.begin()[index].type));
}

SFSArray Outgoing::toSFSArrayForBody() const {
    SFSArray body;
    int index = 0;
    for (const Field& field : request_.body) {
        if (field.sent)
            body.add(values_.at(index));
        // Advances for unsent fields too, because values_ holds those as well.
        ++index;
    }
    return body;
}

// Echo names are looked up among the body fields, so each must be declared there, as Unsent if
// need be.
SFSArray Outgoing::toSFSArrayForPS(int timer) const {
    SFSArray ps{Int(flags_), Int(switchId_), Int(timer)};
    for (const Field& field : request_.echo)
        ps.add(converted(at(field.name), field.type));
    return ps;
}

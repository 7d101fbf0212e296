// A request on its way out: the sender's parameters in the types that its command declares.
#pragma once

#include "core/MsgFlags.h"
#include "messages/Request.h"
#include "wire/SFSArray.h"

class Outgoing {
public:
    Outgoing(const Request& request, const SFSArray& parameters, MsgFlags flags, int switchId);

    // As the sender passed them.
    const SFSArray& parameters() const { return parameters_; }
    MsgFlags flags() const { return flags_; }
    int switchId() const { return switchId_; }

    const SFSDataWrapper& at(std::string_view field) const;
    int getInt(std::string_view field) const { return at(field).toInt(); }
    std::int64_t getLong(std::string_view field) const { return at(field).toLong(); }
    std::string getText(std::string_view field) const { return at(field).toUtfString(); }
    // For a field whose value the command works out itself.
    void set(std::string_view field, const SFSDataWrapper& value);

    SFSArray toSFSArrayForBody() const;
    SFSArray toSFSArrayForPS(int timer) const;

private:
    const Request& request_;
    const SFSArray& parameters_;
    SFSArray values_;
    MsgFlags flags_ = MsgFlags::None;
    int switchId_ = kNoMsgSwitch;
};

// The elements that every "ps" starts with.
enum class PSCol { Flags, Switch, Timer, FirstEcho };

// A nested array as a body carries it: NULL when it is missing or empty.
SFSDataWrapper listOrNull(const SFSArray* rows);

// The position of the named field; a name that is not there is a broken expectation, and gives -1.
int indexOfField(std::span<const Field> fields, std::string_view name);

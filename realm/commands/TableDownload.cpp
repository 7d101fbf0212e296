// The design tables and their texts.
#include "realm/Call.h"
#include "realm/rules/Rows.h"

namespace realm {

namespace {

SFSDataWrapper designTables(const Call& call) {
    return call.tables.designBody();
}

// In the language that "user.ver" or the login last named.
SFSDataWrapper textTables(const Call& call) {
    return call.tables.textBody(call.session.language);
}

SFSDataWrapper confirmVersions(const Call& call) {
    require(call.body.object() != nullptr);
    call.session.language = call.body.object()->getUnsignedByte("t_lang");
    return SFSObject{};
}

constexpr Command kCommands[] = {
    {"base.info", designTables},
    {"base.text", textTables},
    {"user.ver", confirmVersions},
};

} // namespace

Commands tableCommands() {
    return kCommands;
}

} // namespace realm

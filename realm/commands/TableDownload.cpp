// The design tables and their texts.
#include "realm/Call.h"
#include "realm/Rows.h"

namespace realm {

namespace {

SFSDataWrapper designTables(const Call& call) {
    return call.tables.designBody();
}

// The realm has its texts in English only, whichever language was asked for.
SFSDataWrapper textTables(const Call& call) {
    return call.tables.textBody();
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

// What the client asks at every login about things that the practice realm has none of: gifts,
// competitions and so on. The true answer is an empty list, or no row.
#include "realm/Call.h"
#include "realm/rules/Rows.h"

namespace realm {

namespace {

SFSDataWrapper emptyLists(int count) {
    SFSArray body;
    while (body.size() < count)
        body.add(SFSArray{});
    return body;
}

template <int ListCount>
SFSDataWrapper ofAccount(const Call&) {
    return emptyLists(ListCount);
}

template <int ListCount>
SFSDataWrapper ofKingdom(const Call& call) {
    call.namedKingdom();
    return emptyLists(ListCount);
}

template <int ListCount>
SFSDataWrapper ofCity(const Call& call) {
    call.city();
    return emptyLists(ListCount);
}

constexpr Command kCommands[] = {
    {"attack.dungeon.info", ofKingdom<0>},
};

} // namespace

Commands emptyListCommands() {
    return kCommands;
}

} // namespace realm

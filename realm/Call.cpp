#include "realm/Call.h"

namespace realm {

namespace {

template <class T>
T& owned(T* record) {
    require(record != nullptr);
    return *record;
}

} // namespace

Account& Call::account() const {
    return owned(findBy(realm.world.accounts, &Account::name, session.account));
}

Kingdom& Call::kingdom() const {
    return owned(findBy(account().kingdoms, &Kingdom::zone, session.zone));
}

Kingdom& Call::namedKingdom() const {
    Kingdom& own = kingdom();
    require(own.id == params.getLong(0));
    return own;
}

City& Call::city() const {
    return owned(findBy(namedKingdom().cities, &City::id, params.getLong(1)));
}

} // namespace realm

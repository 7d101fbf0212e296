/*
 * Keeps the current host, with an idle one standing in for null.
 */
#include "host/Host.h"

namespace {

Host* currentHost = nullptr;

} // namespace

Host& host() {
    static Host idleHost;
    return currentHost ? *currentHost : idleHost;
}

void setHost(Host* host) {
    currentHost = host;
}

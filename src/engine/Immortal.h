// The engine's shared objects are never destroyed: nodes that globals hold still use them while the process ends.
#pragma once

template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

// The engine's shared objects are never destroyed: nodes that globals hold still use them while the process ends.
#pragma once

template <class T>
T& immortal() {
    // Value-initialised, so that a plain number (a count) starts at zero and not at what the heap held.
    static T* const instance = new T();
    return *instance;
}

/*
 * Keeps a pointer to the newest application, which only that one's own destructor clears.
 */
#include "engine/system/Application.h"

namespace {

Application* newest = nullptr;

} // namespace

Application::Application() {
    newest = this;
}

Application::~Application() {
    if (newest == this)
        newest = nullptr;
}

Application* Application::current() {
    return newest;
}

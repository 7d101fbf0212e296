/*
 * Turns a script's moves, clicks, wheel notches and keys into XTest requests, which the X server
 * plays as if a real mouse and keyboard had made them. The constructor borrows SDL's X connection
 * and window, and the input methods send through that connection; a double click alone uses a
 * second one, opened on first need. Clicks land wherever the pointer is, so a move has to come
 * first. Built without ORRIMUND_XTEST, the constructor throws and the remaining functions are
 * stubs.
 */
#include "hosts/desktop/XInput.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#if ORRIMUND_XTEST

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

struct XInput::Display {
    ::Display* connection = nullptr;
    ::Window window = 0;
    // A connection of its own for clicks given later: the X server holds back all else that a connection asks
    // meanwhile, and the window's would wait.
    ::Display* later = nullptr;

    Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    // Closes only the connection opened here; the other came from SDL, which still uses it.
    ~Display() {
        if (later)
            XCloseDisplay(later);
    }

    // Flushes at once, since Xlib would otherwise keep the request in its buffer; key() leaves
    // that to its callers, which flush once per whole stroke.
    void click(unsigned button, bool down) const {
        XTestFakeButtonEvent(connection, button, down ? True : False, CurrentTime);
        XFlush(connection);
    }

    void key(KeyCode code, bool down) const { XTestFakeKeyEvent(connection, code, down ? True : False, CurrentTime); }
};

XInput::XInput(SDL_Window* window) : display_(std::make_unique<Display>()) {
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the struct the caller has, so it must be set
    // before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("a script is played only in a window on X, where its taps can be real mouse clicks");
    display_->connection = info.info.x11.display;
    display_->window = info.info.x11.window;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_->connection, &event, &error, &major, &minor))
        throw std::runtime_error("this X server has no test extension, through which a script's taps are given");
    // Fake keys go to whichever window has the focus, as real ones do, so this window asks for it.
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
}

XInput::~XInput() = default;

void XInput::moveTo(Point point) {
    int x = 0;
    int y = 0;
    ::Window child = 0;
    // XTest takes positions on the root window: with the window's corner at (100, 50), the point
    // (20, 30) becomes (120, 80).
    XTranslateCoordinates(display_->connection, display_->window, DefaultRootWindow(display_->connection),
                          static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y)), &x, &y,
                          &child);
    XTestFakeMotionEvent(display_->connection, -1, x, y, CurrentTime);
    XFlush(display_->connection);
}

void XInput::press() {
    display_->click(Button1, true);
}

void XInput::release() {
    display_->click(Button1, false);
}

// Requests on two connections have no order between them, so XSync waits until the server has
// handled the pointer's move before the clicks are queued on the other.
void XInput::doubleClick(std::chrono::milliseconds held, std::chrono::milliseconds apart) {
    if (!display_->later)
        display_->later = XOpenDisplay(DisplayString(display_->connection));
    if (!display_->later)
        throw std::runtime_error(
            "the X server would not open a second connection, through which a double tap is timed");
    // The pointer is where the clicks are to be before they begin.
    XSync(display_->connection, False);
    // Each delay counts from the request before it: held 40 ms and apart 100 ms, the button goes
    // down at 0, up at 40, down at 140 and up at 180.
    const auto later = [&](bool down, std::chrono::milliseconds delay) {
        XTestFakeButtonEvent(display_->later, Button1, down ? True : False, static_cast<unsigned long>(delay.count()));
    };
    later(true, {});
    later(false, held);
    later(true, apart);
    later(false, held);
    XFlush(display_->later);
}

// X reports a wheel notch as a press and release of button 4 or 5; 0 notches send nothing.
void XInput::turnWheel(int notches) {
    const unsigned button = notches > 0 ? Button4 : Button5;
    for (int notch = std::abs(notches); notch > 0; --notch) {
        display_->click(button, true);
        display_->click(button, false);
    }
}

void XInput::pressEscape() {
    const KeyCode escape = XKeysymToKeycode(display_->connection, XK_Escape);
    display_->key(escape, true);
    display_->key(escape, false);
    XFlush(display_->connection);
}

bool XInput::typeCharacter(char character) {
    // Below 0x7f a character's key symbol is its code.
    const auto symbol = static_cast<KeySym>(static_cast<unsigned char>(character));
    // Control characters, such as a newline, and bytes from 0x7f up get code 0 and are refused
    // before any key is sent.
    const KeyCode code = symbol >= 0x20 && symbol < 0x7f ? XKeysymToKeycode(display_->connection, symbol) : 0;
    if (code == 0)
        return false;
    // Compares with the key's plain symbol: 'A' sits on the key that gives 'a', so Shift is held
    // around the stroke, while 'a' needs none.
    const bool shifted = XkbKeycodeToKeysym(display_->connection, code, 0, 0) != symbol;
    const KeyCode shift = XKeysymToKeycode(display_->connection, XK_Shift_L);
    if (shifted)
        display_->key(shift, true);
    display_->key(code, true);
    display_->key(code, false);
    if (shifted)
        display_->key(shift, false);
    XFlush(display_->connection);
    return true;
}

// Wheel notches are button events too, hence the check for Button1. The time returned starts again
// from 0 after 2^32 ms, about 49.7 days.
std::optional<std::chrono::milliseconds> leftButtonTimeOf(const SDL_SysWMEvent& event) {
    if (!event.msg || event.msg->subsystem != SDL_SYSWM_X11)
        return {};
    const XEvent& x = event.msg->msg.x11.event;
    if ((x.type != ButtonPress && x.type != ButtonRelease) || x.xbutton.button != Button1)
        return {};
    // The server counts 32 bits of milliseconds, which Xlib hands over in a wider type.
    return std::chrono::milliseconds{static_cast<std::uint32_t>(x.xbutton.time)};
}

#else

// Empty, but the unique_ptr needs a complete type to destroy.
struct XInput::Display {};

XInput::XInput(SDL_Window*) {
    throw std::runtime_error("this build cannot play a script: it was made without the X test extension");
}

XInput::~XInput() = default;
void XInput::moveTo(Point) {}
void XInput::press() {}
void XInput::release() {}
void XInput::doubleClick(std::chrono::milliseconds, std::chrono::milliseconds) {}
void XInput::turnWheel(int) {}
void XInput::pressEscape() {}
bool XInput::typeCharacter(char) {
    return false;
}
std::optional<std::chrono::milliseconds> leftButtonTimeOf(const SDL_SysWMEvent&) {
    return {};
}

#endif

#include "hosts/desktop/ScreenParts.h"

#include "engine/Director.h"
#include "engine/render/Damage.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

#include <cmath>
#include <cstring>
#include <string_view>

#if defined(SDL_VIDEO_DRIVER_X11)

struct ScreenParts::Display {
    using CopySubBuffer = void (*)(::Display*, ::Window, int, int, int, int);
    using Predicate = Bool (*)(::Display*, XEvent*, XPointer);
    using CheckIfEvent = Bool (*)(::Display*, XEvent*, Predicate, XPointer);

    ::Display* connection = nullptr;
    ::Window window = 0;
    CopySubBuffer copy = nullptr;
    CheckIfEvent checkIfEvent = nullptr;

    // Whether the display has told of a new size of the window that SDL has not read yet. After a swap GLX sizes the
    // back buffer by asking the display when the next frame draws, and events sent before its answer are queued by
    // then; so without one waiting, the buffer has the size that SDL last told.
    bool resizeWaiting() const {
        struct Search {
            ::Window window;
            bool found;
        } search{window, false};
        XEvent unused;
        checkIfEvent(
            connection, &unused,
            [](::Display*, XEvent* event, XPointer argument) -> Bool {
                auto& search = *reinterpret_cast<Search*>(argument);
                search.found |= event->type == ConfigureNotify && event->xconfigure.window == search.window;
                return False; // takes none from the queue
            },
            reinterpret_cast<XPointer>(&search));
        return search.found;
    }

    // Null unless the context is GLX's and GLX can copy a part of the back buffer.
    static std::unique_ptr<Display> find(SDL_Window* sdlWindow) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11)
            return nullptr;
        if (!glxContextCurrent())
            return nullptr;
        // The context is GLX's, so SDL looks names up through GLX.
        using QueryExtensions = const char* (*)(::Display*, int);
        const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        const auto checkIfEvent = reinterpret_cast<CheckIfEvent>(lookUp("libX11.so.6", "XCheckIfEvent"));
        if (!query || !copy || !checkIfEvent)
            return nullptr;
        const char* extensions = query(info.info.x11.display, DefaultScreen(info.info.x11.display));
        if (!extensions || !hasWord(extensions, "GLX_MESA_copy_sub_buffer"))
            return nullptr;
        return std::make_unique<Display>(Display{info.info.x11.display, info.info.x11.window, copy, checkIfEvent});
    }

    // Asked of GLX itself, where the program has loaded it: with an EGL context SDL looks names up through EGL, which
    // answers a GLX name with a stub that is no GLX function, and calling it returns garbage.
    static bool glxContextCurrent() {
        using CurrentContext = void* (*)();
        for (const char* library : {"libGL.so.1", "libGLX.so.0"})
            if (const auto current = reinterpret_cast<CurrentContext>(lookUp(library, "glXGetCurrentContext")))
                if (current())
                    return true;
        return false;
    }

    // A function of a library that the program has loaded already, which keeps it loaded; null otherwise.
    static void* lookUp(const char* library, const char* name) {
        void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (!loaded)
            return nullptr;
        void* function = dlsym(loaded, name);
        dlclose(loaded);
        return function;
    }

    static bool hasWord(std::string_view words, std::string_view word) {
        for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1))
            if ((at == 0 || words[at - 1] == ' ') &&
                (at + word.size() == words.size() || words[at + word.size()] == ' '))
                return true;
        return false;
    }
};

#else

struct ScreenParts::Display {
    static std::unique_ptr<Display> find(SDL_Window*) { return nullptr; }
};

#endif

ScreenParts::ScreenParts(SDL_Window* window) : window_(window), display_(Display::find(window)) {
    if (display_)
        director().setScreenKeepsPicture(true);
}

ScreenParts::~ScreenParts() = default;

void ScreenParts::show(const Damage& painted, SurfaceSize drawable) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const bool sameSize = shown_ && shown_->width == drawable.width && shown_->height == drawable.height;
    if (display_ && (!sameSize || display_->resizeWaiting())) {
        // GLX gives the back buffer the window's size only after a swap, and a copy from a buffer of another size
        // reads outside it, which ends the program. So the first frame of a new size, or of one that SDL has not
        // told yet, is swapped whole, and the next one, on a buffer that may hold nothing yet, is painted whole.
        shown_ = drawable;
        director().redrawAll();
        SDL_GL_SwapWindow(window_);
        return;
    }
    if (display_) {
        if (painted.whole)
            display_->copy(display_->connection, display_->window, 0, 0, drawable.width, drawable.height);
        else
            for (const Rect& rect : painted.rects)
                display_->copy(display_->connection, display_->window, static_cast<int>(std::lround(rect.x)),
                               static_cast<int>(std::lround(rect.y)), static_cast<int>(std::lround(rect.width)),
                               static_cast<int>(std::lround(rect.height)));
        return;
    }
#endif
    (void)painted;
    (void)drawable;
    SDL_GL_SwapWindow(window_);
}

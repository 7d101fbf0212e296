# Every dependency comes from the system; tools/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)

# orrimund_dependency(Name module...) gives the target PkgConfig::Name.
macro(orrimund_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endmacro()

# What the client library uses: nothing that a phone lacks.
orrimund_dependency(GLES glesv2)
orrimund_dependency(Fonts freetype2 harfbuzz)
orrimund_dependency(Stb stb)
orrimund_dependency(Xml pugixml)
orrimund_dependency(Zlib zlib)
orrimund_dependency(Json libcjson)
orrimund_dependency(Fmt fmt)
orrimund_dependency(Sodium libsodium)

# What the hosts and the realm add.
orrimund_dependency(EGL egl)
orrimund_dependency(SDL sdl2 SDL2_mixer)
orrimund_dependency(Curl libcurl)
orrimund_dependency(Httplib cpp-httplib)
orrimund_dependency(Sqlite sqlite3)
# The web view of the stand-in hosts: the page engine, and Pango and Cairo for it to draw with.
orrimund_dependency(PagePainting pangocairo)
find_package(litehtml REQUIRED)
# Optional: lets the desktop program play a script with real mouse and keys.
pkg_check_modules(XTest QUIET IMPORTED_TARGET GLOBAL xtst x11)

# SDL's own dependencies bring definitions that would not agree with the precompiled headers.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# The flags of every file, and the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Servers check battle results, so no fused multiply-add. Option structs are filled with designated
# initialisers, which leave fields out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    -fPIC -pthread -fvisibility=hidden -fvisibility-inlines-hidden)
add_link_options(-pthread)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(ORRIMUND_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# An object does not tell which checkout it was built in, so that ccache hands it to every other checkout: the paths
# in __FILE__ and in the debugging information are relative to the checkout's top (src/wire/SFSObject.cpp), and
# the folder the compiler ran in is written as ".".
set(ORRIMUND_FLAGS "${CMAKE_CXX_FLAGS}")
string(APPEND CMAKE_CXX_FLAGS " -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}=.")

# This lets ccache work with precompiled headers. With clang, across checkouts as well: ccache makes the header's
# path relative when it is a plain -include, beside which clang finds the precompiled header by itself; and it hashes
# a checksum of the precompiled header rather than the file, whose bytes name the folder it was built in. The checksum
# is made of the header's list and the precompiling target's flags, since whatever the headers read is in each
# object's own dependencies, which ccache hashes as well. g++ leaves those out of an object's dependencies, so there
# ccache keeps hashing the file.
set(ccache_settings CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
set(ORRIMUND_PCH_CHECKSUMS OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
    list(APPEND ccache_settings CCACHE_PCH_EXTSUM=1)
    set(ORRIMUND_PCH_CHECKSUMS ON)
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
    set(CMAKE_CXX_COMPILER_LAUNCHER env ${ccache_settings} ccache)
endif()

set(ORRIMUND_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <deque> <functional> <limits> <map> <memory> <numeric> <optional>
    <ranges> <set> <source_location> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# A target that only holds a precompiled header, for others to reuse.
function(orrimund_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE ${ORRIMUND_STANDARD_HEADERS} ${ARGN})
    if(ORRIMUND_PCH_CHECKSUMS)
        set(flags COMPILE_OPTIONS COMPILE_DEFINITIONS)
        list(TRANSFORM flags REPLACE ".+" "$<TARGET_PROPERTY:${name},\\0>")
        file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
             CONTENT "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${ORRIMUND_FLAGS}\n${ORRIMUND_STANDARD_HEADERS} ${ARGN}\n${flags}\n")
    endif()
endfunction()

orrimund_precompile(standard_headers)

# Nearly every file above the model reads these, and reading them is most of what compiling such a file costs.
set(ORRIMUND_GAME_HEADERS <core/Texts.h> <engine/Engine.h> <model/OM_City.h> <model/OM_Country.h> <model/OM_User.h>
                          <tables/OM_BaseTable.h> <wire/SFSObject.h>)
orrimund_precompile(game_headers ${ORRIMUND_GAME_HEADERS})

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

# This lets ccache work with precompiled headers.
if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)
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
endfunction()

orrimund_precompile(standard_headers)

# Nearly every file above the model reads these, and reading them is most of what compiling such a file costs.
set(ORRIMUND_GAME_HEADERS <core/Texts.h> <engine/Engine.h> <model/OM_City.h> <model/OM_Country.h> <model/OM_User.h>
                          <tables/OM_BaseTable.h> <wire/SFSObject.h>)
orrimund_precompile(game_headers ${ORRIMUND_GAME_HEADERS})

# Compiler settings, and the functions that turn a folder into a target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Field lists take offsets into classes with virtual functions, which GCC and Clang define. GCC 12 gives false
# alarms for the last four inside the standard library.
add_compile_options(-g1 -fno-math-errno -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-invalid-offsetof -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                    -Wno-stringop-overflow)
add_link_options(-fuse-ld=mold -pthread)
include_directories(${PROJECT_SOURCE_DIR}/src)
link_libraries(fmt::fmt)

if(VOSQUETH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  set(FAST -O1)
  set(QUICK_TO_BUILD -O0)
else()
  set(FAST -O2)
  set(QUICK_TO_BUILD -O1)
endif()

# The standard headers, GLM and fmt are parsed once for each of the two optimisation levels.
set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
                   <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp>
                   <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
foreach(level FAST QUICK_TO_BUILD)
  add_library(headers_${level} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_compile_options(headers_${level} PRIVATE ${${level}})
  target_precompile_headers(headers_${level} PRIVATE ${COMMON_HEADERS})
endforeach()

# Gives a target every source file below the current folder, or below the folders named, apart from a program's
# main.cpp.
function(folder_sources target)
  set(folders ${ARGN})
  if(NOT folders)
    set(folders .)
  endif()
  set(sources)
  foreach(folder ${folders})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
endfunction()

# folder_library(name FAST|QUICK_TO_BUILD [FOLDERS folders…] [USES targets…] [PACKAGES pkg-config names…])
# FOLDERS are below the current one, which is the default.
function(folder_library name level)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FOLDERS;USES;PACKAGES")
  add_library(${name} STATIC)
  folder_sources(${name} ${arg_FOLDERS})
  target_compile_options(${name} PRIVATE ${${level}})
  target_precompile_headers(${name} REUSE_FROM headers_${level})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  if(arg_PACKAGES)
    # Only paths and libraries are taken: a package's own definitions would void the precompiled headers.
    pkg_check_modules(${name}_packages REQUIRED QUIET ${arg_PACKAGES})
    target_include_directories(${name} SYSTEM PRIVATE ${${name}_packages_INCLUDE_DIRS})
    target_link_libraries(${name} PRIVATE ${${name}_packages_LINK_LIBRARIES})
  endif()
endfunction()

# A program that holds every object of the library and only what it uses, so that it links only when the library
# calls nothing of a target that it does not use. The linker resolves symbols whatever the order of the archives, so
# without this a call up the layers would link.
file(CONFIGURE OUTPUT links_alone.cpp CONTENT "int main() { return 0; }\n")
function(links_alone library)
  add_executable(${library}_links_alone ${CMAKE_BINARY_DIR}/links_alone.cpp)
  set_target_properties(${library}_links_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/links_alone)
  target_link_libraries(${library}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()

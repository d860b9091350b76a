# The libraries of packages.txt, as targets.

find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Boost 1.81 CONFIG REQUIRED COMPONENTS context)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
foreach(package sdl2 SDL2_image x11 glesv2 freetype2 fontconfig libmpg123 tinyobjloader libzip libcurl cairo
                cpp-httplib)
    pkg_check_modules(${package} REQUIRED IMPORTED_TARGET ${package})  # gives PkgConfig::<package>
endforeach()

find_library(ETC1_LIBRARY ETC1 PATH_SUFFIXES android REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)

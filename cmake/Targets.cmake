# The few kinds of target that the project is made of. Sources are found by folder.

include(GoogleTest)

set(MERIDOX_RESOURCE_DIR "${PROJECT_BINARY_DIR}/resources")

function(meridox_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# meridox_precompiled_set(<name> <header>...) makes a set of headers that many targets can share.
function(meridox_precompiled_set name)
    if(NOT MERIDOX_PCH)
        return()
    endif()
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/pch/${name}.cpp" CONTENT "")
    add_library(pch_${name} OBJECT EXCLUDE_FROM_ALL "${PROJECT_BINARY_DIR}/pch/${name}.cpp")
    target_precompile_headers(pch_${name} PRIVATE ${ARGN})
endfunction()

function(meridox_use_precompiled target name)
    if(MERIDOX_PCH)
        target_precompile_headers(${target} REUSE_FROM pch_${name})
    endif()
endfunction()

if(MERIDOX_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)  # lets ccache see the precompiled header
endif()
# Some libraries ask for these; a precompiled header only fits when every target has them.
add_compile_options(-pthread)
add_compile_definitions(_REENTRANT)

set(standard_headers <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <unordered_set> <variant> <vector>)
meridox_precompiled_set(standard ${standard_headers})
meridox_precompiled_set(testing ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
if(MERIDOX_PCH)
    target_link_libraries(pch_testing PRIVATE GTest::gmock)
endif()

# meridox_library(<folder> [USES <target>...] [PRIVATE <library>...]) builds a folder as meridox_<folder>.
function(meridox_library folder)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
    string(REPLACE "/" "_" name "meridox_${folder}")
    meridox_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    meridox_use_precompiled(${name} standard)
endfunction()

# meridox_tests(<folder> <target>...) builds the tests of a folder as the program <folder>_tests.
function(meridox_tests folder)
    string(REPLACE "/" "_" name "${folder}_tests")
    meridox_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} test_main)
    meridox_use_precompiled(${name} testing)
    add_dependencies(${name} resource_text)
    # The harness sets up every case of every scenario, which takes the better part of half an hour under the
    # sanitizers.
    set(properties)
    if(folder STREQUAL "devtools")
        set(properties PROPERTIES TIMEOUT 3600)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX "${folder}/" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${properties})
endfunction()

# meridox_benchmark(<name> <target>...) builds <name>_bench.cpp as the program <name>_bench.
function(meridox_benchmark name)
    add_executable(${name}_bench ${name}_bench.cpp)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()

# meridox_resource(<name> COMMAND <command>... DEPENDS <file or target>...) runs a generator that writes into
# MERIDOX_RESOURCE_DIR, as the target resource_<name>, whenever what it depends on has changed.
add_custom_target(resources ALL)
function(meridox_resource name)
    cmake_parse_arguments(arg "" "" "COMMAND;DEPENDS" ${ARGN})
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${arg_COMMAND}
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${arg_DEPENDS}
        COMMENT "Making the resources: ${name}"
        VERBATIM)
    add_custom_target(resource_${name} DEPENDS "${stamp}")
    add_dependencies(resources resource_${name})
endfunction()

# Adds every subfolder that has a CMakeLists.txt.
function(meridox_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

include(GoogleTest)

# Two precompiled headers, one for the code and one for its tests, serve every target.
set(common_headers <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(code_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(code_pch PRIVATE ${common_headers})
target_link_libraries(code_pch PRIVATE fmt::fmt)
add_library(test_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(test_pch PRIVATE ${common_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_pch PRIVATE fmt::fmt GTest::gmock)

# torqlet_library(NAME FOLDERS dir... [EXCEPT regex] [SOURCES file...] [PCH target] [USES library...] [PRIVATE library...])
#
# Makes torqlet_NAME from every source below the folders. Its objects are linked whole, because a component that only
# a template names has no caller that would pull it out of an archive.
function(torqlet_library name)
  cmake_parse_arguments(arg "" "EXCEPT;PCH" "FOLDERS;SOURCES;USES;PRIVATE" ${ARGN})
  list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
  set(sources)
  if(arg_FOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
  endif()
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(NOT arg_PCH)
    set(arg_PCH code_pch)
  endif()

  add_library(${name}_objects OBJECT ${sources} ${arg_SOURCES} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_objects PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name}_objects REUSE_FROM ${arg_PCH})

  add_library(torqlet_${name} INTERFACE)
  target_link_libraries(torqlet_${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()

# torqlet_tests(NAME FOLDERS dir... [EXCEPT regex] USES library...)
#
# Makes the program test-NAME from every source below the folders, and registers each of its tests with CTest.
function(torqlet_tests name)
  torqlet_library(${name}_tests PCH test_pch ${ARGN} GTest::gmock)
  add_executable(test-${name} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(test-${name} PRIVATE torqlet_${name}_tests GTest::gtest_main)
  gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# torqlet_program(NAME SOURCE library...)
#
# Makes a program that runs the game, and the sounds that it plays.
function(torqlet_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} sounds)
endfunction()

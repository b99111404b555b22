# The shared header (cmake/tarvo_pch.h) is compiled once and reused by every target that includes it:
# parsing it took some 4 s in every unit under the sanitizers. It is compiled by a target of its own that
# carries only the libraries whose headers it holds, so no target's private definitions reach another
# through it; Qt has every target that uses it compile position-independent code, programs included, so
# the compiler accepts one header for libraries and programs alike.
#
# The compiler cache and other checkouts: clang records the absolute paths of the files a header was made
# from and reads them at every use, so a header the cache made in another checkout would point into that
# one. Each build folder therefore compiles its own, outside the cache, and the units that use it name it
# by a path the cache rewrites relative to the source root (CMake's own clang options pass it behind
# -Xclang, where the cache leaves it absolute). The cache knows the header by the checksum file written
# beside it (cmake/compiler_cache.cmake), the same in every checkout: its text, the versions of the
# libraries it includes and the options it was compiled with (the preprocessor, which the cache runs over
# a unit, does not reach into a precompiled header).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
endif()

# tarvo_pch(<target> [TESTS]): the shared header, or with TESTS the one of the test programs, which adds
# the test libraries and the widgets most tests reach for (cmake/tarvo_test_pch.h).
function(tarvo_pch target)
  cmake_parse_arguments(PARSE_ARGV 1 pch "TESTS" "" "")
  set(owner tarvo_pch)
  set(libraries Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network QCoro6::Core QCoro6::Network
    nlohmann_json::nlohmann_json)
  if(pch_TESTS)
    set(owner tarvo_test_pch)
    list(APPEND libraries Qt6::Test GTest::gtest GTest::gmock)
  endif()
  if(NOT TARGET ${owner})
    tarvo_add_pch(${owner} ${libraries})
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

function(tarvo_add_pch owner)
  add_library(${owner} OBJECT ${PROJECT_SOURCE_DIR}/cmake/tarvo_pch.cpp)
  target_link_libraries(${owner} PRIVATE ${ARGN})
  target_include_directories(${owner} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  tarvo_warnings(${owner})
  set_target_properties(${owner} PROPERTIES CXX_COMPILER_LAUNCHER "")
  target_precompile_headers(${owner} PRIVATE <${owner}.h>)
  set(text "")
  set(headers tarvo_pch.h ${owner}.h)
  list(REMOVE_DUPLICATES headers)
  foreach(header ${headers})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/cmake/${header})
    file(SHA256 ${PROJECT_SOURCE_DIR}/cmake/${header} digest)
    string(APPEND text "${header} ${digest}\n")
  endforeach()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  # QtTest's definitions name the folders of the checkout; the header does not depend on them.
  set(definitions "$<FILTER:$<TARGET_PROPERTY:${owner},COMPILE_DEFINITIONS>,EXCLUDE,^QT_TESTCASE_>")
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${owner}.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum
    CONTENT "${text}Qt ${Qt6_VERSION} QCoro ${QCoro6_VERSION} JSON ${nlohmann_json_VERSION} GTest ${GTest_VERSION}
${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}
${definitions}
$<TARGET_PROPERTY:${owner},COMPILE_OPTIONS>
${CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH} ${CMAKE_CXX_COMPILE_OPTIONS_INSTANTIATE_TEMPLATES_PCH}
")
endfunction()

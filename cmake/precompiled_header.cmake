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

function(tarvo_pch target)
  if(NOT TARGET tarvo_pch)
    tarvo_add_pch()
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  target_precompile_headers(${target} REUSE_FROM tarvo_pch)
endfunction()

function(tarvo_add_pch)
  set(header ${PROJECT_SOURCE_DIR}/cmake/tarvo_pch.h)
  add_library(tarvo_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/tarvo_pch.cpp)
  target_link_libraries(tarvo_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network QCoro6::Core
    QCoro6::Network nlohmann_json::nlohmann_json)
  target_include_directories(tarvo_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  tarvo_warnings(tarvo_pch)
  set_target_properties(tarvo_pch PROPERTIES CXX_COMPILER_LAUNCHER "")
  target_precompile_headers(tarvo_pch PRIVATE <tarvo_pch.h>)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(SHA256 ${header} text)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/tarvo_pch.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum
    CONTENT "${text}
Qt ${Qt6_VERSION} QCoro ${QCoro6_VERSION} JSON ${nlohmann_json_VERSION}
${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}
$<TARGET_PROPERTY:tarvo_pch,COMPILE_DEFINITIONS>
$<TARGET_PROPERTY:tarvo_pch,COMPILE_OPTIONS>
${CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH} ${CMAKE_CXX_COMPILE_OPTIONS_INSTANTIATE_TEMPLATES_PCH}
")
endfunction()

# Our code builds without warnings; Qt and third-party headers come in as system headers. In a unity build
# every source is an included file to the compiler, which then flags each coroutine frame or class that holds
# a type of an anonymous namespace, as it would in a header: that is no fault of a source file. (GCC's warning.)
function(tarvo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers
    $<$<AND:$<BOOL:${TARVO_UNITY_BUILD}>,$<CXX_COMPILER_ID:GNU>>:-Wno-subobject-linkage>)
endfunction()

# Named by its include path, not its absolute path, so the compiler cache matches it in any checkout.
# Targets compiled with the same options share one (given as the second argument): a header compiled
# under the sanitizers is some 200 MB, and compiling it once per test program cost minutes of every build.
# Clang's precompiled headers record the absolute paths of their headers and check those files at every use,
# so one built in another checkout cannot serve a clean one from the compiler cache: under clang the header
# is a forced include instead (clang compiles the tree faster without one than g++ does with one).
function(tarvo_pch target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-include tarvo_pch.h")
  elseif(ARGC GREATER 1)
    target_precompile_headers(${target} REUSE_FROM ${ARGV1})
  else()
    target_precompile_headers(${target} PRIVATE <tarvo_pch.h>)
  endif()
endfunction()

# The test build is the sanitizer build: every target, the host and the app it loads included, runs under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the first finding ends the program
# with an error. UBSan stays recoverable at compile time only because its run-time suppressions are ignored
# by the non-recovering handlers; halt_on_error stops at every finding that is not suppressed.
option(TARVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (the test build)" OFF)

if(TARVO_SANITIZE)
  # Clang 14 cannot compile coroutines with the function-type check (LLVM issue 49689).
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
    $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
  add_link_options(-fsanitize=address,undefined)
  # Line tables are all the reports need to name the function, file and line of every frame; the full
  # debug information of the debug build made compiling and linking the test build markedly slower.
  add_compile_options(-gline-tables-only)

  # One suppression file, split here by tool: each sanitizer refuses the other's kinds of lines.
  set(suppressions ${PROJECT_SOURCE_DIR}/tests/sanitizer_suppressions.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${suppressions})
  file(STRINGS ${suppressions} lines REGEX "^[a-z_-]+:")
  set(leak_lines "")
  set(undefined_lines "")
  foreach(line ${lines})
    if(line MATCHES "^leak:")
      string(APPEND leak_lines "${line}\n")
    else()
      string(APPEND undefined_lines "${line}\n")
    endif()
  endforeach()
  set(TARVO_LEAK_SUPPRESSIONS ${CMAKE_BINARY_DIR}/generated/leak_suppressions.txt)
  set(TARVO_UNDEFINED_SUPPRESSIONS ${CMAKE_BINARY_DIR}/generated/undefined_suppressions.txt)
  file(WRITE ${TARVO_LEAK_SUPPRESSIONS} "${leak_lines}")
  file(WRITE ${TARVO_UNDEFINED_SUPPRESSIONS} "${undefined_lines}")

  # Built into every program, so a test run straight from the shell, and the host a test starts, behave
  # as under ctest. Options in the environment still come after these.
  configure_file(${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp.in
    ${CMAKE_BINARY_DIR}/generated/sanitizer_options.cpp @ONLY)
  add_library(tarvo_sanitizer_options OBJECT ${CMAKE_BINARY_DIR}/generated/sanitizer_options.cpp)
endif()

# Gives a program the sanitizer options of the test build; nothing in other builds.
function(tarvo_sanitizer_options target)
  if(TARGET tarvo_sanitizer_options)
    target_link_libraries(${target} PRIVATE tarvo_sanitizer_options)
  endif()
endfunction()

# The fuzz harnesses: every fuzz/<name>_fuzzer.cpp, with its seeds in fuzz/corpus/<name>/ and the inputs
# that once broke it in fuzz/regressions/<name>/. Each sees the application library and the host's window
# logic. FUZZER builds them for libFuzzer (clang); CORPUS_TEST builds each with the corpus driver and
# registers it with ctest, so the seeds and regressions run with the ordinary suite.
function(tarvo_add_fuzz_harnesses kind)
  set(fuzz ${PROJECT_SOURCE_DIR}/fuzz)
  file(GLOB sources CONFIGURE_DEPENDS ${fuzz}/*_fuzzer.cpp)
  foreach(source ${sources})
    get_filename_component(target ${source} NAME_WE)
    string(REGEX REPLACE "_fuzzer$" "" harness ${target})
    if(kind STREQUAL "FUZZER")
      add_executable(${target} ${source})
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
      target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    else()
      set(target ${target}_corpus)
      add_executable(${target} ${source} ${fuzz}/corpus_driver.cpp)
      # Its weak LLVMFuzzerInitialize must not share a unity file with a harness that defines one.
      set_source_files_properties(${fuzz}/corpus_driver.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      add_test(NAME ${target} COMMAND ${target} ${fuzz}/corpus/${harness} ${fuzz}/regressions/${harness})
    endif()
    target_include_directories(${target} PRIVATE ${fuzz})
    target_link_libraries(${target} PRIVATE app tarvo_host_core)
    tarvo_warnings(${target})
    # The suppressions of the test build, for harnesses that reach Qt's fonts.
    tarvo_sanitizer_options(${target})
    # The first harness compiles the shared header, the others reuse it.
    if(NOT pch_owner)
      set(pch_owner ${target})
      tarvo_pch(${target})
    else()
      tarvo_pch(${target} ${pch_owner})
    endif()
  endforeach()
endfunction()

# Our code builds without warnings; Qt and third-party headers come in as system headers.
function(tarvo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
endfunction()

function(tarvo_pch target)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/tarvo_pch.h)
endfunction()

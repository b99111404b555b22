# Our code builds without warnings; Qt and third-party headers come in as system headers. In a unity build
# every source is an included file to the compiler, which then flags each coroutine frame or class that holds
# a type of an anonymous namespace, as it would in a header: that is no fault of a source file. (GCC's warning.)
function(tarvo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers
    $<$<AND:$<BOOL:${TARVO_UNITY_BUILD}>,$<CXX_COMPILER_ID:GNU>>:-Wno-subobject-linkage>)
endfunction()

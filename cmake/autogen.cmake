# With globbed sources, a newly added header does not rerun AUTOMOC under Ninja: the autogen step only
# tracks the files it already knew. A list of the target's sources, rewritten only when it changes,
# makes every added or removed file rerun it.
function(tarvo_autogen_follows_sources target)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(REPLACE ";" "\n" content "${ARGN}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${content}\n")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${list_file})
endfunction()

# With globbed sources, a newly added header does not rerun AUTOMOC under Ninja: the autogen step only
# tracks the files it already knew. When the target's list of sources changes, its autogen output and
# parse cache are removed at configure time, so the next build runs AUTOMOC again over every file.
function(tarvo_autogen_follows_sources target)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(REPLACE ";" "\n" content "${ARGN}")
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL content)
    file(WRITE ${list_file} "${content}")
    file(REMOVE_RECURSE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen
      ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}_autogen.dir/ParseCache.txt)
  endif()
endfunction()

# Moc reads only headers, none of which another target generates, so a target's moc step need not wait
# until the targets it links are built: the test programs compile while the library is still compiling and
# linking instead of after it.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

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

# Moc follows every #include it can find, so with the compiler's and Qt's folders on its path it read the
# whole standard library and Qt for each header: about 0.4 s a header against 0.01 s, the largest single
# step of a cold build. Its output does not change without them (it knows Qt's macros itself), so each
# target's moc runs through a wrapper that keeps only the include folders of this checkout and its build.
set(TARVO_MOC_WRAPPER ${CMAKE_BINARY_DIR}/generated/moc_own_headers.sh)
function(tarvo_moc_reads_own_headers)
  if(WIN32 OR NOT TARGET Qt6::moc)
    return()
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc_own_headers.sh.in ${TARVO_MOC_WRAPPER}.in @ONLY)
  file(GENERATE OUTPUT ${TARVO_MOC_WRAPPER} INPUT ${TARVO_MOC_WRAPPER}.in
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  tarvo_targets_of(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${TARVO_MOC_WRAPPER})
    endif()
  endforeach()
endfunction()

function(tarvo_targets_of directory out)
  get_property(found DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    tarvo_targets_of(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

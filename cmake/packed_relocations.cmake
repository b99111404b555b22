# Relative relocations packed into a bitmap (DT_RELR): the loader reads and applies a few kilobytes
# instead of tens of thousands of entries, which shortens loading the app library at start-up. Where
# the linker cannot pack them, the build links as before; so does the test build, linked by lld
# (cmake/linker.cmake), which knows no such option in Debian's version.
include(CheckLinkerFlag)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT (TARVO_SANITIZE AND TARVO_LINKS_WITH_LLD))
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" TARVO_LINKER_PACKS_RELOCATIONS)
  if(TARVO_LINKER_PACKS_RELOCATIONS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()

# The test build links with lld (scripts/setup installs it), several times faster than the default linker
# for the library and every test program. The optimised build, the one that ships, keeps the default linker.
include(CheckLinkerFlag)
if(TARVO_SANITIZE)
  check_linker_flag(CXX -fuse-ld=lld TARVO_LINKS_WITH_LLD)
  if(TARVO_LINKS_WITH_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

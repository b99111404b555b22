# ccache with paths relative to the source root and without the working folder in the hash, so a clean
# checkout in another folder (CI) reuses what an earlier one compiled. Precompiled headers are cacheable
# only with the sloppiness below. Set on the launcher, so a plain `ninja` gets the same as the scripts.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    # A precompiled header is known by its checksum file (cmake/precompiled_header.cmake).
    CCACHE_PCH_EXTSUM=1
    ${CCACHE_PROGRAM})
endif()

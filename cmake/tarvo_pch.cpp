// The unit that compiles a shared header for the targets that reuse it (cmake/precompiled_header.cmake).

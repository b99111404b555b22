// The unit that compiles the shared header for the targets that reuse it (cmake/precompiled_header.cmake).

# Shared by scripts/run and scripts/test: set up when needed, then configure and build.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TARVO_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)
# Precompiled headers are cacheable only with these relaxations.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}

tarvo_build() { # extra cmake arguments...
  "$root/scripts/setup" "$build"
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
  ninja -C "$build" -j "$jobs" "${targets[@]}"
}

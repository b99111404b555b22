# Shared by scripts/run, scripts/test, scripts/bench and scripts/fuzz: set up when needed, then configure and build.
# TARVO_JOBS caps the parallel compile and test jobs (default: every core).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${TARVO_JOBS:-$(nproc 2>/dev/null || echo 2)}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}
# The tests use the debug build under the sanitizers; the program and the benchmarks an optimised one.
test_build=${TARVO_BUILD_DIR:-$root/build}
release_build=${TARVO_RELEASE_BUILD_DIR:-$root/build-release}
# Every build compiles with clang, so the program is built by the compiler its tests run under: g++ 12
# destroys a temporary inside a co_await twice, which corrupted the optimised program's heap.
# The backend address is part of it, so the benchmarks measure the program that scripts/run starts (without
# one, it opens on the invalid-build page).
release_options=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_SANITIZE=OFF
  -DTARVO_BUILD_TESTS=OFF -DLARAVEL_BASE_URL="${LARAVEL_BASE_URL:-http://127.0.0.1:8000}")
# clang's sanitizer run-times are only recommended by it.
clang_packages="clang libclang-rt-dev"
export TARVO_SETUP_EXTRA_PACKAGES=${TARVO_SETUP_EXTRA_PACKAGES:-$clang_packages}
tarvo_build() { # build-dir cmake-arguments...
  local build=$1
  shift
  "$root/scripts/setup" "$build"
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
  ninja -C "$build" -j "$jobs" "${targets[@]}"
}

# Shared by scripts/sanitize.sh and scripts/fuzz.sh: the checking build in
# build-san/, made with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# with the libFuzzer targets of tests/fuzz. It also keeps the engine's asserts
# and checks the game after every trick (TARVELLO_CHECK_EVERY_TRICK), so every
# game the suite plays is checked card by card. Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# On Debian 12, clang 14's sanitizer and libFuzzer runtimes come in
# libclang-rt-14-dev, llvm-symbolizer (readable reports) in llvm-14.
TARVELLO_PACKAGES+=(clang-14 libclang-rt-14-dev llvm-14)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

tarvello_check_build() {
  local root=$1
  tarvello_install
  if [ ! -f "$root/build-san/build.ninja" ]; then
    cmake -S "$root" -B "$root/build-san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++-14 -DTARVELLO_FUZZ=ON -DTARVELLO_CHECK_EVERY_TRICK=ON >/dev/null
  elif ! grep -q '^TARVELLO_CHECK_EVERY_TRICK:BOOL=ON' "$root/build-san/CMakeCache.txt"; then
    # A checking build configured before the option existed.
    cmake "$root/build-san" -DTARVELLO_CHECK_EVERY_TRICK=ON >/dev/null
  fi
  cmake --build "$root/build-san"
}
